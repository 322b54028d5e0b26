#pragma once

#include "games/numbers/counting/pieces.h"
#include "games/numbers/game.h"

namespace Counting {

inline constexpr int kMostFruits = 9;

/// The scale of a bar whose fruits fit without shrinking.
inline constexpr float kBarScale = 1.634275f;

/// Counting. Each bar carries a row of fruits; the child puts the tile with their number beside it
/// and confirms.
class Controller final : public NumberGames::Game {
 public:
  static inline Ref<Controller> instance;

  Controller() : Game(/*lastTutorialStep=*/1) {}

  int maxBars = 2;

  // One of each for every bar.
  Nodes Barres;
  Nodes fruitTransforms;  ///< Where the first fruit lies.
  std::vector<Template> FruitCountPrefab;
  std::vector<Ref<UIDropSlot>> Slots;
  Nodes numberTransforms;  ///< The tiles' homes.

  std::vector<Template> NumberCountPrefab;  ///< By the number they show.
  float numberNormalScale = 1;
  float numberDragScale = 1;
  std::vector<Ref<UIDropSlot>> respuestas;  ///< The slots and the tray.
  Ref<Node> confirmar;
  float char_width = 4;
  std::vector<Ref<Graphic>> frameSprite;  ///< For a board of several frames.

  // The round that is showing.
  Nodes frutas;
  Nodes numeros;  ///< By bar.

  /// Fits all of `frameSprite` to the screen by the factor that fits the first.
  void UpdateParentsSize();

  /// The confirm button.
  void comprobar();
  /// Sends the tiles to their homes, in a new order.
  void ReiniciaNums();

 private:
  void Start2() override;
  void Next2() override { LoadFruits(); }
  void End2() override { ReportEnd("counting"); }
  std::optional<std::string> Fault() const override;
  void PlaceCharacter();

  void LoadFruits();
  /// `homes` gives each bar's tile its place among `numberTransforms`.
  void LoadRound(std::vector<int> counts, const std::vector<int>& homes);
  void FillBar(int bar);
  bool IsAnswerRight() const;
  void AcceptAnswer();
  void RejectAnswer();

  void LoadTutorial() override;
  void ShowDemonstration(int step) override;
  void FinishTutorial() override { PointAt(*confirmar); }

  std::vector<int> answers_;  ///< The fruits on each bar.
};

}  // namespace Counting
