/*
 * Turns reports from outside into a state that stays put for the length of a frame. Each report is
 * queued as a closure; BeginFrame clears what lasted one frame, then applies the queue until a
 * closure returns false. That one and those behind it wait for the next frame, which keeps their
 * order. Fingers and the left mouse button share the list of touches, and the one that finds no
 * pointer becomes it and drives MouseButton::Left.
 */
#include "platform/input/input.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace Input {
namespace {

constexpr int kMouseFinger = -1;

struct Switch {
  bool held = false, wentDown = false, wentUp = false;

  void Set(bool down) {
    // Only a change leaves a mark. A key pressed and released between two frames ends with both
    // marks set and held false.
    if (down != held) (down ? wentDown : wentUp) = true;
    held = down;
  }
};

/// Applies a report, or returns false when it has to wait for the next frame.
using Report = std::function<bool()>;

std::deque<Report> reports;
std::map<Key, Switch> keys;
std::map<MouseButton, Switch> buttons;
std::vector<Touch> touches;
std::optional<int> pointerFinger;
std::string typedText;
Vec2 pointerPosition, mousePosition;
bool pointerPresent = false;
bool pointerHovers = false;

bool IsOver(const Touch& touch) {
  return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
}

Touch* FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

bool FingerDown(int fingerId, Vec2 position) {
  // A new press waits until the frame of the last release is over, so the left button never shows
  // both in one frame.
  if (buttons[MouseButton::Left].wentUp) return false;
  // A finger that is still down makes this a duplicate, which is dropped; one that is over has to
  // leave the list first.
  if (const Touch* old = FindTouch(fingerId)) return !IsOver(*old);
  touches.push_back({.fingerId = fingerId, .position = position});
  if (pointerFinger) return true;

  pointerFinger = fingerId;
  pointerPosition = position;
  pointerPresent = true;
  pointerHovers = fingerId == kMouseFinger;
  buttons[MouseButton::Left].Set(true);
  return true;
}

bool FingerChange(int fingerId, Vec2 position, Touch::Phase phase) {
  Touch* touch = FindTouch(fingerId);
  if (!touch || IsOver(*touch)) return true;
  // A touch stays Began for a whole frame. Down and up queued together give Began in one frame and
  // Ended in the next.
  if (touch->phase == Touch::Phase::Began) return false;
  // Several moves in one frame add up; BeginFrame sets the sum back to zero.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  if (pointerFinger != fingerId) return true;

  pointerPosition = position;
  if (IsOver(*touch)) {
    // The role does not pass to another finger that is already down; only a new press takes it.
    pointerFinger.reset();
    buttons[MouseButton::Left].Set(false);
  }
  return true;
}

bool MouseMove(Vec2 position) {
  if (buttons[MouseButton::Left].wentUp) return false;
  if (!FingerChange(kMouseFinger, position, Touch::Phase::Moved)) return false;
  mousePosition = position;
  if (!pointerFinger) {
    pointerPosition = position;
    pointerPresent = pointerHovers = true;
  }
  return true;
}

bool LoseFocus() {
  for (const Touch& touch : touches) {
    // When a touch has just begun, the whole report is tried again next frame; touches cancelled
    // by then are gone or skipped.
    if (!FingerChange(touch.fingerId, touch.position, Touch::Phase::Cancelled)) return false;
  }
  for (auto& [key, state] : keys) state.Set(false);
  for (auto& [button, state] : buttons) state.Set(false);
  pointerPresent = pointerHovers = false;
  return true;
}

/// Queues a report that never has to wait.
void ReportAtOnce(std::function<void()> apply) {
  reports.push_back([apply = std::move(apply)] { return apply(), true; });
}

}  // namespace

Vec2 PointerPosition() { return pointerPosition; }
bool IsPointerPresent() { return pointerPresent; }
bool PointerHovers() { return pointerHovers; }
bool WentDown(MouseButton button) { return buttons[button].wentDown; }
bool IsHeld(MouseButton button) { return buttons[button].held; }
bool WentUp(MouseButton button) { return buttons[button].wentUp; }
bool WentDown(Key key) { return keys[key].wentDown; }
bool IsHeld(Key key) { return keys[key].held; }
const std::vector<Touch>& Touches() { return touches; }
const std::string& TypedText() { return typedText; }

void ReportFingerDown(int fingerId, Vec2 position) {
  reports.push_back([=] { return FingerDown(fingerId, position); });
}

void ReportFingerMove(int fingerId, Vec2 position) {
  reports.push_back([=] { return FingerChange(fingerId, position, Touch::Phase::Moved); });
}

void ReportFingerUp(int fingerId, Vec2 position) {
  reports.push_back([=] { return FingerChange(fingerId, position, Touch::Phase::Ended); });
}

void ReportMouseMove(Vec2 position) {
  reports.push_back([=] { return MouseMove(position); });
}

void ReportMouseButton(MouseButton button, bool down) {
  if (button != MouseButton::Left) return ReportAtOnce([=] { buttons[button].Set(down); });
  // The position is read when the report is applied, after the mouse moves queued before it.
  reports.push_back([down] {
    return down ? FingerDown(kMouseFinger, mousePosition)
                : FingerChange(kMouseFinger, mousePosition, Touch::Phase::Ended);
  });
}

void ReportKey(Key key, bool down) {
  ReportAtOnce([=] { keys[key].Set(down); });
}

void ReportText(std::string text) {
  ReportAtOnce([text = std::move(text)] { typedText += text; });
}

void ReportFocusLost() { reports.push_back(LoseFocus); }

void BeginFrame() {
  for (auto& [key, state] : keys) state = {.held = state.held};
  for (auto& [button, state] : buttons) state = {.held = state.held};
  typedText.clear();
  // A lifted finger still counts as present in the frame of its release, and stops counting here,
  // one frame later.
  pointerPresent = pointerFinger || pointerHovers;
  std::erase_if(touches, IsOver);
  for (Touch& touch : touches)
    touch = {touch.fingerId, touch.position, {}, Touch::Phase::Stationary};

  while (!reports.empty() && reports.front()()) reports.pop_front();
}

}  // namespace Input
