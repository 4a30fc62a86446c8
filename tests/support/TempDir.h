/*
 * Creates a randomly named folder under the system's temporary directory and deletes the whole
 * tree on destruction.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace test {

// A folder that exists for the life of the object.
class TempDir {
 public:
  TempDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("farm-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, as an exception leaving
    // the destructor would end the program.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(const std::string& relative, const std::string& content) const {
    auto file = path_ / relative;
    // An ofstream creates no folders, so for "a/b.txt" the folder a has to be made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test
