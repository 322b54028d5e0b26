#pragma once

#include "games/paths/tracing/segment.h"
#include "kit/hand.h"
#include "platform/audio/audio_clip.h"

namespace Tracing {

class Controller;

/// A line, letter or digit: segments that are painted in their order.
class Form final : public Component {
 public:
  static inline Ref<Controller> controller;
  static inline Ref<Form> instance;  ///< The one on screen.

  Ref<Node> segmentsParent;
  AudioClip sound;  ///< The narration that names it.

  std::vector<Ref<Segment>> segments;
  int currentSegment = 0;  ///< The first that is not painted.
  int totalSegments = 0;

  void Init();

  /// Paints up to that segment, unless it is too far ahead.
  void SegmentSelected(int index);
  bool IsFinished() const { return currentSegment >= totalSegments; }

  /// The segment that a finger at a local point means, if any. Only those about the head of the
  /// paint compete, so a stroke can be traced across another.
  const Segment* SegmentAt(Vec2 point) const;

  /// For the hand, in screen pixels.
  std::vector<Hand::PosInfo> GetPath() const;
};

}  // namespace Tracing
