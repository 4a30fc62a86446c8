// The loopback account service as a program, for the player's tests: prints its port on the first
// line of its output, then appends each request it receives to the file named by its argument as one
// JSON line (method, path, whether it was authorised, body) and each protocol breach as a line
// starting "BREACH". It ends on SIGTERM or SIGINT, or by itself after two minutes.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/serial/Json.h"
#include "support/AccountServer.h"

namespace {

std::atomic<bool> stopping{false};

void Stop(int) { stopping = true; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: account_server REQUESTS_FILE\n";
    return 2;
  }
  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);
  test::AccountServer server;
  std::ofstream out(argv[1], std::ios::app);
  std::cout << server.Port() << std::endl;

  size_t written = 0, breaches = 0;
  auto flush = [&] {
    const auto requests = server.Requests();
    for (; written < requests.size(); ++written) {
      const auto& request = requests[written];
      engine::Json line = engine::Json::object();
      line["method"] = request.method;
      line["path"] = request.path;
      line["authorized"] = request.Header("Authorization").has_value();
      line["body"] = request.body;
      out << engine::DumpCompact(line) << "\n";
    }
    const auto found = server.Breaches();
    for (; breaches < found.size(); ++breaches) out << "BREACH " << found[breaches] << "\n";
    out.flush();
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!stopping && std::chrono::steady_clock::now() < deadline) {
    flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  flush();
  server.Stop();
  return 0;
}
