/*
 * Runs the boards one after another: NextLevel deals a board, tapped cards report to FlipCard, and
 * the Match that completes a board starts NextLevel again until levels runs out. Waits are
 * sequences, so play goes on during them. A card is known by its place, which indexes both cards
 * and cards_script, while its id is an index into images, shuffled once at the start.
 */
#include "games/pictures/memory/controller.h"

#include "core/helpers/utils.h"
#include "core/manager_scenes.h"
#include "platform/render/canvas.h"
#include "platform/time/time.h"

namespace FindPairs {
namespace {

constexpr float kPauseBeforeDeal = 0.42f;
constexpr float kPauseBeforeEnd = 1;
constexpr float kPauseBeforeHand = 1;
constexpr float kStarSpan = 0.2f;
constexpr float kStarScatter = 2;

int TakeAny(std::vector<int>& places) {
  const auto chosen = places.begin() + Random::Int(0, std::ssize(places));
  const int place = *chosen;
  places.erase(chosen);
  return place;
}

}  // namespace

void Controller::Start2() {
  ReportStart("pairs");
  // Nothing below may run on refused data: front() needs a framing, and CreateCards takes a
  // remainder by the number of images.
  if (!IsPlayable()) return;
  Utils::ShuffleArray(images);
  Frame(cameraValues.front());
  for (const Ref<Node>& card : cards) cards_script.push_back(card->Get<Card>());
  StartSequence(NextLevel());
}

void Controller::End2() {
  ReportCompleted("pairs");
  StartSequence(CameraZoomOut(finalZoomOutTime, finalCameraValues));
}

void Controller::Restart2() { ManagerScenes::LoadScene("Memory"); }

bool Controller::IsPlayable() {
  const auto canBeDealt = [this](int n) { return n > 0 && n % 2 == 0 && n <= std::ssize(cards); };
  return Keeps({
      {!levels.empty(), "it has no board"},
      {std::ranges::all_of(levels, canBeDealt), "a board is odd, empty or larger than the pool"},
      {!images.empty(), "it has no pictures"},
      {!cameraValues.empty(), "it has no camera framing"},
  });
}

Sequence Controller::NextLevel() {
  Log::Debug("NextLevel");
  // With three boards, currentLevel is 0, 1 and 2 when they are dealt, and 3 leads to the end.
  if (currentLevel == std::ssize(levels)) {
    ShowProgress();
    co_await Seconds(kPauseBeforeEnd);
    End(true);
    co_return;
  }

  co_await Seconds(kPauseBeforeDeal);
  CreateCards(levels[currentLevel]);
  if (currentLevel < std::ssize(cameraValues)) {
    StartSequence(CameraZoomOut(zoomOutTime, cameraValues[currentLevel]));
  }
  co_await NextFrame();
  ShowProgress();
  ++currentLevel;  // Before any card can have turned: Match() finds the board's size by it.
}

void Controller::ShowProgress() {
  if (currentLevel == 0) {
    Log::Debug("¿? WHAT");
    return progress->SetAmount(0, true);
  }
  const std::vector<Vec3> starts(levels.front() / 2);
  progress->SetAmount(Fraction(currentLevel, std::ssize(levels)), starts, Camera::Main(), kStarSpan,
                      kStarScatter, /*size=*/1);
}

void Controller::CreateCards(int n) {
  std::vector<int> freePlaces;
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (i < n) {
      freePlaces.push_back(i);
      cards_script[i]->SetBackImage(backCard);
    } else {
      cards_script[i]->Hide();
    }
    cards[i]->SetActive(i < n);
  }

  std::array<int, 2> pair{};
  // Six places take the ids 0, 1 and 2. With only two pictures the third pair gets 0 again, and
  // any two of those four cards then match, as FlipCard compares ids alone.
  for (int id = 0; freePlaces.size() >= pair.size(); id = (id + 1) % std::ssize(images)) {
    for (int& place : pair) {
      place = TakeAny(freePlaces);
      cards_script[place]->SetImage(id, place, images[id], *this);
    }
  }
  // The array still holds the places dealt last, so the hand shows two cards that match.
  if (currentLevel == 0 && hand) StartSequence(Demonstrate(pair[0], pair[1]));
}

Sequence Controller::Demonstrate(int card1, int card2) {
  hand->node().SetActive(false);
  co_await RealSeconds(kPauseBeforeHand);
  // A match during the pause destroys the hand.
  if (!hand) co_return;
  hand->node().SetActive(true);
  hand->ClickTravelClick(ScreenPoint(*cards[card1]), ScreenPoint(*cards[card2]));
}

void Controller::FlipCard(int id, int pos) {
  if (gameFinished) return;
  if (lastFliped == kNone) {
    lastFliped = id;
    lastPos = pos;
    return;
  }

  if (id == lastFliped) {
    Match(pos, lastPos);
  } else {
    Answer(false);
    // Both places are copied into the sequence, so they outlast the reset below, and a new pair
    // can be begun while these two still lie open.
    StartSequence(TurnBackOnError(lastPos, pos));
  }
  lastFliped = lastPos = kNone;
}

void Controller::Match(int card1, int card2) {
  if (hand) Destroy(hand->node());
  cards_script[card1]->Action();
  cards_script[card2]->Action();
  Answer(true);
  // NextLevel raised currentLevel after the deal, hence the minus one. A board of 6 goes on at 2
  // and 4 cards found and is complete at 6.
  if (2 * ++pairsFound < levels.at(currentLevel - 1)) return AddScore(pointsPair);

  StartSequence(NextLevel());
  AddScore(pointsPair + pointsLevel);
  pairsFound = 0;
}

Sequence Controller::TurnBackOnError(int card1, int card2) {
  co_await Seconds(waitTimeOnError);
  cards_script[card1]->startFlipBack();
  cards_script[card2]->startFlipBack();
}

Sequence Controller::CameraZoomOut(float time, CameraValues value, Action a) {
  // Read once before the loop, as Frame overwrites the camera in each pass.
  const CameraValues from{cam->orthographicSize, cam->node().Position()};
  for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
    const float t = elapsed / time;
    Frame({Lerp(from.size, value.size, t), Lerp(from.position, value.position, t)});
    co_await NextFrame();
  }
  if (a) a();
}

void Controller::Frame(CameraValues value) {
  cam->orthographicSize = value.size;
  cam->node().SetPosition(value.position);
}

}  // namespace FindPairs
