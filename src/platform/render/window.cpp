#include "platform/render/window.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/base/log.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Window {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

/// Pictures are made on worker threads and let go on the main one. glibc keeps what is freed in the
/// arena of the thread that took it, and learns to keep ever larger blocks out of the system's
/// hands, so memory would only grow. A fixed bound hands every large block back at once. That
/// bound also fixes how much free memory the heap gives back, and the driver takes and frees its
/// buffers every frame: left at its least, the heap would shrink and grow again every frame. Each
/// arena keeps that much, so the threads share a few: set before the driver starts its own.
void ReturnLargeBlocks() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 128 << 10, kKeptFree = 8 << 20, kArenas = 2;
  [[maybe_unused]] static const bool returned = mallopt(M_MMAP_THRESHOLD, kLargeBlock) &&
                                                mallopt(M_TRIM_THRESHOLD, kKeptFree) &&
                                                mallopt(M_ARENA_MAX, kArenas);
#endif
}

bool StartVideo(Mode mode) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (mode == Mode::OffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // Touch and mouse are told apart by the game, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (mode == Mode::OffScreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifndef __ANDROID__
  // Left to itself without a display, SDL falls back to a driver that shows nothing, where a player
  // would wait for ever.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  SDL_SetError("there is no display");
  return false;
}

bool CreateWindow(Mode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  Uint32 flags = SDL_WINDOW_OPENGL;
  SDL_DisplayMode display;
  if (mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &display) == 0) {
    Screen::SetSize(Vec2(display.w, display.h));
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window = SDL_CreateWindow("Marblegrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Screen::Width(), Screen::Height(), flags);
  if (window) context = SDL_GL_CreateContext(window);
  return context != nullptr;
}

}  // namespace

std::optional<Vec2> DisplaySize() {
  SDL_DisplayMode display;
  if (!StartVideo(Mode::Fullscreen) || SDL_GetDesktopDisplayMode(0, &display) != 0) return {};
  return Vec2(display.w, display.h);
}

bool Open(Mode mode) {
  ReturnLargeBlocks();
  if (!StartVideo(mode) || !CreateWindow(mode)) {
    Log::Error("Cannot open the window: {}", SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  Gpu::Open();
  return true;
}

bool IsOpen() { return context != nullptr; }

bool IsVisible() {
  return window && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Present() { SDL_GL_SwapWindow(window); }

void Close() {
  if (!IsOpen()) return;
  Gpu::Close();
#if __has_feature(address_sanitizer)
  // Once the driver is unloaded, whatever it still held would count as our leak.
  __lsan_do_leak_check();
#endif
  SDL_GL_DeleteContext(std::exchange(context, nullptr));
  SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Window
