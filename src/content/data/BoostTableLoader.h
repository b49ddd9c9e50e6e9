#pragma once
// The boost layouts' loader: assets/data/boosts.json holds the layouts of the seer's boost
// mini-game, one of which is picked at random for every search round,
//
//   { "m_Layouts": [ { "m_HalfWidth": 120, "m_InitialPoiterPos": -120, "m_MoveSpeed": 200,
//                      "m_LayerInfo": [ { "m_TargetTolerance": 16, "m_InitialTargetPos": 40 }, ... ] },
//                    ... ] }
//
// Every field is required. The bar must have a positive half-width and the pointer a positive
// speed and a start on the bar; every zone must have a positive tolerance and lie whole on the
// bar. Anything else is an error naming the file, the layout and the field. Each layout's
// m_MinDuration is computed on loading.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/JsonRecord.h"
#include "records/BoostData.h"

namespace df {

class BoostTableLoader {
 public:
  /// Most layers a layout may have (vessels the machine can show).
  static constexpr size_t kMaxLayers = 8;

  /// Reads _file; _layouts is written only when there was no error (the errors are logged).
  static bool Load(const std::filesystem::path& _file, std::vector<BoostData>& _layouts);
  /// Reads the table from text; _name names the file in the messages.
  static bool Parse(std::string_view _text, const std::string& _name, std::vector<BoostData>& _layouts,
                    ContentErrors& _errors);
  static bool Read(const Json& _root, const std::string& _name, std::vector<BoostData>& _layouts,
                   ContentErrors& _errors);
  /// Vessels the machine needs: one per layer of the longest layout.
  static int VesselCount(const std::vector<BoostData>& _layouts);
};

}  // namespace df
