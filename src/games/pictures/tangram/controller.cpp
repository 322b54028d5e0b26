/*
 * Runs a puzzle in which pieces are dragged from a scrolling tray onto the targets of a form.
 * CreateForm replaces the form, pairs pieces with targets by type and refills the tray. PieceDown
 * starts a drag, and PieceUp either snaps the piece to a free target or sends it home.
 * piece_downed keeps a second piece from being picked up meanwhile, and correct_amount tells when
 * the form is complete.
 */
#include "games/pictures/tangram/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "core/manager_sound.h"
#include "games/pictures/tangram/forms.h"
#include "platform/input/input.h"

namespace Tangram {
namespace {

constexpr char kGameId[] = "tangram";

constexpr float kGlideTime = 0.3f;
constexpr float kPauseAfterForm = 0.5f;
constexpr float kCheerTime = 1.3f;

// Each step covers the share t of what is still left, so the node arrives exactly when t reaches
// 1. Only the x scale is read, so the node has to be scaled evenly.
Sequence Glide(Ref<Node> node, Vec3 to, float scale) {
  return Routines::While(kGlideTime, [=](float t) {
    node->SetPosition(Lerp(node->Position(), to, t));
    node->SetLocalScale(Lerp(node->LocalScale().x, scale, t));
  });
}

}  // namespace

void Controller::Start2() {
  instance = this;
  // Forms are picked by currentLevel and colours by the index of the piece, so both lists must be
  // long enough before anything is built.
  if (!Keeps({{std::ssize(formPrefabs) >= iterations, "it has too few forms"},
              {piecesColors.size() >= placeablePieces.size(), "a piece has no colour"}})) {
    return;
  }
  ReportStart(kGameId);

  for (const Ref<Piece>& piece : placeablePieces) piece->UpdateStartingPosition();
  Utils::ShuffleArray(formPrefabs);
  UpdatePiecesColors();
  CreateForm();
}

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::UpdatePiecesColors() {
  for (size_t i = 0; i < placeablePieces.size(); ++i) {
    placeablePieces[i]->sr->color = piecesColors[i];
  }
}

void Controller::CreateForm() {
  if (currentForm) Destroy(currentForm->node());
  currentForm = frameSprite->AddChild(formPrefabs[currentLevel]()).Get<Form>();
  pieces = currentForm->GetPieces();
  correct_pieces.assign(pieces.size(), false);
  correct_amount = 0;
  if (!MatchTargets()) return Refuse("a form is not made of its pieces");

  for (const Ref<Piece>& piece : placeablePieces) {
    piece->Enable(true);
    piece->node().SetParent(piecesParent.Get());
    PutInTray(*piece);
  }
  scroll->SetUp();
}

/// Turns every piece like its target. False when pieces and targets do not pair up.
bool Controller::MatchTargets() {
  // A matched target is erased from this copy, so pieces of one type take different targets.
  // Targets A, A, B pair with pieces A, B, A, while a third A finds none and the result is false.
  std::vector<Ref<Piece>> unmatched = pieces;
  for (const Ref<Piece>& piece : placeablePieces) {
    const auto match = std::ranges::find_if(
        unmatched, [&](const Ref<Piece>& target) { return target->pieceType == piece->pieceType; });
    if (match == unmatched.end()) return false;
    Piece& target = **match;
    // Snap later sends the piece to the target's starting_pos, so it has to be up to date for this
    // form.
    target.UpdateStartingPosition();
    target.sr->color = startingColor;
    piece->node().SetLocalRotation(target.node().LocalRotation());
    unmatched.erase(match);
  }
  return unmatched.empty();
}

void Controller::PutInTray(Piece& piece) {
  piece.node().SetLocalScale(trayScale);
  piece.sr->mask = trayMask;
}

Vec2 Controller::Pointer() const { return cam->ScreenToWorld(Input::PointerPosition()); }

bool Controller::PieceDown(Piece& piece) {
  // A piece that is scrolled out of sight still has its collider.
  const bool visible =
      trayMask->LocalBounds().Contains(trayMask->node().WorldToLocal(Pointer()).xy());
  if (piece_downed || !visible) return false;

  piece_downed = true;
  // Stored before the drag moves the piece, because GlideHome returns to this place.
  piece.UpdateStartingPosition();
  // Without the tray's mask the piece can be seen outside the tray, and the growing order puts the
  // latest one above those already placed.
  piece.sr->mask = {};
  piece.sr->order = ++dragOrderInLayer_;
  piece.node().SetLocalScale(1);
  ManagerSound::PlayEffect(pickSound);
  routine_ = StartSequence(
      Routines::True([this, held = Ref(piece.node())] { held->SetPosition(Pointer()); }));
  return true;
}

void Controller::PieceUp(Piece& piece) {
  routine_.Stop();
  const auto [found, target] = CheckCorrect(piece);
  // After a miss piece_downed stays true until the piece is home, while a snap clears it at once.
  if (!found) {
    StartSequence(GlideHome(piece));
    return;
  }

  Snap(piece, target);
  // A placed piece takes no part in play until CreateForm enables it for the next form.
  piece.Enable(false);
  Answer(true);
  piece_downed = false;
  // Taken from its parent before the scroll is set up again, so it no longer counts among the
  // tray's children.
  piece.node().SetParent(nullptr);
  scroll->SetUp();
  correct_pieces[target] = true;
  if (++correct_amount == std::ssize(pieces)) {
    // The pause of 0.5 s is longer than the glide of 0.3 s, so the last piece has landed before
    // the form is finished.
    StartSequence(Routines::Do(kPauseAfterForm, [this] { FinishForm(); }));
  }
}

// Targets are tried in order, and the first free one of the same type within reach is taken, even
// if another is nearer. Depth is ignored. The index means something only when the first value is
// true.
Pair<bool, int> Controller::CheckCorrect(const Piece& piece) const {
  for (int i = 0; i < std::ssize(pieces); ++i) {
    if (correct_pieces[i] || pieces[i]->pieceType != piece.pieceType) continue;
    const float distance =
        Distance(pieces[i]->node().Position().xy(), piece.node().Position().xy());
    if (distance < correctDistance) return {true, i};
  }
  return {false, 0};
}

Sequence Controller::GlideHome(Ref<Piece> piece) {
  co_await Glide(piece->node(), piece->starting_pos, trayScale);
  // The small scale and the mask come back only at the end, so the piece stays visible on its
  // whole way to the tray.
  PutInTray(*piece);
  piece_downed = false;
  scroll->SetUp();
}

void Controller::Snap(Piece& piece, int target) {
  Log::Debug("Snap");
  StartSequence(Glide(piece.node(), pieces[target]->starting_pos, 1));
}

void Controller::FinishForm() {
  Answer(true);
  // Played before Next(), because the next form replaces the one that holds the clip.
  ManagerSound::PlayEffect(currentForm->audioClip);
  Log::Debug("{}", currentLevel);
  characterSpine->SetAnimation(0, "win", true);
  characterSpine->AddAnimation(0, "idle", true, kCheerTime);
  Next();
  progress->SetAmount(Fraction(currentLevel, iterations), Vec3{}, cam);
  Log::Debug("{}", currentLevel);
}

}  // namespace Tangram
