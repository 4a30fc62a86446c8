#include "engine/core/ReadContext.h"

#include "engine/core/Log.h"

namespace engine {

ReadContext::ReadContext(std::string source) : source_(std::move(source)) {}

std::string ReadContext::Path() const {
  if (path_.empty()) return "/";
  std::string result;
  for (const std::string& part : path_) result += "/" + part;
  return result;
}

void ReadContext::Push(std::string_view key) { path_.emplace_back(key); }
void ReadContext::Push(size_t index) { path_.push_back(std::to_string(index)); }
void ReadContext::Pop() {
  if (!path_.empty()) path_.pop_back();
}

void ReadContext::Error(std::string_view message) { ErrorAt(Path(), message); }

void ReadContext::ErrorAt(const std::string& path, std::string_view message) {
  ++errors_;
  std::string text = source_ + ": " + path + ": " + std::string(message);
  if (quiet_) messages_.push_back(std::move(text));
  else Log::Error(text);
}

Object* ReadContext::Resolve(std::string_view path, std::string_view componentType, const TypeInfo* wanted,
                             std::string& error) const {
  if (!resolver_) {
    error = "references cannot be resolved here";
    return nullptr;
  }
  return resolver_(path, componentType, wanted, error);
}

void ReadContext::Defer(std::function<void(ReadContext&)> action) { deferred_.push_back(std::move(action)); }

void ReadContext::RunDeferred() {
  auto actions = std::move(deferred_);
  deferred_.clear();
  for (auto& action : actions) action(*this);
}

Object* CloneContext::Remap(Object* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? original : it->second;
}

}  // namespace engine
