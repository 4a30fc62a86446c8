#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Action.h"
#include "framework/data/QZWebRequest.h"
#include "modules/mycenter/QZMyCenterData.h"

namespace QZ::MyCenter::Core::NewsPage {

// Fetches the news page's two images once and keeps them in the framework's file cache under the
// centre's key; raises its event when both are there.
class NewsPageDataRequestProcessor {
 public:
  using Bytes = std::vector<std::uint8_t>;
  inline static const std::string CLASSNAME = "NewsPageDataRequestProcessor";
  inline static const std::string _moduleKey = "QZMyCenter";

  NewsPageDataRequestProcessor() = default;
  ~NewsPageDataRequestProcessor();
  NewsPageDataRequestProcessor(const NewsPageDataRequestProcessor&) = delete;
  NewsPageDataRequestProcessor& operator=(const NewsPageDataRequestProcessor&) = delete;

  void HandleRequestNewsPageIconAndPromptIcon(const QZMyCenterNewsPageData& newsPageData);
  const std::optional<Bytes>& GetNewsPageIconBytes() const { return _newsPageIconBytes; }
  const std::optional<Bytes>& GetPromptIconBytes() const { return _promptIconBytes; }

  // The cache file of an image: the hex SHA-256 of its whole address, so no part of an outside
  // address becomes a path and two addresses never share a file.
  static std::string GetFileName(const std::string& address);

  Base::Action<Bytes, Bytes> OnNewsPageIconAndPromptIconRequestComplete;

 private:
  enum class Kind { NewsPageIcon, PromptIcon };
  void RequestIcon(Kind kind, const std::string& address, const std::string& fileName);
  void HandleIconRequestDone(Kind kind, const std::string& fileName);
  std::optional<WebRequest::QZWebRequest>& RequestOf(Kind kind) {
    return kind == Kind::NewsPageIcon ? _newsPageIconRequest : _promptIconRequest;
  }
  void SetBytes(Kind kind, Bytes bytes);
  void StopRequest(Kind kind);

  std::optional<WebRequest::QZWebRequest> _newsPageIconRequest;
  std::optional<WebRequest::QZWebRequest> _promptIconRequest;
  std::optional<Bytes> _newsPageIconBytes;
  std::optional<Bytes> _promptIconBytes;
  // Completions of requests that were stopped or outlived their processor are dropped.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QZ::MyCenter::Core::NewsPage
