#include <gtest/gtest.h>

#include <array>

#include "engine/math/Random.h"
#include "game/foundation/economy/CustomerAnimalData.h"

using namespace farm;

namespace {

// Over 10^5 seeded new customers the order sizes and the special share land within one point of
// 50/35/15 % and 20 %, and every record starts idle with nothing received.
TEST(CustomerAnimalDataCreate, DrawsOrderSizesAndSpecialsAtTheirShares) {
  engine::Random random(1234u);
  constexpr int kCount = 100000;
  std::array<int, 4> sizes{};
  int special = 0;
  for (int i = 0; i < kCount; ++i) {
    const auto data = CustomerAnimalData::Create(AnimalType::Pig, random);
    ASSERT_GE(data->numberOfRequestedGoods, 1);
    ASSERT_LE(data->numberOfRequestedGoods, 3);
    ASSERT_EQ(data->remainingItems, data->numberOfRequestedGoods);
    ASSERT_EQ(data->animalType, AnimalType::Pig);
    ASSERT_EQ(data->customerState, CustomerState::Idle);
    ASSERT_EQ(data->path, PathType::Left);
    ASSERT_EQ(data->requestedGood, GoodTypes::Bread);
    ASSERT_TRUE(data->goods.empty());
    ++sizes[data->numberOfRequestedGoods];
    if (data->specialAnimal) ++special;
  }
  const auto percent = [](int n) { return 100.0 * n / kCount; };
  EXPECT_NEAR(percent(sizes[1]), 50.0, 1.0);
  EXPECT_NEAR(percent(sizes[2]), 35.0, 1.0);
  EXPECT_NEAR(percent(sizes[3]), 15.0, 1.0);
  EXPECT_NEAR(percent(special), 20.0, 1.0);
}

}  // namespace
