/*
 * Ties the NRBF writer and reader to one committed stream, TinyGraph.bin. The annotated text file
 * is parsed to bytes and compared with it, the writer has to produce it from a graph built here,
 * and the reader has to turn it back into the same values. Together the three tests keep the
 * description, the writer and the reader from drifting apart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"

using namespace engine;

namespace {

// The numbers are spelled out because the graph compared with the committed bytes is built from
// them.
enum class GoodTypes { Bread = 0, Jam = 1, Honey = 2, Salad = 3, Eggs = 4, Milk = 5 };

const std::string kGoldenDir = std::string(FARM_SOURCE_DIR) + "/tests/engine/serial/nrbf/golden/";

// A file that cannot be opened gives an empty vector, not an error, so callers have to check for
// that.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The annotated description: hex bytes and "quoted" ASCII runs; "#" comments
// outside quotes.
std::vector<std::uint8_t> ParseAnnotated(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::uint8_t> bytes;
  std::string line;
  // The quoted form comes first so that a run with spaces stays one token: 06 "a b" gives 06 and
  // "a b", where the second form alone would break the run at the space.
  const std::regex token(R"("[^"]*"|\S+)");
  while (std::getline(in, line)) {
    std::string code;
    bool quoted = false;
    for (char c : line) {
      // Flips at each quote, so a # inside a quoted run is data and does not end the line.
      if (c == '"') quoted = !quoted;
      if (c == '#' && !quoted) break;
      code += c;
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), token); it != std::sregex_iterator(); ++it) {
      const std::string t = it->str();
      if (t.front() == '"') {
        // Leaves out the two quotes: "Sample" adds six bytes.
        bytes.insert(bytes.end(), t.begin() + 1, t.end() - 1);
      } else {
        // Reads one byte in base 16, so 0A adds 10. Text that does not start as a number makes
        // stoul throw, which fails the test.
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(t, nullptr, 16)));
      }
    }
  }
  return bytes;
}

std::shared_ptr<NrbfRecord> Good(std::int32_t level, GoodTypes type) {
  auto good = NrbfRecord::Create("GoodData");
  good->Add("level", NrbfValue::Int32(level)).Add("goodType", NrbfValue::Enum("GoodTypes", type));
  return good;
}

// Has to match the committed stream in values and in the order of members, since the writer test
// compares byte by byte.
NrbfRecord TinyGraph() {
  auto goods = NrbfList::Create("GoodData");
  goods->Add(Good(1, GoodTypes::Bread)).Add(Good(3, GoodTypes::Milk));
  NrbfRecord sample("Sample");
  sample.Add("count", NrbfValue::Int32(2))
      .Add("active", NrbfValue::Bool(true))
      .Add("goodType", NrbfValue::Enum("GoodTypes", GoodTypes::Honey))
      .Add("goods", NrbfValue::List(goods));
  return sample;
}

}  // namespace

TEST(NrbfGolden, AnnotationDescribesTheCommittedBytes) {
  const auto committed = ReadFile(kGoldenDir + "TinyGraph.bin");
  // Without this, two missing files would both read as empty and compare equal.
  ASSERT_FALSE(committed.empty());
  EXPECT_EQ(ParseAnnotated(kGoldenDir + "TinyGraph.txt"), committed);
}

TEST(NrbfGolden, WriterMatchesTheHandCheckedBytes) {
  const auto written = NrbfWriter().Write(TinyGraph());
  ASSERT_TRUE(written) << written.Error();
  const auto expected = ReadFile(kGoldenDir + "TinyGraph.bin");
  // Sizes are compared first so that the loop below can index both vectors up to the same end.
  ASSERT_EQ(written.Value().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(written.Value()[i], expected[i]) << "first difference at offset " << i;
  }
}

TEST(NrbfGolden, ReaderGivesBackTheTinyGraph) {
  const auto read = NrbfReader::Read(ReadFile(kGoldenDir + "TinyGraph.bin"), "Sample");
  ASSERT_TRUE(read) << read.Error();
  NrbfMembers sample(*read.Value());
  EXPECT_EQ(sample.Int32("count"), 2);
  EXPECT_TRUE(sample.Bool("active"));
  EXPECT_EQ(sample.Enum<GoodTypes>("goodType"), GoodTypes::Honey);
  const auto goods = sample.List("goods");
  // Asked once after the four reads above and before the list is used, so a failed read stops the
  // test with its message.
  ASSERT_TRUE(sample.Ok()) << sample.Error();
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->ElementClass(), "GoodData");
  ASSERT_EQ(goods->Items().size(), 2u);  // the spare capacity is not part of the list
  NrbfMembers second(*goods->Items()[1]);
  EXPECT_EQ(second.Int32("level"), 3);
  EXPECT_EQ(second.Enum<GoodTypes>("goodType"), GoodTypes::Milk);
  EXPECT_TRUE(second.Ok()) << second.Error();
}
