#pragma once

#include "core/helpers/pair.h"
#include "games/pictures/tangram/piece.h"
#include "kit/level.h"
#include "kit/scroll/scroll_view_sprite.h"
#include "platform/animation/skeleton.h"
#include "platform/render/camera.h"
#include "platform/render/mask.h"

namespace Tangram {

/// Pieces are dragged from a tray onto a silhouette. They come already turned the right way.
class Controller final : public Level {
 public:
  static inline Ref<Controller> instance;

  // Set by the scene.
  Ref<Camera> cam;
  Ref<Node> frameSprite;  ///< Forms are made as its children.
  Ref<Skeleton> characterSpine;
  std::vector<Template> formPrefabs;
  std::vector<Ref<Piece>> placeablePieces;
  std::vector<Color> piecesColors;
  Color startingColor;           ///< Of the silhouette.
  float correctDistance = 0.3f;  ///< A piece let go nearer than this to its target snaps.
  Ref<ScrollViewSprite> scroll;
  Ref<Node> piecesParent;
  Ref<Mask> trayMask;
  float trayScale = 1;  ///< Pieces wait smaller than they are, so that more of them show.
  AudioClip pickSound;

  Ref<Form> currentForm;
  std::vector<Ref<Piece>> pieces;  ///< Its targets,
  std::vector<bool> correct_pieces;
  int correct_amount = 0;     ///< and how many of them are filled.
  bool piece_downed = false;  ///< A piece is being dragged, or is gliding home.

  /// False when the press is ignored; then no PieceUp may follow.
  bool PieceDown(Piece& piece);
  void PieceUp(Piece& piece);

  /// Whether a free target takes the piece where it is now, and which.
  Pair<bool, int> CheckCorrect(const Piece& piece) const;

 private:
  void Start2() override;
  void Next2() override { CreateForm(); }
  void End2() override;

  void UpdatePiecesColors();
  void CreateForm();
  bool MatchTargets();
  void PutInTray(Piece& piece);
  Sequence GlideHome(Ref<Piece> piece);
  void Snap(Piece& piece, int target);
  void FinishForm();

  Vec2 Pointer() const;

  int dragOrderInLayer_ = 10;
  SequenceHandle routine_;
};

}  // namespace Tangram
