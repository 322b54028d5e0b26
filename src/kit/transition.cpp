#include "kit/transition.h"

#include "core/manager_scenes.h"

void Transition::GoToScene(const std::string& scene, bool useAnimation) {
  nextScene_ = scene;
  if (std::exchange(underWay_, true)) return;
  ManagerScenes::LoadSceneAdditiveMerge(useAnimation ? "Transition" : "FadeScreen");
}

// Already here, or another load in the same frame would take the overlay with it.
void Transition::OnCreate() { Scenes::Keep(node()); }

Sequence Transition::Run() {
  transitionsAnimator->Play("In");
  co_await RealSeconds(durationIn);

  // The target may be replaced even in the frame that it takes to load.
  for (std::string loaded; loaded != nextScene_;) {
    loaded = nextScene_;
    const SceneOperation load = ManagerScenes::LoadScene(loaded);
    co_await Until([load] { return load->done; });
  }
  underWay_ = false;

  transitionsAnimator->Play("Out");
  co_await RealSeconds(durationOut);
  Destroy(node());
}
