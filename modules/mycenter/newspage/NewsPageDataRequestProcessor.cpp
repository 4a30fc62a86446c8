/*
 * Gets the news page icon and the prompt icon, each from the file cache or by download, and raises
 * one event when both are held. The two kinds run the same path side by side: RequestIcon checks
 * the address and picks the source, a finished download goes through HandleIconRequestDone, and
 * both sources end in SetBytes. Each kind has its own request slot and its own bytes. A failure is
 * logged and leaves the bytes held before as they were.
 */
#include "modules/mycenter/newspage/NewsPageDataRequestProcessor.h"

#include "engine/render/Texture2D.h"
#include "engine/serial/Sha256.h"
#include "framework/data/QZBaseCacher.h"
#include "modules/common/QZAddressCheck.h"
#include "modules/mycenter/QZMyCenterLogger.h"

namespace QZ::MyCenter::Core::NewsPage {
namespace {

// Returns references to static strings, so callers may keep the reference for as long as they
// like.
const std::string& KindName(bool newsPageIcon) {
  static const std::string icon = "News Page", prompt = "News Page Prompt";
  return newsPageIcon ? icon : prompt;
}

// Only bytes the image decoder takes are kept: anything else is a failed download.
bool Decodes(std::span<const std::uint8_t> bytes) {
  engine::Texture2D probe(1, 1);
  return probe.LoadImage(bytes);
}

}  // namespace

// After this body the members are destroyed in reverse order, _alive first. From then on the weak
// copies held by the callbacks are expired, and a late cache read returns before it touches this
// object.
NewsPageDataRequestProcessor::~NewsPageDataRequestProcessor() {
  *_alive = false;
  StopRequest(Kind::NewsPageIcon);
  StopRequest(Kind::PromptIcon);
}

// The name is 64 hex characters however long the address is. A changed address gives a new name,
// so the image cached for the old one is not used for it.
std::string NewsPageDataRequestProcessor::GetFileName(const std::string& address) {
  return engine::Sha256::HexDigest(address);
}

void NewsPageDataRequestProcessor::HandleRequestNewsPageIconAndPromptIcon(const QZMyCenterNewsPageData& data) {
  if (data.iconImageURL.empty()) {
    QZMyCenterLogger::LogError(CLASSNAME, "News Page Icon URL is null, please check backend-data!");
  } else {
    RequestIcon(Kind::NewsPageIcon, data.iconImageURL, GetFileName(data.iconImageURL));
  }
  if (data.promptData.iconImageURL.empty()) {
    QZMyCenterLogger::LogError(CLASSNAME, "News Page Prompt Icon URL is null, please check backend-data!");
  } else {
    RequestIcon(Kind::PromptIcon, data.promptData.iconImageURL, GetFileName(data.promptData.iconImageURL));
  }
}

void NewsPageDataRequestProcessor::StopRequest(Kind kind) {
  std::optional<WebRequest::QZWebRequest>& request = RequestOf(kind);
  if (!request) return;
  // Handlers go first, so stopping the request cannot report a completion.
  request->OnRequestDone().Clear();
  request->StopRequest();
  request.reset();
}

void NewsPageDataRequestProcessor::RequestIcon(Kind kind, const std::string& address, const std::string& fileName) {
  // Frees the slot before anything else, so there is at most one download per kind and an older
  // one cannot finish after this call and replace the newer image.
  StopRequest(kind);
  const std::string& name = KindName(kind == Kind::NewsPageIcon);
  if (address.empty()) {
    QZMyCenterLogger::LogError(CLASSNAME, name + " Icon URL is null, Please check backend data.");
    return;
  }
  // The address comes from outside: it is fetched only under the request rule.
  if (!Modules::QZAddressCheck::CheckRequest(address, CLASSNAME)) {
    QZMyCenterLogger::LogError(CLASSNAME, name + " Icon Request failed: the address was refused.");
    return;
  }
  Base::Caching::QZBaseCacher* cacher = Base::Caching::QZBaseCacher::Instance();
  // A cached file ends the work here without a download. Its bytes still have to decode before
  // they are kept.
  if (cacher && cacher->IsCached(_moduleKey, fileName)) {
    QZMyCenterLogger::Log(CLASSNAME, "Reading from cache for " + name + " Icon image.");
    std::weak_ptr<bool> alive = _alive;
    cacher->ReadFromCache(_moduleKey, fileName, [this, alive, kind, name](const std::optional<Bytes>& bytes) {
      if (alive.expired()) return;
      if (!bytes || !Decodes(*bytes)) {
        QZMyCenterLogger::LogError(CLASSNAME, name + " Icon could not be read from the cache.");
        return;
      }
      SetBytes(kind, *bytes);
    });
    return;
  }
  std::optional<WebRequest::QZWebRequest>& request = RequestOf(kind);
  request.emplace(address, true);
  std::weak_ptr<bool> alive = _alive;
  request->OnRequestDone().Add([this, alive, kind, fileName] {
    if (!alive.expired()) HandleIconRequestDone(kind, fileName);
  });
}

void NewsPageDataRequestProcessor::HandleIconRequestDone(Kind kind, const std::string& fileName) {
  std::optional<WebRequest::QZWebRequest>& request = RequestOf(kind);
  if (!request) return;
  const std::string& name = KindName(kind == Kind::NewsPageIcon);
  // The shared pointer keeps the response alive after the request slot is reset below.
  std::shared_ptr<engine::WebRequest> reply = request->Request();
  const bool ok = !request->HasError() && reply && !reply->Bytes().empty();
  if (ok && Decodes(reply->Bytes())) {
    QZMyCenterLogger::Log(CLASSNAME, name + " Icon has been downloaded");
    Bytes bytes(reply->Bytes().begin(), reply->Bytes().end());
    if (Base::Caching::QZBaseCacher* cacher = Base::Caching::QZBaseCacher::Instance()) {
      cacher->WriteToCache(_moduleKey, fileName, bytes);
    }
    // Empties the slot before SetBytes raises the event, so a listener that asks for new images
    // finds no finished request in it.
    request.reset();
    SetBytes(kind, std::move(bytes));
    return;
  }
  const long code = reply ? reply->ResponseCode() : 0;
  QZMyCenterLogger::LogError(CLASSNAME, name + " Icon Request failed with code: " + std::to_string(code) +
                                            (ok ? " (the image does not decode)" : ""));
  request.reset();
}

void NewsPageDataRequestProcessor::SetBytes(Kind kind, Bytes bytes) {
  (kind == Kind::NewsPageIcon ? _newsPageIconBytes : _promptIconBytes) = std::move(bytes);
  // With the icon in first nothing is raised; the prompt icon then completes the pair and raises
  // the event. If a new icon arrives later, the event is raised again with the new icon and the
  // prompt held so far.
  if (_newsPageIconBytes && _promptIconBytes) {
    OnNewsPageIconAndPromptIconRequestComplete.Invoke(*_newsPageIconBytes, *_promptIconBytes);
  }
}

}  // namespace QZ::MyCenter::Core::NewsPage
