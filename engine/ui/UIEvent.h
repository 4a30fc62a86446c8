#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

// The event of a UI control: the calls bound in authored data, then the listeners added in
// code. Authored as a list of persistent calls. Copies share their code listeners (so an
// entry built in code and pushed into a list keeps them); clones get only the authored calls.
template <class... Args>
class UIEvent {
 public:
  std::vector<PersistentCall> persistentCalls;

  EventToken AddListener(std::function<void(Args...)> listener) { return listeners_->Add(std::move(listener)); }
  EventToken AddListener(const Object* owner, std::function<void(Args...)> listener) {
    return listeners_->Add(owner, std::move(listener));
  }
  template <class T>
  EventToken AddListener(T* target, void (T::*method)(Args...)) {
    return listeners_->Add(target, method);
  }
  bool RemoveListener(EventToken token) { return listeners_->Remove(token); }
  template <class T>
  bool RemoveListener(T* target, void (T::*method)(Args...)) {
    return listeners_->Remove(target, method);
  }
  void RemoveAllListeners() { listeners_->Clear(); }
  int ListenerCount() const { return listeners_->Count(); }
  int PersistentCallCount() const { return static_cast<int>(persistentCalls.size()); }

  void Invoke(Args... args) {
    for (const PersistentCall& call : std::vector<PersistentCall>(persistentCalls)) call.Invoke(ValueOf(args...));
    listeners_->Raise(args...);
  }

 private:
  static MessageArg ValueOf() { return {}; }
  template <class A>
  static MessageArg ValueOf(const A& value) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, bool>) return value;
    else if constexpr (std::is_same_v<V, int>) return value;
    else if constexpr (std::is_floating_point_v<V>) return static_cast<float>(value);
    else if constexpr (std::is_convertible_v<V, std::string>) return std::string(value);
    else return {};
  }
  template <class A, class B, class... Rest>
  static MessageArg ValueOf(const A&, const B&, const Rest&...) {
    return {};
  }

  std::shared_ptr<Event<Args...>> listeners_ = std::make_shared<Event<Args...>>();
};

template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
  static void Read(const Json& j, UIEvent<Args...>& v, ReadContext& c) {
    FieldCodec<std::vector<PersistentCall>>::Read(j, v.persistentCalls, c);
  }
  static void Write(Json& out, const UIEvent<Args...>& v) {
    FieldCodec<std::vector<PersistentCall>>::Write(out, v.persistentCalls);
  }
  static void Copy(const UIEvent<Args...>& source, UIEvent<Args...>& target, CloneContext& c) {
    FieldCodec<std::vector<PersistentCall>>::Copy(source.persistentCalls, target.persistentCalls, c);
  }
};

}  // namespace engine
