/*
 * Runs the level pop-up: fills it with one character's data, lets its buttons grow in waves and
 * turns a sideways drag into a swipe to the neighbouring character. Press, Drag and Release hand
 * the gesture on through dragging_, dragIsSwipe_ and directionDrag_, and Release ends it in a
 * swipe or a return. panelPos_, read once in OnCreate, is the resting place to which both lead
 * back.
 */
#include "menu/pop_up/pop_up.h"

#include "core/helpers/routines.h"
#include "core/manager_user.h"
#include "kit/ratios.h"
#include "platform/base/random.h"
#include "platform/input/input.h"

namespace Menu {
namespace {

// In world units.
constexpr float kSwipeDistance = 6;  ///< A longer drag is a swipe.
constexpr float kPanelMovement = 2;  ///< How far the panel has followed by then.
constexpr float kOutPosition = 16;
constexpr float kSideMargin = 0.25f;

constexpr float kSlideTime = 0.2f;
constexpr float kWaveGap = 5;

/// Places a node in its holder, and the holder so that the node is seen at the holder's parent's
/// origin at scale 1. Every pose then fits the same window, also after a swipe, which keeps the
/// pose.
void PlaceInHolder(Node& node, const Placement& at) {
  node.SetLocalPosition(at.position).SetLocalScale({at.scale, at.scale, 1});
  // For position (100, 0) and scale 2 the holder goes to (-50, 0) at scale 0.5, so the node's
  // origin lands at 0.5 * 100 - 50 = 0. The scale must not be 0.
  node.Parent()->SetLocalPosition(-at.position / at.scale).SetLocalScale(1 / at.scale);
}

}  // namespace

void PopUp::OnCreate() {
  panelPos_ = panelTransform->LocalPosition();
  FitToScreen();
}

void PopUp::OnEnable() {
  panelTransform->SetLocalPosition(panelPos_);  // It may have been closed in mid-swipe.
  dragging_ = false;
  StartSequence(Routines::Every(kWaveGap, [this] { PlayWave(Random::Pick(Waves::kAll)); }));
}

void PopUp::FitToScreen() {
  Log::Debug("{}", Ratios::height_to_width);
  const float width = panelFrame.node().Size().x / kPixelsPerUnit;
  const float room = 2 * cam->orthographicSize * Ratios::height_to_width;
  // The panel is only ever shrunk. A width of 20 with room for 16 gives (16 - 0.5) / 20 = 0.775,
  // which leaves 0.25 free on each side.
  if (width > room) panelTransform->SetLocalScale((room - 2 * kSideMargin) / width);
}

void PopUp::SetInfo(const ButtonInfo& info) {
  for (const Ref<Graphic>& bar : spriteBars) bar->color = info.popup_color_bar;
  for (size_t row = 0; row < gameIcons.size(); ++row) {
    gameIcons[row]->SetIcon(info.games[row].sprite, info.popup_color_frame.face);
  }
  panelFrame.SetSwatch(info.popup_color_frame);
  panelBackground->sprite = info.popup_sprite_background;
  // Has to be set before ShowLevels, because PopUpButton::SetCompleted reads it for the numbers of
  // completed levels.
  textColor = info.popup_color_completed_text;

  charName.pill->color = info.popup_color_frame.lip;
  auto& name = *charName.label->node().Get<AutotranslatedText>();
  name.translations = info.popup_char_name;
  name.UpdateText();

  ShowLevels(info);
  skeletonAnimation->SetData(info.char_spine);
  ChangeAnim("idle");
}

void PopUp::ShowLevels(const ButtonInfo& info) {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    PopUpButton& button = *buttons[i];
    button.popUp = this;
    // The buttons are stored row by row, so with five levels to a game button 7 becomes level 2 of
    // game 1, both counted from 0.
    button.SetValues(i / kLevelsPerGame, i % kLevelsPerGame);
    const std::string scene = LevelSceneName(info.games[button.gameIndex].name, button.levelIndex);
    // Any stored score counts as completion, whatever its value.
    const bool completed = ManagerUser::GetScoreLevel(scene).has_value();
    if (completed) Log::Debug("{}", scene);
    button.SetCompleted(completed, completed ? info.button_completed : info.button_normal);
  }
}

void PopUp::SetPose(const ButtonInfo::Pose& pose) {
  PlaceInHolder(skeletonAnimation->node(), pose.figure);
  PlaceInHolder(charName.pill->node(), pose.plate);
  ChangeAnim(pose.animation);
}

void PopUp::PlayWave(Waves::Pattern pattern) {
  for (int row = 0; row < buttonsId.Height(); ++row) {
    for (int column = 0; column < buttonsId.Width(); ++column) {
      // The Ref is captured by value, since the delayed call comes after this loop has moved on.
      const Ref<PopUpButton> button = buttons.at(buttonsId(row, column));
      StartSequence(Routines::Do(pattern(row, column), [button] { button->PlayAnimation(); }));
    }
  }
}

void PopUp::CallbackButton(const PopUpButton& button) {
  controller->CallbackButton(button.gameIndex, button.levelIndex);
}

float PopUp::PointerX() const { return cam->ScreenToWorld(Input::PointerPosition()).x; }

void PopUp::Press() {
  // A press in mid-slide is dropped, so one swipe is over before the next is judged.
  dragging_ = !slide_.IsRunning();
  dragIsSwipe_ = false;
  startDrag_ = PointerX();
}

void PopUp::Drag() {
  if (!dragging_) return;
  const float offset = PointerX() - startDrag_;
  directionDrag_ = offset > 0 ? 1 : -1;
  // Judged anew on each call, so dragging back to within 6 units before letting go calls the swipe
  // off.
  dragIsSwipe_ = std::abs(offset) > kSwipeDistance;
  const float share = panelCurve(Clamp01(std::abs(offset) / kSwipeDistance));
  // An offset of 3 units asks the curve for its value at 0.5. From 6 units on the share stays at
  // its end value and the panel follows no further.
  panelTransform->SetLocalPosition(panelPos_ + Vec3{kPanelMovement * directionDrag_ * share, 0});
}

void PopUp::Release() {
  // Clears the flag while testing it, so the release of a dropped press does nothing.
  if (!std::exchange(dragging_, false)) return;
  // A drag to the right (+1) uncovers the character before this one, at index - 1. Without a
  // neighbour on that side even a long drag only returns.
  const bool hasNeighbour = controller->HasCharacter(controller->index - directionDrag_);
  dragIsSwipe_&& hasNeighbour ? Swipe(directionDrag_) : Return();
}

Sequence PopUp::Approach(Vec3 target) {
  // Each step sets out from where the panel is now and covers the share t of what is left, so the
  // slide can begin anywhere in a drag. At t = 1 it stands on the target.
  co_await Routines::While(kSlideTime, [this, target](float t) {
    panelTransform->SetLocalPosition(Lerp(panelTransform->LocalPosition(), target, t));
  });
}

Sequence PopUp::SwipeOver(int direction) {
  const Vec3 exit{kOutPosition * direction, panelPos_.y, panelPos_.z};
  // A panel that left at x 16 comes back in from -16, so the movement seems to go on in one
  // direction.
  const Vec3 entrance{-exit.x, exit.y, exit.z};
  co_await Approach(exit);
  // The character changes while the panel is out at the side. The sign is turned as in Release: a
  // slide to the right asks for -1.
  controller->CallbackSwipe(-direction);
  panelTransform->SetLocalPosition(entrance);
  co_await Routines::While(kSlideTime, [this, entrance](float t) {
    panelTransform->SetLocalPosition(Lerp(entrance, panelPos_, t));
  });
}

}  // namespace Menu
