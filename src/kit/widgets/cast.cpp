/*
 * Files each character's skeleton and music under one lower-case name, which also names the node
 * that AddCharacter makes.
 */
#include "kit/widgets/cast.h"

namespace {

std::string NameOf(Cast character) {
  // Must follow the order of Cast, whose value is the index; at() throws for a value beyond the
  // last name.
  constexpr std::array<const char*, kCastSize> kNames{"olu",  "rumi", "fenna", "pipo",
                                                      "bako", "momo", "lulu"};
  return kNames.at(static_cast<size_t>(character));
}

}  // namespace

SkeletonAsset SkinOf(Cast character) { return SkeletonData::Load("kit/cast/" + NameOf(character)); }

AudioClip MusicOf(Cast character) { return AudioClip::Load("kit/music/" + NameOf(character)); }

Skeleton& AddCharacter(Node& parent, Cast character, const Placement& at) {
  auto& skeleton = parent.AddChild(NameOf(character), at).Add<Skeleton>(SkinOf(character));
  skeleton.SetAnimation(0, "idle", true);
  return skeleton;
}
