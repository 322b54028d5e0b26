#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/curve.h"
#include "platform/render/sprite.h"

/// A cut-out figure: a skin's pictures on its rig's bones, with the rig's animations.
/// Lengths are design pixels from the point where the figure stands.
struct SkeletonData {
  enum Channel { kX, kY, kRotate, kScaleX, kScaleY, kAlpha, kChannels };
  using BonePose = std::array<float, kChannels>;

  struct Bone {
    std::string name;
    int parent = -1;
    Vec2 pivot;
    Sprite sprite;
    BonePose rest{0, 0, 0, 1, 1, 1};
  };

  struct Track {
    int bone;
    Channel channel;
    Curve curve;
  };

  struct Animation {
    float length = 0;
    std::vector<Track> tracks;
    std::vector<std::pair<float, std::string>> events;
  };

  std::string name;
  std::vector<Bone> bones;  ///< In drawing order, after the root.
  std::map<std::string, Animation, std::less<>> animations;
  /// It stands in for a figure that cannot be read, and has only its root. A skeleton asks it for
  /// animations and bones without a word, since its fault has been told.
  bool blank = false;

  /// A baked skin, such as "kit/cast/momo", on its rig. Both are checked as they are read: the
  /// rig's bones form a tree, and every count, length, time and value is in a range that the
  /// figure can be drawn with. One that is missing or fails is blank, and its fault is logged
  /// once, unless FaultOf has given it already.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);

  /// How far the pictures of a figure are checked: a level reads each (`Sprite::FaultOf`), while
  /// a screen that is no level, which may show a figure with a part left out, only asks that they
  /// are named, and loads as fast as before.
  enum class Pictures { kRead, kNamed };

  /// Why a skin cannot show a figure that plays those animations, with the file at fault, such as
  /// "rigs/safari.json is damaged" or "rigs/safari.json has no animation \"Hop\"". It logs nothing,
  /// and gives nothing when the skin, its rig and its pictures can all be read. Its caller tells
  /// the fault, by refusing its level, so that Load does not tell it again.
  static std::optional<std::string> FaultOf(const std::string& name,
                                            std::span<const std::string_view> animations,
                                            Pictures pictures = Pictures::kRead);

  /// -1 when there is none.
  int BoneIndex(std::string_view boneName) const;
};

using SkeletonAsset = std::shared_ptr<const SkeletonData>;
