#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// A balanced tree of boxes around the colliders of a physics world, so that a ray visits only
// the colliders whose boxes it passes through. Each leaf keeps a box somewhat larger than its
// collider's, so small moves change nothing and only a collider leaving its box is re-inserted.
// The boxes only prune: every collider a ray can hit lies inside its leaf's box.
class ColliderTree {
 public:
  static constexpr int kNone = -1;

  // A leaf for `collider` around `bounds`; returns its id.
  int Insert(Collider* collider, const Bounds& bounds);
  void Remove(int leaf);
  // The collider's box is now `bounds`; true when the leaf had to move.
  bool Update(int leaf, const Bounds& bounds);
  void Clear();

  bool Empty() const { return root_ == kNone; }
  int Height() const { return root_ == kNone ? 0 : nodes_[static_cast<size_t>(root_)].height; }
  size_t LeafCount() const { return leaves_; }
  // Whether every inner box holds its children's and every leaf's box holds `bounds` of its
  // collider (as given to Insert/Update); for tests.
  bool IsSound() const;

  // Calls `visit(collider, limit)` for each leaf whose box the ray enters within `limit`, the
  // nearer child first; `visit` returns the new limit (a nearest-hit query shrinks it).
  template <class Visit>
  void Raycast(const Ray& ray, float limit, Visit&& visit) const;

 private:
  struct Node {
    Vector3 min, max;
    int parent = kNone;
    int child1 = kNone;  // kNone for a leaf
    int child2 = kNone;
    int height = 0;      // 0 for a leaf, -1 for a free node
    Collider* collider = nullptr;
    bool IsLeaf() const { return child1 == kNone; }
  };
  struct RayData {
    Vector3 origin;
    Vector3 inverse;
  };

  int Allocate();
  void Free(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int Balance(int node);
  void Refit(int node);
  // Entry distance of the ray into a node's box, or +infinity when it misses it.
  static float Entry(const RayData& ray, const Node& node, float limit);
  bool IsSound(int node) const;

  std::vector<Node> nodes_;
  int root_ = kNone;
  int free_ = kNone;
  size_t leaves_ = 0;
  struct Pending {
    int node;
    float entry;
  };
  // Reused by every query, so a ray allocates nothing once the tree has been walked.
  mutable std::vector<Pending> stack_;
};

template <class Visit>
void ColliderTree::Raycast(const Ray& ray, float limit, Visit&& visit) const {
  if (root_ == kNone) return;
  RayData r{ray.origin, {}};
  for (int axis = 0; axis < 3; ++axis) r.inverse[axis] = 1.0f / ray.direction[axis];
  const float rootEntry = Entry(r, nodes_[static_cast<size_t>(root_)], limit);
  if (rootEntry > limit) return;
  stack_.clear();
  stack_.push_back({root_, rootEntry});
  while (!stack_.empty()) {
    const Pending next = stack_.back();
    stack_.pop_back();
    // The limit may have shrunk since this node was pushed.
    if (next.entry > limit) continue;
    const Node& node = nodes_[static_cast<size_t>(next.node)];
    if (node.IsLeaf()) {
      limit = visit(node.collider, limit);
      continue;
    }
    const float ta = Entry(r, nodes_[static_cast<size_t>(node.child1)], limit);
    const float tb = Entry(r, nodes_[static_cast<size_t>(node.child2)], limit);
    // The far one goes first, so the near one is visited first and shrinks the limit.
    if (ta <= tb) {
      if (tb <= limit) stack_.push_back({node.child2, tb});
      if (ta <= limit) stack_.push_back({node.child1, ta});
    } else {
      if (ta <= limit) stack_.push_back({node.child1, ta});
      if (tb <= limit) stack_.push_back({node.child2, tb});
    }
  }
}

}  // namespace engine
