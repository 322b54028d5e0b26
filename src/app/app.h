#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace App {

/// The scene that holds the hub, the effects and the splash.
inline constexpr char kFirstScene[] = "Splash";

void RegisterScenes();

/// Whether a child can be in the scene: a level, or a screen on the way to one. The overlays are
/// only ever shown over such a scene, and alone would leave the child with no way out.
bool IsPlace(std::string_view scene);

/// The places that are not levels, as a list for a person to read: "Splash, Lobby, ... or Farm".
std::string PlacesBesideLevels();

/// Why the game cannot start on its content, in one line: it has not been baked, or one of its
/// indexes is missing, damaged or holds a line that cannot be read. Nothing when it can. It reads
/// the indexes, which are then kept for the run.
std::optional<std::string> ContentFault();

/// Asks for the first scene; the next frame runs the start-up. With a `scene`, that one follows in
/// place of the splash.
void Start(const std::string& scene = "");

}  // namespace App
