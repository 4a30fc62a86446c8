#include "engine/platform/CredentialsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/serial/Base64.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

CredentialsService& Service() { return World::Current().Service<CredentialsService>(); }

std::string SystemError() { return std::strerror(errno); }

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Written to a temporary file that is owner-only from its creation, flushed, then renamed
// over the old one, so the secrets are never readable by others, not even for a moment.
// The temporary file is always a new one: whatever has its name (a file left by a crash, or
// a link planted to catch the secrets) is removed, and if something takes the name again
// before the open, the write fails rather than follow it.
bool WriteOwnerOnly(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temp = path.string() + ".tmp";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) {
    Log::Error("Cannot write credentials file \"" + path.string() + "\": " + SystemError());
    return false;
  }
  bool ok = ::fchmod(fd, kOwnerOnly) == 0;
  for (size_t written = 0; ok && written < text.size();) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) written += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  const std::string error = ok ? std::string() : SystemError();
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    Log::Error("Cannot write credentials file \"" + path.string() + "\": " + (error.empty() ? SystemError() : error));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace

CredentialsService::CredentialsService() : path_(World::Current().DataDir() / "credentials.json") {}

void CredentialsService::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (!Files::FileExists(path_)) return;
  struct stat info{};
  if (::stat(path_.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    Log::Warning("Credentials file \"" + path_.string() + "\" was open to others; it is now owner-only");
    ::chmod(path_.c_str(), kOwnerOnly);
  }
  FileResult<std::string> text = Files::ReadAllText(path_);
  if (!text) {
    Log::Error(text.error);
    return;
  }
  // The parser's message may quote the file, so it is not passed on.
  JsonParseResult parsed = ParseJson(text.value);
  if (!parsed || !parsed.value.is_object()) {
    Log::Error("Credentials file \"" + path_.string() + "\" is damaged; it is ignored until the next change");
    return;
  }
  for (const auto& [key, value] : parsed.value.items()) {
    std::optional<std::string> secret =
        value.is_string() ? Base64::DecodeToString(value.get<std::string>()) : std::nullopt;
    if (!secret) {
      Log::Warning("Credential \"" + key + "\" in \"" + path_.string() + "\" is damaged; it is ignored");
      continue;
    }
    secrets_[key] = std::move(*secret);
  }
}

bool CredentialsService::Save() {
  if (secrets_.empty()) {
    FileResult<> removed = Files::DeleteFile(path_);
    if (!removed) Log::Error(removed.error);
    return removed.Ok();
  }
  Json json = Json::object();
  for (const auto& [key, secret] : secrets_) json[key] = Base64::Encode(secret);
  if (FileResult<> made = Files::CreateDirectory(path_.parent_path()); !made) {
    Log::Error(made.error);
    return false;
  }
  return WriteOwnerOnly(path_, DumpCompact(json));
}

bool CredentialsService::Has(const std::string& key) {
  Load();
  return secrets_.contains(key);
}

std::optional<std::string> CredentialsService::Get(const std::string& key) {
  Load();
  auto it = secrets_.find(key);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool CredentialsService::Set(const std::string& key, const std::string& secret) {
  if (key.empty()) {
    Log::Error("A credential needs a key");
    return false;
  }
  Load();
  auto previous = secrets_.find(key);
  std::optional<std::string> old = previous == secrets_.end() ? std::nullopt : std::optional(previous->second);
  secrets_[key] = secret;
  if (Save()) return true;
  // Memory keeps what the file holds.
  if (old) secrets_[key] = std::move(*old);
  else secrets_.erase(key);
  return false;
}

bool CredentialsService::Delete(const std::string& key) {
  Load();
  auto it = secrets_.find(key);
  if (it == secrets_.end()) return true;
  std::string old = std::move(it->second);
  secrets_.erase(it);
  if (Save()) return true;
  secrets_[key] = std::move(old);
  return false;
}

bool CredentialsService::DeleteAll() {
  Load();
  secrets_.clear();
  return Save();
}

bool Credentials::Has(const std::string& key) { return Service().Has(key); }
std::optional<std::string> Credentials::Get(const std::string& key) { return Service().Get(key); }
bool Credentials::Set(const std::string& key, const std::string& secret) { return Service().Set(key, secret); }
bool Credentials::Delete(const std::string& key) { return Service().Delete(key); }
bool Credentials::DeleteAll() { return Service().DeleteAll(); }

}  // namespace engine
