/*
 * Each button handler hands one fixed page address to the platform to open, while the close
 * handler destroys the whole scene object that carries the panel, not just this component.
 */
#include "game/foundation/shell/FollowUs.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"

namespace farm {

void FollowUs::Facebookfollow() { engine::Application::OpenURL(facebookUrl); }
void FollowUs::Instagram1() { engine::Application::OpenURL(instagramUrl1); }
void FollowUs::Instagarm2() { engine::Application::OpenURL(instagramUrl2); }
void FollowUs::Youtube() { engine::Application::OpenURL(youtubeUrl); }
void FollowUs::closefollowus() { engine::Object::Destroy(GetSceneObject()); }

}  // namespace farm
