/*
 * Plays queued animations on numbered tracks and turns them into one pose for drawing, measuring
 * and finding bones. OnAnimate moves the times and queues on; CurrentPose works the pose out
 * afresh from them whenever it is asked for, and BoneSpace places each bone by it. Entries point
 * at animations inside data_, so the tracks must be cleared before the data changes. No queue in
 * tracks_ is left empty, which front() and back() rely on.
 */
#include "platform/animation/skeleton.h"

#include "platform/time/time.h"

void Skeleton::SetData(SkeletonAsset data) {
  ClearTracks();
  data_ = std::move(data);
}

void Skeleton::ClearTracks() {
  tracks_.clear();
  blendFrom_.clear();
}

const SkeletonData::Animation* Skeleton::FindAnimation(std::string_view name) const {
  if (data_) {
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end()) return &found->second;
    if (data_->blank) return nullptr;
  }
  Log::Error("The skeleton of '{}' has no animation \"{}\"", node().name, name);
  return nullptr;
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonData::Animation* animation = FindAnimation(name);
  if (!animation) return;
  // Must take the old pose before the track is replaced. With nothing playing yet, the animation
  // starts without a blend.
  if (!tracks_.empty()) BeginBlend();
  tracks_[track] = {{std::string(name), animation, loop, 0}};
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (!tracks_.contains(track)) return SetAnimation(track, name, loop);
  const SkeletonData::Animation* animation = FindAnimation(name);
  if (!animation) return;

  const Entry& before = tracks_[track].back();
  const float length = before.animation->length;
  // An entry's time runs on over its laps, so a loop gives way at the end of the present one: 5
  // seconds into a loop of 2, floor(2.5) + 1 = 3 laps make a delay of 6.
  const float laps = before.loop && length > 0 ? std::floor(before.time / length) + 1 : 1;
  tracks_[track].push_back({std::string(name), animation, loop, delay > 0 ? delay : laps * length});
}

void Skeleton::PlayOnce(std::string_view name, std::string_view then) {
  SetAnimation(0, name, false);
  AddAnimation(0, then, true);
}

std::string Skeleton::CurrentAnimation(int track) const {
  return tracks_.contains(track) ? tracks_.at(track).front().name : "";
}

void Skeleton::BeginBlend() {
  // Taken before the blend time is reset, so a blend cut short goes on from the mixed pose on
  // show, without a jump.
  blendFrom_ = CurrentPose();
  blendedFor_ = 0;
}

void Skeleton::OnAnimate() {
  const float delta = Time::Delta() * timeScale;
  blendedFor_ += delta;

  // Listeners hear afterwards, because they may well change the tracks.
  std::vector<Action> notices;
  for (auto& [index, queue] : tracks_) {
    Advance(queue.front(), delta, notices);
    // The last entry stays, to loop or hold its pose. The delay counts from the start of the entry
    // in front.
    if (queue.size() > 1 && queue.front().time >= queue[1].delay) {
      BeginBlend();
      queue.pop_front();
    }
  }
  for (const Action& notice : notices) notice();
}

void Skeleton::Advance(Entry& entry, float delta, std::vector<Action>& notices) {
  const float from = entry.time, to = entry.time += delta;
  const float length = entry.animation->length;
  // Counted in floats: laps of a short loop may run past what an int holds.
  const auto timesReached = [&](float moment, float time) {
    // A moment at 0 counts only once time has passed, so a new entry's first step reports it.
    if (time <= 0 || time < moment) return 0.0f;
    // In a loop of 2 seconds, a moment at 0.5 is reached once by 2.4 and twice by 2.6.
    return entry.loop && length > 0 ? 1 + std::floor((time - moment) / length) : 1.0f;
  };
  const auto passes = [&](float moment) {
    return timesReached(moment, to) > timesReached(moment, from);
  };
  for (const auto& [moment, name] : entry.animation->events) {
    if (passes(moment)) notices.push_back([this, name] { eventReached(name); });
  }
  if (passes(length)) notices.push_back([this, name = entry.name] { completed(name); });
}

Skeleton::Pose Skeleton::CurrentPose() const {
  Pose pose;
  for (const SkeletonData::Bone& bone : data_->bones) pose.push_back(bone.rest);
  for (const auto& [index, queue] : tracks_) {
    const Entry& entry = queue.front();
    const float length = entry.animation->length;
    const float time = entry.loop && length > 0 ? std::fmod(entry.time, length) : entry.time;
    for (const SkeletonData::Track& track : entry.animation->tracks) {
      // Replaces the value instead of adding to it, so where tracks share a channel the highest
      // number wins.
      pose[track.bone][track.channel] = track.curve(time);
    }
  }
  // Also keeps a blendTime of 0 from being divided by below.
  if (blendFrom_.empty() || blendedFor_ >= blendTime) return pose;

  for (size_t bone = 0; bone < pose.size(); ++bone) {
    for (int channel = 0; channel < SkeletonData::kChannels; ++channel) {
      float& value = pose[bone][channel];
      value = Lerp(blendFrom_[bone][channel], value, blendedFor_ / blendTime);
    }
  }
  return pose;
}

Affine Skeleton::BoneSpace(const Pose& pose, int index) const {
  using enum SkeletonData::Channel;
  // Above the topmost bone: flipping here mirrors the whole figure.
  if (index < 0) return Affine::Flat({}, 0, Vec2(flipX ? -1 : 1, 1) * node().PixelSize());
  const SkeletonData::Bone& bone = data_->bones[index];
  const SkeletonData::BonePose& at = pose[index];
  // Pivots are given in the figure's space, so the parent's is taken off: (3, 10) under (0, 8)
  // leaves (3, 2).
  const Vec2 joint = bone.pivot - (bone.parent < 0 ? Vec2{} : data_->bones[bone.parent].pivot);
  return BoneSpace(pose, bone.parent) *
         Affine::Flat(joint + Vec2{at[kX], at[kY]}, at[kRotate], {at[kScaleX], at[kScaleY]});
}

Vec3 Skeleton::BonePosition(std::string_view name) const {
  const int bone = data_ ? data_->BoneIndex(name) : -1;
  if (bone >= 0) return node().LocalToWorld(BoneSpace(CurrentPose(), bone).origin);
  if (!data_ || !data_->blank)
    Log::Error("The skeleton of '{}' has no bone \"{}\"", node().name, name);
  return node().Position();
}

void Skeleton::Paint(const Painter& painter) const {
  if (!data_) return;
  const Pose pose = CurrentPose();
  for (size_t i = 0; i < pose.size(); ++i) {
    const Sprite& sprite = data_->bones[i].sprite;
    // Alpha fades only the bone's own picture, while moves, turns and scales pass down to its
    // children.
    painter.Within(BoneSpace(pose, i))
        .Picture(sprite, sprite.AroundPivot(), kWhite.WithAlpha(pose[i][SkeletonData::kAlpha]));
  }
}

Rect Skeleton::LocalBounds() const {
  Rect bounds;
  if (!data_) return bounds;
  const Pose pose = CurrentPose();
  for (size_t i = 0; i < pose.size(); ++i) {
    const Rect part = BoneSpace(pose, i).Bounds(data_->bones[i].sprite.AroundPivot());
    bounds = bounds.Including(part.min).Including(part.max);
  }
  return bounds;
}
