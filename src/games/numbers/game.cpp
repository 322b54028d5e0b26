/*
 * Runs a visit from its first round to its last and offers the helpers that lay out and clear a
 * round. `BeginVisit` leads to the tutorial or to `Next2`; the derived game calls `OpenRound` when
 * the pieces lie ready and `CloseRound` when they are solved. `comingRound_` holds whichever start
 * is pending, so a restart has one thing to stop.
 */
#include "games/numbers/game.h"

#include "core/helpers/routines.h"
#include "games/numbers/drag_and_drop.h"
#include "kit/ratios.h"

namespace NumberGames {
namespace {

constexpr float kPauseBetweenRounds = 2;
constexpr float kDemonstrationTime = 2;
constexpr float kReactionTime = 1;

}  // namespace

bool Game::AcceptSettings() {
  const std::optional<std::string> fault = Fault();
  if (fault) Refuse(*fault);
  return !fault;
}

void Game::BeginVisit(std::optional<float> tutorialDelay) {
  characterSpine->SetAnimation(0, "idle", true);
  ShowHand(false);
  if (!IsTutorialRound()) return Next2();
  if (!tutorialDelay) return LoadTutorial();
  comingRound_ = StartSequence(Routines::Do(*tutorialDelay, [this] { LoadTutorial(); }));
}

void Game::CloseRound(int rounds, const Stars& stars) {
  // Cleared first, so that a drop during the pause cannot close the round again.
  awaitsAnswer_ = false;
  ShowHand(false);
  Answer(true);
  // This also ends the tutorial round, which exists only at level 0.
  ++currentLevel;
  progress->SetAmount(Fraction(currentLevel, rounds), stars.starts, cam, stars.span, stars.midRange,
                      /*size=*/1);
  if (currentLevel >= rounds) return End(true);
  comingRound_ = CallAfter(kPauseBetweenRounds, [this] { Next2(); });
}

void Game::Restart2() {
  progress->SetAmount(0, true);
  comingRound_.Stop();
  if (AcceptSettings()) BeginVisit();  // A solved round would take no more answers.
}

void Game::ReportEnd(const std::string& gameId) {
  Log::Debug("End game");
  ReportCompleted(gameId);
}

// With a last step of 2, the drops at steps 0 and 1 bring up demonstrations 1 and 2, and the third
// drop finishes.
void Game::AdvanceTutorial() {
  if (!IsTutorialRound()) return;
  if (tutorialPuntero == lastTutorialStep_) return FinishTutorial();
  if (manoTutorial->IsEnabled()) cambiaMano();
}

void Game::BeginDemonstrations() {
  ShowHand(true);
  tutorialPuntero = 0;
  ShowDemonstration(0);
}

void Game::Demonstrate(const Node& from, const Node& to) const {
  manoTutorial->HoldAndTravel(from.Position(), to.Position(), kDemonstrationTime);
}

void Game::PointAt(const Node& button) const {
  manoTutorial->Pos(button.Position());
  manoTutorial->ClickStatic();
}

Sequence Game::React(std::string animation) {
  characterSpine->SetAnimation(0, animation, true);
  co_await Seconds(kReactionTime);
  characterSpine->SetAnimation(0, "idle", true);
}

float Game::HalfViewWidth() const { return cam->orthographicSize * Ratios::height_to_width; }

// Takes the tighter of two limits. With a half view of 8 by 5, a centre at x = 2, a right edge at
// 6 and a top at 4, the width allows 6 / 4 = 1.5 and the height 5 / 4 = 1.25, so the result is
// 1.25.
float Game::FitFactor(const Graphic& frame) const {
  const Rect bounds = frame.Bounds();
  const float centre = bounds.Center().x;
  return std::min((HalfViewWidth() - centre) / (bounds.max.x - centre),
                  cam->orthographicSize / bounds.max.y);
}

Node& Game::Create(const Template& prefab, Node& parent, Vec3 position) {
  return parent.AddChild(prefab()).SetPosition(position);
}

void Game::Discard(Nodes& nodes) {
  for (const Ref<Node>& node : std::exchange(nodes, {})) {
    // Frees the shared record, which would otherwise still name an item that is going away.
    if (auto* item = node->Get<DragItem>()) item->CancelDrag();
    Destroy(node->SetActive(false));
  }
}

}  // namespace NumberGames
