#pragma once
// Reading authored JSON records with validation. Every content loader reads its file through
// these: a record's fields are read by name, each exactly once, with its type and range checked;
// whatever is wrong is collected as one line naming the file, the record and the field, e.g.
//
//   stages.json: world 1, stage 4: field 'm_Requirements[2].m_ReqType': unknown RequirementType name 'Gold'
//
// Nothing throws; a loader reads everything it can, reports every error, and keeps its result
// only when there was none.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "vocabulary/GameTypes.h"

namespace df {

using Json = nlohmann::ordered_json;

/// The error lines of one content file.
class ContentErrors {
 public:
  void Add(std::string _line) { m_Lines.push_back(std::move(_line)); }
  bool Empty() const { return m_Lines.empty(); }
  const std::vector<std::string>& Lines() const { return m_Lines; }
  /// Writes every line to the log as an error.
  void LogAll() const;

 private:
  std::vector<std::string> m_Lines;
};

/// Where a value sits: the file, the record ("world 1, stage 4") and the field path.
struct JsonPlace {
  std::string file;
  std::string record;
  std::string field;
  ContentErrors* errors = nullptr;

  /// Records "<file>: <record>: field '<field>': <what>" (parts that are empty are left out).
  void Error(std::string_view _what) const;
  JsonPlace Field(std::string_view _name) const;
  JsonPlace Index(size_t _i) const;
  JsonPlace Record(std::string _record) const;
};

class JsonRecord;

/// One JSON value at a known place, with typed readers. Each reader records an error and
/// answers false when the value does not fit; the output is left alone then.
class JsonValue {
 public:
  JsonValue(const Json& _value, JsonPlace _place) : m_Value(&_value), m_Place(std::move(_place)) {}

  bool Int(int32_t& _out, int64_t _min = std::numeric_limits<int32_t>::min(),
           int64_t _max = std::numeric_limits<int32_t>::max()) const;
  bool Float(float& _out) const;
  bool Bool(bool& _out) const;
  bool String(std::string& _out) const;
  /// An enumeration by member name; _allowed (when given) limits the members accepted and
  /// _allowedText says which those are in the message.
  template <class E>
  bool Enum(E& _out, bool (*_allowed)(E) = nullptr, std::string_view _allowedText = {}) const;
  /// An array of _min.._max entries; _read(JsonValue) reads each entry and answers whether it
  /// fitted. Answers whether the size and every entry fitted.
  template <class F>
  bool Array(size_t _min, size_t _max, F&& _read) const;
  /// This value as a record (an object); an error when it is not one.
  std::optional<JsonRecord> Record(std::string _record = {}) const;

  const Json& Raw() const { return *m_Value; }
  const JsonPlace& Place() const { return m_Place; }

 private:
  bool Expect(bool _ok, std::string_view _what) const;
  std::optional<std::string> EnumName() const;

  const Json* m_Value;
  JsonPlace m_Place;
};

/// A JSON object read as a record: every field is required and read once; Finish reports the
/// fields nobody asked for.
class JsonRecord {
 public:
  JsonRecord(const Json& _object, JsonPlace _place) : m_Object(&_object), m_Place(std::move(_place)) {}
  JsonRecord(const JsonRecord&) = delete;
  JsonRecord& operator=(const JsonRecord&) = delete;
  JsonRecord(JsonRecord&&) = default;

  /// The field's value; a "missing" error when absent.
  std::optional<JsonValue> Field(std::string_view _name);
  /// The field's value when present; no error when absent.
  std::optional<JsonValue> Optional(std::string_view _name);

  bool Int(std::string_view _name, int32_t& _out, int64_t _min = std::numeric_limits<int32_t>::min(),
           int64_t _max = std::numeric_limits<int32_t>::max()) {
    auto v = Field(_name);
    return v && v->Int(_out, _min, _max);
  }
  bool Float(std::string_view _name, float& _out) {
    auto v = Field(_name);
    return v && v->Float(_out);
  }
  bool Bool(std::string_view _name, bool& _out) {
    auto v = Field(_name);
    return v && v->Bool(_out);
  }
  bool String(std::string_view _name, std::string& _out) {
    auto v = Field(_name);
    return v && v->String(_out);
  }
  template <class E>
  bool Enum(std::string_view _name, E& _out, bool (*_allowed)(E) = nullptr, std::string_view _allowedText = {}) {
    auto v = Field(_name);
    return v && v->Enum(_out, _allowed, _allowedText);
  }
  template <class F>
  bool Array(std::string_view _name, size_t _min, size_t _max, F&& _read) {
    auto v = Field(_name);
    return v && v->Array(_min, _max, std::forward<F>(_read));
  }

  /// Records an "unknown field" error for every field that was not read; answers whether none.
  bool Finish();
  const JsonPlace& Place() const { return m_Place; }

 private:
  const Json* m_Object;
  JsonPlace m_Place;
  std::set<std::string, std::less<>> m_Read;
};

/// Parses a content file; a file that cannot be read or is not JSON is one error.
std::optional<Json> ReadJsonFile(const std::filesystem::path& _file, const std::string& _name, ContentErrors& _errors);
/// Parses text; an error names _name as the file. A field that one object gives twice is an
/// error too (with its path), and the text is refused.
std::optional<Json> ParseJson(std::string_view _text, const std::string& _name, ContentErrors& _errors);

// --- templates --------------------------------------------------------------------------------

template <class E>
bool JsonValue::Enum(E& _out, bool (*_allowed)(E), std::string_view _allowedText) const {
  const std::optional<std::string> name = EnumName();
  if (!name) return false;
  const std::optional<E> value = EnumFromName<E>(*name);
  if (!value) {
    m_Place.Error("unknown " + std::string(EnumNames<E>::kType) + " name '" + *name + "'");
    return false;
  }
  if (_allowed != nullptr && !_allowed(*value)) {
    m_Place.Error("must be " + std::string(_allowedText) + ", found '" + *name + "'");
    return false;
  }
  _out = *value;
  return true;
}

template <class F>
bool JsonValue::Array(size_t _min, size_t _max, F&& _read) const {
  if (!Expect(m_Value->is_array(), "expected an array")) return false;
  const size_t n = m_Value->size();
  bool ok = true;
  if (n < _min || n > _max) {
    std::string range = _min == _max ? std::to_string(_min)
                        : _max == std::numeric_limits<size_t>::max()
                            ? "at least " + std::to_string(_min)
                            : std::to_string(_min) + " to " + std::to_string(_max);
    m_Place.Error("expected " + range + (_min == 1 && _max == 1 ? " entry" : " entries") + ", found " +
                  std::to_string(n));
    ok = false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (!_read(JsonValue((*m_Value)[i], m_Place.Index(i)))) ok = false;
  }
  return ok;
}

}  // namespace df
