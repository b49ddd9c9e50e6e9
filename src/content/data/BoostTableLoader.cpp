#include "content/data/BoostTableLoader.h"

#include <cmath>
#include <limits>
#include <optional>

namespace df {

namespace {

std::string Number(float _v) {
  std::string s = std::to_string(_v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

bool ReadLayer(const JsonValue& _value, float _halfWidth, bool _barOk, BoostData::LayerInfo& _out) {
  std::optional<JsonRecord> rec = _value.Record();
  if (!rec) return false;
  bool ok = true;
  std::optional<JsonValue> tolerance = rec->Field("m_TargetTolerance");
  if (tolerance && tolerance->Float(_out.m_TargetTolerance)) {
    // Written as a negated comparison so that NaN fails too.
    if (!(_out.m_TargetTolerance > 0.0f)) {
      tolerance->Place().Error("must be above 0, found " + Number(_out.m_TargetTolerance));
      ok = false;
    }
  } else {
    ok = false;
  }
  std::optional<JsonValue> centre = rec->Field("m_InitialTargetPos");
  if (centre && centre->Float(_out.m_InitialTargetPos)) {
    // The zone reaches the tolerance to each side of its centre, so the centre has that much less
    // room: half-width 120 and tolerance 16 allow -104 to 104.
    const float room = _halfWidth - _out.m_TargetTolerance;
    // Skipped when the tolerance or the bar is already bad, since the limits would then mean
    // nothing and add a misleading message.
    if (ok && _barOk && std::fabs(_out.m_InitialTargetPos) > room) {
      centre->Place().Error("the zone must lie on the bar: between " + Number(-room) + " and " + Number(room) +
                            ", found " + Number(_out.m_InitialTargetPos));
      ok = false;
    }
  } else {
    ok = false;
  }
  // Finish stands first so that it runs even when a field has failed; the same order is used for
  // the layouts and the table.
  return rec->Finish() && ok;
}

bool ReadLayout(const JsonValue& _value, size_t _index, BoostData& _out) {
  std::optional<JsonRecord> rec = _value.Record("layout " + std::to_string(_index));
  if (!rec) return false;
  JsonRecord& r = *rec;
  bool ok = true;
  bool barOk = false;
  // Read before the other fields because the pointer and zone checks below depend on the
  // half-width and barOk.
  if (std::optional<JsonValue> half = r.Field("m_HalfWidth"); half && half->Float(_out.m_HalfWidth)) {
    barOk = _out.m_HalfWidth > 0.0f;
    if (!barOk) half->Place().Error("must be above 0, found " + Number(_out.m_HalfWidth));
  }
  ok = barOk && ok;
  if (std::optional<JsonValue> start = r.Field("m_InitialPoiterPos"); start && start->Float(_out.m_InitialPoiterPos)) {
    if (barOk && std::fabs(_out.m_InitialPoiterPos) > _out.m_HalfWidth) {
      start->Place().Error("must lie on the bar: between " + Number(-_out.m_HalfWidth) + " and " +
                           Number(_out.m_HalfWidth) + ", found " + Number(_out.m_InitialPoiterPos));
      ok = false;
    }
  } else {
    ok = false;
  }
  if (std::optional<JsonValue> speed = r.Field("m_MoveSpeed"); speed && speed->Float(_out.m_MoveSpeed)) {
    if (!(_out.m_MoveSpeed > 0.0f)) {
      speed->Place().Error("must be above 0, found " + Number(_out.m_MoveSpeed));
      ok = false;
    }
  } else {
    ok = false;
  }
  _out.m_LayerInfo.clear();
  ok = r.Array("m_LayerInfo", 1, BoostTableLoader::kMaxLayers,
               [&](const JsonValue& _v) {
                 BoostData::LayerInfo layer;
                 const bool fits = ReadLayer(_v, _out.m_HalfWidth, barOk, layer);
                 // Stored even when it failed; the false result keeps the whole table from
                 // reaching the caller.
                 _out.m_LayerInfo.push_back(layer);
                 return fits;
               }) &&
       ok;
  ok = r.Finish() && ok;
  if (ok) {
    // Runs only on fields that passed their checks.
    _out.CalcDuration();
    // A huge bar with a crawling pointer gives a shortest game longer than a float holds.
    if (!std::isfinite(_out.m_MinDuration)) {
      r.Place().Field("m_MoveSpeed").Error("is too slow for the bar: the shortest game would last longer than a float holds");
      ok = false;
    }
  }
  return ok;
}

}  // namespace

bool BoostTableLoader::Load(const std::filesystem::path& _file, std::vector<BoostData>& _layouts) {
  ContentErrors errors;
  const std::string name = _file.string();
  std::optional<Json> root = ReadJsonFile(_file, name, errors);
  const bool ok = root && Read(*root, name, _layouts, errors);
  errors.LogAll();
  return ok;
}

bool BoostTableLoader::Parse(std::string_view _text, const std::string& _name, std::vector<BoostData>& _layouts,
                             ContentErrors& _errors) {
  std::optional<Json> root = ParseJson(_text, _name, _errors);
  return root && Read(*root, _name, _layouts, _errors);
}

bool BoostTableLoader::Read(const Json& _root, const std::string& _name, std::vector<BoostData>& _layouts,
                            ContentErrors& _errors) {
  const JsonValue top(_root, JsonPlace{.file = _name, .errors = &_errors});
  std::optional<JsonRecord> rec = top.Record();
  if (!rec) return false;
  std::vector<BoostData> layouts;
  size_t index = 0;
  bool ok = rec->Array("m_Layouts", 1, std::numeric_limits<size_t>::max(), [&](const JsonValue& _v) {
    BoostData layout;
    // The index advances for failed layouts too, so messages count positions in the array from 0.
    const bool fits = ReadLayout(_v, index++, layout);
    layouts.push_back(layout);
    return fits;
  });
  ok = rec->Finish() && ok;
  // Errors already in _errors before the call also make it fail, so pass an empty collection for
  // each table.
  if (!ok || !_errors.Empty()) return false;
  _layouts = std::move(layouts);
  return true;
}

// Gives 0 for an empty list.
int BoostTableLoader::VesselCount(const std::vector<BoostData>& _layouts) {
  size_t most = 0;
  for (const BoostData& layout : _layouts) most = std::max(most, layout.m_LayerInfo.size());
  return static_cast<int>(most);
}

}  // namespace df
