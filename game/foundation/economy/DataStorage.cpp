/*
 * Writes record graphs to save files and reads them back. A store serialises to memory, sweeps
 * away old temporaries and hands the bytes to SaveFileWriter, which asks the fault probe at each
 * of its steps. Errors travel up as strings, where an empty one means success, and
 * StoreRecordToFile logs them in one place. A load checks existence, size, reading and parsing in
 * that order and gives null at the first failure. The save folder and the probe are kept per
 * world.
 */
#include "game/foundation/economy/DataStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"
#include "engine/storage/Files.h"

namespace farm {

namespace fs = std::filesystem;

namespace {

struct DataStorageState : engine::WorldService {
  std::optional<std::string> saveDataLocation;
  DataStorage::FaultProbe probe;
};

DataStorageState& State() { return engine::World::Current().Service<DataStorageState>(); }

SaveFault Probe(SaveWriteStep step) {
  const auto& probe = State().probe;
  // Calling an empty std::function throws, so an unset probe has to be caught here and counts as
  // no fault.
  return probe ? probe(step) : SaveFault::None;
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Stops at a step a probe crashes; the run is then over as far as the disk is concerned.
struct Crashed {};

// Performs one save. fd_ and temp_ name what the writer still has to clean up; WriteSteps clears
// each once it is done with, so the destructor can run after a stop at any step.
class SaveFileWriter {
 public:
  explicit SaveFileWriter(fs::path target) : target_(std::move(target)) {}
  ~SaveFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    // After a crash the disk keeps what it holds; the next save sweeps the temporary away.
    if (!crashed_ && !temp_.empty()) ::unlink(temp_.c_str());
  }

  // Empty on success, else the reason.
  std::string Write(const std::vector<std::uint8_t>& bytes) {
    try {
      return WriteSteps(bytes);
    } catch (const Crashed&) {
      // Set before the destructor runs, so the temporary file stays on disk as it would after a
      // real crash. The descriptor is still closed, since the process lives on.
      crashed_ = true;
      return "the run ended during the save";
    }
  }

 private:
  bool Step(SaveWriteStep step, std::string& error, const char* what) {
    switch (Probe(step)) {
      case SaveFault::None:
        return true;
      case SaveFault::Crash:
        throw Crashed{};
      case SaveFault::Fail:
        error = std::string(what) + ": " + ErrnoText(ENOSPC);
        return false;
    }
    // Reached only by a value outside the enum, which counts as no fault.
    return true;
  }

  std::string WriteSteps(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    const fs::path folder = target_.parent_path();
    if (!Step(SaveWriteStep::CreateTemporary, error, "cannot create the temporary file")) return error;
    // The temporary lies in the target's folder because rename cannot cross file systems. For
    // customers.binary the template is ".customers.binary.tmp-XXXXXX", and mkstemp replaces the
    // six X in place. RemoveStaleTemporaries searches for this same pattern, so change both
    // together.
    std::string temp = (folder / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
    fd_ = ::mkstemp(temp.data());
    if (fd_ < 0) return "cannot create the temporary file: " + ErrnoText(errno);
    // Stored only after mkstemp succeeded, so the destructor never unlinks a file this writer did
    // not create.
    temp_ = temp;

    // A disk that fills up, or a run that ends, halfway through writing leaves half a temporary file.
    const SaveFault writeFault = Probe(SaveWriteStep::Write);
    if (writeFault != SaveFault::None) {
      // Of 1001 bytes, 500 are written. The result is ignored because the save fails in either
      // case.
      WriteFully(bytes.data(), bytes.size() / 2);
      if (writeFault == SaveFault::Crash) throw Crashed{};
      return "cannot write: " + ErrnoText(ENOSPC);
    }
    if (!WriteFully(bytes.data(), bytes.size())) return "cannot write: " + ErrnoText(errno);

    if (!Step(SaveWriteStep::Flush, error, "cannot flush")) return error;
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on an incomplete file, with the old save gone.
    if (::fsync(fd_) != 0) return "cannot flush: " + ErrnoText(errno);
    ::fchmod(fd_, 0644);

    if (!Step(SaveWriteStep::Close, error, "cannot close")) return error;
    const int closed = ::close(fd_);
    // Reset before the result is checked: a failed close must not be repeated by the destructor,
    // as the number may by then belong to another file.
    fd_ = -1;
    if (closed != 0) return "cannot close: " + ErrnoText(errno);

    if (!Step(SaveWriteStep::Rename, error, "cannot replace the old file")) return error;
    // The rename replaces the target in one step, so a reader finds either the old file or the new
    // one, whole.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return "cannot replace the old file: " + ErrnoText(errno);
    // The temporary name no longer exists, so the destructor has nothing to unlink.
    temp_.clear();
    // A failure in here is not reported, as the new file is already in place.
    SyncFolder(folder);
    return {};
  }

  bool WriteFully(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
      // A write may take fewer bytes than asked: if 4096 of 10000 go out, the loop continues with
      // the other 5904. A signal that interrupts the call before any byte is written only causes a
      // retry.
      const ssize_t written = ::write(fd_, data, size);
      if (written < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }

  // The rename itself reaches the disk only with its folder.
  static void SyncFolder(const fs::path& folder) {
    // A target given as a bare file name has an empty parent path, which stands for the current
    // folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

  fs::path target_;
  std::string temp_;
  int fd_ = -1;
  bool crashed_ = false;
};

// Temporary files of saves a crash cut short; they only ever hold a part of a save.
void RemoveStaleTemporaries(const fs::path& target) {
  const auto stale = engine::Files::ListFiles(target.parent_path(), "." + target.filename().string() + ".tmp-*");
  // When the folder cannot be listed the sweep is skipped and the save goes on.
  if (!stale) return;
  for (const auto& path : stale.value) engine::Files::DeleteFile(path);
}

}  // namespace

const std::string& DataStorage::SaveDataLocation() {
  auto& state = State();
  if (!state.saveDataLocation) state.saveDataLocation = engine::Application::persistentDataPath();
  return *state.saveDataLocation;
}

bool DataStorage::StoreRecordToFile(const engine::NrbfRecord& root, const std::string& storageLocation) {
  std::string error;
  // Any fault at this step, Crash included, becomes a plain failure, as nothing on disk has been
  // touched yet.
  if (Probe(SaveWriteStep::Serialise) != SaveFault::None) {
    error = "cannot serialise: stopped";
  } else {
    auto bytes = engine::NrbfWriter().Write(root);
    if (!bytes) {
      error = "cannot serialise: " + bytes.Error();
    } else {
      const fs::path target(storageLocation);
      // Must run before the writer creates its own temporary, which the same pattern would match.
      RemoveStaleTemporaries(target);
      error = SaveFileWriter(target).Write(bytes.Value());
    }
  }
  if (error.empty()) return true;
  engine::Log::Error("File saving error: " + storageLocation + ": " + error);
  return false;
}

std::shared_ptr<engine::NrbfRecord> DataStorage::LoadRecordFromFile(const std::string& storageLocation,
                                                                    std::string_view rootClass) {
  if (!engine::Files::FileExists(storageLocation)) {
    // Logged as information, not as an error: before the first save no file is expected.
    engine::Log::Info("There is no file: " + storageLocation);
    return nullptr;
  }
  std::error_code ec;
  const auto size = fs::file_size(storageLocation, ec);
  if (ec) {
    LogLoadingError(ec.message());
    return nullptr;
  }
  // Checked before reading, so an oversized file is never pulled into memory. The limit is 8388608
  // bytes, and a file of exactly that size still passes.
  if (size > kMaxFileBytes) {
    LogLoadingError("the file is " + std::to_string(size) + " bytes, more than a save can be");
    return nullptr;
  }
  const auto bytes = engine::Files::ReadAllBytes(storageLocation);
  if (!bytes) {
    LogLoadingError(bytes.error);
    return nullptr;
  }
  auto root = engine::NrbfReader::Read(bytes.value, rootClass);
  if (!root) {
    LogLoadingError(root.Error());
    return nullptr;
  }
  return root.Value();
}

void DataStorage::DeleteObjectFile(const std::string& storageLocation) {
  const auto deleted = engine::Files::DeleteFile(storageLocation);
  if (!deleted) engine::Log::Error("File deleting error: " + deleted.error);
}

void DataStorage::SetFaultProbe(FaultProbe probe) { State().probe = std::move(probe); }

void DataStorage::LogLoadingError(std::string_view error) {
  engine::Log::Error("File loading error: " + std::string(error));
}

}  // namespace farm
