/*
 * Checks how implementers of an interface are listed, ordered and created. IGreeter and its four
 * classes form a private table: DeclaredImplementers fixes the order, Register supplies classes by
 * name, and GetInterfaceImplementers and CreateInstance show the result. The remaining tests
 * replace the list for a single world and pin the content of the framework's own tables. Each test
 * sets up a HeadlessHost first, since a replaced list belongs to the world that is current when it
 * is set.
 */
#include "framework/core/QZBaseReflectionHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessHost.h"
#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/IQZBasePromoterProxy.h"
#include "framework/core/IQZBasePromotionHandlerProxy.h"
#include "framework/core/IQZGameSettingsProxy.h"

using QZ::Base::QZBaseImplementer;
using QZ::Base::QZBaseReflectionHelper;

namespace {

// An interface of this test only, so registering into it leaves the framework's tables alone.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Name() const = 0;
  static std::vector<QZBaseImplementer<IGreeter>> DeclaredImplementers();
};

class FirstGreeter : public IGreeter {
 public:
  std::string Name() const override { return "first"; }
};
class SecondGreeter : public IGreeter {
 public:
  std::string Name() const override { return "second"; }
};
class ThirdGreeter : public IGreeter {
 public:
  std::string Name() const override { return "third"; }
};
class LateGreeter : public IGreeter {
 public:
  std::string Name() const override { return "late"; }
};

std::vector<QZBaseImplementer<IGreeter>> IGreeter::DeclaredImplementers() {
  // FirstGreeter and ThirdGreeter are declared by name alone, so they can be created only after
  // Register supplies a class under exactly that name. SecondGreeter brings its class along and
  // needs no registration.
  return {QZBaseImplementer<IGreeter>::Declared("FirstGreeter"), QZBaseImplementer<IGreeter>::Of<SecondGreeter>("SecondGreeter"),
          QZBaseImplementer<IGreeter>::Declared("ThirdGreeter")};
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<IGreeter>>& greeters) {
  std::vector<std::string> names;
  for (const auto& greeter : greeters) names.push_back(greeter->Name());
  return names;
}

TEST(QZBaseReflectionHelper, RegisteredClassesTakeTheirDeclaredPlaceWhateverTheRegistrationOrder) {
  engine::HeadlessHost host;
  // Registered in the reverse of the declared order, so the expected list can't come out right by
  // accident. LateGreeter has no declared place and ends up after the table although it is
  // registered first.
  QZBaseReflectionHelper::Register<IGreeter, LateGreeter>("LateGreeter");
  QZBaseReflectionHelper::Register<IGreeter, ThirdGreeter>("ThirdGreeter");
  QZBaseReflectionHelper::Register<IGreeter, FirstGreeter>("FirstGreeter");

  EXPECT_EQ(QZBaseReflectionHelper::GetInterfaceImplementers<IGreeter>(),
            (std::vector<std::string>{"FirstGreeter", "SecondGreeter", "ThirdGreeter", "LateGreeter"}));
  const auto first = QZBaseReflectionHelper::CreateInstance<IGreeter>();
  const auto second = QZBaseReflectionHelper::CreateInstance<IGreeter>();
  EXPECT_EQ(Names(first), (std::vector<std::string>{"first", "second", "third", "late"}));
  EXPECT_NE(first.front(), second.front());  // one new instance per call
}

TEST(QZBaseReflectionHelper, AWorldCanRunItsOwnImplementers) {
  {
    engine::HeadlessHost host;
    // "Fake" creates a LateGreeter, which shows that className comes from the entry and not from
    // the class. "Missing" has a name but no class behind it, so two entries yield one instance.
    QZBaseReflectionHelper::UseImplementersInWorld<IGreeter>({QZBaseImplementer<IGreeter>::Of<LateGreeter>("Fake"),
                                                               QZBaseImplementer<IGreeter>::Declared("Missing")});
    auto created = QZBaseReflectionHelper::CreateNamedInstances<IGreeter>();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].className, "Fake");
    EXPECT_EQ(created[0].instance->Name(), "late");
  }
  engine::HeadlessHost next;
  // Rules out only the replaced list, so the check holds whichever greeters were registered before
  // this test ran.
  EXPECT_NE(QZBaseReflectionHelper::GetInterfaceImplementers<IGreeter>(), (std::vector<std::string>{"Fake"}));
}

TEST(QZBaseReflectionHelper, TheFrameworksTablesHoldWhatExistsSoFar) {
  engine::HeadlessHost host;
  // These expectations are exact: giving one of these interfaces another implementer means
  // changing its line here too.
  EXPECT_TRUE(QZBaseReflectionHelper::GetInterfaceImplementers<QZ::Base::IQZBaseModuleProxy>().empty());
  EXPECT_EQ(QZBaseReflectionHelper::GetInterfaceImplementers<QZ::Base::GameSettings::IQZGameSettingsProxy>(),
            (std::vector<std::string>{"QZGameSettingsProxy"}));
  EXPECT_TRUE(QZBaseReflectionHelper::GetInterfaceImplementers<QZ::Base::Promotion::IQZBasePromoterProxy>().empty());
  EXPECT_TRUE(
      QZBaseReflectionHelper::GetInterfaceImplementers<QZ::Base::Promotion::IQZBasePromotionHandlerProxy>().empty());
  EXPECT_EQ(QZBaseReflectionHelper::GetInterfaceImplementers<QZ::Base::IModuleVersionInformation>(),
            (std::vector<std::string>{"QZBaseModuleVersionInformation"}));
}

}  // namespace
