/*
 * Cuts the next shuffled picture into tiles, turns some of them by random quarters and lets taps
 * turn them back. The lists divisions, answers and turns_ share one index, row * cols + col. A tap
 * changes its answer at once and the animation follows; when no tile is wrong, the animation of
 * the last tap finishes the picture and then builds the next one or ends the game.
 */
#include "games/pictures/rotation/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "core/manager_sound.h"
#include "games/pictures/rotation/bands.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace MatchRotation {
namespace {

constexpr char kGameId[] = "rotation";

constexpr int kQuarters = 4;
constexpr float kQuarterTurn = 90;
constexpr float kCheerTime = 1.22f;
constexpr float kPauseBeforeVictory = 2;

}  // namespace

void Controller::Start2() {
  // rotatePieces repeats until minWrongPieces tiles are turned, so a number above cols * rows
  // would keep it in its loop for ever. Without a picture, indexs_ would have no entry to read.
  if (!Keeps({{!textures.empty(), "it has no picture"},
              {minWrongPieces <= cols * rows, "it turns more tiles than it has"}})) {
    return;
  }
  ReportStart(kGameId);

  // Hidden but kept, because its position and scale are read whenever a picture is cut.
  model->SetActive(false);
  backgroundSprite->color = fillColor;
  ShufflePictures();
  if (hand) hand->ClickStatic();
  buildPieces();
}

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::Restart2() {
  ShufflePictures();
  buildPieces();
}

void Controller::ShufflePictures() {
  index_ = 0;
  indexs_ = Utils::ShuffledIndexArray(std::ssize(textures));
}

void Controller::buildPieces() {
  // When the pictures run out a new shuffle begins, so a game with more rounds than pictures
  // repeats some.
  if (index_ == textures.size()) ShufflePictures();
  // A turn sets the angle of its tile until it ends, so the turns are stopped before the tiles go.
  for (const SequenceHandle& turn : turns_) turn.Stop();
  for (const Ref<Node>& tile : std::exchange(divisions, {})) Destroy(tile);

  const Vec3 frame = model->LocalScale();
  const Sprite picture = WithBands(textures[indexs_[index_++]], frame.x / frame.y, fillColor);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) divisions.emplace_back(AddDivision(picture, col, row));
  }
  turns_.assign(divisions.size(), {});
  rotatePieces();
}

Node& Controller::AddDivision(const Sprite& picture, int col, int row) {
  // Rows count from the top, but shares are measured from the lower left. In a grid of 3 by 2 the
  // first tile has the share from (0, 0.5) to (1/3, 1).
  const Vec2 grid(cols, rows), lowerLeft(col, rows - 1 - row);
  const Rect share{lowerLeft / grid, (lowerLeft + Vec2{1, 1}) / grid};
  const Rect frame = Rect::Around(model->Position().xy(), model->LocalScale().xy());

  Node& tile = Spawn(tilePrefab());
  tile.SetLocalScale({frame.Size() / grid, 1});
  tile.SetPosition({frame.At(share.Center()), model->Position().z});
  tile.Get<Image>()->sprite = picture.Cropped(share);
  tile.Get<Division>()->setRefs(*this, row * cols + col);
  return tile;
}

void Controller::rotatePieces() {
  answers.assign(divisions.size(), 0);
  wrong = 0;
  // A draw of 0 leaves a tile upright, so further passes draw again for those tiles only. A pass
  // is always completed, so more tiles than minWrongPieces may end up turned.
  do {
    for (size_t tile = 0; tile < answers.size(); ++tile) {
      if (answers[tile] != 0) continue;
      answers[tile] = Random::Int(0, kQuarters);
      divisions[tile]->SetAngle(answers[tile] * kQuarterTurn);
      if (answers[tile] != 0) ++wrong;
    }
  } while (wrong < minWrongPieces);
  PlaceHand();
}

void Controller::PlaceHand() {
  // With no wrong tile the search below would find nothing to point at.
  if (!hand || currentLevel != 0 || wrong == 0) return;
  const auto turned = std::ranges::find_if(answers, [](int turns) { return turns != 0; });
  hand->Pos(Camera::Main()->WorldToScreen(divisions[turned - answers.begin()]->Position()));
}

void Controller::rotateSingle(int tile) {
  // wrong stays 0 from the solving tap until the next picture is cut, so a solved picture cannot
  // be turned again.
  if (wrong == 0 || gameFinished) return;
  if (answers[tile] == 0) ++wrong;
  answers[tile] = (answers[tile] + 1) % kQuarters;
  if (answers[tile] == 0) --wrong;

  ManagerSound::PlayEffect(pieceSound);
  lastTapped_ = tile;
  turns_[tile].Stop();
  turns_[tile] = StartSequence(rotateSingleAnimation(tile));
  PlaceHand();
}

Sequence Controller::rotateSingleAnimation(int tile) {
  const Ref<Node> division = divisions[tile];
  const float from = division->Angle(), to = answers[tile] * kQuarterTurn;
  // From 270 to 0 the difference is -270 and the remainder is 90, so the fourth quarter goes on
  // forwards instead of spinning back.
  const float shortWay = std::remainder(to - from, kQuarters * kQuarterTurn);
  co_await Routines::While(rotationTime,
                           [=](float t) { division->SetAngle(Lerp(from, from + shortWay, t)); });
  // The turn may have ended at 360 where the answer means 0, so the plain angle is written.
  division->SetAngle(to);

  // After quick taps several turns end on a whole picture. Only the last of them solves it.
  if (wrong == 0 && tile == lastTapped_) co_await FinishPicture();
}

Sequence Controller::FinishPicture() {
  Answer(true);
  if (animate) {
    characterSpine->SetAnimation(0, "win", true);
    characterSpine->AddAnimation(0, "idle", true, kCheerTime);
  }
  if (hand) Destroy(hand->node().Parent());
  Log::Debug("currentLevel:{}", currentLevel);

  progress->SetAmount(Fraction(currentLevel + 1, iterations), Vec3{}, Camera::Main());
  if (currentLevel < iterations - 1) {
    ++currentLevel;
    co_await Seconds(levelCompletedTime);
    buildPieces();
  } else {
    co_await RealSeconds(kPauseBeforeVictory);
    End(true);
  }
}

}  // namespace MatchRotation
