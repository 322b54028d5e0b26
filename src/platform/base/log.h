#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

/// The log goes to stderr. It shows errors only, unless it has been made verbose.
namespace Log {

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
