#pragma once
#include "engine/loop/World.h"
#include "engine/net/HttpService.h"

namespace engine {

// The world's HTTP client: polled at the start of every frame, and while a transfer is
// in flight the frames are paced to the wall clock so game-time time-outs mean what they say.
class NetworkService : public WorldService {
 public:
  NetworkService();
  ~NetworkService() override;
  HttpService& Http() { return http_; }

  static HttpService& Current() { return World::Current().Service<NetworkService>().Http(); }

 private:
  HttpService http_;
  int hook_ = 0;
  int pacing_ = 0;
};

}  // namespace engine
