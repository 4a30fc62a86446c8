#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::string Failed(std::string_view what, const fs::path& path, std::string_view reason) {
  return std::string("Cannot ") + std::string(what) + " " + Quoted(path) + ": " + std::string(reason);
}

std::string ErrnoText(int error) { return std::strerror(error); }

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void SyncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

FileResult<std::vector<fs::path>> List(const fs::path& directory, std::string_view pattern, bool wantDirectories) {
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec) return FileResult<std::vector<fs::path>>::Failure(Failed("list directory", directory, ec.message()));
  std::vector<fs::path> found;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    const bool isDirectory = it->is_directory(typeError);
    const bool isFile = it->is_regular_file(typeError);
    if (wantDirectories ? !isDirectory : !isFile) continue;
    if (Files::MatchesPattern(it->path().filename().string(), pattern)) found.push_back(it->path());
  }
  if (ec) return FileResult<std::vector<fs::path>>::Failure(Failed("list directory", directory, ec.message()));
  std::sort(found.begin(), found.end());
  return FileResult<std::vector<fs::path>>::Success(std::move(found));
}

}  // namespace

FileResult<> Files::CreateDirectory(const Path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return FileResult<>::Failure(Failed("create directory", path, ec.message()));
  if (!fs::is_directory(path, ec)) return FileResult<>::Failure(Failed("create directory", path, "a file is in the way"));
  return FileResult<>::Success();
}

FileResult<> Files::DeleteDirectory(const Path& path) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return FileResult<>::Success();
  if (!fs::is_directory(fs::symlink_status(path, ec)))
    return FileResult<>::Failure(Failed("delete directory", path, "not a directory"));
  fs::remove_all(path, ec);
  if (ec) return FileResult<>::Failure(Failed("delete directory", path, ec.message()));
  return FileResult<>::Success();
}

bool Files::DirectoryExists(const Path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

FileResult<std::vector<Files::Path>> Files::ListFiles(const Path& directory, std::string_view pattern) {
  return List(directory, pattern, false);
}

FileResult<std::vector<Files::Path>> Files::ListDirectories(const Path& directory, std::string_view pattern) {
  return List(directory, pattern, true);
}

bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with single back-tracking point: linear enough for file names.
  std::size_t n = 0, p = 0;
  std::size_t starAt = std::string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool Files::FileExists(const Path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

FileResult<Files::Bytes> Files::ReadAllBytes(const Path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return FileResult<Bytes>::Failure(Failed("read file", path, "it is a directory"));
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileResult<Bytes>::Failure(Failed("read file", path, ErrnoText(errno)));
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return FileResult<Bytes>::Failure(Failed("read file", path, "read error"));
  return FileResult<Bytes>::Success(std::move(bytes));
}

FileResult<std::string> Files::ReadAllText(const Path& path) {
  auto bytes = ReadAllBytes(path);
  if (!bytes) return FileResult<std::string>::Failure(std::move(bytes.error));
  return FileResult<std::string>::Success(std::string(bytes.value.begin(), bytes.value.end()));
}

FileResult<std::vector<std::string>> Files::ReadAllLines(const Path& path) {
  auto text = ReadAllText(path);
  if (!text) return FileResult<std::vector<std::string>>::Failure(std::move(text.error));
  std::vector<std::string> lines;
  std::string_view rest = text.value;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return FileResult<std::vector<std::string>>::Success(std::move(lines));
}

FileResult<> Files::WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
  const fs::path directory = path.parent_path();
  std::string temp = (directory / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return FileResult<>::Failure(Failed("write file", path, ErrnoText(errno)));

  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return FileResult<>::Failure(Failed("write file", path, ErrnoText(error)));
  };
  if (!WriteFully(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  // mkstemp creates 0600; data files are ordinary files.
  ::fchmod(fd, 0644);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FileResult<>::Failure(Failed("write file", path, ErrnoText(error)));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FileResult<>::Failure(Failed("write file", path, ErrnoText(error)));
  }
  SyncDirectory(directory);
  return FileResult<>::Success();
}

FileResult<> Files::WriteAllText(const Path& path, std::string_view text) { return WriteAllBytes(path, AsBytes(text)); }

FileResult<> Files::AppendAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return FileResult<>::Failure(Failed("append to file", path, ErrnoText(errno)));
  const bool ok = WriteFully(fd, bytes);
  const int error = errno;
  ::close(fd);
  if (!ok) return FileResult<>::Failure(Failed("append to file", path, ErrnoText(error)));
  return FileResult<>::Success();
}

FileResult<> Files::AppendAllText(const Path& path, std::string_view text) {
  return AppendAllBytes(path, AsBytes(text));
}

FileResult<> Files::DeleteFile(const Path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return FileResult<>::Failure(Failed("delete file", path, "it is a directory"));
  fs::remove(path, ec);
  if (ec) return FileResult<>::Failure(Failed("delete file", path, ec.message()));
  return FileResult<>::Success();
}

FileResult<> Files::MoveFile(const Path& from, const Path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return FileResult<>::Failure(Failed("move file", from, ec.message()));
  return FileResult<>::Success();
}

}  // namespace engine
