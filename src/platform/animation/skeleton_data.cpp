#include "platform/animation/skeleton_data.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace {

constexpr std::array<std::string_view, SkeletonData::kChannels> kChannelNames{
    "x", "y", "rotate", "scaleX", "scaleY", "alpha"};

const Json& LoadRig(const std::string& name) {
  static std::map<std::string, Json> rigs;
  if (!rigs.contains(name)) rigs.emplace(name, Json::Load("rigs/" + name + ".json"));
  return rigs.at(name);
}

SkeletonData::Bone ReadBone(const Json& bone) {
  SkeletonData::Bone read{.name = bone["name"].AsString(),
                          .pivot = {bone["x"].AsFloat(), bone["y"].AsFloat()}};
  if (bone["sprite"].IsString()) read.sprite = Sprite::Load(bone["sprite"].AsString());
  if (bone["hidden"].AsBool()) read.rest[SkeletonData::kAlpha] = 0;
  return read;
}

/// The nearest ancestor in the rig that this skin has.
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

/// The file as JSON, or what is wrong with it.
std::variant<Json, std::string> ReadQuietly(const std::string& file) {
  const std::optional<std::string> text = Assets::Read(file);
  if (!text) return file + " is missing";
  std::optional<Json> json = Json::Parse(*text);
  if (!json) return file + " is damaged";
  return std::move(*json);
}

SkeletonData Read(const std::string& name) {
  SkeletonData data{.name = name, .bones = {{.name = "root"}}};
  const Json skin = Json::Load(name + ".skin.json");
  if (skin.IsNull()) return data;

  const Json& rig = LoadRig(skin["rig"].AsString());
  for (const Json& bone : skin["bones"].Items()) data.bones.push_back(ReadBone(bone));
  for (size_t i = 1; i < data.bones.size(); ++i) {
    data.bones[i].parent = FindParent(data, rig["parents"], data.bones[i].name);
  }
  for (const auto& [title, animation] : rig["animations"].Members()) {
    data.animations[title] = ReadAnimation(data, animation);
  }
  return data;
}

}  // namespace

SkeletonAsset SkeletonData::Load(const std::string& name) {
  static std::map<std::string, SkeletonAsset> loaded;
  SkeletonAsset& asset = loaded[name];
  if (!asset) asset = std::make_shared<SkeletonData>(Read(name));
  return asset;
}

std::optional<std::string> SkeletonData::FaultOf(const std::string& name,
                                                 std::span<const std::string_view> animations) {
  const std::string skinFile = name + ".skin.json";
  const std::variant<Json, std::string> skin = ReadQuietly(skinFile);
  if (const auto* fault = std::get_if<std::string>(&skin)) return *fault;
  const std::vector<Json> bones = std::get<Json>(skin)["bones"].Items();
  if (bones.empty()) return skinFile + " has no bones";
  for (const Json& bone : bones) {
    if (bone["sprite"].IsString() && !Sprite::Exists(bone["sprite"].AsString())) {
      return fmt::format("{} names no picture \"{}\"", skinFile, bone["sprite"].AsString());
    }
  }
  const std::string rigFile = "rigs/" + std::get<Json>(skin)["rig"].AsString() + ".json";
  const std::variant<Json, std::string> rig = ReadQuietly(rigFile);
  if (const auto* fault = std::get_if<std::string>(&rig)) {
    return fmt::format("{}, the rig of {}", *fault, skinFile);
  }
  for (const std::string_view animation : animations) {
    const Json read = std::get<Json>(rig)["animations"][animation];
    if (!read.IsObject()) return fmt::format("{} has no animation \"{}\"", rigFile, animation);
    if (!KeepsInSight(read)) {
      return fmt::format("{} has an animation \"{}\" that takes the figure out of sight", rigFile,
                         animation);
    }
  }
  return std::nullopt;
}

int SkeletonData::BoneIndex(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}
