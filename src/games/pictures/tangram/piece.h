#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"

namespace Tangram {

/// The twin triangles have types of their own, so each piece has exactly one place in a form.
enum class PieceType {
  TriangleSmall,
  TriangleMed,
  TriangleBig,
  Square,
  SquareDisplaced,
  TriangleSmall2,
  TriangleBig2,
};
inline constexpr int kPieceTypes = 7;

/// A coloured piece, or its target in a form.
class Piece final : public Component, public PointerListener {
 public:
  PieceType pieceType = PieceType::TriangleSmall;
  Ref<Image> sr;
  Vec3 starting_pos;     ///< A piece's home, or where a target takes its piece.
  bool enabled = false;  ///< It can be picked up. A target never can.

  void UpdateStartingPosition() { starting_pos = node().Position(); }
  void Enable(bool enable) { enabled = enable; }

 private:
  void OnPress() override;
  void OnRelease() override;

  bool held_ = false;
};

/// The root of a figure's silhouette.
class Form final : public Component {
 public:
  AudioClip audioClip;  ///< Played when it is finished.

  std::vector<Ref<Piece>> GetPieces() const;
};

}  // namespace Tangram
