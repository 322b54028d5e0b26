/*
 * Logs lines with very long quoted values and checks that the quotes are shortened, the text
 * around them is kept, and a repeated fault is reported once.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>

namespace {

TEST(Log, AQuotedValueIsCutToAShortPrefixAndAFaultToldOnceIsNotToldAgain) {
  const std::string kLong(1'000'000, 'N'), kKept(Log::kLongestQuote, 'N');
  // The Korean letter takes three bytes in UTF-8 and starts on the last byte that fits, so the cut
  // falls before it and leaves one N fewer than the limit.
  const std::string kKorean = std::string(Log::kLongestQuote - 1, 'N') + "한";
  const std::pair<std::string, std::string> kLines[]{
      {"The picture \"kit/hand\" is \"short\"", "The picture \"kit/hand\" is \"short\""},
      {fmt::format("A song \"{}\" of \"{}\", twice", kLong, kLong),
       fmt::format("A song \"{}…\" of \"{}…\", twice", kKept, kKept)},
      // A character is not split, and a quote that is not closed runs to the end.
      {fmt::format("A name \"{}\" ends", kKorean),
       fmt::format("A name \"{}…\" ends", kKept.substr(1))},
      {fmt::format("Cut \"{}", kLong), fmt::format("Cut \"{}…", kKept)},
  };
  for (const auto& [line, shown] : kLines) {
    Log::Error("{}", line);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(shown));
  }
  for (int time = 0; time < 2; ++time) Log::ErrorOnce("The file \"{}\" is damaged", kLong);
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(fmt::format("The file \"{}…\" is damaged", kKept)));
}

}  // namespace
