#pragma once
// The text table's loader: assets/data/texts.json holds every TextUnit of the language manager,
//
//   { "m_TextUnits": [ { "m_Key": "Free", "m_Content_SPA": ["Gratis"], "m_Content_ENG": ["Free"],
//                        "m_Content_FRE": ["Gratuit"] }, ... ] }
//
// Every field is required and each list holds at least one text. A key given twice, a unit whose
// three lists differ in length, a text that is not a string, an empty key, a missing or unknown
// field are errors naming the file, the unit (by its key) and the field, e.g.
//
//   texts.json: unit 'Free': field 'm_Content_FRE': has 2 texts, m_Content_ENG has 1

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/JsonRecord.h"
#include "records/TextUnit.h"

namespace df {

class TextTableLoader {
 public:
  /// Reads _file; _units is written only when there was no error (the errors are logged).
  static bool Load(const std::filesystem::path& _file, std::vector<TextUnit>& _units);
  /// Reads the table from text; _name names the file in the messages. _units is written only
  /// when there was no error.
  static bool Parse(std::string_view _text, const std::string& _name, std::vector<TextUnit>& _units,
                    ContentErrors& _errors);
  /// Reads a parsed table.
  static bool Read(const Json& _root, const std::string& _name, std::vector<TextUnit>& _units, ContentErrors& _errors);
};

}  // namespace df
