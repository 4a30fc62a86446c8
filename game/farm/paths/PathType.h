#pragma once
// The lanes are the foundation's: the coin payout and the customer record share the one type.
#include "game/foundation/economy/PathType.h"
