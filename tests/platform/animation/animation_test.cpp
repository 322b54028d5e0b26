#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/render/particles.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

Curve Ramp(float seconds, float to) { return Curve::Linear({{0, 0}, {seconds, to}}); }

Action Noting(const char* word) {
  return [word] { diary.Note(word); };
}

/// An arm on a body, 75 pixels up; "lift" raises the body by as much and "turn" lays it down.
Skeleton& AddFigure() {
  SkeletonData data{.bones = {{.name = "root"},
                              {.name = "arm", .parent = 2, .pivot = {0, 75}},
                              {.name = "body", .parent = 0}}};
  data.animations["idle"] = {.length = 0.2f, .events = {{0, "step"}}};
  data.animations["lift"] = {1, {{2, SkeletonData::kY, Ramp(1, 75)}}, {{0.5f, "half"}}};
  data.animations["turn"] = {1, {{2, SkeletonData::kRotate, Ramp(1, 90)}}};
  return Put("Figure", {.position = {5, 0}}).Add<Skeleton>(std::make_shared<SkeletonData>(data));
}

TEST(Curve, NeverSwingsPastItsKeys) {
  const Curve curve{{0, 0}, {0.1f, 0.95f}, {1, 1}, {2, 0}};
  for (float time = -1; time < 3; time += 0.01f) ASSERT_NEAR(curve(time), 0.5f, 0.5001f) << time;
  EXPECT_FLOAT_EQ(curve(0.1f), 0.95f);
}

TEST(Animator, PlaysCallsAndMovesOnAndThenStopsWriting) {
  Node& node = Put("Star");
  Animator& animator = node.Add<Animator>();
  animator.AddState("Go", Clip().X(node, Ramp(1, 10)).Call(0, Noting("go")).Then("Rest"))
      .AddState("Rest", Clip().Call(0.1f, Noting("rest")));
  animator.Play("Go");
  Pass(0.5f);
  EXPECT_THAT(node.Position(), IsAt(5, 0));
  Pass(1);
  EXPECT_THAT(node.Position(), IsAt(10, 0));
  EXPECT_EQ(diary.Take(), "go rest");

  node.SetPosition({});
  Frames();
  EXPECT_THAT(node.Position(), IsAt(0, 0));
  animator.Play("Missing");
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST(Animator, LoopsItsDefaultStateAtItsSpeedAndRestartsItOnActivation) {
  Node& node = Put("Star");
  Animator& animator = node.Add<Animator>();
  animator.AddState("Idle",
                    Clip().X(node, Ramp(1, 1)).Call(1, Noting("lap")).Loop().SpeedFrom("pace"));
  animator.defaultState = "Idle";
  animator.SetFloat("pace", 2);
  Pass(1.2f);
  EXPECT_EQ(diary.Take(), "lap lap");
  EXPECT_THAT(node.Position(), IsAt(0.4f, 0));
  node.SetActive(false).SetActive(true);
  EXPECT_THAT(node.Position(), IsAt(0, 0));
}

TEST(Animator, CallsComeInTheOrderOfTheirTimesUntilOneLeavesTheClip) {
  Animator& animator = Put("Star").Add<Animator>();
  animator.AddState("Other", Clip())
      .AddState("Go", Clip()
                          .Call(0.015f, Noting("too late"))
                          .Call(0.01f, [&] { animator.Play("Other"); })
                          .Call(0.005f, Noting("early")));
  animator.SetTrigger("Go");
  Frames(2);
  EXPECT_EQ(diary.Take(), "early");
}

TEST(Skeleton, PlaysItsQueueAndTellsEventsAndEnds) {
  Skeleton& figure = AddFigure();
  figure.eventReached.Add([](const std::string& name) { diary.Note(name); });
  figure.completed.Add([](const std::string& name) { diary.Note("/" + name); });
  figure.PlayOnce("lift");
  Pass(1.3f);
  EXPECT_EQ(diary.Take(), "half /lift step step /idle");

  figure.AddAnimation(0, "turn", false);
  Frames();
  EXPECT_EQ(figure.CurrentAnimation(), "idle") << "a loop finishes its lap";
  Pass(0.2f);
  EXPECT_EQ(figure.CurrentAnimation(), "turn");
  figure.SetAnimation(0, "missing", false);
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST(Skeleton, BonesFollowTheirParentsOnAllTracksAndBlend) {
  Skeleton& figure = AddFigure();
  figure.SetAnimation(0, "lift", false);
  figure.SetAnimation(1, "turn", false);
  Pass(2);
  EXPECT_THAT(figure.BonePosition("arm"), IsAt(4, 1));
  figure.flipX = true;
  EXPECT_THAT(figure.BonePosition("arm"), IsAt(6, 1));

  figure.blendTime = 0.2f;
  figure.SetAnimation(0, "idle", true);
  Pass(0.1f);
  EXPECT_THAT(figure.BonePosition("arm"), IsAt(6, 0.5f));
}

TEST(Particles, EmitForTheirDurationAndTakeTheirNodeAway) {
  const Ref<ParticleSystem> system =
      Put("Sparks").Add<ParticleSystem>(ParticleSetup{.sprites = {{}},
                                                      .burst = 5,
                                                      .rate = 20,
                                                      .duration = 0.5f,
                                                      .lifetime = {1, 1},
                                                      .destroysNode = true});
  Pass(0.9f);
  EXPECT_NEAR(system->ParticleCount(), 15, 1);
  EXPECT_FALSE(system->IsPlaying());
  Pass(0.7f);
  EXPECT_FALSE(system);
}

}  // namespace
