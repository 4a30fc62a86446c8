#include "engine/platform/JavaCallRecord.h"

namespace engine {

std::string JavaCallRecord::Text() const {
  switch (kind) {
    case JavaCallKind::GetStatic: return className + "." + member;
    case JavaCallKind::CallStatic: return className + "." + member + "(" + argsText + ")";
    case JavaCallKind::Get: return className + "#" + member;
    case JavaCallKind::Call: return className + "#" + member + "(" + argsText + ")";
    case JavaCallKind::New: return "new " + className + "(" + argsText + ")";
  }
  return {};
}

}  // namespace engine
