/*
 * Tells apart the three kinds of chicken by fixed values.
 */
#pragma once

namespace farm {

enum class ChickenTypes { Chicken = 0, Rooster = 1, BabyChicken = 2 };

}  // namespace farm
