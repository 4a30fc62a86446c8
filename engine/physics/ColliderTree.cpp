#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Area(Vector3 min, Vector3 max) {
  const Vector3 d = max - min;
  return d.x * d.y + d.y * d.z + d.z * d.x;
}

// The leaf's box: the collider's grown by a share of its size, so a collider that moves a little
// stays inside, and by a sliver of its distance from the origin, so rounding in the ray's slab
// test can never cut off a hit on the collider's own surface.
void FatBox(const Bounds& bounds, Vector3& min, Vector3& max) {
  const Vector3 e = bounds.extents;
  const Vector3 c = bounds.center;
  const float largest = std::max({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
  const float reach = std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(c.z)}) + largest;
  const float margin = 0.05f * largest + 1e-5f * reach + 1e-4f;
  const Vector3 grow{std::fabs(e.x) + margin, std::fabs(e.y) + margin, std::fabs(e.z) + margin};
  min = c - grow;
  max = c + grow;
}

bool Holds(Vector3 outerMin, Vector3 outerMax, Vector3 min, Vector3 max) {
  return outerMin.x <= min.x && outerMin.y <= min.y && outerMin.z <= min.z && max.x <= outerMax.x &&
         max.y <= outerMax.y && max.z <= outerMax.z;
}

}  // namespace

int ColliderTree::Allocate() {
  if (free_ == kNone) {
    nodes_.push_back({});
    return static_cast<int>(nodes_.size() - 1);
  }
  const int node = free_;
  free_ = nodes_[static_cast<size_t>(node)].parent;
  nodes_[static_cast<size_t>(node)] = Node{};
  return node;
}

void ColliderTree::Free(int node) {
  Node& n = nodes_[static_cast<size_t>(node)];
  n = Node{};
  n.height = -1;
  n.parent = free_;
  free_ = node;
}

void ColliderTree::Clear() {
  nodes_.clear();
  root_ = kNone;
  free_ = kNone;
  leaves_ = 0;
}

int ColliderTree::Insert(Collider* collider, const Bounds& bounds) {
  const int leaf = Allocate();
  Node& n = nodes_[static_cast<size_t>(leaf)];
  n.collider = collider;
  FatBox(bounds, n.min, n.max);
  InsertLeaf(leaf);
  ++leaves_;
  return leaf;
}

void ColliderTree::Remove(int leaf) {
  if (leaf < 0 || static_cast<size_t>(leaf) >= nodes_.size() || !nodes_[static_cast<size_t>(leaf)].IsLeaf()) return;
  RemoveLeaf(leaf);
  Free(leaf);
  --leaves_;
}

bool ColliderTree::Update(int leaf, const Bounds& bounds) {
  Node& n = nodes_[static_cast<size_t>(leaf)];
  Vector3 min, max;
  FatBox(bounds, min, max);
  // The tight box is the fat one without its margin; it must still lie inside the leaf's box.
  const Vector3 lo = bounds.center - Vector3{std::fabs(bounds.extents.x), std::fabs(bounds.extents.y), std::fabs(bounds.extents.z)};
  const Vector3 hi = bounds.center + Vector3{std::fabs(bounds.extents.x), std::fabs(bounds.extents.y), std::fabs(bounds.extents.z)};
  // Leave the margin in place unless the collider left it, or shrank so far that the box would
  // let through many rays that cannot hit it.
  if (Holds(n.min, n.max, lo, hi) && Area(n.min, n.max) <= 4.0f * Area(min, max)) {
    return false;
  }
  RemoveLeaf(leaf);
  Node& moved = nodes_[static_cast<size_t>(leaf)];
  moved.min = min;
  moved.max = max;
  InsertLeaf(leaf);
  return true;
}

void ColliderTree::InsertLeaf(int leaf) {
  if (root_ == kNone) {
    root_ = leaf;
    nodes_[static_cast<size_t>(leaf)].parent = kNone;
    return;
  }
  const Vector3 min = nodes_[static_cast<size_t>(leaf)].min;
  const Vector3 max = nodes_[static_cast<size_t>(leaf)].max;
  // Walk down to the sibling whose box grows least by taking the new one (surface area cost).
  int index = root_;
  while (!nodes_[static_cast<size_t>(index)].IsLeaf()) {
    const Node& node = nodes_[static_cast<size_t>(index)];
    const float area = Area(node.min, node.max);
    const float combined = Area(Vector3::Min(node.min, min), Vector3::Max(node.max, max));
    const float cost = 2.0f * combined;
    const float inherited = 2.0f * (combined - area);
    auto descend = [&](int child) {
      const Node& c = nodes_[static_cast<size_t>(child)];
      const float grown = Area(Vector3::Min(c.min, min), Vector3::Max(c.max, max));
      return c.IsLeaf() ? grown + inherited : grown - Area(c.min, c.max) + inherited;
    };
    const float cost1 = descend(node.child1);
    const float cost2 = descend(node.child2);
    if (cost < cost1 && cost < cost2) break;
    index = cost1 <= cost2 ? node.child1 : node.child2;
  }
  const int sibling = index;
  const int oldParent = nodes_[static_cast<size_t>(sibling)].parent;
  const int parent = Allocate();
  {
    Node& p = nodes_[static_cast<size_t>(parent)];
    const Node& s = nodes_[static_cast<size_t>(sibling)];
    p.parent = oldParent;
    p.min = Vector3::Min(s.min, min);
    p.max = Vector3::Max(s.max, max);
    p.height = s.height + 1;
    p.child1 = sibling;
    p.child2 = leaf;
  }
  nodes_[static_cast<size_t>(sibling)].parent = parent;
  nodes_[static_cast<size_t>(leaf)].parent = parent;
  if (oldParent == kNone) {
    root_ = parent;
  } else {
    Node& op = nodes_[static_cast<size_t>(oldParent)];
    (op.child1 == sibling ? op.child1 : op.child2) = parent;
  }
  for (int up = nodes_[static_cast<size_t>(leaf)].parent; up != kNone; up = nodes_[static_cast<size_t>(up)].parent) {
    up = Balance(up);
    Refit(up);
  }
}

void ColliderTree::RemoveLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNone;
    return;
  }
  const int parent = nodes_[static_cast<size_t>(leaf)].parent;
  const int grandParent = nodes_[static_cast<size_t>(parent)].parent;
  const Node& p = nodes_[static_cast<size_t>(parent)];
  const int sibling = p.child1 == leaf ? p.child2 : p.child1;
  if (grandParent == kNone) {
    root_ = sibling;
    nodes_[static_cast<size_t>(sibling)].parent = kNone;
    Free(parent);
  } else {
    Node& g = nodes_[static_cast<size_t>(grandParent)];
    (g.child1 == parent ? g.child1 : g.child2) = sibling;
    nodes_[static_cast<size_t>(sibling)].parent = grandParent;
    Free(parent);
    for (int up = grandParent; up != kNone; up = nodes_[static_cast<size_t>(up)].parent) {
      up = Balance(up);
      Refit(up);
    }
  }
  nodes_[static_cast<size_t>(leaf)].parent = kNone;
}

void ColliderTree::Refit(int node) {
  Node& n = nodes_[static_cast<size_t>(node)];
  const Node& a = nodes_[static_cast<size_t>(n.child1)];
  const Node& b = nodes_[static_cast<size_t>(n.child2)];
  n.min = Vector3::Min(a.min, b.min);
  n.max = Vector3::Max(a.max, b.max);
  n.height = 1 + std::max(a.height, b.height);
}

// Rotates the taller child of `node` up when the two children differ in height by more than
// one; returns the node now standing where `node` stood.
int ColliderTree::Balance(int a) {
  Node& A = nodes_[static_cast<size_t>(a)];
  if (A.IsLeaf() || A.height < 2) return a;
  const int b = A.child1, c = A.child2;
  const int balance = nodes_[static_cast<size_t>(c)].height - nodes_[static_cast<size_t>(b)].height;
  if (balance >= -1 && balance <= 1) return a;
  // `up` is the taller child, `other` the shorter one.
  const int up = balance > 1 ? c : b;
  Node& U = nodes_[static_cast<size_t>(up)];
  const int f = U.child1, g = U.child2;
  // `up` takes `a`'s place.
  U.child1 = a;
  U.parent = A.parent;
  A.parent = up;
  if (U.parent == kNone) {
    root_ = up;
  } else {
    Node& P = nodes_[static_cast<size_t>(U.parent)];
    (P.child1 == a ? P.child1 : P.child2) = up;
  }
  // The taller grandchild stays under `up`; the shorter one moves down to `a`.
  const bool fTaller = nodes_[static_cast<size_t>(f)].height > nodes_[static_cast<size_t>(g)].height;
  const int keep = fTaller ? f : g;
  const int give = fTaller ? g : f;
  U.child2 = keep;
  if (balance > 1) A.child2 = give;
  else A.child1 = give;
  nodes_[static_cast<size_t>(give)].parent = a;
  Refit(a);
  Refit(up);
  return up;
}

float ColliderTree::Entry(const RayData& ray, const Node& node, float limit) {
  float enter = -kInfinity;
  float exit = limit;
  for (int axis = 0; axis < 3; ++axis) {
    const float inverse = ray.inverse[axis];
    const float origin = ray.origin[axis];
    if (std::isinf(inverse)) {
      // Parallel to this pair of faces: inside the slab or never.
      if (origin < node.min[axis] || origin > node.max[axis]) return kInfinity;
      continue;
    }
    float t0 = (node.min[axis] - origin) * inverse;
    float t1 = (node.max[axis] - origin) * inverse;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  if (enter > exit || exit < 0.0f) return kInfinity;
  return enter;
}

bool ColliderTree::IsSound() const { return root_ == kNone || (nodes_[static_cast<size_t>(root_)].parent == kNone && IsSound(root_)); }

bool ColliderTree::IsSound(int index) const {
  const Node& n = nodes_[static_cast<size_t>(index)];
  if (n.IsLeaf()) return n.height == 0 && n.collider;
  const Node& a = nodes_[static_cast<size_t>(n.child1)];
  const Node& b = nodes_[static_cast<size_t>(n.child2)];
  if (a.parent != index || b.parent != index) return false;
  if (!Holds(n.min, n.max, a.min, a.max) || !Holds(n.min, n.max, b.min, b.max)) return false;
  if (n.height != 1 + std::max(a.height, b.height)) return false;
  return IsSound(n.child1) && IsSound(n.child2);
}

}  // namespace engine
