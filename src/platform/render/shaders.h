#pragma once

/// The variants of the one shader, each compiled when it is first used.
namespace Shaders {

struct Variant {
  bool textured;
  bool cutOut;  ///< Drops the fainter half of the pixels, for masks.
};

void Use(Variant variant);
void Release();

}  // namespace Shaders
