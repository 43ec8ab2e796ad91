/*
 * Keeps one process-wide table from short type name to descriptor and answers lookups in it and
 * within single descriptors. TypeOf in the header builds a descriptor, names it through ShortName
 * and then passes it to Add, so Find and All see a type only after its TypeOf has run. The table
 * holds plain pointers, which stay valid because TypeOf never frees what it builds.
 */
#include "engine/core/type_info.h"

#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace engine {

namespace {
// A function-local static is built on first call, so registering during static initialisation
// works too. std::less<> lets Find search with a string_view without building a string.
std::map<std::string, const TypeDescriptor*, std::less<>>& Registry() {
  static std::map<std::string, const TypeDescriptor*, std::less<>> registry;
  return registry;
}
}  // namespace

std::unique_ptr<Component> TypeDescriptor::Create() const { return factory_ ? factory_() : nullptr; }

// Compares addresses, which works because TypeOf keeps a single descriptor per type. A type counts
// as its own IsA.
bool TypeDescriptor::IsA(const TypeDescriptor& other) const {
  for (const TypeDescriptor* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeDescriptor::FindField(std::string_view name) const {
  for (const auto& f : fields_)
    if (f->name() == name) return f.get();
  return nullptr;
}

const MethodInfo* TypeDescriptor::FindMethod(std::string_view name) const {
  for (const auto& m : methods_)
    if (m.name == name) return &m;
  return nullptr;
}

const TypeDescriptor* TypeRegistry::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<const TypeDescriptor*> TypeRegistry::All() {
  std::vector<const TypeDescriptor*> out;
  for (auto& [name, d] : Registry()) out.push_back(d);
  return out;
}

// emplace leaves an existing entry alone, so of two types with the same short name the first one
// added is the one found.
void TypeRegistry::Add(const TypeDescriptor* descriptor) { Registry().emplace(descriptor->name(), descriptor); }

std::string TypeRegistry::ShortName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments' namespaces only at the top level: "a::b::Name" -> "Name".
  size_t angle = name.find('<');
  // Searching backwards from '<' leaves the arguments whole: "a::Box<b::Item>" cuts at the "::"
  // after "a" and gives "Box<b::Item>".
  size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace engine
