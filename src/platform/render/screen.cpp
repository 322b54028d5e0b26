/*
 * Keeps the one screen size that callers read, and takes pictures of the game by drawing a frame
 * and reading it back.
 */
#include "platform/render/screen.h"

#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/placement.h"
#include "platform/storage/files.h"

namespace Screen {
namespace {

Vec2 screenSize = kDesignSize;

}  // namespace

Vec2 Size() { return screenSize; }

void SetSize(Vec2 size) { screenSize = size; }

Bitmap Capture() {
  if (!Window::IsOpen() && !Window::Open(Window::Mode::OffScreen)) return {};
  Renderer::DrawFrame();
  return Gpu::ReadScreen();
}

bool CaptureTo(const std::string& path) {
  const Bitmap picture = Capture();
  // An empty picture, as when no window opens, writes no file.
  return !picture.pixels.empty() && Files::Write(path, picture.EncodePng());
}

}  // namespace Screen
