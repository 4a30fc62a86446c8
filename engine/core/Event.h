#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine {

struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventToken, EventToken) = default;
};

// A multicast event. Handlers run in the order added; a raise works on the list
// as it stood when the raise began, so adding or removing during a raise takes
// effect from the next raise. Handlers bound to an object never run after it is
// gone. A handler that throws is logged and the others still run.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(std::function<void(Args...)> handler) { return Insert({}, {}, std::move(handler)); }
  // Bound to `owner`: skipped and dropped once the owner is destroyed.
  EventToken Add(const Object* owner, std::function<void(Args...)> handler) {
    return Insert(owner ? owner->Handle() : ObjectHandle{}, {}, std::move(handler));
  }
  EventToken Add(const Delegate<Args...>& delegate) { return Insert(delegate.Owner(), delegate, delegate.Function()); }
  template <class T>
  EventToken Add(T* target, void (T::*method)(Args...)) {
    return Add(Delegate<Args...>(target, method));
  }

  // As Add, but the subscription ends when the returned connection is destroyed.
  [[nodiscard]] ScopedConnection Connect(std::function<void(Args...)> handler) { return Scoped(Add(std::move(handler))); }
  [[nodiscard]] ScopedConnection Connect(const Object* owner, std::function<void(Args...)> handler) {
    return Scoped(Add(owner, std::move(handler)));
  }
  template <class T>
  [[nodiscard]] ScopedConnection Connect(T* target, void (T::*method)(Args...)) {
    return Scoped(Add(target, method));
  }

  bool Remove(EventToken token) {
    for (auto& entry : entries_) {
      if (entry->token == token.id && entry->removedSerial == 0) return MarkRemoved(*entry);
    }
    return false;
  }
  // Removes the most recently added matching delegate.
  bool Remove(const Delegate<Args...>& delegate) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      Entry& entry = **it;
      if (entry.removedSerial == 0 && entry.delegate && entry.delegate == delegate) return MarkRemoved(entry);
    }
    return false;
  }
  template <class T>
  bool Remove(T* target, void (T::*method)(Args...)) {
    return Remove(Delegate<Args...>(target, method));
  }

  Event& operator+=(const Delegate<Args...>& d) {
    Add(d);
    return *this;
  }
  Event& operator-=(const Delegate<Args...>& d) {
    Remove(d);
    return *this;
  }

  void Raise(Args... args) {
    const uint64_t serial = ++serial_;
    ++depth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // Entries live on the heap, so a handler that adds entries cannot move this one.
      Entry& entry = *entries_[i];
      if (entry.addedSerial >= serial) continue;
      if (entry.removedSerial != 0 && entry.removedSerial < serial) continue;
      if (!entry.owner.IsNone() && !Object::Resolve(entry.owner)) {
        if (entry.removedSerial == 0) entry.removedSerial = serial_;
        continue;
      }
      GuardedCall("Event handler threw", [&] { entry.handler(args...); });
    }
    if (--depth_ == 0) Compact();
  }
  void operator()(Args... args) { Raise(args...); }

  void Clear() {
    for (auto& entry : entries_) MarkRemoved(*entry);
  }
  int Count() const {
    int count = 0;
    for (const auto& entry : entries_) {
      if (entry->removedSerial == 0 && (entry->owner.IsNone() || Object::Resolve(entry->owner))) ++count;
    }
    return count;
  }
  bool Empty() const { return Count() == 0; }

 private:
  ScopedConnection Scoped(EventToken token) {
    if (!token) return {};
    if (!alive_) alive_ = std::make_shared<char>();
    return ScopedConnection(alive_, [this, token] { Remove(token); });
  }

  struct Entry {
    uint64_t token;
    ObjectHandle owner;
    Delegate<Args...> delegate;
    std::function<void(Args...)> handler;
    uint64_t addedSerial;
    uint64_t removedSerial;
  };

  EventToken Insert(ObjectHandle owner, Delegate<Args...> delegate, std::function<void(Args...)> handler) {
    if (!handler) return {};
    const uint64_t token = nextToken_++;
    entries_.push_back(std::make_unique<Entry>(Entry{token, owner, std::move(delegate), std::move(handler), serial_, 0}));
    return {token};
  }
  bool MarkRemoved(Entry& entry) {
    if (entry.removedSerial != 0) return false;
    entry.removedSerial = serial_ == 0 ? 1 : serial_;
    if (depth_ == 0) Compact();
    return true;
  }
  void Compact() {
    std::erase_if(entries_, [](const auto& e) { return e->removedSerial != 0; });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::shared_ptr<char> alive_;  // made on the first Connect; connections check it before removing
  uint64_t serial_ = 0;
  uint64_t nextToken_ = 1;
  int depth_ = 0;
};

}  // namespace engine
