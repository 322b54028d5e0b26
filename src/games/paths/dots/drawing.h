#pragma once

#include "core/helpers/pair.h"
#include "games/paths/dots/dot.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/render/shapes.h"

namespace Dots {

/// A picture hidden behind dots. Its children are the picture and then the dots in their order.
class Drawing final : public Component {
 public:
  AudioClip audioClip;  ///< The narration that names the picture.

  // For reading only.
  Ref<Image> image;
  std::vector<Ref<LineRenderer>> lines;  ///< The connections made.
  Ref<LineRenderer> aliveLine;           ///< The one that follows the finger.
  Ref<Dot> currentDot;                   ///< Where the next line starts.
  bool done = false;

  Event<> completed;

  /// Whichever dot is pressed, the line starts at the current one.
  void DotDown(Dot& dot);
  void DotOver(Dot& dot);
  void DotUp();

  /// Where the current dot and its next one are in the world.
  Pair<Vec3, Vec3> GetCurrentDotsPosition() const;

 private:
  void OnFirstFrame() override;
  void Number(Dot& dot, int number);
  LineRenderer& AddLine(Vec2 from, Vec2 to);
  Vec2 PointerPosition() const;
  void Complete();
  Sequence Reveal();

  Ref<Camera> cam_;
  Ref<Dot> firstDot_;
  SequenceHandle dotRoutine_;
  bool pressed_ = false;
};

}  // namespace Dots
