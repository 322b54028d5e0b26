#pragma once

#include <deque>

#include "platform/animation/skeleton_data.h"
#include "platform/render/graphic.h"

/// Plays and draws a cut-out figure standing on its node, in the world or on a canvas.
/// Higher tracks play over lower ones. Naming an animation that does not exist logs an error.
class Skeleton final : public Graphic {
 public:
  explicit Skeleton(SkeletonAsset data = {}) : data_(std::move(data)) {}

  float timeScale = 1;
  float blendTime = 0.15f;  ///< How long one animation takes to turn into the next.
  bool flipX = false;

  /// The name of an event that an animation has reached.
  Event<const std::string&> eventReached;

  /// The name of an animation that has reached its end, each time it does.
  Event<const std::string&> completed;

  const SkeletonAsset& Data() const { return data_; }

  /// Shows another figure, at rest.
  void SetData(SkeletonAsset data);
  void ClearTracks();

  /// Replaces what plays and waits on the track. One that does not loop holds its last pose.
  void SetAnimation(int track, std::string_view name, bool loop);

  /// Queues it `delay` seconds after the start of the one before; with 0, at that one's end.
  void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

  /// Plays one animation once on track 0, then loops another: a cheer, then back to idling.
  void PlayOnce(std::string_view name, std::string_view then = "idle");

  /// Empty when nothing plays on the track.
  std::string CurrentAnimation(int track = 0) const;

  /// Where a bone's pivot is in the world now.
  Vec3 BonePosition(std::string_view name) const;

  void Paint(const Painter& painter) const override;
  Rect LocalBounds() const override;

 private:
  using Pose = std::vector<SkeletonData::BonePose>;

  struct Entry {
    std::string name;
    const SkeletonData::Animation* animation;
    bool loop;
    float delay;
    float time = 0;
  };

  void OnAnimate() override;
  void Advance(Entry& entry, float delta, std::vector<Action>& notices);
  void BeginBlend();
  const SkeletonData::Animation* FindAnimation(std::string_view name) const;
  Pose CurrentPose() const;
  Affine BoneSpace(const Pose& pose, int bone) const;

  SkeletonAsset data_;
  std::map<int, std::deque<Entry>> tracks_;  // The first entry of each plays.
  Pose blendFrom_;
  float blendedFor_ = 0;
};
