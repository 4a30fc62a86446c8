/*
 * Tells a configuration with a named header picture from one with a caller's object.
 */
#pragma once

namespace QZ::Base::UI {

enum class PopupConfigurationType : int { Default = 0, Custom = 1 };

}  // namespace QZ::Base::UI
