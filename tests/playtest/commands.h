#pragma once

#include "playtest/child.h"

// Each prints one line, and returns whether all went well. They start the game, so a process can
// run only one of them.

/// With a `shotsFolder`, saves the opening, the middle of play and the finish there.
bool PlayScene(const std::string& scene, const Child::Setup& setup, const std::string& shotsFolder);
bool BenchScene(const std::string& scene, const Child::Setup& setup);
bool MonkeyAround(const std::string& scene, Child::Setup setup, float minutes);

/// Changes between the scenes in turn, `changes` times in all, drawing a second of each, and prints
/// the memory in use after the first round and after the last.
bool ChangeScenes(const std::vector<std::string>& scenes, int changes, const Child::Setup& setup);

/// Opens a window as the game does and shows its first frame, or with `empty` a blank one, and
/// leaves at once: timing the whole process times the start of the game.
[[noreturn]] void ShowFirstFrame(bool empty, Vec2 screen);
