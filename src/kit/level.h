#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

  /// Refuses the level over data that it cannot use, and takes the child back to the menu. The log
  /// gets one line for the level, which names the scene and, where there is one, the file:
  ///   The scene "Flow3" cannot be played: games/paths/flow/boards.json is damaged
  /// A scene's builder may call it before the level starts, and then the level never starts. Only
  /// the first fault is told: one is enough to refuse the level.
  void Refuse(std::string_view fault);
  void Refuse(std::string_view file, std::string_view fault);

  /// Something that a level needs of its data.
  struct Need {
    bool kept;
    std::string_view fault;
  };
  /// Refuses the level, and returns false, at the first need that is not kept.
  bool Keeps(std::initializer_list<Need> needs);

  bool Refused() const { return refused_; }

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
  void OnDestroy() final;
  void ResetCounts();

  int currentGap_ = 0;
  bool begun_ = false;  ///< The first frame has come, so a refusal is told at once.
  bool refused_ = false;
  std::string refusal_;  ///< A fault found before the level began, told when it begins.
};
