/*
 * Maps property names to ids and back through one process-wide table, with a lock so that threads
 * can share it.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct PropertyTable {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyTable& Table() {
  // Never deleted, so it stays usable while other statics are being destroyed at exit.
  static auto* table = new PropertyTable();
  return *table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  // The id is the name's index: the first name gets 0, the next 1, and a known name keeps its own.
  auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
  if (added) table.names.emplace_back(name);
  return it->second;
}

std::string Shader::PropertyName(int id) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  if (id < 0 || static_cast<size_t>(id) >= table.names.size()) return {};
  return table.names[static_cast<size_t>(id)];
}

}  // namespace engine
