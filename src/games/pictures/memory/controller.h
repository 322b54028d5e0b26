#pragma once

#include "games/pictures/memory/card.h"
#include "kit/hand.h"
#include "kit/level.h"

namespace FindPairs {

inline constexpr char kDecksFile[] = "games/pictures/memory/decks.json";

/// Memory: the child turns two cards at a time until all pairs lie open, on a run of growing
/// boards. `currentLevel` counts the boards dealt.
class Controller final : public Level {
 public:
  struct CameraValues {
    float size = 5;
    Vec3 position;
  };

  static constexpr int kNone = -1;

  // Set by the scene.
  AudioClip cardFlipSound;
  Ref<Hand> hand;  ///< May be empty.
  Ref<Camera> cam;
  std::vector<int> levels;                 ///< The cards of each board.
  std::vector<CameraValues> cameraValues;  ///< Boards beyond its end keep the last framing.
  std::vector<Sprite> images;
  Sprite backCard;
  std::vector<Ref<Node>> cards;  ///< The pool: a board of n cards is its first n.
  int pointsPair = 0;
  int pointsLevel = 0;
  float waitTimeOnError = 1;
  float zoomOutTime = 1;
  CameraValues finalCameraValues;
  float finalZoomOutTime = 1;

  std::vector<Ref<Card>> cards_script;
  /// The picture and the place of the card that waits for its partner.
  int lastFliped = kNone, lastPos = kNone;
  int pairsFound = 0;

  /// A card has finished turning face up.
  void FlipCard(int id, int pos);
  void CreateCards(int n);
  Sequence NextLevel();
  Sequence TurnBackOnError(int card1, int card2);
  Sequence CameraZoomOut(float time, CameraValues value, Action a = {});

 private:
  void Start2() override;
  void End2() override;
  void Restart2() override;

  bool IsPlayable();
  void Frame(CameraValues value);
  void Match(int card1, int card2);
  void ShowProgress();
  Sequence Demonstrate(int card1, int card2);
};

}  // namespace FindPairs
