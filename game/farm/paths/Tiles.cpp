/*
 * Answers what a tile type costs and which colour it has, from a table loaded on demand and kept
 * for the world. The static calls fetch the table and pass on to the member lookups. Where the
 * table or an entry is missing, costs come from the fallback constants and colours are
 * default-built.
 */
#include "game/farm/paths/Tiles.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"

namespace Korvo {

namespace {

// The flags keep a repeated lookup from logging the same failure again; reportedMissing also stops
// further load attempts.
struct TilesInstance : engine::WorldService {
  std::shared_ptr<const Tiles> tiles;
  bool reportedMissing = false;
  bool reportedShort = false;
};

TilesInstance* Slot() {
  engine::World* world = engine::World::TryCurrent();
  return world ? &world->Service<TilesInstance>() : nullptr;
}

// Any type other than Normal counts as a blocker here, unknown values included.
int FallbackCost(NodeTypes type) {
  return type == NodeTypes::Normal ? Tiles::kFallbackNormalCost : Tiles::kFallbackBlockerCost;
}

// Tests the position in the table, not the nodeType stored there: with two entries, 0 and 1 are
// found while -1 and 2 are not.
bool Has(const Tiles& table, NodeTypes type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(table.tiles.size());
}

void ReportShort(NodeTypes type) {
  TilesInstance* slot = Slot();
  if (!slot || slot->reportedShort) return;
  slot->reportedShort = true;
  engine::Log::Error(std::string("The tile table ") + Tiles::path + " has no tile for type " +
                     std::to_string(static_cast<int>(type)) + "; such tiles cost " +
                     std::to_string(FallbackCost(type)));
}

}  // namespace

const Tiles* Tiles::Instance() {
  TilesInstance* slot = Slot();
  if (!slot) return nullptr;
  if (slot->tiles) return slot->tiles.get();
  if (slot->reportedMissing) return nullptr;
  std::string error;
  slot->tiles = engine::Resources::Get().LoadDataAsset<Tiles>(path, error);
  if (!slot->tiles) {
    slot->reportedMissing = true;
    engine::Log::Error("Could not load the tile table: " + error + "; normal tiles cost 0 and blockers 10");
  }
  return slot->tiles.get();
}

int Tiles::GetCost(NodeTypes type) {
  const Tiles* table = Instance();
  return table ? table->GetCostOfType(type) : FallbackCost(type);
}

engine::Color Tiles::GetColor(NodeTypes type) {
  const Tiles* table = Instance();
  return table ? table->GetColorOfType(type) : engine::Color();
}

int Tiles::GetCostOfType(NodeTypes type) const {
  if (!Has(*this, type)) {
    ReportShort(type);
    return FallbackCost(type);
  }
  return tiles[static_cast<size_t>(type)].cost;
}

engine::Color Tiles::GetColorOfType(NodeTypes type) const {
  return Has(*this, type) ? tiles[static_cast<size_t>(type)].color : engine::Color();
}

void Tiles::Upkeep() {
  // Entries that stay keep their cost and colour. A table with one entry gains a second of cost 0,
  // which the loop then marks as Blocker.
  tiles.resize(static_cast<size_t>(kNodeTypeCount));
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i].nodeType = static_cast<NodeTypes>(i);
}

}  // namespace Korvo
