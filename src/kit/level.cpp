/*
 * Drives one visit to a level scene. The first frame resets the counts and starts the game; each
 * later frame checks for a picture fault, the keys, the game's own hook and then the clock. Rounds
 * closed by Next lead to End, which can also come from the clock. `refused_` stops the frame work
 * for good, while `gameFinished` stops it only until Restart.
 */
#include "kit/level.h"

#include <fmt/core.h>

#include "kit/transition.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/storage/files.h"
#include "platform/time/time.h"

namespace {

void Decline(std::string_view fault) {
  Log::Error("The scene \"{}\" cannot be played: {}", Scenes::Active().name, fault);
  Transition::GoToScene("Menu", true);
}

}  // namespace

void Level::OnFirstFrame() {
  // Set before Start2, so a refusal from inside that hook is told at once instead of being stored
  // where nothing reads it again.
  begun_ = true;
  if (refused_) return Decline(refusal_);
  progress->SetColor(colorOption);
  ResetCounts();
  Start2();
  if (!refused_) OnStart(*this);
}

void Level::OnUpdate() {
  if (refused_) return;
  // A picture that the level needs is decoded only when it is first drawn, and may fail then. A
  // child who has finished keeps the finish screen, and the fault is only told.
  if (std::optional<std::string> fault = Sprite::TakeNeedFault()) {
    if (!gameFinished) return Refuse(*fault);
    Log::Error("The scene \"{}\" shows a picture that cannot be read: {}", Scenes::Active().name,
               *fault);
  }
  if (gameFinished) return;
  if (Input::WentDown(Key::Back)) Transition::GoToScene("Menu", true);
  if (Input::WentDown(Key::F10)) Screen::CaptureTo(Files::DataFolder() + "/Screenshot0.png");
  Update2();

  if (!gameTimeMode) return;
  gameTime -= Time::Delta();
  if (gameTime < 0) {
    // The end hook and its listeners then read 0 and not a small negative time. If Update2 has
    // already ended the visit in this frame, End returns early and that result stands.
    gameTime = 0;
    End(true);
  }
}

void Level::OnDestroy() { Sprite::ForgetNeeds(); }

void Level::Next() {
  if (gameFinished) return;
  OnNext(*this);
  // OnNext has been heard with the old count. With 5 iterations, the first four calls reach Next2
  // with 1 to 4, and the fifth wins the visit.
  ++currentLevel == iterations ? End(true) : Next2();
}

void Level::End(bool won) {
  if (gameFinished) return;
  Log::Debug("END GAME");
  victory = won;
  // Both flags are set before the hook and the event, so these see the result, and a nested call
  // of End does nothing.
  gameFinished = true;
  End2();
  OnEnd(*this);
}

void Level::Refuse(std::string_view fault) {
  if (refused_) return;
  refused_ = true;
  // Before the first frame the text is copied, because the view may point to a temporary, as it
  // does from the overload below.
  begun_ ? Decline(fault) : void(refusal_ = fault);
}

void Level::Refuse(std::string_view file, std::string_view fault) {
  Refuse(fmt::format("{} {}", file, fault));
}

bool Level::Keeps(std::initializer_list<Need> needs) {
  for (const auto& [kept, fault] : needs) {
    if (kept) continue;
    Refuse(fault);
    return false;
  }
  return true;
}

void Level::Answer(bool good) { (good ? OnAnswerGood : OnAnswerWrong)(*this); }

void Level::AddScore(int value) {
  score += value;
  // Listeners get the change as asked, before the floor: a score of 3 with -5 is announced as -5
  // and ends at 0.
  OnScore(value);
  score = std::max(score, 0);
  currentGap_ += value;
  if (currentGap_ >= congratsGap) {
    // Points over the gap are dropped: 38 and 5 more make 43, which passes 40, and counting starts
    // from 0 again.
    currentGap_ = 0;
    OnCongrats(*this);
  }
}

void Level::Restart() {
  ResetCounts();
  gameFinished = false;
  Restart2();
  OnRestart(*this);
}

void Level::ResetCounts() {
  progress->SetAmount(0, false);
  score = currentLevel = currentGap_ = 0;
}

void Level::ReportStart(const std::string& gameId) {
  AnalyticsLog::Send("game_start", {{"game_id", gameId}});
}

void Level::ReportCompleted(const std::string& gameId) {
  AnalyticsLog::Send("game_completed", {{"game_id", gameId}});
}
