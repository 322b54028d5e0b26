/*
 * Draws an operation, hides one of its terms, plants ten flowers and compares the basket's count
 * with the hidden value. Next2 and LoadTutorial both go through LoadScreen, which sets resultado_
 * and rebuilds flores and numeros before OpenRound. comprobar then reads cesta->contador and leads
 * to AcceptAnswer, which closes the round, or to RejectAnswer, which sets the flowers out again
 * for the same question. flores and flowerSpots_ share their index, so a flower can be sent back
 * to its own place.
 */
#include "games/numbers/sums/controller.h"

#include "kit/ratios.h"
#include "platform/base/random.h"

namespace Suma {
namespace {

constexpr Operation kTutorialSum{1, 2, 3};
constexpr float kStarSpan = 0.2f;

/// Where a flower grows, in world units from the anchor.
struct FlowerSpot {
  int flower;
  Vec2 narrow, wide;
};

constexpr std::array<FlowerSpot, kFlowers> kFlowerSpots{{
    {0, {0.5f, 0}, {0, 0}},
    {1, {1.4f, 0.7f}, {1, 1}},
    {2, {1.3f, -0.4f}, {1, -0.8f}},
    {7, {2.4f, 0}, {2, 0}},
    {4, {3.2f, 0.8f}, {3, 0.8f}},
    {5, {3.3f, -0.3f}, {3, -0.8f}},
    {3, {3.9f, -0.1f}, {4, -0.2f}},
    {6, {4.5f, 0.6f}, {4.7f, 0.6f}},
    {8, {5, -0.3f}, {5.5f, -0.5f}},
    {9, {5.2f, 0.7f}, {6, 0.7f}},
}};
constexpr Vec2 kSecondSpotInNarrowTutorial{1.4f, 1};
constexpr float kNarrowFlowerScale = 0.8f;

}  // namespace

void Controller::Start2() {
  ReportStart("sums");
  spineClick->action = [this](float seconds) { ClickSpine(seconds); };
  SetFlatScale(parentSprite->node(), NumberGames::kFrameShare * FitFactor(*parentSprite));
  cesta->controller = this;
  PlaceCharacter();
  if (AcceptSettings()) BeginVisit(NumberGames::kTutorialDelay);
}

std::optional<std::string> Controller::Fault() const {
  if (niveles < 1) return "it has no screens";
  if (maxSum < (sumaResta ? 3 : 2)) return "no operation has numbers that small";
  if (flowers.size() != kFlowers) return "it needs ten flowers";
  if (maxSum > kFlowers) return "an answer may take more flowers than there are";
  // Tiles are looked up by value, so 0 to maxSum takes maxSum + 1 of them: a limit of 4 needs
  // five. With the tutorial on, 3 must have a tile as well.
  if (std::ssize(Numbers) <= std::max(maxSum, tutorial ? kTutorialSum.z : 0)) {
    return "a number has no tile";
  }
  if (!randomizar && (escullPos < 0 || escullPos >= kTerms)) return "it hides no term";
  return std::nullopt;
}

void Controller::LoadSuma() {
  const Operation answer = DrawOperation();
  LoadScreen(answer, randomizar ? Random::Int(0, kTerms) : escullPos, /*forTutorial=*/false);
}

Operation Controller::DrawOperation() const {
  if (!sumaResta) return Operations::Addition(2, maxSum, 1, maxSum - 1);
  for (;;) {
    const Operation drawn = Operations::Substraction(1, maxSum);
    if (drawn.z != 0) return drawn;
  }
}

void Controller::LoadScreen(Operation answer, int respuesta, bool forTutorial) {
  Discard(flores);
  Discard(numeros);
  EmptyBasket();

  const std::array values{answer.x, answer.y, answer.z};
  const std::array places{xTransform, yTransform, zTransform};
  for (int term = 0; term < kTerms; ++term) {
    numeros.emplace_back(Create(Numbers[values[term]], *canvas, places[term]->Position()));
  }
  // The hidden tile is made too and only switched off, so numeros keeps one entry per term and
  // AcceptAnswer can reveal it. For 1 + 2 = 3 with respuesta 2, the tile for 3 is hidden and
  // resultado_ becomes 3.
  numeros[respuesta]->SetActive(false);
  ShowQuestionMark(respuesta);
  resultado_ = values[respuesta];

  PlantFlowers(forTutorial);
  OpenRound();
}

void Controller::ShowQuestionMark(std::optional<int> term) {
  // An empty optional equals no term, so std::nullopt turns the three marks off.
  faq1->SetActive(term == kFirst);
  faq2->SetActive(term == kSecond);
  faq3->SetActive(term == kResult);
}

void Controller::PlantFlowers(bool forTutorial) {
  const bool narrow = Ratios::height_to_width < NumberGames::kNarrowScreen;
  for (int i = 0; i < kFlowers; ++i) {
    const FlowerSpot& spot = kFlowerSpots[i];
    const Vec2 narrowOffset = forTutorial && i == 1 ? kSecondSpotInNarrowTutorial : spot.narrow;
    flowerSpots_[i] = flowerTransform->Position() + (narrow ? narrowOffset : spot.wide);

    Node& flower = Create(flowers[spot.flower], *campo, flowerSpots_[i]);
    if (narrow) flower.SetLocalScale(flower.LocalScale() * kNarrowFlowerScale);
    auto& item = *flower.Get<UIDragItem>();
    item.cesta = cesta;
    item.initialPos = flowerSpots_[i];
    flores.emplace_back(flower);
  }
}

void Controller::EmptyBasket() {
  cesta->contador = 0;
  cesta->ClearBalls();
}

void Controller::comprobar() {
  if (!AwaitsAnswer()) return;
  // The drag is ended before the comparison, because lifting a flower out of the basket has
  // already lowered contador.
  if (UIDragItem::ItemDrag) UIDragItem::ItemDrag->CancelDrag();
  const bool right = cesta->contador == resultado_;

  EmptyBasket();
  for (const Ref<Node>& flower : flores) flower->SetParent(&*campo);
  tutorialPuntero = 0;
  right ? AcceptAnswer() : RejectAnswer();
}

void Controller::AcceptAnswer() {
  Log::Debug("CORRECTE!!");
  for (const Ref<Node>& tile : numeros) tile->SetActive(true);
  ShowQuestionMark(std::nullopt);
  StartSequence(SpineRoutine());
  // One position per counted flower: a hidden 3 gives three copies of the basket's position.
  CloseRound(niveles, {std::vector(resultado_, cesta2->Position()), kStarSpan});
}

void Controller::RejectAnswer() {
  Log::Debug("INCORRECTE!!");
  StartSequence(SpineWrongAnswer());
  Answer(false);
  IsTutorialRound() ? LoadTutorial() : reiniciaSuma();
}

void Controller::reiniciaSuma() {
  for (size_t i = 0; i < flores.size(); ++i) {
    auto& flower = *flores[i]->Get<UIDragItem>();
    flower.CancelDrag();
    flower.node().SetParent(&*campo);
    flower.TravelTo(flowerSpots_[i]);
  }
  // Comes last, so that contador is zero whatever the cancelled drags did to it.
  EmptyBasket();
}

void Controller::LoadTutorial() {
  LoadScreen(kTutorialSum, kResult, /*forTutorial=*/true);
  BeginDemonstrations();
}

void Controller::ShowDemonstration(int step) {
  // The flowers in the basket have left the field, so the others have moved up.
  constexpr std::array kFlowerInField{0, 2, 3};
  // If the child follows the hand, step 0 takes the flower at spot 0, step 1 finds spots 1, 2, 3
  // and takes the one at 3, and step 2 finds 1, 2, 4, 5 and takes the one at 5.
  std::vector<Node*> growing = campo->Children();
  // Doomed flowers of a screen just replaced may still be children here and would shift the
  // indices.
  std::erase_if(growing, [](const Node* flower) { return flower->IsDoomed(); });
  Demonstrate(*growing.at(kFlowerInField.at(step)), cesta->node());
}

void Controller::FinishTutorial() {
  Log::Debug("Clica yaaaa");
  PointAt(*confirmar);
}

}  // namespace Suma
