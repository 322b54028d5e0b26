#pragma once

#include "kit/level.h"

namespace Simon {

/// The colour sequence: four pads play a tune that grows by one note each time. It only plays.
class Controller final : public Level {
 public:
  struct Pad {
    Ref<Graphic> sprite;
    AudioClip clip;
  };

  static constexpr Color kDimmed{0.85f, 0.85f, 0.85f};
  static constexpr std::array<Color, 4> kLit{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}}};

  std::array<Pad, kLit.size()> pads;  ///< Red, blue, green and yellow.
  float shineTime = 0.5f;             ///< Seconds that a pad stays lit.
  float freqTime = 0.8f;              ///< Seconds from one pad to the next.
  std::vector<int> patron;

  /// For the scene's looks.
  Event<int> padLit;

 private:
  void Start2() override;
  void Next2() override { routine_ = StartSequence(SimonRoutine()); }
  void End2() override;
  void Restart2() override;
  void GrowAndPlay();
  Sequence SimonRoutine();
  Sequence ShineRoutine(int color);

  SequenceHandle routine_;
};

}  // namespace Simon
