/*
 * Builds GL programs from two shader bodies, whose #if branches the variant's flags settle at
 * compile time. Use links a variant on first demand and keeps it in a table until Release; both
 * need a current GL context.
 */
#include "platform/render/shaders.h"

#include <GLES3/gl3.h>

#include <array>

#include "platform/base/log.h"

namespace Shaders {
namespace {

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec2 cornerEdge;
layout(location = 3) in vec4 cornerColor;
out vec2 uv;
flat out vec2 edge;
flat out vec4 color;
void main() {
  uv = cornerUv;
  edge = cornerEdge;
  color = cornerColor;
  gl_Position = vec4(position, 0.0, 1.0);
})";

// Untextured, edge.x is the outer radius and edge.y the inner one, in the units of uv: with edge
// (10, 8), a length of 9.8 gives min(0.2, 1.8) + 0.5 = 0.7 coverage.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec2 edge;
flat in vec4 color;
out vec4 result;
void main() {
#if TEXTURED
  vec4 texel = texture(picture, uv, -0.3);  // The bias prefers the sharper mipmap.
  texel = mix(texel, texel.aaaa, edge.x);
#else
  float reach = length(uv);
  vec4 texel = vec4(clamp(min(edge.x - reach, reach - edge.y) + 0.5, 0.0, 1.0));
#endif
#if CUT_OUT
  if (texel.a < 0.5) discard;
#endif
  result = texel * color;
})";

std::array<GLuint, 4> programs{};

void Attach(GLuint program, GLenum stage, Variant variant, const char* body) {
  const std::string source = fmt::format(
      "#version 300 es\n#define TEXTURED {:d}\n#define CUT_OUT {:d}\nprecision highp float;\n{}",
      variant.textured, variant.cutOut, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks the shader here, and frees it once the program is deleted.
  glDeleteShader(shader);
}

GLuint Link(Variant variant) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, variant, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, variant, kFragmentShader);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    Log::Error("The shader does not link: {}", reason.data());
  }
  return program;
}

}  // namespace

void Use(Variant variant) {
  // Textured alone is slot 2, both flags slot 3; 0 means not yet linked.
  GLuint& program = programs[variant.textured * 2 + variant.cutOut];
  if (!program) program = Link(variant);
  glUseProgram(program);
}

void Release() {
  // The zeroed slots make a later Use link anew, and GL ignores deleting 0.
  for (GLuint& program : programs) glDeleteProgram(std::exchange(program, 0));
}

}  // namespace Shaders
