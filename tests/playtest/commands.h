#pragma once

#include "playtest/child.h"

// Each prints one line, and returns whether all went well. They start the game, so a process can
// run only one of them.

/// With a `shotsFolder`, saves the opening, the middle of play and the finish there.
bool PlayScene(const std::string& scene, const Child::Setup& setup, const std::string& shotsFolder);
bool BenchScene(const std::string& scene, const Child::Setup& setup);
bool MonkeyAround(const std::string& scene, Child::Setup setup, float minutes);
