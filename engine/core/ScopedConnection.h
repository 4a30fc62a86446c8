#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// One subscription, ended when this is destroyed (or Disconnect is called). Move-only. It
// outliving the event it came from is harmless: the event's lifetime is checked first.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  // `source` says whether the event is still there; `disconnect` ends the subscription.
  ScopedConnection(std::weak_ptr<void> source, std::function<void()> disconnect)
      : source_(std::move(source)), disconnect_(std::move(disconnect)) {}
  ~ScopedConnection() { Disconnect(); }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this == &other) return *this;
    Disconnect();
    source_ = std::move(other.source_);
    disconnect_ = std::move(other.disconnect_);
    other.disconnect_ = nullptr;
    return *this;
  }

  void Disconnect() {
    auto disconnect = std::move(disconnect_);
    disconnect_ = nullptr;
    if (disconnect && !source_.expired()) disconnect();
    source_.reset();
  }
  // Keeps the subscription for good; this no longer ends it.
  void Release() {
    disconnect_ = nullptr;
    source_.reset();
  }
  bool Connected() const { return disconnect_ && !source_.expired(); }

 private:
  std::weak_ptr<void> source_;
  std::function<void()> disconnect_;
};

}  // namespace engine
