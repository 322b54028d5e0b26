/*
 * Checks hierarchy helpers on a small tree and a staged camera. Activity is judged by the nodes'
 * own flags with the root's left out, so a child of an inactive root can still count as active.
 */
#include "core/helpers/utils_hierarchy.h"

#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(UtilsHierarchy, GoesByOwnFlagsAndSparesTheRoot) {
  Node& root = Put("Root").SetActive(false);
  Node& on = root.AddChild("On");
  const Node& belowOff = root.AddChild("Off").SetActive(false).AddChild("Below");
  EXPECT_EQ(Utils::GetLastActive(root), &on);
  EXPECT_EQ(Utils::GetLastActive(on), nullptr);
  EXPECT_TRUE(Utils::CheckActiveHerarchy(on));
  EXPECT_FALSE(Utils::CheckActiveHerarchy(belowOff));
  Utils::ChangeLayerRecursive(root, 3);
  EXPECT_EQ(belowOff.layer, 3);
}

TEST(UtilsHierarchy, FindsTheWorldBehindAnElementsCentre) {
  Screen::SetSize({2048, 1536});
  AddCamera().node().SetPosition({1, 0, -10});
  const Node& element = AddOverlay().AddChild("Element", {.size = {150, 300}, .pivot = {0, 0}});
  // The element's centre lies (75, 150) from its pivot, which here comes to (1, 2) in the world;
  // the camera's x of 1 is added.
  EXPECT_THAT(Utils::UI2world(element), IsAt(2, 2));
}

}  // namespace
