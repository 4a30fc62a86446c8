#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/loop/World.h"

namespace engine {

// Messages from the native side into the game, addressed by object name and method name.
// Sending is safe from any thread once the service exists; delivery happens on the main
// thread at the start of the next frame, in order, to the components of the active object
// of that name (ObjectFinder::Find) that have the method, with the text as its argument.
class NativeMessagesService : public WorldService {
 public:
  NativeMessagesService();
  ~NativeMessagesService() override;

  void Send(std::string objectName, std::string methodName, std::string message);
  // A native callback run on the main thread at the next frame, in order with the messages.
  void Post(std::function<void()> action);
  std::size_t PendingCount() const;

  // Delivers at once; main thread only.
  static void DeliverNow(const std::string& objectName, const std::string& methodName, const std::string& message);

 private:
  void Deliver();

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  int hook_ = 0;
};

// Static access as native plug-ins use it.
class NativeMessages {
 public:
  static void Send(std::string objectName, std::string methodName, std::string message);
};

}  // namespace engine
