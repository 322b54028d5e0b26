/*
 * Builds a column of habitat boxes once, then deals a grid of animal cards each round and judges
 * where a card is dropped. CardMovement lights the box under the finger; CardMouseUp sends the
 * card back or removes it, and calls Next when remainingCards reaches zero. IsPlayable guards both
 * Start2 and Restart2, because the dealing code relies on its conditions without testing them
 * again.
 */
#include "games/pictures/quiz/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "kit/ratios.h"

namespace Quiz {
namespace {

constexpr float kColumnX = 4;
constexpr int kTallColumn = 5;
constexpr float kTallColumnScale = 0.8f;
constexpr Vec3 kTallColumnTop{5, 3.5f};

constexpr float kFirstBounce = 1, kBetweenBounces = 0.5f;
constexpr float kHandDelay = 3, kHandDelayPerBox = 0.25f, kHandTravel = 2;
constexpr float kStarSpan = 0.2f, kStarScatter = 3;

}  // namespace

void Controller::Start2() {
  ReportStart("quiz");
  // Has to be taken before GenerateAnswers clears and refills the list.
  totalAnswers = std::ssize(answers);
  Card::speed = cardSpeed;
  Card::ret = cardReturnDuration;
  Card::controller = this;
  hand->node().SetActive(false);
  if (Ratios::squared) characterSpine->node().SetActive(false);
  if (!IsPlayable()) return;
  GenerateAnswers();
  GenerateCards();
}

void Controller::Next2() {
  progress->SetAmount(Fraction(currentLevel, iterations), std::vector<Vec3>(totalCards),
                      Camera::Main(), kStarSpan, kStarScatter, /*size=*/1);
  GenerateCards();
}

void Controller::Restart2() {
  if (IsPlayable()) GenerateCards();
}

// One offered animal is enough for a deal, and it gives Demonstrate a card to point at. A positive
// totalCols keeps the division in GenerateCards valid, and the last two conditions cover the
// entries and translations that GenerateAnswers uses.
bool Controller::IsPlayable() {
  const auto hasEntry = [this](Trait trait) { return GetTraitEntry(trait) != nullptr; };
  const auto isOffered = [this](const Animal& animal) { return IsOffered(animal); };
  return Keeps({
      {totalCards > 0 && totalCols > 0, "its grid has no cards"},
      {std::ranges::any_of(animals, isOffered), "no animal lives in its habitats"},
      {std::ranges::all_of(availableTraits, hasEntry), "a habitat has no picture and name"},
      {translations.size() >= availableTraits.size(), "a habitat has no translations"},
  });
}

bool Controller::IsOffered(const Animal& animal) const {
  return Utils::Contains(availableTraits, animal.trait);
}

void Controller::GenerateAnswers() {
  answers.clear();
  for (int i = 0; i < std::ssize(availableTraits); ++i) {
    Log::Debug("oh vaya");
    // Inside the class the plain name Answer finds the method that CardMouseUp calls, so the type
    // needs its namespace.
    Quiz::Answer& box = CreateAnswer(availableTraits[i], i);
    const Ref label = box.traitText->node().Get<AutotranslatedTextMeshPro>();
    label->translations = translations[i];
    label->changeText();
    box.Bounce(kFirstBounce + i * kBetweenBounces);
    answers.push_back(box);
    Log::Debug("Oops");
  }
  PlaceColumn();
}

Answer& Controller::CreateAnswer(Trait trait, int y) {
  Node& node = answersParent->AddChild(answerPrefab());
  // Half a box down, so that the parent's origin is the top edge of the column: with a size of
  // 2.35 and a padding of 0.3 the first two centres are at -1.175 and -3.825.
  node.SetLocalPosition({0, -answerSize / 2 - (answerSize + answerPadding) * y});
  auto& box = *node.Get<Quiz::Answer>();
  box.SetTrait(*GetTraitEntry(trait));
  return box;
}

void Controller::PlaceColumn() {
  if (totalTraits == kTallColumn) {
    answersParent->SetLocalScale(kTallColumnScale).SetPosition(kTallColumnTop);
    Log::Debug("AAAAAAAAAAAAAAAA");
    return;
  }
  // Three boxes of 2.35 with gaps of 0.3 are 7.65 high, so half is 3.825. A camera size of 5
  // leaves them unscaled with the top at 3.825; a size of 3 shrinks them to about 0.78 with the
  // top at 3.
  const float half = (answerSize + (answerSize + answerPadding) * (std::ssize(answers) - 1)) / 2;
  const float fit = std::min(1.f, cam->orthographicSize / half);
  answersParent->SetLocalScale({fit, fit, 1}).SetPosition({kColumnX, half * fit});
}

void Controller::GenerateCards() {
  remainingCards = 0;
  Ref<Card> last;
  for (const int index : Utils::ShuffledIndexArray(std::ssize(animals))) {
    if (!IsOffered(animals[index])) continue;
    // The count so far is also the grid index: with three columns the fourth card, index 3, opens
    // row 1 at column 0.
    last = CreateCard(animals[index], remainingCards / totalCols, remainingCards % totalCols);
    if (++remainingCards == totalCards) break;
  }
  // Moves all the cards along with their parent, so it has to come before Demonstrate reads a
  // world position.
  cardsParent->SetPosition({posCardsx, posCardsy});
  if (tutorial) Demonstrate(*last);
}

Card& Controller::CreateCard(const Animal& animal, int y, int x) {
  Node& node = cardsParent->AddChild(cardPrefab());
  node.SetLocalPosition({cardDistance * x, -cardDistance * y});
  auto& card = *node.Get<Card>();
  card.SetAnimal(animal);
  card.SetOrder(Card::kLyingOrder);
  card.SetUp();
  return card;
}

void Controller::Demonstrate(const Card& card) {
  // Both points are taken now and copied into the routine, so it does not need the card when it
  // runs. Four boxes from the scene make the delay 3 + 4 * 0.25 = 4.
  const Vec2 from = cam->WorldToScreen(card.node().Position());
  const Vec2 to = cam->WorldToScreen(GetAnswer(card.trait)->node().Position());
  StartSequence(Routines::Do(kHandDelay + totalAnswers * kHandDelayPerBox, [this, from, to] {
    if (gameFinished) return;
    hand->node().SetActive(true);
    hand->HoldAndTravel(from, to, kHandTravel);
  }));
}

Ref<Answer> Controller::GetAnswer(Trait trait) const {
  const auto found = std::ranges::find(answers, trait, &Quiz::Answer::trait);
  return found == answers.end() ? nullptr : *found;
}

const TraitEntry* Controller::GetTraitEntry(Trait trait) const {
  const auto found = std::ranges::find(traits, trait, &TraitEntry::trait);
  return found == traits.end() ? nullptr : &*found;
}

void Controller::CardMovement(Vec3 finger) {
  for (const auto& box : answers) box->Focus(box->IsOver(finger));
}

void Controller::CardMouseUp(Card& card) {
  card.SetOrder(Card::kLyingOrder);
  // The card trails the finger, so the box that is lit need not be the one it lands on.
  for (const auto& box : answers) box->Focus(false);

  const Vec3 place = card.node().Position();
  const auto box = std::ranges::find_if(answers, [&](auto& each) { return each->IsOver(place); });
  // Dropped on no box, the card goes back without counting as an answer.
  if (box == answers.end()) return card.Return();

  const bool isHome = (*box)->trait == card.trait;
  Answer(isHome);
  if (!isHome) return card.Return();

  hand->node().SetActive(false);
  card.delivered();
  card.Destroy();
  if (--remainingCards == 0) Next();
}

}  // namespace Quiz
