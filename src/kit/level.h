#pragma once

#include "core/helpers/events.h"
#include "kit/progress.h"
#include "platform/audio/audio_clip.h"

/// The base of every game's controller: one visit to a level scene, with its rounds, its score and
/// its end. A game fills in the five hooks; the hub hears the events, and plays the sounds, pays
/// the reward and opens the finish screen, so neither knows the other.
class Level : public Component {
 public:
  static inline Event<Level&> OnStart, OnEnd, OnNext, OnRestart;
  static inline Event<Level&> OnCongrats, OnAnswerGood, OnAnswerWrong;
  static inline Events::Int OnScore;

  // Set by the scene.
  ColorOption colorOption = ColorOption::Blue;
  Ref<Progress> progress;
  int iterations = 5;         ///< The rounds of one visit.
  bool gameTimeMode = false;  ///< The visit is won when `gameTime` has run out.
  float gameTime = 60;
  int congratsGap = 40;  ///< The points between two OnCongrats.
  AudioClip backgroundSound;
  bool playInstructionOnEnter = true;
  AudioClip instructionSound;
  std::string nextLevel;  ///< Empty after a game's last level.

  int currentLevel = 0;  ///< The rounds done.
  int score = 0;
  bool gameFinished = false;
  bool victory = false;

  void AddScore(int value);

  /// Begins the visit again in the same scene.
  void Restart();

 protected:
  virtual void Start2() {}

  /// In every frame until the visit is finished.
  virtual void Update2() {}

  /// After each round but the last.
  virtual void Next2() {}
  virtual void End2() {}
  virtual void Restart2() {}

  /// Closes a round, and after the last one the visit. Both do nothing once it is finished.
  void Next();
  void End(bool won);

  /// Reports a right or a wrong move.
  void Answer(bool good);

  /// The analytics events that every game sends from Start2 and End2.
  static void ReportStart(const std::string& gameId);
  static void ReportCompleted(const std::string& gameId);

 private:
  void OnFirstFrame() final;
  void OnUpdate() final;
  void ResetCounts();

  int currentGap_ = 0;
};
