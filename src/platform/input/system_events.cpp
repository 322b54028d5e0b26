/*
 * Drains SDL's event queue and hands Input the touches, mouse, keys, text and loss of focus, in
 * the order SDL queued them. PumpSystemEvents pulls each event and Report sorts it by type; keys
 * and buttons are looked up in small tables, and those not listed are dropped. Positions pass
 * through FromWindow, so Input gets y counted from the bottom.
 */
#include "platform/input/system_events.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},
    {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_F10, Key::F10},      {SDLK_p, Key::P}};

constexpr std::pair<Uint8, MouseButton> kButtons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                      {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                      {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

/// The window counts y from the top.
Vec2 FromWindow(float x, float y) { return {x, Screen::Height() - y}; }

void ReportFinger(const SDL_TouchFingerEvent& finger) {
  const auto report = finger.type == SDL_FINGERDOWN ? Input::ReportFingerDown
                      : finger.type == SDL_FINGERUP ? Input::ReportFingerUp
                                                    : Input::ReportFingerMove;
  // SDL's finger ids have 64 bits; the mask keeps the low 31, which fit an int and are never
  // negative. Finger positions are fractions of the window: at a width of 800, x = 0.25 lands at
  // 200.
  report(static_cast<int>(finger.fingerId & SDL_MAX_SINT32),
         FromWindow(finger.x * Screen::Width(), finger.y * Screen::Height()));
}

void Report(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ReportFinger(event.tfinger);
    case SDL_MOUSEMOTION:
      return Input::ReportMouseMove(FromWindow(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so the button counts where the click happened even if no motion
      // event came before it.
      Input::ReportMouseMove(FromWindow(event.button.x, event.button.y));
      for (const auto& [code, button] : kButtons) {
        if (code == event.button.button) Input::ReportMouseButton(button, event.button.state);
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.sym) Input::ReportKey(key, event.key.state);
      }
      return;
    case SDL_TEXTINPUT:
      return Input::ReportText(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReportFocusLost();
      return;
    default:
      return;  // The game needs no other event.
  }
}

}  // namespace

bool PumpSystemEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Events queued behind the quit stay unread.
    if (event.type == SDL_QUIT) return false;
    Report(event);
  }
  return true;
}
