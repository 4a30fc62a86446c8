/*
 * Registers, under each good record's class name, one function that writes the record's own
 * members and one that reads them back. Four records have a single enum member and share a
 * template; the salad has two enums and the egg an array, so they bring their own lambdas. The
 * functions receive a GoodData and cast it down unchecked, so the class name must lead to the
 * matching type. Writer and reader find a member by the same string, so the two must change
 * together.
 */
#include "game/lines/LineRecordFormats.h"

#include <algorithm>
#include <vector>

#include "game/foundation/economy/GoodDataFormat.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/dairy/MilkData.h"
#include "game/lines/eggs/EggData.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/salad/SaladData.h"

namespace farm {

namespace {

using engine::NrbfMembers;
using engine::NrbfRecord;
using engine::NrbfValue;

// A line whose record adds one enumeration member to the base's.
template <class R, class E>
void RegisterOneMember(const char* className, const char* member, const char* enumType, E R::*field) {
  // The lambdas copy the pointers, not the text, and may run long after this call. The names
  // passed in must therefore stay alive, as string literals do.
  GoodDataFormat::Register(
      {className,
       [=](const GoodData& good, NrbfRecord& out) {
         out.Add(member, NrbfValue::Enum(enumType, static_cast<const R&>(good).*field));
       },
       [=](NrbfMembers& in, GoodData& good) { static_cast<R&>(good).*field = in.Enum<E>(member); }});
}

}  // namespace

void RegisterLineRecordFormats() {
  RegisterOneMember("BreadData", "breadType", "BreadTypes", &BreadData::breadType);
  RegisterOneMember("JamData", "fruitType", "JamFruitTypes", &JamData::fruitType);
  RegisterOneMember("HoneyData", "honeyTypes", "HoneyTypes", &HoneyData::honeyTypes);
  RegisterOneMember("MilkData", "milkType", "MilkTypes", &MilkData::milkType);
  GoodDataFormat::Register({"SaladData",
                            [](const GoodData& good, NrbfRecord& out) {
                              const auto& salad = static_cast<const SaladData&>(good);
                              // Both members share the enum type "SaladTypes", so only the member
                              // names tell them apart.
                              out.Add("saladType", NrbfValue::Enum("SaladTypes", salad.saladType))
                                  .Add("mixType", NrbfValue::Enum("SaladTypes", salad.mixType));
                            },
                            [](NrbfMembers& in, GoodData& good) {
                              auto& salad = static_cast<SaladData&>(good);
                              salad.saladType = in.Enum<SaladTypes>("saladType");
                              salad.mixType = in.Enum<SaladTypes>("mixType");
                            }});
  GoodDataFormat::Register({"EggData",
                            [](const GoodData& good, NrbfRecord& out) {
                              out.Add("eggCollected",
                                      NrbfValue::EnumArray("EggTypes", static_cast<const EggData&>(good).eggCollected));
                            },
                            [](NrbfMembers& in, GoodData& good) {
                              // Always four places, whatever length the file holds: a short or
                              // null array leaves the rest empty, extra places are dropped.
                              auto& eggs = static_cast<EggData&>(good).eggCollected;
                              const std::vector<EggTypes> stored = in.EnumArray<EggTypes>("eggCollected");
                              // The fill has to come before the copy, which leaves places beyond
                              // the stored entries untouched.
                              eggs.fill(EggTypes::None);
                              // With two stored entries the minimum is 2, so places 0 and 1 are
                              // set and 2 and 3 stay None; with six it is 4 and the last two are
                              // not copied.
                              std::copy_n(stored.begin(), std::min(stored.size(), eggs.size()), eggs.begin());
                            }});
}

}  // namespace farm
