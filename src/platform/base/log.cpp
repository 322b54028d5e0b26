#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <set>
#include <string_view>
#include <utility>

namespace Log {
namespace {

constexpr size_t kErrorsKept = 100;

bool verboseLog = false;
std::vector<std::string> errors;
std::set<std::string> told;
std::mutex writing;  // Pictures are decoded on several threads at once, and may complain.

/// Where a cut of `text` to at most `length` bytes ends without splitting a UTF-8 character.
size_t CutAt(std::string_view text, size_t length) {
  constexpr unsigned char kContinuation = 0xC0, kContinuationBits = 0x80;
  while (length > 0 &&
         (static_cast<unsigned char>(text[length]) & kContinuation) == kContinuationBits) {
    --length;
  }
  return length;
}

/// The line with each quoted stretch cut to kLongestQuote bytes and an ellipsis. A stretch runs
/// from a quotation mark to the next one, or to the end of the line.
std::string Shortened(std::string_view line) {
  std::string shortened;
  size_t copied = 0;
  for (size_t open = line.find('"'); open != line.npos;) {
    const size_t start = open + 1, close = std::min(line.find('"', start), line.size());
    if (close - start > kLongestQuote) {
      const size_t end = start + CutAt(line.substr(start), kLongestQuote);
      shortened.append(line.substr(copied, end - copied)).append("…");
      copied = close;
    }
    open = close < line.size() ? line.find('"', close + 1) : line.npos;
  }
  return shortened.append(line.substr(copied));
}

spdlog::logger MakeLogger() {
  spdlog::logger logger("marblegrove", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger.set_pattern("%v");
  logger.set_level(spdlog::level::debug);
  return logger;
}

}  // namespace

void SetVerbose(bool verbose) { verboseLog = verbose; }

bool IsVerbose() { return verboseLog; }

void Write(Severity severity, const std::string& line) {
  std::string shown = Shortened(line);
  const std::lock_guard lock(writing);
  static spdlog::logger logger = MakeLogger();
  switch (severity) {
    case Severity::Debug:
      logger.debug(shown);
      break;
    case Severity::Warning:
      logger.warn("warning: {}", shown);
      break;
    case Severity::Error:
      logger.error("error: {}", shown);
      if (errors.size() < kErrorsKept) errors.push_back(std::move(shown));
      break;
  }
}

bool IsNew(const std::string& line) {
  std::string shown = Shortened(line);
  const std::lock_guard lock(writing);
  return told.insert(std::move(shown)).second;
}

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(writing);
  return std::exchange(errors, {});
}

}  // namespace Log
