#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class TypeInfo;

// Where a value is being read from (file and JSON path), the errors found, and
// the references that resolve once the whole file is built.
class ReadContext {
 public:
  explicit ReadContext(std::string source);

  const std::string& Source() const { return source_; }
  std::string Path() const;
  void Push(std::string_view key);
  void Push(size_t index);
  void Pop();

  // Logs "<source>: <path>: <message>".
  void Error(std::string_view message);
  void ErrorAt(const std::string& path, std::string_view message);
  int ErrorCount() const { return errors_; }
  // Quiet contexts collect their errors instead of logging them.
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  const std::vector<std::string>& Errors() const { return messages_; }

  // Reference lookups by object path, set by the scene or template builder.
  using Resolver = std::function<Object*(std::string_view path, std::string_view componentType,
                                         const TypeInfo* wanted, std::string& error)>;
  void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
  Object* Resolve(std::string_view path, std::string_view componentType, const TypeInfo* wanted,
                  std::string& error) const;

  void Defer(std::function<void(ReadContext&)> action);
  void RunDeferred();

 private:
  std::string source_;
  std::vector<std::string> path_;
  int errors_ = 0;
  bool quiet_ = false;
  std::vector<std::string> messages_;
  Resolver resolver_;
  std::vector<std::function<void(ReadContext&)>> deferred_;
};

// Maps originals to their clones while a tree is copied.
class CloneContext {
 public:
  void Map(const Object* original, Object* clone) { map_[original] = clone; }
  // The clone of `original` when it lies inside the copied tree, else `original` itself.
  Object* Remap(Object* original) const;

 private:
  std::unordered_map<const Object*, Object*> map_;
};

struct ReadScope {
  ReadScope(ReadContext& context, std::string_view key) : context_(context) { context_.Push(key); }
  ReadScope(ReadContext& context, size_t index) : context_(context) { context_.Push(index); }
  ~ReadScope() { context_.Pop(); }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  ReadContext& context_;
};

}  // namespace engine
