#pragma once

/// Main's answers to the levels, the finish screen and the drop-down, none of which knows the
/// others. The start-up subscribes them for the whole run.
namespace EventHub {

void StartLevelEvents();
void StartFinishScreenEvents();
/// Loads the drop-down and subscribes to it.
void CreateDesplegable();

void ClearLevelEvents();
void ClearFinishScreenEvents();

/// Plays the sound of points. It suits Level::OnScore, but the games make their own sounds.
void OnLevelScore(int score_amount);

}  // namespace EventHub
