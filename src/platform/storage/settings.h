#pragma once

#include <string>
#include <string_view>

/// A few values that last from run to run, in a file of the data folder. Every call goes to that
/// file, so they are not for every frame. A key that is missing or holds the other type gives the
/// fallback. A damaged file is logged, kept beside it under a name with "damaged", and the values
/// start again empty.
namespace Settings {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string fallback = {});
void SetString(std::string_view key, std::string value);

}  // namespace Settings
