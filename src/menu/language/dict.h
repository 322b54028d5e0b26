/*
 * Looks up the name that a language gives itself by its code, with "Missing" for an unknown one.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

/// What each language calls itself.
struct Dict {
  // The transparent std::less<> lets find() take a string_view without building a string.
  static inline const std::map<std::string, std::string, std::less<>> lenguages{
      {"en", "ENGLISH"},  {"pt", "PORTUGUÊS"},      {"de", "DEUTSCH"},
      {"fr", "FRANÇAIS"}, {"ru", "русский"},        {"it", "ITALIANO"},
      {"es", "ESPAÑOL"},  {"la", "ESPAÑOL LATINO"}, {"ko", "한국어"},
  };

  static std::string FromCode(std::string_view code) {
    const auto found = lenguages.find(code);
    return found == lenguages.end() ? "Missing" : found->second;
  }
};
