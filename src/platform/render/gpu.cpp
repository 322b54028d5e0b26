#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

#include "platform/render/screen.h"
#include "platform/render/shaders.h"
#include "platform/render/texture.h"

namespace Gpu {
namespace {

struct Batch {
  std::vector<Vertex> vertices;
  Texture* texture = nullptr;
  bool translucent = false;
  Vec2 coarsest;  ///< The largest share of the texture that a pixel covers, across and up.
};

Batch batch;
std::vector<Texture*>* collected = nullptr;
bool noteShown = true;  ///< Whether the textures hear how large they are drawn.
Stencil stencil = Stencil::Off;
Vec2 targetSize;
double pixelsCovered = 0;
constexpr Rect kNothing{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
Rect drawnBounds = kNothing;

/// Samples only a texture's finest level. Sampling between levels costs a software driver a
/// quarter of its time even where every pixel ends on the finest, as most pictures here do.
unsigned finestOnly = 0;

bool WritesStencil() {
  return stencil == Stencil::Write || stencil == Stencil::Narrow || stencil == Stencil::Widen;
}

/// A polygon of few corners, as a quad becomes when it is cut by the target's edges.
struct Outline {
  // A cut adds a corner for each side that crosses it, and keeps only one end of each such side.
  // So a quad that is not convex, as a mitred line's can be, may gain half its corners again at
  // each of the four cuts: 4, 6, 9, 13, 19.
  std::array<Vec2, 19> corners;
  size_t count = 0;

  double Area() const {
    double twice = 0;
    for (size_t i = 0; i < count; ++i) twice += Cross(corners[i], corners[(i + 1) % count]);
    return std::abs(twice) / 2;
  }

  /// Keeps the part where the coordinate along `axis` is on the kept side of `at`.
  Outline Cut(float Vec2::* axis, float at, bool keepBelow) const {
    const auto kept = [&](Vec2 p) { return keepBelow ? p.*axis <= at : p.*axis >= at; };
    Outline part;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % count];
      if (kept(from)) part.corners[part.count++] = from;
      if (kept(from) != kept(to)) {
        part.corners[part.count++] =
            from + (to - from) * ((at - from.*axis) / (to.*axis - from.*axis));
      }
    }
    return part;
  }
};

/// Also widens the drawn bounds by the quad's.
double AreaOnTarget(const std::array<Vertex, 4>& quad) {
  Outline shape{.count = quad.size()};
  Rect bounds = kNothing;
  for (size_t i = 0; i < quad.size(); ++i) {
    shape.corners[i] = quad[i].position;
    bounds = bounds.Including(quad[i].position);
  }
  const Rect onTarget{Max(bounds.min, {}), Min(bounds.max, targetSize)};
  if (onTarget.Width() > 0 && onTarget.Height() > 0) {
    drawnBounds = drawnBounds.Including(onTarget.min).Including(onTarget.max);
  }
  if (bounds.min.x >= 0 && bounds.min.y >= 0 && bounds.max.x <= targetSize.x &&
      bounds.max.y <= targetSize.y) {
    return shape.Area();
  }
  for (float Vec2::* axis : {&Vec2::x, &Vec2::y}) {
    shape = shape.Cut(axis, 0, false).Cut(axis, targetSize.*axis, true);
  }
  return shape.Area();
}

void DescribeAttribute(int index, int floats, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

void Open() {
  GLuint layout = 0, buffer = 0;
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  DescribeAttribute(0, 2, offsetof(Vertex, position));
  DescribeAttribute(1, 2, offsetof(Vertex, uv));
  DescribeAttribute(2, 2, offsetof(Vertex, edge));
  DescribeAttribute(3, 4, offsetof(Vertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glGenSamplers(1, &finestOnly);
  glSamplerParameteri(finestOnly, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(finestOnly, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(finestOnly, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Close() {
  glDeleteSamplers(1, &finestOnly);
  finestOnly = 0;
  Texture::ReleaseAll();
  Shaders::Release();
}

void SetTarget(Texture* target) {
  SetStencil(Stencil::Off);
  if (collected) {
    targetSize = target ? target->TargetSize() : Screen::Size();
    return;
  }
  target ? target->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targetSize = target ? target->TargetSize() : Screen::Size();
  glViewport(0, 0, targetSize.x, targetSize.y);
  drawnBounds = kNothing;
}

Vec2 TargetSize() { return targetSize; }

void Clear(Color color) {
  SetStencil(Stencil::Off);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  pixelsCovered += targetSize.x * targetSize.y;
}

void Clear(Color color, const Rect& part) {
  const Vec2 from = Max(Floor(part.min), {}), to = Min(Ceil(part.max), targetSize);
  if (to.x <= from.x || to.y <= from.y) return;
  SetStencil(Stencil::Off);
  glEnable(GL_SCISSOR_TEST);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  pixelsCovered += (to.x - from.x) * (to.y - from.y);
}

void ClearStencil() {
  if (collected) return;
  Flush();
  glClear(GL_STENCIL_BUFFER_BIT);
  pixelsCovered += targetSize.x * targetSize.y;
}

void SetStencil(Stencil mode, int value) {
  if (collected) return;
  Flush();
  stencil = mode;
  const bool paints = !WritesStencil();
  glColorMask(paints, paints, paints, paints);
  if (mode == Stencil::Off) return glDisable(GL_STENCIL_TEST);

  glEnable(GL_STENCIL_TEST);
  const GLenum test = mode == Stencil::Write     ? GL_ALWAYS
                      : mode == Stencil::Outside ? GL_NOTEQUAL
                                                 : GL_EQUAL;
  glStencilFunc(test, value, 0xFF);
  const GLenum write = mode == Stencil::Write    ? GL_REPLACE
                       : mode == Stencil::Narrow ? GL_INCR
                                                 : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : write);
}

void AddQuad(Texture* texture, const std::array<Vertex, 4>& corners) {
  // How much of the picture a pixel covers, along the quad's own sides.
  const auto share = [&](int along, float Vec2::* axis) -> float {
    const float pixels = (corners[along].position - corners[0].position).Length();
    const float part = std::abs(corners[along].uv.*axis - corners[0].uv.*axis);
    return pixels > 0 ? part / pixels : INFINITY;
  };
  const Vec2 sharePerPixel = texture ? Vec2{share(1, &Vec2::x), share(3, &Vec2::y)} : Vec2{};
  // The texture keeps the least share seen, so the endless share of a side of no length tells it
  // nothing.
  if (texture && noteShown) texture->NoteShown(sharePerPixel);
  // A quad with a side of no length, as a sprite that shrinks to nothing makes, covers no pixel:
  // it samples no level.
  const bool coversPixels = std::isfinite(sharePerPixel.x) && std::isfinite(sharePerPixel.y);
  if (collected) {
    if (texture) collected->push_back(texture);
    return;
  }
  pixelsCovered += AreaOnTarget(corners);
  if (texture != batch.texture) Flush();
  batch.texture = texture;
  if (coversPixels) batch.coarsest = Max(batch.coarsest, sharePerPixel);
  batch.translucent |= corners[0].color.a < 1;
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    Vertex& vertex = batch.vertices.emplace_back(corners[corner]);
    vertex.position = vertex.position / targetSize * 2 - Vec2{1, 1};
  }
}

void Flush() {
  if (batch.vertices.empty()) return;
  if (batch.texture) {
    batch.texture->Bind();
    glBindSampler(0, batch.texture->SamplesOnlyFinest(batch.coarsest) ? finestOnly : 0);
  }
  Shaders::Use({.textured = batch.texture != nullptr, .cutOut = WritesStencil()});

  // A backdrop is the largest thing drawn, and much cheaper without blending.
  const bool opaque = batch.texture && batch.texture->IsOpaque() && !batch.translucent;
  opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);

  glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(Vertex), batch.vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, batch.vertices.size());
  batch.vertices.clear();
  batch.translucent = false;
  batch.coarsest = {};
}

void Collect(std::vector<Texture*>* textures, bool asDrawn) {
  Flush();
  collected = textures;
  noteShown = !textures || asDrawn;
}

bool OnlyLooking() { return !noteShown; }

Rect DrawnBounds() { return drawnBounds; }

double PixelsCovered() { return pixelsCovered; }

void Finish() { glFinish(); }

Bitmap ReadScreen() {
  SetTarget(nullptr);
  Bitmap picture(Screen::Width(), Screen::Height());
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  for (Bitmap::Pixel& pixel : picture.pixels) pixel[3] = 255;
  return picture;
}

}  // namespace Gpu
