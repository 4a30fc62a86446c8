#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset;

// A file found in the resource folders for one resource path.
struct ResourceFile {
  std::string resourcePath;  // "Goods/BreadVisualizer"
  std::string filePath;      // the file on disk
  std::string extension;     // ".json"
  std::string bytes;
};

// How one kind of asset is loaded from a resource file.
struct AssetType {
  std::string name;
  std::vector<std::string> extensions;  // preferred first; empty accepts any file
  std::function<std::shared_ptr<Asset>(const ResourceFile& file, std::string& error)> load;
};

// Base of loaded resources (texts, clips, textures, vector art). Shared, immutable
// once loaded unless a type says otherwise.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& ResourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }

 private:
  std::string name_;
  std::string resourcePath_;
};

// A text or binary resource.
class TextAsset : public Asset {
 public:
  static const AssetType& StaticAssetType();
  explicit TextAsset(std::string bytes = {}) : bytes_(std::move(bytes)) {}
  const std::string& Text() const { return bytes_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine
