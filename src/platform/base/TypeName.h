#pragma once
// Readable type names for messages and for the nodes that singletons create.

#include <string>
#include <typeinfo>

namespace df {

/// The unqualified name of a type as written in the code ("GameManager", not "df::GameManager").
std::string DemangledTypeName(const std::type_info& _info);

template <class T>
std::string TypeNameOf() {
  return DemangledTypeName(typeid(T));
}

}  // namespace df
