/*
 * Answers HTTP requests on the loopback address with replies set up beforehand, and keeps a copy
 * of each request. The library's worker threads enter through Impl::Handle, which records the
 * request and picks a reply under one mutex, then delays, holds, drops, stalls or sends it outside
 * that lock. The test's thread shares this state through Script, Respond, Requests and
 * ReleaseHeld, and one condition variable wakes both sides. Stop has to wake the waiting handlers
 * before it joins the listening thread, because that thread finishes only after its workers do.
 */
#include "engine/testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpHeaders.h"

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Held and stalled replies each keep a thread busy until released or stopped.
constexpr std::size_t kServerThreads = 24;

// Fields the server library adds to a request's headers itself; they were never sent.
bool IsAddedByServer(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

int PortOf(const sockaddr_in& address) { return ntohs(address.sin_port); }

// The server library gives handlers no socket, so a connection to drop is found by its two
// ports and shut down; the library's own close of it follows as usual. remotePort -1 means
// every connection to the server (on stop, so idle keep-alive connections end at once).
void ShutDownConnections(int localPort, int remotePort) {
  std::error_code ec;
  // Linux lists the process's open descriptors here by number, so each one can be asked whether it
  // is the connection sought.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = -1;
    try {
      fd = std::stoi(entry.path().filename().string());
    } catch (...) {
      continue;
    }
    sockaddr_in local{}, peer{};
    socklen_t length = sizeof local;
    // getsockname fails on descriptors that are not sockets, which filters out files and pipes.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) continue;
    if (local.sin_addr.s_addr != htonl(INADDR_LOOPBACK) || PortOf(local) != localPort) continue;
    length = sizeof peer;
    // The listening socket has the same local port but no peer, so it fails here and is left for
    // the library to close.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
    if (remotePort >= 0 && PortOf(peer) != remotePort) continue;
    ::shutdown(fd, SHUT_RDWR);
    // With the local address fixed, the two ports name one connection, so the search can end.
    if (remotePort >= 0) return;
  }
}

// A throw-away self-signed certificate for 127.0.0.1.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  // The key is made anew for each server, so nothing has to be stored on disk.
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  std::unique_ptr<httplib::Server> server;
  if (key && certificate) {
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name and the certificate is signed with its own key, which
    // is what makes it self-signed.
    X509_set_issuer_name(certificate, name);
    if (X509_sign(certificate, key, EVP_sha256()) > 0) server = std::make_unique<httplib::SSLServer>(certificate, key);
  }
  // Both free functions accept null, so a failed allocation above needs no branch of its own. The
  // result is then a null server, which the constructor checks.
  X509_free(certificate);
  EVP_PKEY_free(key);
  return server;
}

std::optional<std::string> FindField(const LoopbackHttpServer::Fields& fields, std::string_view name, bool anyCase) {
  for (const auto& [key, value] : fields) {
    // Header names compare without regard to case, query names exactly. When a name occurs more
    // than once, the first value is returned.
    if (anyCase ? HttpHeaders::NamesEqual(key, name) : key == name) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LoopbackHttpServer::Received::Header(std::string_view name) const {
  return FindField(headers, name, true);
}

std::optional<std::string> LoopbackHttpServer::Received::Query(std::string_view name) const {
  return FindField(query, name, false);
}

// The mutex guards scripts, responders, received, releases and stopping. The single condition
// variable serves waits for new requests, for releases and for the stop, so waiters re-check their
// own condition after each wake-up and notifiers use notify_all.
struct LoopbackHttpServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = -1;
  bool tls = false;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::map<std::string, Reply> scripts;
  std::map<std::string, Responder> responders;
  std::vector<Received> received;
  // A count and not a flag: a reply waits for the number to differ from the one it saw on arrival,
  // so an earlier release does not let later requests through.
  std::uint64_t releases = 0;
  bool stopping = false;

  void Handle(const httplib::Request& request, httplib::Response& response);
  void Record(const httplib::Request& request);
  // Returns false when the server began to stop while waiting.
  bool WaitFor(double seconds);
  bool WaitForRelease(std::uint64_t seen);
  void SendStalled(const Reply& reply, httplib::Response& response);
  void Stop();
};

// The caller must hold the mutex, since this appends to received without locking. The notification
// wakes WaitForRequests.
void LoopbackHttpServer::Impl::Record(const httplib::Request& request) {
  Received r;
  r.method = request.method;
  r.path = request.path;
  for (const auto& [key, value] : request.params) r.query.emplace_back(key, value);
  for (const auto& [key, value] : request.headers) {
    if (!IsAddedByServer(key)) r.headers.emplace_back(key, value);
  }
  r.body = request.body;
  received.push_back(std::move(r));
  changed.notify_all();
}

void LoopbackHttpServer::Impl::Handle(const httplib::Request& request, httplib::Response& response) {
  Reply reply;
  std::uint64_t seenReleases = 0;
  Responder responder;
  Received received;
  {
    std::lock_guard lock(mutex);
    Record(request);
    // Read under the same lock that records the request. A test that sees the request and calls
    // ReleaseHeld at once moves releases from 0 to 1, and WaitForRelease(0) then returns
    // immediately, even if a delay came first.
    seenReleases = releases;
    if (const auto made = responders.find(request.path); made != responders.end()) {
      responder = made->second;
      // Copied, because another request may grow the vector and move its elements once the lock is
      // gone.
      received = this->received.back();
    } else if (const auto it = scripts.find(request.path); it != scripts.end()) {
      // A copy too, so a later Script call for this path does not change a reply already under
      // way.
      reply = it->second;
    } else {
      response.status = 404;
      response.set_content("Not Found", "text/plain");
      return;
    }
  }
  // Outside the lock: a responder keeps its own state and may take its time.
  if (responder) reply = responder(received);

  bool live = WaitFor(reply.delaySeconds);
  if (live && reply.holdUntilReleased) live = WaitForRelease(seenReleases);
  if (!live || reply.dropConnection) {
    // The library still tries to write a response after the handler returns, so the socket is shut
    // down first and the client receives nothing.
    ShutDownConnections(request.local_port, request.remote_port);
    return;
  }

  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.stallAfterBytes) {
    SendStalled(reply, response);
    return;
  }
  response.set_content(reply.body, reply.contentType);
}

bool LoopbackHttpServer::Impl::WaitFor(double seconds) {
  std::unique_lock lock(mutex);
  // Waiting on the condition variable instead of sleeping lets Stop cut a long delay short. Other
  // notifications only cause another look at stopping, and the delay runs on.
  if (seconds > 0.0) changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
  return !stopping;
}

bool LoopbackHttpServer::Impl::WaitForRelease(std::uint64_t seen) {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return stopping || releases != seen; });
  return !stopping;
}

// Promises the full length but delivers only the start. With a body of 10 bytes and
// stallAfterBytes 4, the client is told 10, gets 4, and then waits until the server stops.
void LoopbackHttpServer::Impl::SendStalled(const Reply& reply, httplib::Response& response) {
  // The library calls the provider after Handle has returned and its Reply is gone, so the lambda
  // shares ownership of the body.
  auto body = std::make_shared<std::string>(reply.body);
  const std::size_t sendFirst = std::min(*reply.stallAfterBytes, body->size());
  response.set_content_provider(body->size(), reply.contentType,
                                [this, body, sendFirst](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  if (offset < sendFirst) {
                                    // The library may ask for less than what is left before the
                                    // stall point, so the smaller of the two is written and it
                                    // calls again with a higher offset.
                                    sink.write(body->data() + offset, std::min(length, sendFirst - offset));
                                    return true;
                                  }
                                  std::unique_lock lock(mutex);
                                  changed.wait(lock, [this] { return stopping; });
                                  return false;  // the connection closes short of the announced length
                                });
}

void LoopbackHttpServer::Impl::Stop() {
  {
    std::lock_guard lock(mutex);
    // Set under the lock so that a handler cannot test stopping, find it false and go to sleep
    // just after the notification has passed.
    stopping = true;
  }
  changed.notify_all();
  if (server) server->stop();
  // Runs after stop() has ended accepting; idle keep-alive connections would otherwise hold their
  // workers until their time-out.
  if (port > 0) ShutDownConnections(port, -1);
  // A second call finds the thread no longer joinable and skips the join, as does a server whose
  // setup failed.
  if (thread.joinable()) thread.join();
}

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme) : impl_(std::make_unique<Impl>()) {
  impl_->tls = scheme == Scheme::HttpsSelfSigned;
  impl_->server = impl_->tls ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
  if (!impl_->server || !impl_->server->is_valid()) {
    Log::Error("The loopback HTTP server could not be set up");
    // Without a server Stop has nothing to close. Port() stays -1, which is how a caller can tell
    // that setup failed.
    impl_->server.reset();
    return;
  }
  auto& server = *impl_->server;
  // The library takes ownership of the pool returned here and deletes it.
  server.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
  server.set_keep_alive_timeout(1);
  // Headers and body go out in separate writes; without this, delayed ACKs add 40 ms a reply.
  server.set_tcp_nodelay(true);
  // The raw pointer stays valid because the destructor joins the threads before impl_ is released.
  const auto handler = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
    impl->Handle(request, response);
  };
  server.Get(".*", handler);
  server.Post(".*", handler);
  server.Put(".*", handler);
  server.Patch(".*", handler);
  server.Delete(".*", handler);
  server.Options(".*", handler);

  // Binding happens before the thread starts, so Port() and Url() are final when the constructor
  // returns.
  impl_->port = server.bind_to_any_port(kHost);
  if (impl_->port < 0) {
    Log::Error("The loopback HTTP server could not bind a port");
    return;
  }
  // The capture refers to the server object held by Impl, not to a local variable, so it remains
  // valid after the constructor ends.
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  // stop() only works once the accept loop runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

int LoopbackHttpServer::Port() const { return impl_->port; }

// The argument is appended unchanged, so it needs its leading slash and any escaping already in
// place.
std::string LoopbackHttpServer::Url(std::string_view pathAndQuery) const {
  return std::string(impl_->tls ? "https://" : "http://") + kHost + ":" + std::to_string(impl_->port) + std::string(pathAndQuery);
}

void LoopbackHttpServer::Script(const std::string& path, Reply reply) {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts[path] = std::move(reply);
}

void LoopbackHttpServer::Respond(const std::string& path, Responder responder) {
  std::lock_guard lock(impl_->mutex);
  impl_->responders[path] = std::move(responder);
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

std::size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received.size();
}

// The count runs from construction, not from this call: with 2 requests already recorded, pass 3
// to wait for the next one. Returns false when the time runs out first.
bool LoopbackHttpServer::WaitForRequests(std::size_t count, double maxRealSeconds) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->changed.wait_for(lock, std::chrono::duration<double>(maxRealSeconds),
                                 [&] { return impl_->received.size() >= count; });
}

void LoopbackHttpServer::ReleaseHeld() {
  {
    std::lock_guard lock(impl_->mutex);
    ++impl_->releases;
  }
  impl_->changed.notify_all();
}

void LoopbackHttpServer::Stop() { impl_->Stop(); }

}  // namespace engine
