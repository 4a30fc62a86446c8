#pragma once
#include <string>

namespace engine {

class World;

// A hash of the world's state as 16 hex digits: every loaded scene's objects in order (name,
// active, tag, layer, components, local transform) and the stored settings. Two runs that did
// the same give the same digest.
std::string WorldDigest(World& world);

}  // namespace engine
