#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An HTTP server on 127.0.0.1 and a free port, for tests. It runs on its own threads from
// construction to Stop or destruction. With Scheme::HttpsSelfSigned it speaks TLS with a
// certificate made on the spot that no client trusts, to show that peers are verified. Replies are scripted per path; every request is
// recorded as received. Anything that waits (a delay, a held or a stalled reply) ends when
// the server stops, so a test can never hang on it.
class LoopbackHttpServer {
 public:
  enum class Scheme { Http, HttpsSelfSigned };
  using Fields = std::vector<std::pair<std::string, std::string>>;

  struct Reply {
    int status = 200;
    Fields headers;
    std::string body;
    std::string contentType = "text/plain";
    // Wait this long before replying.
    double delaySeconds = 0.0;
    // Wait for ReleaseHeld() before replying.
    bool holdUntilReleased = false;
    // Announce the whole body, send this many bytes of it, then hang until the server stops.
    std::optional<std::size_t> stallAfterBytes;
    // Close the connection without any reply.
    bool dropConnection = false;
  };

  struct Received {
    std::string method;
    std::string path;  // without the query
    Fields query;      // decoded parameters
    Fields headers;    // names and values exactly as sent (the server library drops empty values)
    std::string body;

    std::optional<std::string> Header(std::string_view name) const;  // any case of the name
    std::optional<std::string> Query(std::string_view name) const;
  };

  explicit LoopbackHttpServer(Scheme scheme = Scheme::Http);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>" (or "https://...") followed by the path (and query).
  std::string Url(std::string_view pathAndQuery = "/") const;

  // The reply for a path (exact, without query), for every method. Unscripted paths get 404.
  void Script(const std::string& path, Reply reply);
  // A reply made for each request of a path, for peers that keep state; it runs on a server thread
  // and takes the place of a script for the same path.
  using Responder = std::function<Reply(const Received&)>;
  void Respond(const std::string& path, Responder responder);

  std::vector<Received> Requests() const;
  std::size_t RequestCount() const;
  // Waits (wall time, bounded) until at least `count` requests have arrived.
  bool WaitForRequests(std::size_t count, double maxRealSeconds) const;

  // Lets every reply held so far go out.
  void ReleaseHeld();
  // Ends all waiting replies and closes the server. Safe to call twice.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
