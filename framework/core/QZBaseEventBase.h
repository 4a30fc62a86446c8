#pragma once
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedConnection.h"
#include "framework/core/Callback.h"

namespace QZ::Base::EventAggregator {

// An event class's own name, without its namespaces: "OnDataFetchStartedEvent".
std::string EventClassName(const std::type_info& type);
// Tells the engine's event notices of a publish, when anyone listens; `name` caches the class name.
void ReportPublish(const std::type_info& type, std::string& name);

template <class... Args>
using EventAction = QZ::Base::Callback<Args...>;

// Base of every bus event class, with zero to four typed arguments. Publish calls the subscribers from
// the most recently added to the first. Events with zero or one argument hold a subscriber once (a
// repeated Subscribe moves it to the end); events with two to four arguments append it again.
//
// Publish walks the list as it stood when it began: a subscriber added meanwhile waits for the next
// publish, and one taken off meanwhile is not called. A subscriber whose receiver object has been
// destroyed is not called either, though it stays listed until it is unsubscribed. A subscriber that
// throws is logged and the others still run. Main thread only.
template <class... Args>
class QZBaseEventBase {
  static_assert(sizeof...(Args) <= 4, "bus events carry at most four arguments");

 public:
  using EventAction = QZ::Base::Callback<Args...>;

  QZBaseEventBase(const QZBaseEventBase&) = delete;
  QZBaseEventBase& operator=(const QZBaseEventBase&) = delete;
  virtual ~QZBaseEventBase() = default;

  void Subscribe(EventAction subscriber) {
    if (!subscriber) return;
    if constexpr (sizeof...(Args) <= 1) Unsubscribe(subscriber);
    _subscriptions.push_back(std::make_shared<Entry>(Entry{std::move(subscriber), false}));
  }

  // As Subscribe, under the same ordering rules; the returned connection unsubscribes when destroyed.
  // A component keeps it with BindToLifetime, so the subscription ends with the component.
  [[nodiscard]] engine::ScopedConnection Connect(EventAction subscriber) {
    if (!subscriber) return {};
    Subscribe(subscriber);
    if (!_alive) _alive = std::make_shared<char>();
    return engine::ScopedConnection(_alive, [this, subscriber = std::move(subscriber)] { Unsubscribe(subscriber); });
  }

  // Takes off the first equal subscriber; nothing happens when none is held.
  void Unsubscribe(const EventAction& subscriber) {
    for (auto it = _subscriptions.begin(); it != _subscriptions.end(); ++it) {
      if ((*it)->action == subscriber) {
        (*it)->removed = true;
        _subscriptions.erase(it);
        return;
      }
    }
  }

  // The engine hears of every publish by the event class's name (traces, scripted waits).
  void Publish(const Args&... args) {
    ReportPublish(typeid(*this), _name);
    const auto snapshot = _subscriptions;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
      const Entry& entry = **it;
      if (entry.removed) continue;
      engine::GuardedCall("A bus event subscriber threw", [&] { entry.action(args...); });
    }
  }

  size_t SubscriberCount() const { return _subscriptions.size(); }

 protected:
  QZBaseEventBase() = default;

 private:
  struct Entry {
    EventAction action;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> _subscriptions;
  std::string _name;
  std::shared_ptr<char> _alive;  // made on the first Connect; connections check it before unsubscribing
};

}  // namespace QZ::Base::EventAggregator
