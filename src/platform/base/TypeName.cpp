/*
 * Demangles a type's runtime name and cuts off its namespaces, falling back to the raw name when
 * demangling fails.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace df {

std::string DemangledTypeName(const std::type_info& _info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(_info.name(), nullptr, nullptr, &status),
                                               std::free);
  std::string full = (status == 0 && name) ? name.get() : _info.name();
  // Keep the last component of a qualified name, ignoring template arguments.
  size_t depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>' && depth > 0) --depth;
    // Only a "::" outside angle brackets moves start: "df::Box<df::Item>" gives "Box<df::Item>",
    // as the second one is at depth 1.
    if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace df
