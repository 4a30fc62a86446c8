/*
 * Enters the toolkit's component classes in the engine's shared type registry through one
 * function. That function fetches the registry once and then registers one class after another,
 * from input and sound to utilities and painting. Each class is named as a template argument, so
 * its header has to be among the includes.
 */
#include "toolkit/ToolkitTypes.h"

#include "engine/core/TypeInfo.h"
#include "toolkit/input/ColliderEventListener.h"
#include "toolkit/input/FarmDragRotate.h"
#include "toolkit/input/FarmDragRotatePhysics.h"
#include "toolkit/input/KeepInSquareArea.h"
#include "toolkit/input/QZColliderSurfaceController.h"
#include "toolkit/input/QZCollisionNotifier.h"
#include "toolkit/input/QZDragOnColliders.h"
#include "toolkit/input/QZDragOnPlane.h"
#include "toolkit/input/QZKeyboardTouchSimulator.h"
#include "toolkit/input/QZPlaneController.h"
#include "toolkit/input/QZRaycastCamera.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZRaycastReceiverLogger.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundManagerExample.h"
#include "toolkit/sound/SoundPlayer.h"
#include "toolkit/utilities/AspectRatioHelper.h"
#include "toolkit/utilities/CompositeAction.h"
#include "toolkit/utilities/ConstantHover.h"
#include "toolkit/utilities/ConstantRotate.h"
#include "toolkit/utilities/ExampleLoader.h"
#include "toolkit/utilities/FPSReadOut.h"
#include "toolkit/utilities/Loader.h"
#include "toolkit/utilities/QZQuazoDebugConsole.h"
#include "toolkit/utilities/RandomParticleStartColor.h"
#include "toolkit/utilities/ScreenAlign.h"
#include "toolkit/utilities/SequenceAction.h"
#include "toolkit/painting/PaintingDemos.h"
#include "toolkit/painting/TextureDrawer.h"

namespace QZCommon {

// A new component class needs two additions, its header above and a line here; without the line
// this function leaves it unregistered.
void RegisterToolkitTypes() {
  // Held by reference, so the entries go into the shared registry and not into a local copy.
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<QZRaycastCamera>();
  registry.Register<QZRaycastReceiver>();
  registry.Register<QZRaycastReceiverLogger>();
  registry.Register<QZKeyboardTouchSimulator>();
  registry.Register<QZPlaneController>();
  registry.Register<QZDragOnPlane>();
  registry.Register<QZColliderSurfaceController>();
  registry.Register<QZCollisionNotifier>();
  registry.Register<QZDragOnColliders>();
  registry.Register<FarmDragRotate>();
  registry.Register<FarmDragRotatePhysics>();
  registry.Register<ColliderEventListener>();
  registry.Register<KeepInSquareArea>();
  registry.Register<SoundList>();
  registry.Register<SoundPlayer>();
  registry.Register<SoundManagerExample>();
  registry.Register<Loader>();
  registry.Register<ExampleLoader>();
  registry.Register<QZQuazoDebugConsole>();
  registry.Register<CompositeAction>();
  registry.Register<SequenceAction>();
  registry.Register<ConstantHover>();
  // Inside this namespace the plain name ConstantHover means the toolkit's own class. The
  // qualifier is needed to register the sound example's class as a type of its own.
  registry.Register<SoundExample::ConstantHover>();
  registry.Register<ConstantRotate>();
  registry.Register<RandomParticleStartColor>();
  registry.Register<FPSReadOut>();
  registry.Register<AspectRatioHelper>();
  registry.Register<ScreenAlign>();
  registry.Register<TextureDrawer>();
  // ParentScene, BasicDemo and PaintingDemo have no header of their own name in the list; their
  // declarations come in with one of the others.
  registry.Register<ParentScene>();
  registry.Register<BasicDemo>();
  registry.Register<PaintingDemo>();
}

}  // namespace QZCommon
