#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

/// The log goes to stderr. It shows errors only, unless it has been made verbose. A value quoted in
/// a line is cut to its first kLongestQuote bytes, since a name read from a damaged file may be
/// megabytes long.
namespace Log {

/// Above any name or path of the content, which are at most 48 bytes.
inline constexpr size_t kLongestQuote = 120;

enum class Severity { Debug, Warning, Error };

void SetVerbose(bool verbose);
bool IsVerbose();
void Write(Severity severity, const std::string& line);

/// The errors logged since the last call (the first hundred of them).
std::vector<std::string> TakeErrors();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerbose()) Write(Severity::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerbose()) Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Whether the line has not been told before, and is now taken as told.
bool IsNew(const std::string& line);

/// An error that is logged only the first time: for a fault that every read of a file finds again.
template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
  std::string line = fmt::format(format, std::forward<Args>(args)...);
  if (IsNew(line)) Write(Severity::Error, line);
}

}  // namespace Log

/// Runs game code whose fault must not reach the child: what it throws is logged, and the game
/// goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& fault) {
    Log::Write(Log::Severity::Error, fault.what());
  }
}
