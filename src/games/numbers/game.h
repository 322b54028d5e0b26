#pragma once

#include <optional>

#include "kit/hand.h"
#include "kit/level.h"
#include "platform/animation/skeleton.h"
#include "platform/render/camera.h"

namespace NumberGames {

/// The course of a visit in all three games: a tutorial round if the scene has one, then rounds
/// with a pause after each, until enough are solved.
class Game : public Level {
 public:
  // Set by the scene.
  Ref<Camera> cam;
  Ref<Node> canvas;
  Ref<Graphic> parentSprite;  ///< The board's frame, which is fitted to the screen.
  Ref<Skeleton> characterSpine;
  bool tutorial = false;
  Ref<Hand> manoTutorial;

  int tutorialPuntero = 0;  ///< The demonstrations that the child has answered with a drop.

  /// From the moment a round is laid out until it is solved.
  bool AwaitsAnswer() const { return awaitsAnswer_; }
  bool IsTutorialRound() const { return tutorial && currentLevel == 0; }

  /// For a slot that has taken an item: moves the tutorial on, if there is one.
  void AdvanceTutorial();

  /// Plays one of the character's animations for a second.
  Sequence React(std::string animation);

 protected:
  using Nodes = std::vector<Ref<Node>>;

  /// The stars that a solved round sends to the progress bar.
  struct Stars {
    std::vector<Vec3> starts;
    float span;  ///< Seconds from one to the next.
    float midRange = 1;
  };

  /// `lastTutorialStep` is the value of `tutorialPuntero` at the last demonstration.
  explicit Game(int lastTutorialStep) : lastTutorialStep_(lastTutorialStep) {}

  /// Why the scene's settings cannot be played, if they cannot.
  virtual std::optional<std::string> Fault() const = 0;
  virtual void LoadTutorial() = 0;
  /// Shows the hand making the tutorial's move of that step, from 0 to `lastTutorialStep`.
  virtual void ShowDemonstration(int step) = 0;
  /// The child has made the last demonstrated move.
  virtual void FinishTutorial() = 0;

  /// False, with an error that names the scene, when there is a fault.
  bool AcceptSettings();
  /// Lays out the first round; a tutorial round comes after `tutorialDelay` seconds, if given.
  void BeginVisit(std::optional<float> tutorialDelay = {});
  void OpenRound() { awaitsAnswer_ = true; }
  /// Counts a solved round. The next follows after a pause, or the level is won.
  void CloseRound(int rounds, const Stars& stars);
  void Restart2() final;
  static void ReportEnd(const std::string& gameId);

  void ShowHand(bool show) const { manoTutorial->node().SetActive(show); }
  /// For a tutorial round that has just been laid out.
  void BeginDemonstrations();
  /// Shows the next demonstration.
  void cambiaMano() { ShowDemonstration(++tutorialPuntero); }
  void Demonstrate(const Node& from, const Node& to) const;
  void PointAt(const Node& button) const;

  float HalfViewWidth() const;
  /// The scale at which the frame would reach the right or the upper edge of the screen.
  float FitFactor(const Graphic& frame) const;
  static void SetFlatScale(Node& node, float scale) { node.SetLocalScale({scale, scale, 1}); }

  static Node& Create(const Template& prefab, Node& parent, Vec3 position);
  /// Destroys them and empties the list. They are out of play at once.
  static void Discard(Nodes& nodes);

 private:
  const int lastTutorialStep_;
  bool awaitsAnswer_ = false;
  SequenceHandle comingRound_;
};

/// A screen whose width over its height is below this is narrow.
inline constexpr float kNarrowScreen = 1.5f;

/// The share of its room that a frame with a margin takes.
inline constexpr float kFrameShare = 0.8f;

/// Seconds between the start of a level with a confirm button and its tutorial.
inline constexpr float kTutorialDelay = 0.1f;

}  // namespace NumberGames
