#include "kit/picture_list.h"

#include <fmt/format.h>

#include <algorithm>

PictureList ReadPictureList(const LevelFile& file, std::string_view name, std::string_view folder,
                            int fewest) {
  if (!file.fault.empty()) return {.fault = file.fault};
  std::vector<std::string> names;
  for (const Json& item : file.json[name].Items()) {
    const std::string picture = item.AsString();
    if (!Sprite::Exists(fmt::format("{}{}", folder, picture))) {
      return {.fault =
                  fmt::format("has a list \"{}\" that names no picture \"{}\"", name, picture)};
    }
    if (std::ranges::find(names, picture) != names.end()) {
      return {.fault = fmt::format("has a list \"{}\" that names \"{}\" twice", name, picture)};
    }
    names.push_back(picture);
  }
  if (std::ssize(names) < fewest) {
    return {.fault = fmt::format("has no list \"{}\" of {} pictures or more", name, fewest)};
  }
  PictureList list;
  for (const std::string& picture : names) {
    list.pictures.push_back(Sprite::Load(fmt::format("{}{}", folder, picture)));
  }
  return list;
}
