/*
 * Serves two kinds of download behind one set of accessors. When request_ is set, state, data and
 * errors come from that WebRequest; otherwise the file fields hold them, filled in by HttpMulti
 * during Perform. Dispose, also run by the destructor, ends either kind.
 */
#include "engine/net/LegacyDownload.h"

#include "engine/net/HttpMulti.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"

namespace engine {

std::shared_ptr<LegacyDownload> LegacyDownload::Start(HttpService& service, std::string url) {
  std::shared_ptr<LegacyDownload> download(new LegacyDownload(std::move(url)));
  if (download->url_.starts_with(kFileScheme)) {
    download->multi_ = service.multi_;
    // The queue keeps a bare pointer, which Dispose withdraws before the object goes away.
    download->multi_->QueueFileRead(*download);
    return download;
  }
  download->request_ = WebRequest::Get(download->url_);
  // A download that cannot start still ends, so nobody waits on it forever.
  if (!download->request_->SendWebRequest(service)) download->request_->Abort();
  return download;
}

LegacyDownload::LegacyDownload(std::string url) : url_(std::move(url)) {}

LegacyDownload::~LegacyDownload() { Dispose(); }

bool LegacyDownload::IsDone() const { return request_ ? request_->IsDone() : fileDone_; }

float LegacyDownload::Progress() const {
  if (request_) return request_->DownloadProgress();
  return fileDone_ && fileError_.empty() ? 1.0f : 0.0f;
}

const std::string& LegacyDownload::Error() const { return request_ ? request_->Error() : fileError_; }

long LegacyDownload::ResponseCode() const { return request_ ? request_->ResponseCode() : 0; }

std::span<const std::uint8_t> LegacyDownload::Bytes() const {
  if (request_) return request_->Bytes();
  return {reinterpret_cast<const std::uint8_t*>(fileData_.data()), fileData_.size()};
}

const std::string& LegacyDownload::Text() const { return request_ ? request_->Text() : fileData_; }

void LegacyDownload::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (request_) {
    request_->Dispose();
    return;
  }
  // Takes the multi's lock, so a read under way on the polling thread finishes first and none can
  // begin afterwards; only then are the file fields touched.
  if (multi_) multi_->CancelFileRead(*this);
  if (!fileDone_) AbortFileRead();
  // Swapping with an empty string gives the memory back, which clear() need not do.
  std::string().swap(fileData_);
}

std::filesystem::path LegacyDownload::FilePathOf(const std::string& url) {
  std::string_view rest(url);
  rest.remove_prefix(std::string_view(kFileScheme).size());
  // Drops the host but keeps the slash after it, so the path stays absolute.
  if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
  return std::filesystem::path(std::string(rest));
}

void LegacyDownload::CompleteFileRead() {
  auto text = Files::ReadAllText(FilePathOf(url_));
  // Set before the result is checked, so a failed read also counts as done.
  fileDone_ = true;
  if (!text) {
    fileError_ = text.error;
    return;
  }
  fileData_ = std::move(text.value);
}

void LegacyDownload::AbortFileRead() {
  fileDone_ = true;
  fileError_ = WebRequest::kAbortedError;
}

}  // namespace engine
