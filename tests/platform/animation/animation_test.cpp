/*
 * Checks curves, animator clips, skeletons and particles by passing simulated time and then
 * reading positions or the shared diary. Callbacks write words into the diary, and taking it
 * yields them in order, so one string shows both what was called and when. A second group feeds
 * figures with one fault each through the loader, and expects a single logged error and a blank
 * figure.
 */
#include <fmt/format.h>

#include <sstream>

#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/base/log.h"
#include "platform/render/particles.h"
#include "platform/stage.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace {

using namespace Stage;

// Rises in a straight line from 0, so Ramp(1, 10) gives 5 at half a second.
Curve Ramp(float seconds, float to) { return Curve::Linear({{0, 0}, {seconds, to}}); }

// The action keeps the pointer and not a copy of the text, so the word must outlive it; the
// callers here pass literals.
Action Noting(const char* word) {
  return [word] { diary.Note(word); };
}

/// An arm on a body, 75 pixels up; "lift" raises the body by as much and "turn" lays it down.
Skeleton& AddFigure() {
  // Parents are given by index. The arm stands before its parent, the body at index 2, so posing
  // cannot count on parents coming first.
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
  // A middle of 0.5 with a tolerance of 0.5001 keeps the curve between 0 and 1, give or take
  // 0.0001. The steep first key, 0.95 at 0.1 s, is where a smooth curve would tend to overshoot.
  // Times before the first key and after the last are tried too.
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
  // This ends at 1.5 s. "Go" ended at 1 s with the star at 10, and "Rest" made its call 0.1 s
  // later.
  Pass(1);
  EXPECT_THAT(node.Position(), IsAt(10, 0));
  EXPECT_EQ(diary.Take(), "go rest");

  // "Rest" has no X curve, so a position set from outside must survive the next frame.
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
  // At pace 2, 1.2 s covers 2.4 s of the clip: two laps with a call each, then 0.4 of the third.
  Pass(1.2f);
  EXPECT_EQ(diary.Take(), "lap lap");
  EXPECT_THAT(node.Position(), IsAt(0.4f, 0));
  // No frame passes before the check, so activation itself must write the first pose.
  node.SetActive(false).SetActive(true);
  EXPECT_THAT(node.Position(), IsAt(0, 0));
}

TEST(Animator, CallsComeInTheOrderOfTheirTimesUntilOneLeavesTheClip) {
  Animator& animator = Put("Star").Add<Animator>();
  // The calls are added in reverse order of time. The one at 0.01 switches to "Other", so the one
  // at 0.015 must not follow, even if the same frame reaches both times.
  animator.AddState("Other", Clip())
      .AddState("Go", Clip()
                          .Call(0.015f, Noting("too late"))
                          .Call(0.01f, [&] { animator.Play("Other"); })
                          .Call(0.005f, Noting("early")));
  // A trigger with the name of a state starts that state.
  animator.SetTrigger("Go");
  Frames(2);
  EXPECT_EQ(diary.Take(), "early");
}

TEST(Skeleton, PlaysItsQueueAndTellsEventsAndEnds) {
  Skeleton& figure = AddFigure();
  figure.eventReached.Add([](const std::string& name) { diary.Note(name); });
  figure.completed.Add([](const std::string& name) { diary.Note("/" + name); });
  figure.PlayOnce("lift");
  // "lift" gives "half" at 0.5 s and ends at 1 s, where "idle" takes over and steps at once. Its
  // first lap ends at 1.2 s, and there the step of the new lap is told before the end of the old
  // one.
  Pass(1.3f);
  EXPECT_EQ(diary.Take(), "half /lift step step /idle");

  // "idle" is about 0.1 s into a lap of 0.2 s, so the queued "turn" has to wait for the rest of
  // it.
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
  // The figure stands at x = 5. The lift raises the body by 75 pixels, which is one unit, and the
  // quarter turn swings the arm from above the body to its left: (5 - 1, 1).
  EXPECT_THAT(figure.BonePosition("arm"), IsAt(4, 1));
  figure.flipX = true;
  // The flip mirrors about the figure's own x, so 4 becomes 6.
  EXPECT_THAT(figure.BonePosition("arm"), IsAt(6, 1));

  figure.blendTime = 0.2f;
  figure.SetAnimation(0, "idle", true);
  Pass(0.1f);
  // Halfway through the blend the height is halfway from 1 to 0. Track 1 still holds its turn, so
  // x does not change.
  EXPECT_THAT(figure.BonePosition("arm"), IsAt(6, 0.5f));
}

/// A body with an arm on "test/figure.skin.json", and a rig "damaged" with one animation "idle"
/// that turns the arm, each with one thing changed.
struct DamagedFigure {
  std::string title;
  // A part of the message that the log must contain.
  std::string fault;
  std::string bones = R"({"name": "body"}, {"name": "arm", "y": 75})";
  std::string parents = R"("arm": "body")";
  std::string idle = R"("length": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}})";

  // GoogleTest finds this by its name and prints the title in place of the raw bytes of the
  // struct.
  friend void PrintTo(const DamagedFigure& figure, std::ostream* out) { *out << figure.title; }
};

// The text is a format string, so its literal braces are doubled and {} takes the running number.
// It must end in a comma and be repeated at least once, or pop_back would remove something else or
// act on an empty string.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += fmt::format(fmt::runtime(text), i);
  repeated.pop_back();  // The last comma.
  return repeated;
}

std::vector<DamagedFigure> EveryDamagedFigure() {
  // The limits are crossed by as little as one: "arm" and 64 more make 65 bones, and 20'001 keys
  // are one too many. Those keys lie a millisecond apart and end at 20 s, inside the length of 30,
  // so their number is the one fault. 1e39 fits a double but exceeds the largest float, about
  // 3.4e38.
  return {
      {.title = "OwnParent",
       .fault = R"(rigs/damaged.json has a bone "arm" that hangs from itself)",
       .parents = R"("arm": "arm")"},
      {.title = "EachOthersParent",
       .fault = "hangs from itself",
       .parents = R"("arm": "body", "body": "arm")"},
      {.title = "LoopOutsideTheSkin",
       .fault = "hangs from itself",
       .parents = R"("arm": "elbow", "elbow": "shoulder", "shoulder": "elbow")"},
      {.title = "TinyLength",
       .fault = R"(rigs/damaged.json has an animation "idle" with a length out of range)",
       .idle = R"("length": 1e-30, "events": [[0, "step"]])"},
      {.title = "HugeLength", .fault = "length out of range", .idle = R"("length": 1e9)"},
      {.title = "EventFarOut",
       .fault = "with an event out of range",
       .idle = R"("length": 1, "events": [[1e30, "step"]])"},
      {.title = "ValueBeyondAFloat",
       .fault = R"(animation "idle" that moves "arm" by rotate keys out of range)",
       .idle = R"("length": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 1e39]]}})"},
      {.title = "ValueAsText",
       .fault = "by y keys out of range",
       .idle = R"("length": 1, "bones": {"arm": {"y": [[0, "NaN"]]}})"},
      {.title = "KeyTimeFarOut",
       .fault = "by x keys out of range",
       .idle = R"("length": 1, "bones": {"arm": {"x": [[0, 0], [1e30, 1]]}})"},
      {.title = "KeysOutOfOrder",
       .fault = "by scaleX keys out of range or out of order",
       .idle = R"("length": 1, "bones": {"arm": {"scaleX": [[0.5, 1], [0.2, 2]]}})"},
      {.title = "BoneFarOut",
       .fault = R"(test/figure.skin.json places the bone "arm" out of range)",
       .bones = R"({"name": "body"}, {"name": "arm", "x": 1e9})"},
      {.title = "TooManyBones",
       .fault = "test/figure.skin.json has more than 64 bones",
       .bones = R"({"name": "arm"},)" + Repeated(R"({{"name": "bone{}"}},)", 64)},
      {.title = "TooManyKeys",
       .fault = "rigs/damaged.json has more than 20000 keys",
       .idle =
           R"("length": 30, "bones": {"arm": {"y": [)" + Repeated("[{}e-3, 0],", 20'001) + "]}}"},
  };
}

void StandIn(const DamagedFigure& figure) {
  Assets::StandIn("test/figure.skin.json",
                  fmt::format(R"({{"rig": "damaged", "bones": [{}]}})", figure.bones));
  Assets::StandIn("rigs/damaged.json",
                  fmt::format(R"({{"parents": {{{}}}, "animations": {{"idle": {{{}}}}}}})",
                              figure.parents, figure.idle));
}

class DamagedFigures : public testing::TestWithParam<DamagedFigure> {};

TEST_P(DamagedFigures, AreToldOnceAndShownBlank) {
  const DamagedFigure& figure = GetParam();
  StandIn(figure);
  Skeleton& skeleton = Put("Figure").Add<Skeleton>(SkeletonData::Load("test/figure"));
  // Playing, passing time and asking for a bone must all work on a blank figure and add no further
  // error.
  skeleton.SetAnimation(0, "idle", true);
  Pass(0.5f);
  skeleton.BonePosition("arm");
  EXPECT_TRUE(skeleton.Data()->blank);
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr(R"("test/figure")"),
                                                  testing::HasSubstr(figure.fault))));

  constexpr std::string_view kIdle[]{"idle"};
  EXPECT_THAT(SkeletonData::FaultOf("test/figure", kIdle),
              testing::Optional(testing::HasSubstr(figure.fault)));
}

// The title becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Reader, DamagedFigures, testing::ValuesIn(EveryDamagedFigure()),
                         [](const auto& info) { return info.param.title; });

TEST(SkeletonData, ReadsEveryShippedFigureAndTheTestsOne) {
  std::istringstream list(Files::Read(Assets::Folder() + "/files.tsv").value());
  int figures = 0;
  for (std::string line; std::getline(list, line);) {
    // The name is the text before the first tab, or the whole line if there is none.
    const std::string name = line.substr(0, line.find('\t'));
    if (!name.ends_with(".skin.json")) continue;
    const std::string skin = name.substr(0, name.size() - std::string_view(".skin.json").size());
    EXPECT_FALSE(SkeletonData::Load(skin)->blank) << skin;
    ++figures;
  }
  // Without this, a list with no figures would pass.
  EXPECT_GT(figures, 50);

  StandIn(DamagedFigure{});
  const SkeletonAsset figure = SkeletonData::Load("test/figure");
  EXPECT_FALSE(figure->blank);
  // The skin lists the body and then the arm, but the arm is at index 2 and its parent at 1, so
  // the loader puts a bone of its own at index 0.
  EXPECT_EQ(figure->bones[2].parent, 1);
}

TEST(Particles, EmitForTheirDurationAndTakeTheirNodeAway) {
  const Ref<ParticleSystem> system =
      Put("Sparks").Add<ParticleSystem>(ParticleSetup{.sprites = {{}},
                                                      .burst = 5,
                                                      .rate = 20,
                                                      .duration = 0.5f,
                                                      .lifetime = {1, 1},
                                                      .destroysNode = true});
  // A burst of 5 and 20 a second for 0.5 s make 15. They live for 1 s, so all are still there at
  // 0.9 s although emission has ended.
  Pass(0.9f);
  EXPECT_NEAR(system->ParticleCount(), 15, 1);
  EXPECT_FALSE(system->IsPlaying());
  // At 1.6 s the last particles, born at about 0.5 s, are gone. The node goes with them, and the
  // Ref turns false.
  Pass(0.7f);
  EXPECT_FALSE(system);
}

}  // namespace
