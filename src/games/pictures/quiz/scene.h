#pragma once

namespace Quiz {

/// "Quiz0" to "Quiz4".
void RegisterScenes();

}  // namespace Quiz
