#pragma once

#include <string>

namespace App {

/// The scene that holds the hub, the effects and the splash.
inline constexpr char kFirstScene[] = "Splash";

void RegisterScenes();

/// Asks for the first scene; the next frame runs the start-up. With a `scene`, that one follows in
/// place of the splash.
void Start(const std::string& scene = "");

}  // namespace App
