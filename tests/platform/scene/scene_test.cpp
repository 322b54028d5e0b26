/*
 * Runs the engine frame by frame to check the order of component hooks, the moment when
 * destruction and scene loads take effect, and what survives reparenting. Witness components and
 * short sequences write words into the shared diary, and a test compares the whole text with one
 * string, so a missing, extra or reordered word fails it. Take empties the diary, so a comparison
 * covers what came after the last Take.
 */
#include "platform/stage.h"

namespace {

using namespace Stage;

// Lifecycle words carry the node's name, as in "a.create"; frame words are bare and off by
// default, so long runs don't fill the diary.
class Witness final : public Component {
 public:
  bool notesFrames = false;

 private:
  void Note(const char* hook) { diary.Note(node().name + "." + hook); }
  void NoteFrame(const char* hook) {
    if (notesFrames) diary.Note(hook);
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFixedStep() override { NoteFrame("fixed"); }
  void OnUpdate() override { NoteFrame("update"); }
  void OnAnimate() override { NoteFrame("animate"); }
  void OnLateUpdate() override { NoteFrame("late"); }
};

// The word is taken by value, since the coroutine keeps its own copy while it waits; a reference
// to the caller's temporary would dangle.
Sequence NoteAfter(Wait wait, std::string word) {
  co_await wait;
  diary.Note(word);
}

void RegisterScene(std::string name) {
  Scenes::Register(name, [name](Node& scene) { scene.AddChild(name).Add<Witness>(); });
}

TEST(Lifecycle, HooksWaitForASceneAndThenKeepTheFramesOrder) {
  NodePtr made = Node::Make("a");
  Witness& witness = made->Add<Witness>();
  witness.notesFrames = true;
  Frames();
  EXPECT_EQ(diary.Take(), "");

  Node& node = Spawn(std::move(made));
  EXPECT_EQ(diary.Take(), "a.create a.on");
  witness.StartSequence(NoteAfter(EndOfFrame(), "end"));
  witness.StartSequence(NoteAfter(NextFrame(), "sequence"));
  // Destroy is called during the step, yet "a.off a.destroy" come after "draw" and "end": the node
  // lives to the end of its frame.
  witness.CallAfter(0, [&node] { Destroy(node); });
  Engine::Step(kFrame, [] { diary.Note("draw"); });
  EXPECT_EQ(diary.Take(), "a.first fixed update sequence animate late draw end a.off a.destroy");
}

TEST(Lifecycle, CreationWaitsForActivationAndTheDoomedNeverStart) {
  Node& parent = Put("parent").SetActive(false);
  parent.AddChild("a").Add<Witness>();
  Frames();
  EXPECT_EQ(diary.Take(), "");
  // The first activation gives "a.create a.on", the later switches just off and on. Destroyed
  // before a frame runs, the node never writes "a.first".
  parent.SetActive(true).SetActive(false).SetActive(true);
  Destroy(parent);
  Frames();
  EXPECT_EQ(diary.Take(), "a.create a.on a.off a.on a.off a.destroy");
}

TEST(Lifecycle, DestructionWaitsAndEndsHandlesAndHandlers) {
  const Ref<Node> parent = Put("parent"), late = Put("late");
  const Ref<Witness> child = parent->AddChild("a").Add<Witness>(), lone = late->Add<Witness>();
  Event<> event;
  event.Add(child.Get(), [] { FAIL(); });
  Destroy(child->node());
  Destroy(parent);
  Destroy(parent);
  Destroy(*lone);
  // 0.1 s is five frames of 0.02 s: the node is still there after 1 + 3 frames and gone after two
  // more.
  Destroy(late, 0.1f);
  EXPECT_TRUE(parent && child && lone);

  Frames();
  EXPECT_FALSE(parent || child || lone);
  EXPECT_THROW(*parent, std::logic_error);
  event();
  Frames(3);
  EXPECT_TRUE(late);
  Frames(2);
  EXPECT_FALSE(late);
}

TEST(Node, ReparentingKeepsTheWorldTransformAndAppends) {
  Node& from = Put("from", {.position = {1, 2}, .size = {4, 4}, .scale = 2, .angle = 30});
  Node& to = Put("to", {.position = {-3, 1}, .size = {9, 1}, .scale = 0.5f, .angle = -70});
  to.AddChild("elder");
  Node& node = from.AddChild("node", {.position = {1, 1}, .anchors = Anchor::kFill, .angle = 10});
  // One corner depends on position, angle, scale and size together, so a change in any of them
  // would likely move it.
  const Vec3 corner = node.LocalToWorld(node.LocalRect().max);

  for (Node* parent : {&to, static_cast<Node*>(nullptr)}) {
    node.SetParent(parent);
    EXPECT_EQ(node.Parent(), parent);
    // Under "to" the node follows "elder", so it is at 1; at the root it follows "from" and "to",
    // at 2.
    EXPECT_EQ(node.SiblingIndex(), parent ? 1 : 2);
    EXPECT_THAT(node.LocalToWorld(node.LocalRect().max), IsAt(corner.x, corner.y));
  }
  EXPECT_THROW(to.SetParent(&to.Child(0)), std::logic_error);
}

TEST(Scenes, ALoadWaitsForTheNextFrameAndSparesWhatIsKept) {
  RegisterScene("A");
  RegisterScene("B");
  Scenes::loaded.Add([](Node&, Scenes::Mode) { diary.Note("loaded"); });
  Scenes::Load("A", Scenes::Mode::Single);
  Frames();
  const Ref<Node> kept = Put("kept"), dropped = Put("dropped");
  Scenes::Keep(*kept);
  diary.Take();

  const SceneOperation load = Scenes::Load("B", Scenes::Mode::Single);
  EXPECT_FALSE(load->done);
  Frames();
  EXPECT_TRUE(load->done && kept && !dropped);
  EXPECT_EQ(diary.Take(), "A.off A.destroy B.create B.on loaded B.first");

  Scenes::Load("Nowhere", Scenes::Mode::Single);
  Frames();
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
  EXPECT_EQ(Scenes::Active().name, "B");
}

TEST(Scenes, AMergedSceneLivesOnInTheOther) {
  RegisterScene("A");
  RegisterScene("B");
  // Merging moves nodes without repeating their hooks: no second off or on is expected.
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) { Scenes::Merge(scene, Scenes::Active()); });
  Scenes::Load("A", Scenes::Mode::Single);
  Scenes::Load("B", Scenes::Mode::Additive);
  Frames(2);
  EXPECT_EQ(diary.Take(), "A.create A.on B.create B.on A.first B.first");
  EXPECT_EQ(Scenes::Active().ChildCount(), 2);
  EXPECT_EQ(Scenes::Loaded().size(), 2u);
}

TEST(Scenes, WhatABuilderSpawnsBelongsToItsScene) {
  // The builder ignores its argument and spawns through Put, so the node can reach "A" only as the
  // current target of Spawn.
  Scenes::Register("A", [](Node&) { Put("spawned").Add<Witness>(); });
  Scenes::Load("A", Scenes::Mode::Single);
  Frames();
  EXPECT_EQ(diary.Take(), "spawned.create spawned.on spawned.first");
  EXPECT_EQ(Scenes::Active().name, "A");
  EXPECT_TRUE(Scenes::Active().Find("spawned"));
}

}  // namespace
