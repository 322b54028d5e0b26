/*
 * Checks the pictures that a level's data or code names before the level relies on them.
 * ReadPictureList hands its fault back to the caller, while NeedPictures refuses the level itself;
 * both stop at the first fault.
 */
#include "kit/picture_list.h"

#include <fmt/format.h>

#include <algorithm>

PictureList ReadPictureList(const LevelFile& file, std::string_view name, std::string_view folder,
                            int fewest) {
  if (!file.fault.empty()) return {.fault = file.fault};
  const std::vector<Json> items = file.json[name].Items();
  // The length is tested before any picture is looked up, which also bounds the search for
  // duplicates below.
  if (std::ssize(items) > kMostPictures) {
    return {.fault =
                fmt::format("has a list \"{}\" of more than {} pictures", name, kMostPictures)};
  }
  PictureList list;
  for (const Json& item : items) {
    const std::string picture = fmt::format("{}{}", folder, item.AsString());
    if (!Sprite::Exists(picture)) {
      return {.fault = fmt::format("has a list \"{}\" that names no picture \"{}\"", name,
                                   item.AsString())};
    }
    if (std::ranges::find(list.names, picture) != list.names.end()) {
      return {.fault =
                  fmt::format("has a list \"{}\" that names \"{}\" twice", name, item.AsString())};
    }
    list.names.push_back(picture);
  }
  // An empty list passes the loop untouched and is caught here when `fewest` is 1 or more.
  if (std::ssize(list.names) < fewest) {
    return {.fault = fmt::format("has no list \"{}\" of {} pictures or more", name, fewest)};
  }
  // Loading waits until the whole list has passed, so a fault never comes with some of the
  // pictures. `pictures` and `names` share their order.
  for (const std::string& picture : list.names) list.pictures.push_back(Sprite::Load(picture));
  return list;
}

namespace {

// A template, so that strings and string views go through the same loop without being copied.
template <class Names>
bool NeedEach(Level& level, const Names& names) {
  if (level.Refused()) return false;  // One fault is enough, and reads no more.
  for (const auto& name : names) {
    if (auto fault = Sprite::FaultOf(name)) {
      level.Refuse(*fault);
      return false;
    }
  }
  return true;
}

}  // namespace

bool NeedPictures(Level& level, std::span<const std::string> names) {
  return NeedEach(level, names);
}

bool NeedPictures(Level& level, std::initializer_list<std::string_view> names) {
  return NeedEach(level, names);
}
