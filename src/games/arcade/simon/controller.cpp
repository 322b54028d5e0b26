/*
 * Plays a growing tune without end: GrowAndPlay adds a random pad and starts SimonRoutine, which
 * plays the whole pattern and calls GrowAndPlay again. A restart stops the running sequence before
 * it clears the pattern that the sequence is walking through.
 */
#include "games/arcade/simon/controller.h"

#include "core/manager_sound.h"
#include "platform/base/random.h"

namespace Simon {
namespace {

constexpr char kGameId[] = "simon";
constexpr float kPauseBeforePlayback = 1;

}  // namespace

void Controller::Start2() {
  ReportStart(kGameId);
  GrowAndPlay();
}

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::Restart2() {
  routine_.Stop();
  patron.clear();
  GrowAndPlay();
}

void Controller::GrowAndPlay() {
  patron.push_back(Random::Int(0, std::ssize(pads)));
  Next2();
}

Sequence Controller::SimonRoutine() {
  co_await Seconds(kPauseBeforePlayback);
  for (const int color : patron) {
    // Not awaited, so notes start freqTime apart. With 0.5 and 0.8 seconds a pad is dim for 0.3
    // before the next note, which tells a repeated one apart.
    StartSequence(ShineRoutine(color));
    co_await Seconds(freqTime);
  }
  co_await Seconds(freqTime);
  GrowAndPlay();
}

Sequence Controller::ShineRoutine(int color) {
  pads[color].sprite->color = kLit[color];
  ManagerSound::PlayEffect(pads[color].clip);
  padLit(color);
  co_await Seconds(shineTime);
  pads[color].sprite->color = kDimmed;
}

}  // namespace Simon
