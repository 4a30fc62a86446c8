/*
 * Checks how a module's version is read from its change log and when it is kept.
 * GetVersionFromChangelog is tried on small files in a temporary directory. For gathering,
 * FakeDescriptor ties a record type to such a file, GatherModulesVersions reads the files of the
 * listed descriptors, and GetModuleVersion looks the result up by record type. An empty string
 * stands for every way of having no version: not gathered, no file or no matching line.
 */
#include "framework/core/QZModuleVersionChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/testing/HeadlessHost.h"
#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/QZBaseModuleVersionInformation.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/config/AccountInformationData.h"
#include "framework/core/config/BaseInformationData.h"
#include "framework/core/config/MyCenterInformationData.h"
#include "support/TempDir.h"

using namespace QZ::Base;

namespace {

TEST(QZModuleVersionChecker, TheVersionIsTheFirstLineThatStartsWithTheIndicator) {
  test::TempDir dir;
  struct Case {
    std::string content, version;
  };
  // The third case fixes the details: "  v 9.9" is indented and "version 2" lacks the space after
  // the v, so neither line counts. In "v 3.0 (from v 2.9)" the indicator is removed wherever it
  // occurs, giving "3.0 (from 2.9)". The second case shows that a carriage return doesn't end up
  // in the version.
  const std::vector<Case> cases = {
      {"Change log\n\nv 1.4.0\n- fixes\nv 1.3.0\n", "1.4.0"},
      {"v 2.3.1\r\nv 2.3.0\r\n", "2.3.1"},
      {"  v 9.9\nversion 2\nv 3.0 (from v 2.9)\n", "3.0 (from 2.9)"},
      {"Change log\nno versions yet\n", ""},
      {"", ""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].content);
    const auto file = dir.Write("log" + std::to_string(i) + ".txt", cases[i].content);
    EXPECT_EQ(QZModuleVersionChecker::GetVersionFromChangelog(file.string()), cases[i].version);
  }
  EXPECT_EQ(QZModuleVersionChecker::GetVersionFromChangelog((dir.Path() / "absent.txt").string()), "");
}

// A descriptor pointing at a change log the test writes.
template <class Record>
class FakeDescriptor : public IModuleVersionInformation {
 public:
  // Entries name only the class, so the path can't be passed to a constructor. Being static in a
  // template, it exists once per Record, and two descriptors can point at different files. It must
  // be set before gathering and keeps its value after the test.
  inline static std::string path;
  std::type_index TargetModuleInformationType() const override { return typeid(Record); }
  std::string ChangelogPath() const override { return path; }
};

TEST(QZModuleVersionChecker, VersionsAreGatheredOnlyWhenAsked) {
  test::TempDir dir;
  FakeDescriptor<MyCenterInformationData>::path = dir.Write("mycenter.txt", "Parent centre\nv 1.4.0\n").string();
  FakeDescriptor<AccountInformationData>::path = (dir.Path() / "missing.txt").string();
  engine::HeadlessHost host;
  using Entry = QZBaseImplementer<IModuleVersionInformation>;
  QZBaseReflectionHelper::UseImplementersInWorld<IModuleVersionInformation>(
      {Entry::Of<FakeDescriptor<MyCenterInformationData>>("QZMyCenterModuleVersion"),
       Entry::Of<FakeDescriptor<AccountInformationData>>("QZAccountModuleVersionInformation")});

  // The file is already there, but nothing has been gathered in this world, so the lookup doesn't
  // read it by itself.
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<MyCenterInformationData>(), "");
  QZModuleVersionChecker::GatherModulesVersions();
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<MyCenterInformationData>(), "1.4.0");
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<AccountInformationData>(), "");
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<BaseInformationData>(), "");  // not gathered

  // Kept until gathered again.
  dir.Write("mycenter.txt", "v 1.5.0\n");
  // The file now says 1.5.0, so the old answer proves that lookups use the gathered value.
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<MyCenterInformationData>(), "1.4.0");
  QZModuleVersionChecker::GatherModulesVersions();
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<MyCenterInformationData>(), "1.5.0");
}

TEST(QZModuleVersionChecker, TheFrameworksOwnDescriptorPointsAtItsChangeLog) {
  QZBaseModuleVersionInformation descriptor;
  EXPECT_EQ(descriptor.TargetModuleInformationType(), std::type_index(typeid(BaseInformationData)));
  EXPECT_EQ(descriptor.ChangelogPath(), "Assets/QZBase/ChangeLog.txt");

  engine::HeadlessHost host;
  QZModuleVersionChecker::GatherModulesVersions();  // the project keeps no such file: an empty version
  EXPECT_EQ(QZModuleVersionChecker::GetModuleVersion<BaseInformationData>(), "");
}

}  // namespace
