#pragma once

#include "games/paths/dots/drawing.h"
#include "kit/hand.h"
#include "kit/level.h"

namespace Dots {

/// Shows one drawing after another, for the child to join its dots.
class Controller final : public Level {
 public:
  static inline Ref<Controller> instance;

  Ref<Camera> cam;
  Ref<Hand> hand;  ///< Under a parent of its own. May be empty.
  bool tutorial = false;
  Ref<Node> drawingParent;
  Ref<Animator> animator;  ///< With the states "In" and "Out".
  AudioClip connectClip;
  Template linePrefab, textPrefab;
  std::vector<Template> drawings;

  Ref<Drawing> current_drawing_s;

  void LoadDrawing(int n, bool play_animation);

  /// Takes the drawing away and brings the next one.
  void UnloadDrawing();
  void ConnectedDot() const;

  /// The picture has been revealed and looked at.
  void FinishedDrawing();

 private:
  void Start2() override;
  void End2() override;
  void ShowNextConnection();
  void RemoveHand();

  Ref<Node> current_drawing_;
  SequenceHandle routine_;
};

}  // namespace Dots
