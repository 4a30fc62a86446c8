#pragma once
#include <memory>
#include <string>

#include "framework/core/Action.h"
#include "modules/mycenter/QZMyCenterData.h"
#include "modules/mycenter/newspage/NewsPageDataRequestProcessor.h"

namespace QZ::MyCenter::Core::NewsPage {

// The news page's back-end record and its images; made once per run, kept across module loads.
class NewsPageDataManager {
 public:
  using Bytes = NewsPageDataRequestProcessor::Bytes;

  void Initialize();
  // Asks for the images only when the page is offered.
  void ApplyBackendData(const QZMyCenterNewsPageData& newsPageData);
  // Raises the loaded event again with the images held so far, for a button made by a later load.
  void LoadNewsPageIconAndPromptIconFromCache();

  const std::string& GetNewsPageURL() const { return _newsPageData.newsPageURL; }
  bool GetNewsPagePromptDisabled() const { return _newsPageData.promptData.disabled; }
  const std::string& GetNewsPagePromptText() const { return _newsPageData.promptData.text; }
  const std::string& GetNewsPageSpeechBubbleText() const { return _newsPageData.speechBubbleText; }
  const QZMyCenterNewsPageData& Data() const { return _newsPageData; }

  Base::Action<Bytes, Bytes> OnNewsPageIconAndPromptIconLoaded;

 private:
  QZMyCenterNewsPageData _newsPageData;
  std::unique_ptr<NewsPageDataRequestProcessor> _dataRequestProcessor;
};

}  // namespace QZ::MyCenter::Core::NewsPage
