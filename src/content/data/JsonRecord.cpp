#include "content/data/JsonRecord.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/base/Log.h"

namespace df {

namespace {

std::string KindOf(const Json& _v) {
  switch (_v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number with a fraction";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

}  // namespace

void ContentErrors::LogAll() const {
  for (const std::string& line : m_Lines) Log::Error(line);
}

// --- places ----------------------------------------------------------------------------------

void JsonPlace::Error(std::string_view _what) const {
  // A place without a collector drops its errors. Otherwise a line reads, for example,
  // minions.json: kind Generic: field 'm_PrayTime[1]': must be at least 1, found 0.
  if (errors == nullptr) return;
  std::string line = file;
  if (!record.empty()) line += ": " + record;
  if (!field.empty()) line += ": field '" + field + "'";
  line += ": ";
  line += _what;
  errors->Add(std::move(line));
}

JsonPlace JsonPlace::Field(std::string_view _name) const {
  JsonPlace p = *this;
  p.field = field.empty() ? std::string(_name) : field + "." + std::string(_name);
  return p;
}

JsonPlace JsonPlace::Index(size_t _i) const {
  JsonPlace p = *this;
  p.field = field + "[" + std::to_string(_i) + "]";
  return p;
}

JsonPlace JsonPlace::Record(std::string _record) const {
  JsonPlace p = *this;
  p.record = std::move(_record);
  // Paths count from the record's own object, so the enclosing path is dropped in favour of the
  // record's name.
  p.field.clear();
  return p;
}

// --- values ----------------------------------------------------------------------------------

bool JsonValue::Expect(bool _ok, std::string_view _what) const {
  if (!_ok) m_Place.Error(std::string(_what) + ", found " + KindOf(*m_Value));
  return _ok;
}

bool JsonValue::Int(int32_t& _out, int64_t _min, int64_t _max) const {
  // True for signed and unsigned storage alike, but false for 4.0, which the parser stores as a
  // floating-point number.
  if (!Expect(m_Value->is_number_integer(), "expected an integer")) return false;
  // Unsigned values beyond the signed range are out of any range the game reads.
  const bool huge = m_Value->is_number_unsigned() &&
                    m_Value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // Converting 9223372036854775808 to int64_t could wrap to a negative number, so such a value is
  // clamped here and refused through the flag, even when _max is the int64_t maximum.
  const int64_t v = huge ? std::numeric_limits<int64_t>::max() : m_Value->get<int64_t>();
  if (huge || v < _min || v > _max) {
    const std::string found = m_Value->dump();
    // A bound equal to int32_t's own limit counts as not set by the caller. With _min 1 and the
    // default _max, 0 gives "must be at least 1" and 3000000000 gives "must be at most
    // 2147483647".
    const bool ownMin = _min != std::numeric_limits<int32_t>::min();
    const bool ownMax = _max != std::numeric_limits<int32_t>::max();
    // Name the bound that was crossed: a field with only a lower bound still has the integer's
    // upper one.
    if (ownMin && ownMax) {
      m_Place.Error("must be between " + std::to_string(_min) + " and " + std::to_string(_max) + ", found " + found);
    } else if (!huge && v < _min) {
      m_Place.Error("must be at least " + std::to_string(_min) + ", found " + found);
    } else {
      m_Place.Error("must be at most " + std::to_string(_max) + ", found " + found);
    }
    return false;
  }
  // Lossless only while the caller's bounds lie inside int32_t, as the defaults do.
  _out = static_cast<int32_t>(v);
  return true;
}

bool JsonValue::Float(float& _out) const {
  if (!Expect(m_Value->is_number(), "expected a number")) return false;
  // JSON numbers are doubles: one beyond a float's range would arrive as infinity.
  const double v = m_Value->get<double>();
  // The negated <= also refuses a NaN, which fails the comparison. 1e39 fits a double but exceeds
  // the float limit of about 3.4e38.
  if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    m_Place.Error("is too large for a number with a fraction, found " + m_Value->dump());
    return false;
  }
  _out = static_cast<float>(v);
  return true;
}

bool JsonValue::Bool(bool& _out) const {
  if (!Expect(m_Value->is_boolean(), "expected true or false")) return false;
  _out = m_Value->get<bool>();
  return true;
}

bool JsonValue::String(std::string& _out) const {
  if (!Expect(m_Value->is_string(), "expected a string")) return false;
  _out = m_Value->get<std::string>();
  return true;
}

std::optional<std::string> JsonValue::EnumName() const {
  if (!Expect(m_Value->is_string(), "expected a name")) return std::nullopt;
  return m_Value->get<std::string>();
}

// Without a name the field path is kept, so the fields of a nested object are reported below it,
// as in outer.inner.
std::optional<JsonRecord> JsonValue::Record(std::string _record) const {
  // A named record is its own place, also for the error that it is not an object.
  const JsonPlace place = _record.empty() ? m_Place : m_Place.Record(std::move(_record));
  if (!m_Value->is_object()) {
    place.Error("expected an object, found " + KindOf(*m_Value));
    return std::nullopt;
  }
  return JsonRecord(*m_Value, place);
}

// --- records ---------------------------------------------------------------------------------

std::optional<JsonValue> JsonRecord::Optional(std::string_view _name) {
  // Noted whatever the value turns out to be: a field of the wrong type gets its own error and
  // must not be reported as unknown too.
  m_Read.emplace(_name);
  const auto it = m_Object->find(std::string(_name));
  if (it == m_Object->end()) return std::nullopt;
  return JsonValue(*it, m_Place.Field(_name));
}

std::optional<JsonValue> JsonRecord::Field(std::string_view _name) {
  std::optional<JsonValue> v = Optional(_name);
  if (!v) m_Place.Field(_name).Error("missing");
  return v;
}

// Compares the object's keys with the names asked for so far, so a call before the last read would
// report fields still to come.
bool JsonRecord::Finish() {
  bool ok = true;
  for (const auto& [key, value] : m_Object->items()) {
    if (m_Read.find(key) != m_Read.end()) continue;
    m_Place.Field(key).Error("unknown field");
    ok = false;
  }
  return ok;
}

// --- files -----------------------------------------------------------------------------------

namespace {

/// Follows the parser through the document and records every field that an object repeats: the
/// parser itself keeps the last value silently, and the author's other value would be lost.
class DuplicateFields {
 public:
  DuplicateFields(const std::string& _name, ContentErrors& _errors) : m_Name(_name), m_Errors(_errors) {}

  bool operator()(int /*_depth*/, Json::parse_event_t _event, Json& _parsed) {
    switch (_event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // A container is itself an element of the one around it, so it is counted there before its
        // own level goes on top.
        CountElement();
        m_Stack.push_back({.object = _event == Json::parse_event_t::object_start});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!m_Stack.empty()) m_Stack.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!m_Stack.empty() && _parsed.is_string()) Key(_parsed.get<std::string>());
        break;
      case Json::parse_event_t::value:
        CountElement();
        break;
    }
    return true;
  }

  bool Found() const { return m_Found; }

 private:
  // One open container. An object uses keys to detect repeats and key for the field being read; an
  // array uses index, which starts at -1 so that the first element becomes 0.
  struct Level {
    bool object = false;
    std::set<std::string, std::less<>> keys;
    std::string key;
    long index = -1;
  };

  void CountElement() {
    if (!m_Stack.empty() && !m_Stack.back().object) ++m_Stack.back().index;
  }

  void Key(std::string _key) {
    Level& level = m_Stack.back();
    // insert answers false for a key this object already has. The outer levels give the path: a
    // second m_SearchTime inside the third entry of m_MinionsData is reported as
    // m_MinionsData[2].m_SearchTime.
    if (!level.keys.insert(_key).second) {
      std::string path;
      for (size_t i = 0; i + 1 < m_Stack.size(); ++i) {
        const Level& l = m_Stack[i];
        path += l.object ? (path.empty() ? l.key : "." + l.key) : "[" + std::to_string(l.index) + "]";
      }
      path += path.empty() ? _key : "." + _key;
      m_Errors.Add(m_Name + ": field '" + path + "': given twice");
      m_Found = true;
    }
    level.key = std::move(_key);
  }

  const std::string& m_Name;
  ContentErrors& m_Errors;
  std::vector<Level> m_Stack;
  bool m_Found = false;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view _text, const std::string& _name, ContentErrors& _errors) {
  // The parser reports where it failed only through its exception; it never leaves this function.
  try {
    DuplicateFields duplicates(_name, _errors);
    // std::ref matters: the parser keeps its callback in a std::function, and a copy would collect
    // the findings while Found on this object stayed false.
    Json root = Json::parse(_text.begin(), _text.end(), std::ref(duplicates));
    if (duplicates.Found()) return std::nullopt;
    return root;
  } catch (const Json::parse_error& e) {
    _errors.Add(_name + ": not valid JSON (byte " + std::to_string(e.byte) + ")");
  } catch (const Json::exception&) {
    // These carry no byte position, for example the out_of_range thrown for 1e400, which overflows
    // a double.
    _errors.Add(_name + ": not valid JSON");
  }
  return std::nullopt;
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& _file, const std::string& _name, ContentErrors& _errors) {
  errno = 0;
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    const int error = errno;
    _errors.Add(_name + ": cannot be read" + (error != 0 ? " (" + std::string(std::strerror(error)) + ")" : ""));
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), _name, _errors);
}

}  // namespace df
