#include "engine/ui/events/EventTrigger.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
  for (Entry& entry : triggers) {
    if (entry.eventID != type) continue;
    entry.callback.AddListener(std::move(listener));
    return;
  }
  Entry entry;
  entry.eventID = type;
  entry.callback.AddListener(std::move(listener));
  triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& eventData) {
  // A listener may replace the list; work on the entries as they were.
  const std::vector<Entry> entries = triggers;
  for (const Entry& entry : entries) {
    if (entry.eventID != type) continue;
    UIEvent<PointerEventData&> callback = entry.callback;
    callback.Invoke(eventData);
  }
}

}  // namespace engine
