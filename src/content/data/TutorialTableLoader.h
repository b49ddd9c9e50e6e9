#pragma once
// The tutorial table's loader: assets/data/tutorials.json holds every tutorial, page by page,
//
//   { "m_TutosData": [ { "m_Pages": [ { "m_Images": [ { "m_ImageIndex": 0, "m_ImageColor": [1, 1, 1, 1],
//        "m_AnchorMin": [0.5, 0.5], "m_AnchorMax": [0.5, 0.5], "m_Pivot": [0.5, 0.5],
//        "m_SizeDelta": [300, 200], "m_AnchoredPosition": [0, 120] } ],
//      "m_Texts": [ { "m_TextKey": "TutorialTitle", "m_ExtraParam": 0, "m_FontSize": 34,
//        "m_Color": [1, 0.9, 0.7, 1], "m_Aligment": "MiddleCenter", .. } ] } ] } ] }
//
// A tutorial has at least one page. m_ImageIndex (at least 0), m_TextKey, m_ExtraParam (at least
// 0) and the sizes are required; the other layout fields default to the element's defaults
// (anchors, pivot, position 0; rotation 0; scale 1; colours white; alignment MiddleCenter). The
// offsets, when left out, are the corners the position and size give, so the controller's later
// settings of them change nothing. Anything else is an error naming the file, the tutorial, the
// page and the field.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/JsonRecord.h"
#include "records/TutoData.h"

namespace df {

class TutorialTableLoader {
 public:
  /// Reads _file; _tutorials is written only when there was no error (the errors are logged).
  static bool Load(const std::filesystem::path& _file, std::vector<TutoData>& _tutorials);
  /// Reads the table from text; _name names the file in the messages.
  static bool Parse(std::string_view _text, const std::string& _name, std::vector<TutoData>& _tutorials,
                    ContentErrors& _errors);
};

}  // namespace df
