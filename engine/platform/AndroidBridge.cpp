/*
 * Simulates a Java runtime from class definitions whose methods are C++ callables. Callers hold
 * JavaRef ids, and refs_ maps each id to a shared instance that carries its class name and fields.
 * A static access, call or construction looks up the class, executes the body through Run and
 * records the outcome. Failures do not throw to the caller: they are logged and returned as
 * replies worded like Java exceptions.
 */
#include "engine/platform/AndroidBridge.h"

#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessJavaClasses.h"

namespace engine {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

AndroidBridge::AndroidBridge() : self_(std::make_shared<AndroidBridge*>(this)) {
  // Read once, at construction; static access, New and CurrentActivity fail when it is false.
  available_ = World::Current().Service<ApplicationService>().platform == RuntimePlatform::Android;
  HeadlessJavaClasses::Install(*this);
}

AndroidBridge::~AndroidBridge() = default;

AndroidBridge& AndroidBridge::Current() { return World::Current().Service<AndroidBridge>(); }

JavaClassDefinition& AndroidBridge::DefineClass(const std::string& name) {
  // Erased first because emplace would keep an existing entry. Redefining therefore starts from an
  // empty class and invalidates references to the old definition.
  classes_.erase(name);
  return classes_.emplace(name, JavaClassDefinition(name)).first->second;
}

// Existing objects keep only the class name, so after removal their fields can still be read but
// method calls on them fail.
void AndroidBridge::RemoveClass(const std::string& name) { classes_.erase(name); }
void AndroidBridge::RemoveAllClasses() { classes_.clear(); }
bool AndroidBridge::HasClass(const std::string& name) const { return classes_.contains(name); }

const JavaClassDefinition* AndroidBridge::FindClass(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

JavaReply AndroidBridge::GetStatic(const std::string& className, const std::string& field) {
  // The lookup sits in a lambda so that each early return still reaches Record below.
  JavaReply reply = [&]() -> JavaReply {
    if (!available_) return Fail("java.lang.UnsupportedOperationException: no Java runtime on this platform");
    const JavaClassDefinition* type = FindClass(className);
    if (!type) return Fail("java.lang.ClassNotFoundException: " + className);
    const JavaMethod* getter = type->FindStaticField(field);
    if (!getter) return Fail("java.lang.NoSuchFieldError: no static field " + Quoted(field) + " in class " + className);
    // A static field is backed by a getter that runs on every read, so its value may differ
    // between reads.
    return Run(*getter, nullptr, {});
  }();
  Record(JavaCallKind::GetStatic, className, field, {}, reply);
  return reply;
}

JavaReply AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                    const std::vector<JavaValue>& args) {
  JavaReply reply = [&]() -> JavaReply {
    if (!available_) return Fail("java.lang.UnsupportedOperationException: no Java runtime on this platform");
    const JavaClassDefinition* type = FindClass(className);
    if (!type) return Fail("java.lang.ClassNotFoundException: " + className);
    const JavaMethod* body = type->FindStaticMethod(method);
    if (!body) return Fail("java.lang.NoSuchMethodError: no static method " + Quoted(method) + " in class " + className);
    return Run(*body, nullptr, args);
  }();
  Record(JavaCallKind::CallStatic, className, method, args, reply);
  return reply;
}

JavaReply AndroidBridge::Get(JavaRef target, const std::string& field) {
  // The shared pointer keeps the object alive to the end of the read.
  auto self = Resolve(target);
  JavaReply reply = [&]() -> JavaReply {
    if (!self) return Fail("java.lang.NullPointerException: read of field " + Quoted(field) + " on a null object");
    auto it = self->fields.find(field);
    if (it == self->fields.end()) {
      return Fail("java.lang.NoSuchFieldError: no field " + Quoted(field) + " in class " + self->className);
    }
    // An object-valued field is handed out under a new id, so the caller can release it without
    // breaking the id stored in the field. A null reference stays null.
    if (const auto* ref = std::get_if<JavaRef>(&it->second)) return JavaValue(Retain(Resolve(*ref)));
    return it->second;
  }();
  Record(JavaCallKind::Get, self ? self->className : "null", field, {}, reply);
  return reply;
}

JavaReply AndroidBridge::Call(JavaRef target, const std::string& method, const std::vector<JavaValue>& args) {
  // Holding the object here keeps it alive even if the method body releases the caller's
  // reference.
  auto self = Resolve(target);
  JavaReply reply = [&]() -> JavaReply {
    if (!self) return Fail("java.lang.NullPointerException: call of " + Quoted(method) + " on a null object");
    // The class is looked up by name on every call, so a redefined class changes the behaviour of
    // objects made earlier. A removed class reports the same error as a missing method.
    const JavaClassDefinition* type = FindClass(self->className);
    const JavaMethod* body = type ? type->FindMethod(method) : nullptr;
    if (!body) return Fail("java.lang.NoSuchMethodError: no method " + Quoted(method) + " in class " + self->className);
    return Run(*body, self, args);
  }();
  Record(JavaCallKind::Call, self ? self->className : "null", method, args, reply);
  return reply;
}

JavaReply AndroidBridge::New(const std::string& className, const std::vector<JavaValue>& args) {
  JavaReply reply = [&]() -> JavaReply {
    if (!available_) return Fail("java.lang.UnsupportedOperationException: no Java runtime on this platform");
    const JavaClassDefinition* type = FindClass(className);
    if (!type) return Fail("java.lang.ClassNotFoundException: " + className);
    auto instance = std::make_shared<JavaInstance>();
    instance->className = className;
    if (const JavaMethod* constructor = type->FindConstructor()) {
      JavaReply built = Run(*constructor, instance, args);
      // Run has already logged this failure, so it is passed on as it is. The instance has no id
      // yet, so nothing needs releasing.
      if (!built) return built;
    } else if (!args.empty()) {
      return Fail("java.lang.NoSuchMethodError: no constructor of " + className + " takes " +
                  std::to_string(args.size()) + " arguments");
    }
    // The result is always the new instance; a value returned by the constructor body is ignored.
    return JavaValue(Retain(instance));
  }();
  Record(JavaCallKind::New, className, {}, args, reply);
  return reply;
}

JavaReply AndroidBridge::CurrentActivity() {
  if (!available_) return Fail("java.lang.UnsupportedOperationException: no Java runtime on this platform");
  if (!activity_) return Fail("java.lang.IllegalStateException: there is no current activity");
  // Each call gives a new id for the same activity, to be released separately. Unlike the other
  // accesses, this one is not recorded.
  return JavaValue(Retain(activity_));
}

// Runs a body and turns an exception into a failed reply. Failures the body returns itself take
// the same path to the log. A null self marks static access.
JavaReply AndroidBridge::Run(const JavaMethod& body, std::shared_ptr<JavaInstance> self,
                             const std::vector<JavaValue>& args) {
  JavaReply reply;
  GuardedCall(
      [&] {
        JavaCall call(*this, std::move(self), args);
        reply = body(call);
      },
      [&](const std::string& message) { reply = JavaReply::Failure("java.lang.RuntimeException: " + message); });
  if (!reply) ReportError(reply.error);
  return reply;
}

JavaReply AndroidBridge::Fail(std::string error) const {
  // Logged before the move below empties the string.
  ReportError(error);
  return JavaReply::Failure(std::move(error));
}

void AndroidBridge::ReportError(const std::string& error) { Log::Error("Java exception: " + error); }

// Each call creates a new id, even for an instance that already has one. The object stays alive
// while any of its ids is unreleased, so each Retain needs its own Release. A null instance gives
// a default reference and uses no id.
JavaRef AndroidBridge::Retain(std::shared_ptr<JavaInstance> instance) {
  if (!instance) return {};
  JavaRef ref{nextRef_++};
  refs_.emplace(ref.id, std::move(instance));
  return ref;
}

// Releasing an unknown or already released id does nothing.
void AndroidBridge::Release(JavaRef ref) { refs_.erase(ref.id); }

std::shared_ptr<JavaInstance> AndroidBridge::Resolve(JavaRef ref) const {
  auto it = refs_.find(ref.id);
  return it == refs_.end() ? nullptr : it->second;
}

// Called after the body has finished, so calls the body makes through the bridge appear in the
// list before the call that made them.
void AndroidBridge::Record(JavaCallKind kind, const std::string& className, const std::string& member,
                           const std::vector<JavaValue>& args, const JavaReply& reply) {
  if (!recording_) return;
  // The text is made now because a reference in the arguments may be released later and would then
  // read as null.
  calls_.push_back({kind, className, member, args, ArgsText(args), reply.error});
}

// Joins the arguments with type marks that tell similar values apart: a 64-bit 5 becomes 5L, a
// float 2.5 becomes 2.500000f and text is put in quotes. Objects show their class name, and a
// released reference shows null.
std::string AndroidBridge::ArgsText(const std::vector<JavaValue>& args) const {
  std::string text;
  for (const JavaValue& arg : args) {
    if (!text.empty()) text += ", ";
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>) text += "null";
          else if constexpr (std::is_same_v<V, bool>) text += v ? "true" : "false";
          else if constexpr (std::is_same_v<V, std::int64_t>) text += std::to_string(v) + "L";
          else if constexpr (std::is_same_v<V, float>) text += std::to_string(v) + "f";
          else if constexpr (std::is_same_v<V, std::string>) text += Quoted(v);
          else if constexpr (std::is_same_v<V, JavaRef>) {
            auto instance = Resolve(v);
            text += instance ? instance->className : "null";
          } else text += std::to_string(v);
        },
        arg);
  }
  return text;
}

}  // namespace engine
