/*
 * Reads tutorials from JSON: each has pages, and a page has images and texts that share a set of
 * layout fields. ReadTable drives the descent through ReadPage to ReadImage and ReadText, and both
 * of those call ReadBase first. Optional fields that are absent keep the value the target already
 * had. Success travels upwards as bool answers, and the caller's vector is replaced only when the
 * whole table was good.
 */
#include "content/data/TutorialTableLoader.h"

#include <array>
#include <optional>

namespace df {

namespace {

// The index of a name is cast to TextAnchor in ReadText, so the order here must follow the values
// of that enumeration.
constexpr std::array<std::string_view, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};

/// An array of exactly _n numbers into _out.
bool Floats(const JsonValue& _v, size_t _n, float* _out) {
  // The index is checked before each write, so _out needs room for just _n floats. A failed
  // element writes the 0 or whatever Float left in f.
  size_t i = 0;
  return _v.Array(_n, _n, [&](const JsonValue& _e) {
    float f = 0.0f;
    const bool ok = _e.Float(f);
    if (i < _n) _out[i++] = f;
    return ok;
  });
}

// An absent field is no error: _out keeps its value and the answer is true.
bool OptVector2(JsonRecord& _r, std::string_view _name, Vector2& _out, bool* _given = nullptr) {
  std::optional<JsonValue> v = _r.Optional(_name);
  if (_given != nullptr) *_given = v.has_value();
  if (!v) return true;
  // Starts from the current value, so a component that the array does not supply stays as it was.
  float f[2] = {_out.x, _out.y};
  const bool ok = Floats(*v, 2, f);
  _out = {f[0], f[1]};
  return ok;
}

bool OptVector3(JsonRecord& _r, std::string_view _name, Vector3& _out) {
  std::optional<JsonValue> v = _r.Optional(_name);
  if (!v) return true;
  float f[3] = {_out.x, _out.y, _out.z};
  const bool ok = Floats(*v, 3, f);
  _out = {f[0], f[1], f[2]};
  return ok;
}

// Like the vectors, but every channel must also lie within 0 to 1. An absent colour leaves _out
// untouched.
bool OptColor(JsonRecord& _r, std::string_view _name, Color& _out) {
  std::optional<JsonValue> v = _r.Optional(_name);
  if (!v) return true;
  float f[4] = {1, 1, 1, 1};
  bool ok = Floats(*v, 4, f);
  // The negated form of this test also refuses NaN, since both comparisons are false for it.
  for (float c : f) ok = ok && c >= 0.0f && c <= 1.0f;
  if (!ok) v->Place().Error("expected four numbers between 0 and 1");
  _out = Color{f[0], f[1], f[2], f[3]};
  return ok;
}

// Fills the layout fields common to images and texts. Only m_SizeDelta is required. Position,
// pivot and size must be read before the offsets, whose defaults are computed from them.
bool ReadBase(JsonRecord& _r, BaseProp& _p) {
  bool ok = OptVector2(_r, "m_AnchoredPosition", _p.m_AnchoredPosition);
  ok = OptVector2(_r, "m_AnchorMax", _p.m_AnchorMax) && ok;
  ok = OptVector2(_r, "m_AnchorMin", _p.m_AnchorMin) && ok;
  ok = OptVector2(_r, "m_Pivot", _p.m_Pivot) && ok;
  std::optional<JsonValue> size = _r.Field("m_SizeDelta");
  float s[2] = {0, 0};
  ok = size && Floats(*size, 2, s) && ok;
  _p.m_SizeDelta = {s[0], s[1]};
  // The corners the position and size give, unless the author captured them.
  Vector2 offsetMin = {_p.m_AnchoredPosition.x - _p.m_Pivot.x * _p.m_SizeDelta.x,
                       _p.m_AnchoredPosition.y - _p.m_Pivot.y * _p.m_SizeDelta.y};
  // For position (100, 50), pivot (0.5, 0.5) and size (40, 20) the lower corner is (80, 40) and
  // the upper one (120, 60).
  Vector2 offsetMax = {offsetMin.x + _p.m_SizeDelta.x, offsetMin.y + _p.m_SizeDelta.y};
  // The computed corners go in as the starting values, so each offset given in the file replaces
  // its own corner and the other stays computed.
  ok = OptVector2(_r, "m_OffsetMin", offsetMin) && ok;
  ok = OptVector2(_r, "m_OffsetMax", offsetMax) && ok;
  _p.m_OffsetMin = offsetMin;
  _p.m_OffsetMax = offsetMax;
  ok = OptVector3(_r, "m_Rotation", _p.m_Rotation) && ok;
  ok = OptVector3(_r, "m_Scale", _p.m_Scale) && ok;
  return ok;
}

// Finish comes after the last field has been asked for, here and in the other readers, and it runs
// even when a field failed.
bool ReadImage(const JsonValue& _v, ImageProp& _out) {
  std::optional<JsonRecord> rec = _v.Record();
  if (!rec) return false;
  bool ok = ReadBase(*rec, _out);
  ok = rec->Int("m_ImageIndex", _out.m_ImageIndex, 0) && ok;
  ok = OptColor(*rec, "m_ImageColor", _out.m_ImageColor) && ok;
  return rec->Finish() && ok;
}

bool ReadText(const JsonValue& _v, TxtProp& _out) {
  std::optional<JsonRecord> rec = _v.Record();
  if (!rec) return false;
  bool ok = ReadBase(*rec, _out);
  ok = rec->String("m_TextKey", _out.m_TextKey) && ok;
  // Tested only while ok still holds, so a key that could not be read is not reported as empty
  // too.
  if (ok && _out.m_TextKey.empty()) {
    rec->Place().Field("m_TextKey").Error("must not be empty");
    ok = false;
  }
  ok = rec->Int("m_ExtraParam", _out.m_ExtraParam, 0) && ok;
  std::optional<JsonValue> font = rec->Field("m_FontSize");
  ok = font && font->Float(_out.m_FontSize) && ok;
  // The limits are inclusive: 6 and 200 pass. The test needs font to be present, because the
  // message is placed at that field.
  if (font && (_out.m_FontSize < 6.0f || _out.m_FontSize > 200.0f)) {
    font->Place().Error("must be between 6 and 200");
    ok = false;
  }
  ok = OptColor(*rec, "m_Color", _out.m_Color) && ok;
  // An absent alignment keeps the default of TxtProp.
  if (std::optional<JsonValue> align = rec->Optional("m_Aligment")) {
    std::string name;
    bool known = align->String(name);
    size_t i = 0;
    while (known && i < kAnchorNames.size() && kAnchorNames[i] != name) ++i;
    // The search stops at the first match, so i equal to the array's size means that no name
    // fitted. "UpperRight" stops at 2 and becomes the TextAnchor with value 2.
    if (known && i == kAnchorNames.size()) {
      align->Place().Error("unknown alignment '" + name + "'");
      known = false;
    }
    if (known) _out.m_Aligment = static_cast<TextAnchor>(i);
    ok = known && ok;
  }
  return rec->Finish() && ok;
}

// Both lists must be present but may be empty, with up to 64 entries each. Texts are read even
// when an image failed.
bool ReadPage(const JsonValue& _v, TutoPage& _out) {
  std::optional<JsonRecord> rec = _v.Record();
  if (!rec) return false;
  bool ok = rec->Array("m_Images", 0, 64, [&](const JsonValue& _e) {
    _out.m_Images.emplace_back();
    return ReadImage(_e, _out.m_Images.back());
  });
  ok = rec->Array("m_Texts", 0, 64, [&](const JsonValue& _e) {
         _out.m_Texts.emplace_back();
         return ReadText(_e, _out.m_Texts.back());
       }) &&
       ok;
  return rec->Finish() && ok;
}

// Unlike a count of error lines, the bool answers decide here, so each level has to pass its
// failure on.
bool ReadTable(const Json& _root, const std::string& _name, std::vector<TutoData>& _tutorials, ContentErrors& _errors) {
  JsonPlace place{.file = _name, .errors = &_errors};
  std::optional<JsonRecord> root = JsonValue(_root, place).Record();
  if (!root) return false;
  std::vector<TutoData> read;
  bool ok = root->Array("m_TutosData", 0, 256, [&](const JsonValue& _t) {
    std::optional<JsonRecord> tuto = _t.Record("tutorial " + std::to_string(read.size()));
    // Added before the record is tested, so a bad tutorial still takes a number and the next one
    // is labelled with its true position.
    read.emplace_back();
    if (!tuto) return false;
    // A tutorial needs at least one page. read.back() is the tutorial being filled, since nothing
    // is added to read until its pages are done.
    const bool pages = tuto->Array("m_Pages", 1, 64, [&](const JsonValue& _p) {
      read.back().m_Pages.emplace_back();
      return ReadPage(_p, read.back().m_Pages.back());
    });
    return tuto->Finish() && pages;
  });
  ok = root->Finish() && ok;
  // The one place that writes to the caller's vector; before it, everything goes into the local
  // one.
  if (ok) _tutorials = std::move(read);
  return ok;
}

}  // namespace

// If the file gives no JSON, ReadTable is skipped and _tutorials stays as it was. The errors are
// logged on either path.
bool TutorialTableLoader::Load(const std::filesystem::path& _file, std::vector<TutoData>& _tutorials) {
  ContentErrors errors;
  const std::string name = _file.string();
  std::optional<Json> root = ReadJsonFile(_file, name, errors);
  const bool ok = root && ReadTable(*root, name, _tutorials, errors);
  errors.LogAll();
  return ok;
}

// Nothing is logged here; the messages stay in _errors for the caller.
bool TutorialTableLoader::Parse(std::string_view _text, const std::string& _name, std::vector<TutoData>& _tutorials,
                                ContentErrors& _errors) {
  std::optional<Json> root = ParseJson(_text, _name, _errors);
  return root && ReadTable(*root, _name, _tutorials, _errors);
}

}  // namespace df
