#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace Log {
namespace {

constexpr size_t kErrorsKept = 100;

bool verboseLog = false;
std::vector<std::string> errors;
std::mutex writing;  // Pictures are decoded on several threads at once, and may complain.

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
  const std::lock_guard lock(writing);
  static spdlog::logger logger = MakeLogger();
  switch (severity) {
    case Severity::Debug:
      logger.debug(line);
      break;
    case Severity::Warning:
      logger.warn("warning: {}", line);
      break;
    case Severity::Error:
      logger.error("error: {}", line);
      if (errors.size() < kErrorsKept) errors.push_back(line);
      break;
  }
}

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(writing);
  return std::exchange(errors, {});
}

}  // namespace Log
