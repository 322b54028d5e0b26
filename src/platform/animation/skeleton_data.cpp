#include "platform/animation/skeleton_data.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>
#include <variant>

#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace {

constexpr std::array<std::string_view, SkeletonData::kChannels> kChannelNames{
    "x", "y", "rotate", "scaleX", "scaleY", "alpha"};

// What a skin and its rig may hold, so that a damaged one can neither lose the figure nor take
// gigabytes. The shipped ones hold at most 16 bones in a skin, 18 in a rig, 18 animations, 969
// keys in a rig and one event in an animation; they last from 0.1 to 4 seconds, with keys at
// least 0.04 seconds apart; their pivots are within 356 design pixels of the feet, their moves
// within 195, their turns within 160 degrees and their scales from 0.1 to 1.9.
constexpr size_t kMostBones = 64;      ///< In a skin.
constexpr size_t kMostRigBones = 256;  ///< In a rig's tree, or moved by one animation.
constexpr size_t kMostAnimations = 100;
constexpr size_t kMostKeys = 20'000;     ///< In all the animations of a rig.
constexpr size_t kMostEvents = 100;      ///< In one animation.
constexpr float kLongest = 60;           ///< Seconds, for a length, a key or an event.
constexpr float kShortest = 0.01f;       ///< Seconds, for a length other than 0 (a pose).
constexpr float kClosestKeys = 0.0005f;  ///< Seconds between two keys of a track: 1 ms passes.
constexpr float kFarthest = 1000;        ///< Design pixels, for a pivot or a move: beyond a screen.

struct Range {
  float min, max;
};
constexpr std::array<Range, SkeletonData::kChannels> kChannelRanges{{
    {-kFarthest, kFarthest},
    {-kFarthest, kFarthest},
    {-3600, 3600},  // Ten turns.
    {-10, 10},
    {-10, 10},
    {0, 1},
}};

/// A number that content may leave out, as 0, and must otherwise give within the range.
std::optional<float> NumberIn(const Json& value, float min, float max) {
  return value.IsNull() ? 0 : value.AsFloatIn(min, max);
}

/// The file as JSON, or what is wrong with it, without a word in the log.
std::variant<Json, std::string> ReadQuietly(const std::string& file) {
  const Assets::Reading reading = Assets::ReadQuietly(file);
  if (reading.damaged) return file + " is damaged";
  if (!reading.bytes) return file + " is missing";
  std::optional<Json> json = Json::Parse(*reading.bytes);
  if (!json) return file + " is damaged";
  return std::move(*json);
}

/// What is wrong with the bones of a skin, as "places the bone \"arm\" out of range".
std::optional<std::string> FaultOfBones(const Json& skin) {
  const std::vector<Json> bones = skin["bones"].Items();
  if (bones.empty()) return "has no bones";
  if (bones.size() > kMostBones) return fmt::format("has more than {} bones", kMostBones);
  for (const Json& bone : bones) {
    if (!NumberIn(bone["x"], -kFarthest, kFarthest) ||
        !NumberIn(bone["y"], -kFarthest, kFarthest)) {
      return fmt::format("places the bone \"{}\" out of range", bone["name"].AsString());
    }
  }
  return std::nullopt;
}

/// Whether the parents form a tree: from every bone, the line of its parents ends.
std::optional<std::string> FaultOfParents(const Json& parents) {
  const std::vector<Json::Member> bones = parents.Members();
  if (bones.size() > kMostRigBones) return fmt::format("has more than {} bones", kMostRigBones);
  std::map<std::string, std::string, std::less<>> parentOf;
  for (const auto& [bone, parent] : bones) {
    if (parent.IsString()) parentOf[bone] = parent.AsString();
  }
  for (const auto& [bone, parent] : bones) {
    auto up = parentOf.find(bone);
    for (size_t steps = 0; up != parentOf.end(); ++steps, up = parentOf.find(up->second)) {
      if (steps == bones.size()) {
        return fmt::format("has a bone \"{}\" that hangs from itself", bone);
      }
    }
  }
  return std::nullopt;
}

/// What is wrong with an animation, as "with a length out of range", and counts its keys.
std::optional<std::string> FaultOfAnimation(const Json& animation, size_t& keys) {
  const std::optional<float> length = NumberIn(animation["length"], 0, kLongest);
  if (!length || (*length > 0 && *length < kShortest)) return "with a length out of range";
  const std::vector<Json> events = animation["events"].Items();
  if (events.size() > kMostEvents) return fmt::format("with more than {} events", kMostEvents);
  for (const Json& event : events) {
    if (!event[0].AsFloatIn(0, kLongest) || !event[1].IsString()) {
      return "with an event out of range or with no name";
    }
  }
  const std::vector<Json::Member> bones = animation["bones"].Members();
  if (bones.size() > kMostRigBones)
    return fmt::format("that moves more than {} bones", kMostRigBones);
  for (const auto& [bone, channels] : bones) {
    for (int channel = 0; channel < SkeletonData::kChannels; ++channel) {
      const Range range = kChannelRanges[channel];
      float after = -kClosestKeys;
      for (const Json& key : channels[kChannelNames[channel]].Items()) {
        const std::optional<float> time = key[0].AsFloatIn(0, kLongest);
        if (!time || *time < after + kClosestKeys || !key[1].AsFloatIn(range.min, range.max)) {
          return fmt::format("that moves \"{}\" by {} keys out of range or out of order", bone,
                             kChannelNames[channel]);
        }
        after = *time;
        ++keys;
      }
    }
  }
  return std::nullopt;
}

/// What is wrong with a rig: its tree, and its animations with their lengths, keys and events.
std::optional<std::string> FaultOfRig(const Json& rig) {
  if (auto fault = FaultOfParents(rig["parents"])) return fault;
  const std::vector<Json::Member> animations = rig["animations"].Members();
  if (animations.empty()) return "has no animations";
  if (animations.size() > kMostAnimations) {
    return fmt::format("has more than {} animations", kMostAnimations);
  }
  size_t keys = 0;
  for (const auto& [title, animation] : animations) {
    if (auto fault = FaultOfAnimation(animation, keys)) {
      return fmt::format("has an animation \"{}\" {}", title, *fault);
    }
    if (keys > kMostKeys) return fmt::format("has more than {} keys", kMostKeys);
  }
  return std::nullopt;
}

struct Rig {
  Json json;
  std::optional<std::string> fault;  ///< With the file: "rigs/cast.json is damaged".
};

Rig ReadRig(const std::string& name) {
  const std::string file = "rigs/" + name + ".json";
  std::variant<Json, std::string> read = ReadQuietly(file);
  if (auto* fault = std::get_if<std::string>(&read)) return {.fault = std::move(*fault)};
  Rig rig{.json = std::get<Json>(read)};
  if (auto fault = FaultOfRig(rig.json)) rig.fault = file + " " + *fault;
  return rig;
}

const Rig& LoadRig(const std::string& name) {
  static std::map<std::string, Rig> rigs;
  if (!rigs.contains(name)) rigs.emplace(name, ReadRig(name));
  return rigs.at(name);
}

/// The faults of figures that the log has heard of, or that a level has been refused for: each is
/// told once, however many figures share it, as those of one rig do.
std::set<std::string>& Told() {
  static std::set<std::string> told;
  return told;
}

SkeletonData::Bone ReadBone(const Json& bone) {
  SkeletonData::Bone read{.name = bone["name"].AsString(),
                          .pivot = {bone["x"].AsFloat(), bone["y"].AsFloat()}};
  if (bone["sprite"].IsString()) read.sprite = Sprite::Load(bone["sprite"].AsString());
  if (bone["hidden"].AsBool()) read.rest[SkeletonData::kAlpha] = 0;
  return read;
}

/// The nearest ancestor in the rig that this skin has. The rig's parents form a tree.
int FindParent(const SkeletonData& data, const Json& parents, const std::string& bone) {
  if (!parents[bone].IsString()) return 0;
  const std::string parent = parents[bone].AsString();
  const int index = data.BoneIndex(parent);
  return index >= 0 ? index : FindParent(data, parents, parent);
}

Curve ReadCurve(const Json& keys) {
  std::vector<Curve::Key> read;
  for (const Json& key : keys.Items()) read.push_back({key[0].AsFloat(), key[1].AsFloat()});
  return Curve(std::move(read));
}

SkeletonData::Animation ReadAnimation(const SkeletonData& data, const Json& animation) {
  SkeletonData::Animation read{.length = animation["length"].AsFloat()};
  for (const Json& event : animation["events"].Items()) {
    read.events.emplace_back(event[0].AsFloat(), event[1].AsString());
  }
  for (const auto& [boneName, channels] : animation["bones"].Members()) {
    const int bone = data.BoneIndex(boneName);
    for (int channel = 0; bone >= 0 && channel < SkeletonData::kChannels; ++channel) {
      const Json keys = channels[kChannelNames[channel]];
      if (keys.IsArray()) {
        read.tracks.push_back({bone, SkeletonData::Channel(channel), ReadCurve(keys)});
      }
    }
  }
  return read;
}

/// Whether an animation keeps its figure in sight: it moves no bone further than this, in design
/// pixels, and grows none more than this many times.
bool KeepsInSight(const Json& animation) {
  constexpr float kFarthestMove = 500, kMostGrowth = 4;
  constexpr float kAnyTurn = std::numeric_limits<float>::infinity();
  for (const auto& [bone, channels] : animation["bones"].Members()) {
    for (const auto& [channel, keys] : channels.Members()) {
      const float limit = channel == "x" || channel == "y"             ? kFarthestMove
                          : channel == "scaleX" || channel == "scaleY" ? kMostGrowth
                                                                       : kAnyTurn;
      for (const Json& key : keys.Items()) {
        if (std::abs(key[1].AsFloat()) > limit) return false;  // As the curve reads it.
      }
    }
  }
  return true;
}

/// The figure, or what is wrong with its skin or its rig, with the file at fault.
std::variant<SkeletonData, std::string> Read(const std::string& name) {
  const std::string skinFile = name + ".skin.json";
  const std::variant<Json, std::string> read = ReadQuietly(skinFile);
  if (const auto* fault = std::get_if<std::string>(&read)) return *fault;
  const Json& skin = std::get<Json>(read);
  if (auto fault = FaultOfBones(skin)) return skinFile + " " + *fault;
  const Rig& rig = LoadRig(skin["rig"].AsString());
  if (rig.fault) return *rig.fault;

  SkeletonData data{.name = name, .bones = {{.name = "root"}}};
  for (const Json& bone : skin["bones"].Items()) data.bones.push_back(ReadBone(bone));
  for (size_t i = 1; i < data.bones.size(); ++i) {
    data.bones[i].parent = FindParent(data, rig.json["parents"], data.bones[i].name);
  }
  for (const auto& [title, animation] : rig.json["animations"].Members()) {
    data.animations[title] = ReadAnimation(data, animation);
  }
  return data;
}

/// What SkeletonData::FaultOf gives, before it counts the fault as told.
std::optional<std::string> FaultOfFigure(const std::string& name,
                                         std::span<const std::string_view> animations,
                                         SkeletonData::Pictures pictures) {
  const std::string skinFile = name + ".skin.json";
  const std::variant<Json, std::string> read = ReadQuietly(skinFile);
  if (const auto* fault = std::get_if<std::string>(&read)) return *fault;
  const Json& skin = std::get<Json>(read);
  if (auto fault = FaultOfBones(skin)) return skinFile + " " + *fault;
  for (const Json& bone : skin["bones"].Items()) {
    if (!bone["sprite"].IsString()) continue;
    const std::string sprite = bone["sprite"].AsString();
    if (!Sprite::Exists(sprite)) return fmt::format("{} names no picture \"{}\"", skinFile, sprite);
    if (pictures == SkeletonData::Pictures::kNamed) continue;
    if (auto fault = Sprite::FaultOf(sprite)) return fault;
  }
  const Rig& rig = LoadRig(skin["rig"].AsString());
  if (rig.fault) return rig.fault;
  const std::string rigFile = "rigs/" + skin["rig"].AsString() + ".json";
  for (const std::string_view animation : animations) {
    const Json played = rig.json["animations"][animation];
    if (!played.IsObject()) return fmt::format("{} has no animation \"{}\"", rigFile, animation);
    if (!KeepsInSight(played)) {
      return fmt::format("{} has an animation \"{}\" that takes the figure out of sight", rigFile,
                         animation);
    }
  }
  return std::nullopt;
}

}  // namespace

SkeletonAsset SkeletonData::Load(const std::string& name) {
  static std::map<std::string, SkeletonAsset> loaded;
  SkeletonAsset& asset = loaded[name];
  if (asset) return asset;
  std::variant<SkeletonData, std::string> read = Read(name);
  if (auto* data = std::get_if<SkeletonData>(&read)) {
    return asset = std::make_shared<SkeletonData>(std::move(*data));
  }
  const std::string& fault = std::get<std::string>(read);
  if (Told().insert(fault).second) Log::Error("The figure \"{}\" cannot be shown: {}", name, fault);
  return asset = std::make_shared<SkeletonData>(
             SkeletonData{.name = name, .bones = {{.name = "root"}}, .blank = true});
}

std::optional<std::string> SkeletonData::FaultOf(const std::string& name,
                                                 std::span<const std::string_view> animations,
                                                 Pictures pictures) {
  std::optional<std::string> fault = FaultOfFigure(name, animations, pictures);
  if (fault) Told().insert(*fault);
  return fault;
}

int SkeletonData::BoneIndex(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}
