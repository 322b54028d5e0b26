/*
 * Runs rounds in which each bar gets a row of fruits and a matching number tile, and checks the
 * tiles in the slots when the child confirms. Ordinary and tutorial rounds both go through
 * LoadRound, which clears the old pieces and fills the bars from answers_. A right answer closes
 * the round; a wrong one empties the slots and either reloads the tutorial or sends the same tiles
 * home in a new order. Bars, slots, answers and tiles share one index.
 */
#include "games/numbers/counting/controller.h"

#include "core/helpers/utils.h"
#include "kit/ratios.h"

namespace Counting {
namespace {

constexpr int kFewestBars = 2, kMostBars = 4;

// A row of more fruits than fit starts further left, and is shrunk with its bar. World units.
constexpr int kFruitsThatFit = 7;
constexpr float kFruitSpacing = 0.7f;
constexpr float kCrowdedShift = -0.6f;
constexpr float kCrowdedBarScale = 1.3f;

constexpr float kStarSpan = 0.5f, kStarSpanWithMostBars = 0.25f;
constexpr float kLongScreen = 1.9f;

}  // namespace

void Controller::UpdateParentsSize() {
  const float factor = FitFactor(*frameSprite.at(0));
  for (const Ref<Graphic>& frame : frameSprite) SetFlatScale(frame->node(), factor);
}

void Controller::Start2() {
  ReportStart("counting");
  // The tiles reach the controller through this, so it is set before any round deals them.
  instance = this;
  SetFlatScale(parentSprite->node(), FitFactor(*parentSprite));
  for (const Ref<UIDropSlot>& slot : respuestas) slot->controller = this;
  PlaceCharacter();
  if (AcceptSettings()) BeginVisit(NumberGames::kTutorialDelay);
}

std::optional<std::string> Controller::Fault() const {
  if (iterations < 1) return "it has no rounds";
  if (maxBars < kFewestBars || maxBars > kMostBars) return "it needs two to four bars";
  if (tutorial && maxBars != kFewestBars) return "the tutorial shows two bars";
  // The shortest of the per-bar lists tells how many bars are complete.
  const int complete = std::min({Barres.size(), fruitTransforms.size(), FruitCountPrefab.size(),
                                 Slots.size(), numberTransforms.size()});
  if (complete < maxBars) return "a bar lacks its fruit, its slot or its tile's home";
  // Tiles are looked up by their number, so the list needs entries 0 to 9, ten in all.
  if (NumberCountPrefab.size() <= kMostFruits) return "a number has no tile";
  return std::nullopt;
}

void Controller::PlaceCharacter() {
  const float ratio = Ratios::height_to_width;
  const float margin = ratio < NumberGames::kNarrowScreen ? 0 : ratio > kLongScreen ? 2 : 1;
  Vec3 position = characterSpine->node().LocalPosition();
  // Puts the character's left edge the margin away from the edge of the view: with half a view of
  // 8, a width of 4 and a margin of 1, x is -5 and the edge is at -7.
  position.x = margin - HalfViewWidth() + char_width / 2;
  characterSpine->node().SetLocalPosition(position);
}

void Controller::LoadFruits() {
  // The indices 0 to 8 are shuffled, cut to one per bar and raised by one: {4, 0} becomes 5 and 1
  // fruits. No two bars get the same count, so each tile is right for one bar.
  std::vector<int> counts = Utils::Resize(Utils::ShuffledIndexArray(kMostFruits), maxBars);
  for (int& count : counts) ++count;
  LoadRound(std::move(counts), Utils::ShuffledIndexArray(maxBars));
}

void Controller::LoadRound(std::vector<int> counts, const std::vector<int>& homes) {
  Discard(frutas);
  Discard(numeros);
  answers_ = std::move(counts);
  // Undoes the shrinking of a crowded bar from the last round, and has to come before FillBar,
  // which may shrink it again.
  for (const Ref<Node>& bar : Barres) bar->SetLocalScale(kBarScale);
  for (int bar = 0; bar < maxBars; ++bar) {
    FillBar(bar);
    // With homes {1, 0}, the first bar's tile lies at the second home and the other way round.
    const Vec3 home = numberTransforms[homes[bar]]->Position();
    numeros.emplace_back(Create(NumberCountPrefab[answers_[bar]], *canvas, home));
  }
  OpenRound();
}

void Controller::FillBar(int bar) {
  const bool crowded = answers_[bar] > kFruitsThatFit;
  const Vec3 first = fruitTransforms[bar]->Position() + Vec3{crowded ? kCrowdedShift : 0, 0};
  for (int i = 0; i < answers_[bar]; ++i) {
    Node& fruit = Create(FruitCountPrefab[bar], *canvas, first + Vec3{kFruitSpacing * i, 0});
    fruit.SetParent(&*Barres[bar]);
    frutas.emplace_back(fruit);
  }
  // Comes after the fruits have become the bar's children, so they shrink with it, to about 0.8 of
  // their size (1.3 / 1.634).
  if (crowded) SetFlatScale(*Barres[bar], kCrowdedBarScale);
}

void Controller::comprobar() {
  if (!AwaitsAnswer()) return;
  // A tile still in the hand goes back first, and if it came from a slot OnReturned enters it
  // there again, so the check below sees it.
  if (UIDragItem::ItemDrag) UIDragItem::ItemDrag->CancelDrag();
  tutorialPuntero = 0;
  IsAnswerRight() ? AcceptAnswer() : RejectAnswer();
}

bool Controller::IsAnswerRight() const {
  for (int bar = 0; bar < maxBars; ++bar) {
    const Ref<Node>& tile = Slots[bar]->item;
    // An empty slot makes the whole answer wrong.
    if (!tile || tile->Get<UIDragItem>()->valor != answers_[bar]) return false;
  }
  return true;
}

void Controller::AcceptAnswer() {
  Stars stars{.span = maxBars == kMostBars ? kStarSpanWithMostBars : kStarSpan};
  for (int bar = 0; bar < maxBars; ++bar) stars.starts.push_back(Slots[bar]->node().Position());
  CloseRound(iterations, stars);
}

void Controller::RejectAnswer() {
  Answer(false);
  // A slot that still held an item would turn down the next tile, as Offer takes one only when it
  // is empty.
  for (const Ref<UIDropSlot>& slot : Slots) slot->item = nullptr;
  IsTutorialRound() ? LoadTutorial() : ReiniciaNums();
}

void Controller::ReiniciaNums() {
  const std::vector<int> homes = Utils::ShuffledIndexArray(maxBars);
  for (size_t i = 0; i < numeros.size(); ++i) {
    auto& tile = *numeros[i]->Get<UIDragItem>();
    tile.CancelDrag();
    // Back under the canvas, a tile counts as lying at home when it is next lifted.
    tile.node().SetParent(&*canvas);
    tile.node().SetLocalScale(1);
    tile.TravelTo(numberTransforms[homes[i]]->Position());
  }
}

void Controller::LoadTutorial() {
  // The first bar has three fruits and the second one, with their tiles in crossed order.
  LoadRound(/*counts=*/{3, 1}, /*homes=*/{1, 0});
  BeginDemonstrations();
}

void Controller::ShowDemonstration(int step) {
  // The single fruit first, which needs no counting.
  constexpr std::array kBarShown{1, 0};
  // The two entries match the last tutorial step, 1, given in the constructor; at throws for any
  // step beyond it.
  const int bar = kBarShown.at(step);
  Demonstrate(*numeros[bar], Slots[bar]->node());
}

}  // namespace Counting
