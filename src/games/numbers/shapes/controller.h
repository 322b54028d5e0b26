#pragma once

#include "games/numbers/game.h"
#include "games/numbers/shapes/pieces.h"

namespace Geometria {

/// A level that grows stops at this many shapes.
inline constexpr int kMostShapes = 6;

/// Shapes. The child drags each shape onto its silhouette; the last one ends the round.
class Controller final : public NumberGames::Game {
 public:
  Controller() : Game(/*lastTutorialStep=*/2) {}

  int dificultad = 3;          ///< The shapes of a round.
  bool rotables = false;       ///< Each is turned, and its silhouette with it.
  bool incrementaDif = false;  ///< Every round has one more, and from five on they are turned.

  std::vector<Template> FiguresPrefabs;
  std::vector<Template> AreasPrefabs;      ///< Their silhouettes, in the same order.
  Nodes FiguresPositions, AreasPositions;  ///< A round uses the first of each.
  Ref<Graphic> frameSprite;                ///< Behind the board; it fills the screen's height.

  // The round that is showing, both in the same order.
  Nodes formas, siluetas;

  void loadFigures();
  bool IsBoardFilled() const;
  void filledFigures();
  void Contesta(bool good) { Answer(good); }

 private:
  /// One shape of a round: which it is, where it and its silhouette lie, and how they are turned.
  struct Figure {
    int prefab, shapePlace, areaPlace;
    float angle = 0;
  };

  void Start2() override;
  void Next2() override { loadFigures(); }
  void End2() override { ReportEnd("geometry"); }
  std::optional<std::string> Fault() const override;
  void LoadRound(const std::vector<Figure>& figures);
  void RaiseDifficulty();

  void LoadTutorial() override;
  void ShowDemonstration(int step) override;
  void FinishTutorial() override { ShowHand(false); }
};

}  // namespace Geometria
