/*
 * Keeps the latest back-end record and passes finished image pairs from its request processor on
 * to its own loaded event. Initialize must come first: without a processor, ApplyBackendData only
 * stores the record.
 */
#include "modules/mycenter/newspage/NewsPageDataManager.h"

namespace QZ::MyCenter::Core::NewsPage {

void NewsPageDataManager::Initialize() {
  _newsPageData = {};
  _dataRequestProcessor = std::make_unique<NewsPageDataRequestProcessor>();
  _dataRequestProcessor->OnNewsPageIconAndPromptIconRequestComplete.Add(
      [this](const Bytes& icon, const Bytes& prompt) { OnNewsPageIconAndPromptIconLoaded.Invoke(icon, prompt); });
}

void NewsPageDataManager::ApplyBackendData(const QZMyCenterNewsPageData& newsPageData) {
  _newsPageData = newsPageData;
  if (_newsPageData.enabled && _dataRequestProcessor) {
    _dataRequestProcessor->HandleRequestNewsPageIconAndPromptIcon(_newsPageData);
  }
}

void NewsPageDataManager::LoadNewsPageIconAndPromptIconFromCache() {
  if (!_dataRequestProcessor) return;
  const auto& icon = _dataRequestProcessor->GetNewsPageIconBytes();
  const auto& prompt = _dataRequestProcessor->GetPromptIconBytes();
  // An image not held yet goes out as empty bytes, which NewsPageUI::SetIcon ignores.
  OnNewsPageIconAndPromptIconLoaded.Invoke(icon ? *icon : Bytes{}, prompt ? *prompt : Bytes{});
}

}  // namespace QZ::MyCenter::Core::NewsPage
