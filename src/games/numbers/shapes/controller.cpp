/*
 * Deals shapes and silhouettes for each round and decides when the board is full. Random rounds
 * and the fixed tutorial both become a list of `Figure` entries that `LoadRound` turns into nodes,
 * so `formas` and `siluetas` match index by index. The slots call back into `filledFigures`, which
 * closes the round and may make the next one harder.
 */
#include "games/numbers/shapes/controller.h"

#include "core/helpers/utils.h"

namespace Geometria {
namespace {

constexpr int kTutorialShapes = 3;
constexpr int kTurnedFrom = 5;
constexpr float kStarSpan = 0.2f, kStarMidRange = 2;

}  // namespace

void Controller::Start2() {
  ReportStart("shapes");
  SetFlatScale(parentSprite->node(), NumberGames::kFrameShare * FitFactor(*parentSprite));
  SetFlatScale(frameSprite->node(), FitFactor(*frameSprite));
  if (AcceptSettings()) BeginVisit();
}

std::optional<std::string> Controller::Fault() const {
  if (iterations < 1) return "it has no rounds";
  if (dificultad < 1) return "a round has no shapes";
  if (tutorial && dificultad != kTutorialShapes) return "the tutorial shows three shapes";
  // One index picks both the shape and its silhouette.
  if (AreasPrefabs.size() < FiguresPrefabs.size()) return "a shape has no silhouette";
  // A growing level is checked against its largest round at once: starting from 3 shapes, it
  // already needs 6 kinds and 6 places.
  const int most = incrementaDif ? std::max(dificultad, kMostShapes) : dificultad;
  if (std::ssize(FiguresPrefabs) < most) return "it has too few different shapes";
  if (std::min(std::ssize(FiguresPositions), std::ssize(AreasPositions)) < most) {
    return "it has too few places";
  }
  return std::nullopt;
}

// The shuffled prefab indices hold no repeats, so no kind appears twice in a round. The places are
// shuffled among the first `dificultad` only.
void Controller::loadFigures() {
  const std::vector<int> prefabs = Utils::ShuffledIndexArray(std::ssize(FiguresPrefabs));
  const std::vector<int> shapePlaces = Utils::ShuffledIndexArray(dificultad);
  const std::vector<int> areaPlaces = Utils::ShuffledIndexArray(dificultad);
  std::vector<Figure> figures;
  for (int i = 0; i < dificultad; ++i) {
    const float angle = rotables ? Random::Float(0, 360) : 0;
    figures.push_back({prefabs[i], shapePlaces[i], areaPlaces[i], angle});
  }
  LoadRound(figures);
}

void Controller::LoadRound(const std::vector<Figure>& figures) {
  Discard(formas);
  Discard(siluetas);
  for (const Figure& figure : figures) {
    const Node& place = *FiguresPositions[figure.shapePlace];
    Node& shape = Create(FiguresPrefabs[figure.prefab], *place.Parent(), place.Position());
    formas.emplace_back(shape.SetAngle(figure.angle));

    Node& area =
        Create(AreasPrefabs[figure.prefab], *canvas, AreasPositions[figure.areaPlace]->Position());
    // Set before the round opens, because the slot reports every drop through it.
    area.Get<UIDropSlot>()->controller = this;
    siluetas.emplace_back(area.SetAngle(figure.angle));
  }
  OpenRound();
}

bool Controller::IsBoardFilled() const {
  return std::ranges::all_of(siluetas,
                             [](const Ref<Node>& area) { return area->Get<UIDropSlot>()->filled; });
}

void Controller::filledFigures() {
  Stars stars{.span = kStarSpan, .midRange = kStarMidRange};
  for (const Ref<Node>& place : AreasPositions) stars.starts.push_back(place->Position());
  CloseRound(iterations, stars);
  // Comes after `CloseRound`, which may have ended the game; the new values are read when the
  // pause is over and the next round is dealt.
  if (incrementaDif && !gameFinished) RaiseDifficulty();
}

// Starting from 3, the rounds have 3, 4, 5 and 6 shapes, and the third is the first to be turned.
void Controller::RaiseDifficulty() {
  if (dificultad < kMostShapes) ++dificultad;
  if (dificultad >= kTurnedFrom) rotables = true;
}

void Controller::LoadTutorial() {
  // Each entry is prefab, shape place, silhouette place: the first shape lies at place 2 and
  // belongs at place 0, so the outer two cross over.
  LoadRound({{0, 2, 0}, {1, 1, 1}, {2, 0, 2}});
  BeginDemonstrations();
}

void Controller::ShowDemonstration(int step) {
  // The middle one first, which lies above its own hole.
  constexpr std::array kShapeShown{1, 2, 0};
  const int shape = kShapeShown.at(step);
  Demonstrate(*formas[shape], *siluetas[shape]);
}

}  // namespace Geometria
