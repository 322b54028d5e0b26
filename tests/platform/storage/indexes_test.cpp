#include <gmock/gmock.h>

#include <sstream>

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/storage/assets.h"
#include "support/other_process.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

/// Every line of the baked indexes is read.
void CheckTheBakedIndexes() {
  EXPECT_EQ(Sprite::IndexFault(), std::nullopt);
  EXPECT_EQ(AudioClip::IndexFault(), std::nullopt);
  // The pair's type comes from the first entry, a plain function pointer; the lambda captures
  // nothing and so converts to it.
  for (const auto& [file, known] : {std::pair{"sprites.tsv", &Sprite::Exists},
                                    {"clips.tsv", [](std::string_view name) {
                                       return static_cast<bool>(AudioClip::Load(name));
                                     }}}) {
    std::istringstream lines(Assets::Read(file).value());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      // The name is the text before the first tab. Without a tab, find gives npos and the whole
      // line is looked up.
      EXPECT_TRUE(known(line.substr(0, line.find('\t')))) << file << ": " << line;
    }
    // Guards against a nearly empty file, for which the loop above would pass with little or
    // nothing checked.
    EXPECT_GT(count, 100) << file;
  }
}

// Each index is read once in a process, so each test reads them in a process of its own.

TEST(Indexes, TheBakedOnesAreReadWhole) { InAnotherProcess(CheckTheBakedIndexes); }

/// A line of sprites.tsv: its name, size, pivot, borders and whether it has a half-size copy.
std::string Picture(std::string_view name, std::string_view size = "10\t20",
                    std::string_view pivot = "0.5\t-1.5", std::string_view borders = "1\t2\t3\t4",
                    std::string_view half = "0") {
  // The defaults give ten fields: one name, two for the size, two for the pivot, four borders and
  // the half-size mark.
  return fmt::format("{}\t{}\t{}\t{}\t{}\n", name, size, pivot, borders, half);
}

TEST(Indexes, ADamagedOneIsRefusedByItsFileAndLine) {
  const std::string good = Picture("a");
  // A missing text means that the file is absent, while "" means that it is there but empty. The
  // fault is a part of the message, not all of it. Among the cases, borders of 6 and 6 take 12 of
  // a width of 10, and 1e39 is too large for a float, so it is refused as a number, while 1e30 is
  // read and then refused as a size.
  const std::tuple<const char*, std::optional<std::string>, const char*> damaged[] = {
      {"sprites.tsv", std::nullopt, "it is missing"},
      {"sprites.tsv", "", "it is empty"},
      {"sprites.tsv", good.substr(0, good.size() - 1), "line 1 is cut short"},
      {"sprites.tsv", good + "\n" + Picture("b"), "line 2 has 1 field, where 10 are wanted"},
      {"sprites.tsv", good + "b\t10\t20\t0.5\t0.5\t0\t0\t0\t0\n", "line 2 has 9 fields"},
      {"sprites.tsv", good + Picture(""), "line 2 has no name"},
      {"sprites.tsv", good + good, "line 2 names \"a\" a second time"},
      {"sprites.tsv", Picture("b", "1e30\t20"), "line 1 gives a size of 1e+30x20"},
      {"sprites.tsv", Picture("b", "10\t0"), "line 1 gives a size of 10x0"},
      {"sprites.tsv", Picture("b", "1e-30\t20"), "line 1 gives a size of 1e-30x20"},
      {"sprites.tsv", Picture("b", "10\t1e39"), "line 1 has \"1e39\" where a number is wanted"},
      {"sprites.tsv", Picture("b", "10px\t20"), "line 1 has \"10px\" where a number is wanted"},
      {"sprites.tsv", Picture("b", "10\t20", "nan\t0"), "line 1 has \"nan\" where a number"},
      {"sprites.tsv", Picture("b", "10\t20", "0\t1e6"), "line 1 gives a pivot of (0, "},
      {"sprites.tsv", Picture("b", "10\t20", "-900\t0"), "line 1 gives a pivot of (-900, 0)"},
      {"sprites.tsv", Picture("b", "10\t20", "0\t0", "6\t0\t6\t0"), "line 1 gives borders of 6, 0"},
      {"sprites.tsv", Picture("b", "10\t20", "0\t0", "0\t-1\t0\t0"), "line 1 gives borders"},
      {"sprites.tsv", Picture("b", "10\t20", "0\t0", "0\t0\t0\t0", "2"), "half-size copy"},
      {"sprites.tsv", good + Picture("b") + "c\t10\t20\r\n", "line 3 has 3 fields"},
      {"clips.tsv", "a\t1e9\n", "line 1 gives \"1e9\" for a length, where from 0 to 600"},
      {"clips.tsv", "a\t1.5\nb\t-1\n", "line 2 gives \"-1\" for a length"},
      {"clips.tsv", "a\tinf\n", "line 1 gives \"inf\" for a length"},
      {"clips.tsv", "a\t1.5\t2\n", "line 1 has 3 fields, where 2 are wanted"},
      {"clips.tsv", "a\t1.5\na\t2\n", "line 2 names \"a\" a second time"},
      {"clips.tsv", "a\t1.5", "line 1 is cut short"},
  };
  for (const auto& [file, text, fault] : damaged) {
    SCOPED_TRACE(testing::Message() << file << ": " << text.value_or("(missing)"));
    InAnotherProcess([&] {
      Assets::StandIn(file, text);
      const bool pictures = std::string_view(file) == "sprites.tsv";
      EXPECT_THAT(
          pictures ? Sprite::IndexFault() : AudioClip::IndexFault(),
          Optional(AllOf(StartsWith(fmt::format("The content file {} cannot be used: ", file)),
                         HasSubstr(fault))));
    });
    if (HasFailure()) return;  // A process forked after a failure would fail with it.
  }
  // The lines of a good index are all taken, whatever pivot lies outside the picture.
  InAnotherProcess([&] {
    // A pivot of -819 is accepted here, where -900 is refused above, so the bound lies between
    // them for this picture.
    Assets::StandIn("sprites.tsv", good + Picture("b", "10\t20", "-819\t400", "0\t0\t0\t0", "1"));
    EXPECT_EQ(Sprite::IndexFault(), std::nullopt);
    // Of the borders 1, 2, 3 and 4, the last two are the maximum side.
    EXPECT_EQ(Sprite::Load("a").borderMax, Vec2(3, 4));
    EXPECT_EQ(Sprite::Load("b").pivot, Vec2(-819, 400));
  });
}

}  // namespace
