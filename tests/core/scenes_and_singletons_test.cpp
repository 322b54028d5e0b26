/*
 * Drives scenes, singletons, timed routines and translated labels through the engine, stepping
 * frames after a request before looking at its result. SceneManager starts each of its tests with
 * First loaded and a listener that collects the names announced after it. Every scene it registers
 * brings its own OneOfAKind, so each load also tries the rule that a single instance survives.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/autotranslated.h"
#include "core/helpers/routines.h"
#include "core/helpers/singleton.h"
#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "platform/engine.h"
#include "platform/render/text.h"
#include "platform/storage/assets.h"
#include "platform/storage/content_list.h"
#include "platform/storage/files.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;

void Step(int frames, float seconds = 0.25f) {
  for (int i = 0; i < frames; ++i) Engine::Step(seconds);
}

class OneOfAKind final : public Singleton<OneOfAKind> {
 public:
  static inline int wakings = 0;

 private:
  void OnAwakeCallback() override { ++wakings; }
};

class SceneManager : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"First", "Menu", "Overlay", "Other"}) {
      Scenes::Register(name, [](Node& scene) {
        scene.AddChild("In " + scene.name);
        scene.AddChild("Only").Add<OneOfAKind>();
      });
    }
    ManagerScenes::Initialize();
    ManagerScenes::sceneLoaded += [this](const std::string& name) {
      heard.push_back(name);
      return true;
    };
    ManagerScenes::LoadScene("First");
    Step(1);
  }

  // One loaded scene is left out, so that the fixture's own scene alone counts as 1.
  static int SceneCount() { return std::ssize(Scenes::Loaded()) - 1; }

  std::vector<std::string> heard;
};

TEST_F(SceneManager, OnlySingleLoadsChangeTheActiveSceneAndTheFirstIsNotAnnounced) {
  ManagerScenes::LoadSceneAdditiveMerge("Overlay");
  Step(2);
  EXPECT_EQ(ManagerScenes::activeScene, "First");
  // The overlay's nodes have moved into First, which is why the scene count stays 1 and loading
  // Other removes them.
  EXPECT_TRUE(Scenes::Active().Find("In Overlay"));
  EXPECT_EQ(SceneCount(), 1);

  ManagerScenes::LoadScene("Other");
  Step(1);
  EXPECT_EQ(ManagerScenes::previousScene, "First");
  EXPECT_FALSE(Scenes::Find("In Overlay"));
  EXPECT_THAT(heard, ElementsAre("Overlay", "Other"));
}

TEST_F(SceneManager, AMergeWhoseOverlayIsGoneDoesNothing) {
  ManagerScenes::LoadScene("Other");
  ManagerScenes::LoadSceneAdditiveMerge("Overlay");
  Step(2);
  EXPECT_EQ(ManagerScenes::activeScene, "Other");
  EXPECT_TRUE(Scenes::Find("In Overlay"));
}

TEST_F(SceneManager, RegisteredOverlaysUnloadLatestFirst) {
  for (int i = 0; i < 3; ++i) {
    ManagerScenes::LoadSceneAdditive("Overlay");
    Step(1);
  }
  // false unloads one overlay, and true all that remain, here two.
  EXPECT_EQ(ManagerScenes::UnloadSceneAdditive("Overlay", false).size(), 1u);
  EXPECT_EQ(ManagerScenes::UnloadSceneAdditive("Overlay", true).size(), 2u);
  Step(1);
  EXPECT_EQ(SceneCount(), 1);
}

TEST_F(SceneManager, AMissingSceneIsAnErrorAndLeadsToTheMenu) {
  ManagerScenes::LoadScene("Nowhere");
  Step(1);
  EXPECT_EQ(ManagerScenes::activeScene, "Menu");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Nowhere")));
}

TEST_F(SceneManager, TheFirstSingletonOutlivesScenesAndIsNeverReplaced) {
  const Ref<OneOfAKind> first = OneOfAKind::Instance();
  ManagerScenes::LoadScene("Other");
  Step(1);
  ASSERT_TRUE(first);
  EXPECT_THAT(Scenes::FindAll<OneOfAKind>(), ElementsAre(first.Get()));

  // With the first one gone, the instance that the reloaded scene brings is not promoted, and
  // wakings still counts just one.
  Destroy(first->node());
  ManagerScenes::ReloadScene();
  Step(2);
  EXPECT_FALSE(OneOfAKind::Instance());
  EXPECT_EQ(OneOfAKind::wakings, 1);
}

TEST(Routines, WhileOvershootsAndItsLastActionFollowsInTheSameFrame) {
  auto& owner = Spawn(Node::Make("Owner")).Add<Component>();
  std::vector<float> calls;
  const auto note = [&calls](float value) { calls.push_back(value); };
  owner.StartSequence(Routines::WhileDo(0, note, [&] { note(-1); }));
  // Each call gets elapsed time over duration: 0.1 / 0.25 is 0.4, and the third frame gives 1.2,
  // as the value is not held to 1. With a duration of 0 only the last action runs.
  owner.StartSequence(Routines::WhileDo(0.25f, note, [&] { note(-2); }));
  Step(3, 0.1f);
  EXPECT_THAT(calls, ElementsAre(-1, FloatEq(0.4f), FloatEq(0.8f), FloatEq(1.2f), -2));
}

TEST(Routines, EveryWaitsBeforeOrAfterEachRepetition) {
  auto& owner = Spawn(Node::Make("Owner")).Add<Component>();
  std::string calls;
  owner.StartSequence(
      Routines::Every(0.1f, 2, [&](int i) { calls += static_cast<char>('a' + i); }, true));
  owner.StartSequence(
      Routines::Every(0.1f, 2, [&](int i) { calls += static_cast<char>('A' + i); }, false));
  for (int frame = 0; frame < 3; ++frame) {
    calls += '|';
    Step(1, 0.1f);
  }
  // With false, A comes before any frame and B in the first. With true each letter waits 0.1
  // seconds beforehand, so a comes in the first frame and b in the second.
  EXPECT_EQ(calls, "A|aB|b|");
}

TEST(Autotranslated, WaitsForTheRecordAndHasNoFallback) {
  // The explicit return type keeps a reference; without it the lambda would return a copy of the
  // label.
  const auto addLabel = [](std::vector<TextTranslation> entries) -> Text& {
    auto& label = Spawn(Node::Make("Label")).Add<Text>("scene");
    label.node().Add<AutotranslatedText>(std::move(entries));
    return label;
  };
  const Text& early = addLabel({{"en", "no"}, {"la", "first"}, {"la", "second"}});
  Step(1);
  EXPECT_EQ(early.text, "scene");

  ManagerUser::DataLoad().Language = "la";
  Step(1);
  // Of two entries for one language the first is used.
  EXPECT_EQ(early.text, "first");
  EXPECT_EQ(addLabel({{"la", "at once"}}).text, "at once");
  // No entry matches la, so the scene's text stays; English is not tried instead.
  EXPECT_EQ(addLabel({{"es", "no"}, {"en", "no"}}).text, "scene");
}

TEST(Labels, AreReadWithinTheirBoundAndEachFaultIsToldOnce) {
  // The en text is exactly at the bound and is kept; de, one letter longer, is refused.
  const std::string kept(kLongestLabel, 'W');
  const std::map<std::string, std::string> kListed{
      {"kept.labels.json",
       fmt::format(R"({{"long": {{"en": "{}", "de": "{}W"}}, "number": 5}})", kept, kept)},
      {"zero.labels.json", "0"},
      {"grown.labels.json", "{}"},
  };
  std::string list;
  for (const auto& [name, bytes] : kListed) {
    list += fmt::format("{}\t{}\t{:08x}\n", name, bytes.size(), ContentList::Checksum(bytes));
  }
  // The last line describes the list itself. Its size and checksum are worked out before it is
  // appended, so they cover just the lines above.
  list += fmt::format("files.tsv\t{}\t{:08x}\n", list.size(), ContentList::Checksum(list));
  const Files::TemporaryFolder folder;
  Files::Write(folder.Path() + "/files.tsv", list);
  for (const auto& [name, bytes] : kListed) Files::Write(folder.Path() + "/" + name, bytes);
  Files::Write(folder.Path() + "/grown.labels.json", "{} ");  // Since it was listed.
  Files::Write(folder.Path() + "/stray.labels.json", "{}");
  std::string earlier = Assets::Folder();
  Assets::UseFolder(folder.Path());

  // The second round must add no errors, as the six faults are each told once.
  for (int time = 0; time < 2; ++time) {
    const std::vector<TextTranslation> labels = Translations("kept", "long");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].Text, kept);
    EXPECT_THAT(Translations("kept", "number"), testing::IsEmpty());
    // stray exists but is not listed, while gone is neither in the folder nor in the list and is
    // reported as missing.
    for (const char* table : {"zero", "grown", "stray", "gone"}) {
      EXPECT_THAT(Translations(table, "long"), testing::IsEmpty());
    }
  }
  EXPECT_THAT(
      Log::TakeErrors(),
      ElementsAre(
          "kept.labels.json has a label of \"long\" longer than 512 bytes in de, where it is not "
          "shown",
          "kept.labels.json has no labels \"number\"",
          "zero.labels.json is damaged, so its labels are not shown",
          "grown.labels.json has 3 bytes, where the list says 2, so its labels are not shown",
          "stray.labels.json is not in the list, so its labels are not shown",
          "gone.labels.json is missing, so its labels are not shown"));
  // The asset folder is set for the whole process, so the earlier one is put back before the
  // temporary folder goes.
  Assets::UseFolder(std::move(earlier));
}

}  // namespace
