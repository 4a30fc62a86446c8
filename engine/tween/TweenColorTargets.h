#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"

namespace engine {

// How the colour and alpha shortcuts reach the colour of a component type. The areas that
// own coloured components (renderers, UI graphics, vector art) register theirs once, e.g.
//   TweenColorTargets::Register<Image>([](Image& i) { return i.color; },
//                                      [](Image& i, const Color& c) { i.color = c; });
// A registered type also serves its derived types.
class TweenColorTargets {
 public:
  using Getter = Color (*)(Object&);
  using Setter = void (*)(Object&, const Color&);
  struct Access {
    const TypeInfo* type = nullptr;
    Getter get = nullptr;
    Setter set = nullptr;
  };

  static void Register(const TypeInfo& type, Getter get, Setter set);

  template <class T, class G, class S>
  static void Register(G get, S set) {
    // Captureless lambdas only: the registry keeps plain function pointers.
    static G storedGet = get;
    static S storedSet = set;
    Register(
        T::StaticType(), [](Object& o) -> Color { return storedGet(static_cast<T&>(o)); },
        [](Object& o, const Color& c) { storedSet(static_cast<T&>(o), c); });
  }

  // The access of `type` or of its nearest registered base; null when there is none.
  static const Access* Find(const TypeInfo& type);

 private:
  static std::vector<Access>& Entries();
};

}  // namespace engine
