#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace QZ::Base {

// One class that implements interface I, by its class name. A class of a library above the framework
// is declared by name only, and its library fills in how to create it (QZBaseReflectionHelper::Register).
template <class I>
struct QZBaseImplementer {
  std::string className;
  std::function<std::shared_ptr<I>()> create;  // empty until the class's library registers it

  template <class T>
  static QZBaseImplementer Of(std::string className) {
    return {std::move(className), [] { return std::shared_ptr<I>(std::make_shared<T>()); }};
  }
  static QZBaseImplementer Declared(std::string className) { return {std::move(className), {}}; }
};

// An instance made by discovery, with the name of its class for log lines.
template <class I>
struct QZBaseCreatedInstance {
  std::string className;
  std::shared_ptr<I> instance;
};

}  // namespace QZ::Base
