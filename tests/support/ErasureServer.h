#pragma once
#include <string>
#include <vector>

#include "engine/testing/LoopbackHttpServer.h"

namespace test {

// The two analytics services' erasure interfaces on loopback, one server for both: the attribution
// service's request and test-mode stub paths and the event service's data-deletion path, each
// answering 201 unless a test scripts another reply.
class ErasureServer {
 public:
  using Server = engine::LoopbackHttpServer;
  static constexpr const char* AppsFlyerPath = "/gdpr/opengdpr_requests";
  static constexpr const char* AppsFlyerStubPath = "/gdpr/stub";
  static constexpr const char* MixpanelPath = "/api/app/data-deletions/v2.0/";

  explicit ErasureServer(Server::Scheme scheme = Server::Scheme::Http) : server_(scheme) { AnswerAll(Status(201)); }
  ~ErasureServer() { server_.Stop(); }

  static Server::Reply Status(int status) {
    Server::Reply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.body = R"({"subject_request_id":"answer"})";
    return reply;
  }
  static Server::Reply Dropped() {
    Server::Reply reply;
    reply.dropConnection = true;
    return reply;
  }
  static Server::Reply Held(int status) {
    Server::Reply reply = Status(status);
    reply.holdUntilReleased = true;
    return reply;
  }

  void AnswerAll(const Server::Reply& reply) {
    for (const char* path : {AppsFlyerPath, AppsFlyerStubPath, MixpanelPath}) server_.Script(path, reply);
  }
  void Answer(const std::string& path, const Server::Reply& reply) { server_.Script(path, reply); }
  void ReleaseHeld() { server_.ReleaseHeld(); }

  // Scheme and authority, as the deploy settings name a service's host.
  std::string Host() const { return server_.Url(""); }
  std::vector<Server::Received> Requests() const { return server_.Requests(); }
  std::size_t RequestCount() const { return server_.RequestCount(); }

 private:
  Server server_;
};

}  // namespace test
