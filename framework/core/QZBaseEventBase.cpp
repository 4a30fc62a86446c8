/*
 * Supplies the untemplated part of the bus events: turning a type into a short class name and
 * passing that name to the engine's notices on each publish while someone listens.
 */
#include "framework/core/QZBaseEventBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/loop/EventNotices.h"

namespace QZ::Base::EventAggregator {

std::string EventClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments may hold "::" too; the class's own name is the last part before them.
  const size_t open = name.find('<');
  // The search starts at the bracket and runs backwards: "A::Foo<B::C>" has it at 6, finds "::" at
  // 1 and gives "Foo<B::C>".
  const size_t cut = name.rfind("::", open == std::string::npos ? std::string::npos : open);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

void ReportPublish(const std::type_info& type, std::string& name) {
  if (!engine::EventNotices::Listening()) return;
  // Filled on the first heard publish and reused afterwards.
  if (name.empty()) name = EventClassName(type);
  engine::EventNotices::Report(name);
}

}  // namespace QZ::Base::EventAggregator
