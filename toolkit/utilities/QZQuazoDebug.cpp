/*
 * Keeps no flag of its own: debugging counts as enabled while a console instance exists, so
 * enabling creates an object that carries one and disabling destroys that object.
 */
#include "toolkit/utilities/QZQuazoDebug.h"

#include "engine/core/SceneObject.h"
#include "toolkit/utilities/QZQuazoDebugConsole.h"

namespace QZCommon {

bool QZQuazoDebug::IsDebugEnabled() { return QZQuazoDebugConsole::Instance() != nullptr; }

void QZQuazoDebug::EnableDebugging() {
  if (IsDebugEnabled()) return;
  engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
  object->AddComponent<QZQuazoDebugConsole>();
}

void QZQuazoDebug::DisableDebugging() {
  if (QZQuazoDebugConsole* console = QZQuazoDebugConsole::Instance()) engine::Object::Destroy(console->GetSceneObject());
}

}  // namespace QZCommon
