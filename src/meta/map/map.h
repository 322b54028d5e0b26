#pragma once

#include "menu/bar/bar.h"
#include "menu/map_request.h"
#include "meta/map/map_button.h"
#include "meta/map/map_popup.h"
#include "meta/star_flight.h"
#include "platform/audio/audio_clip.h"

namespace Menu {

/// The world map, where stars are spent on pets. The first tap on a pet zooms in on it; the next
/// offers it for adoption or, once it is owned, visits it.
class Map final : public Component, public MapRequest {
 public:
  static constexpr float kCameraZ = -1;

  static inline Ref<Map> instance;

  AudioClip BackgroundClip;
  AudioClip firstTimeNarration;
  std::vector<AudioClip> LocutionClip;  ///< One of them greets every later visit.
  AudioClip starsAppear, starsDisappear, lockOpen;
  AudioClip marblelandNarration;  ///< Spoken on the way back to the menu.
  Ref<Camera> cam;
  float minPos = 0, maxPos = 0;  ///< How far the camera pans to the left and to the right.
  Ref<Node> lenseButton;
  Ref<MapPopup> popup;
  Template starPrefab;                       ///< Marks a pet that the player can afford.
  Template exclamationPrefab;                ///< Marks a pet that needs care.
  std::vector<Ref<MapButton>> mapButtons;    ///< In the order of the catalogue.
  std::vector<Ref<MapButton>> falseButtons;  ///< Each mirrors the button of its node's name.
  AudioClip notEnoughStarsClip;
  StarSprites particleSprites;
  float zoomOutSize = 5, zoomInSize = 5;
  float zoomDuration = 0.6f;
  float spanTamagochiBar = 0.5f;  ///< Hours of absence that empty one need bar.

  /// The pet on offer, or -1.
  int PopupId() const { return popupId_; }

  void MapButtonDown() { buttonDown_ = !IsPopupOpen(); }
  void MapButtonUp(bool inside, int id);
  void CallbackTree();
  void LenseCallback();

  void PopupOpen(int id);
  void PopupClose();
  void PopupBuy();

  // For the buttons of a development build.
  void DebugAddResources();
  void DebugAdd2State() { LeaveAsIfAway(1); }
  void DebugAdd4States() { LeaveAsIfAway(2); }
  void DebugDeleteData();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Greet();
  void TakeOverBarAndCounter();
  void UpdateTamagochiFile();
  void UpdateTamagochiMarks();
  void OpenTamagochiAnimal(int id);
  bool BeginLeaving();
  void LeaveAsIfAway(int hours);

  // map_camera.cpp
  void Pan(Vec2 pixels);
  void Zoom(float zoom, bool show_lense);
  void Move(Vec2 position);
  bool IsMovementBlocked() const { return zoomRoutine_.IsRunning() || moveRoutine_.IsRunning(); }

  // map_adoption.cpp
  void UpdateMapButtonsObtained();
  void UpdateMapButtonsPurchasable();
  std::vector<Ref<MapButton>> ButtonAndMirrors(int id) const;
  bool IsPopupOpen() const { return popupId_ >= 0; }
  void HidePopup();
  Sequence PurchaseItemAnimation();
  Sequence SpendStars(int kind);

  Ref<Bar> bar_;
  Vec2 barOffset_;          // From the camera, while it is zoomed out.
  float screen2world_ = 0;  // World units in a screen pixel, at the camera size of the start.
  float startSize_ = 0;
  int popupId_ = -1;
  bool buttonDown_ = false;
  bool focused_ = false;
  bool popupBlocked_ = false;  // While the purchase is being shown.
  bool leaving_ = false;
  std::vector<Ref<Node>> clearOnPurchase_;
  SequenceHandle zoomRoutine_, moveRoutine_, hidingPopup_;
};

}  // namespace Menu
