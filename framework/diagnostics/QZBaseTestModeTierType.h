#pragma once

namespace QZ::Base::TestMode {

// The server tiers a tester can point the framework at; the enumerator names are shown to the user
// and the numbers are stored.
enum class QZBaseTestModeTierType { Production = 0, Preview = 1, Staging = 2 };

}  // namespace QZ::Base::TestMode
