/*
 * Checks when sequences and delayed calls resume, and what ends them. Inner and Outer form a
 * nested pair that marks its progress in the diary, with an action run in the middle to stop,
 * deactivate or fail from inside.
 */
#include "platform/stage.h"
#include "platform/time/time.h"

namespace {

using namespace Stage;

Sequence Inner(Action middle) {
  diary.Note("in");
  co_await Seconds(0.1f);
  middle();
  diary.Note("out");
}

Sequence Outer(Action middle) {
  co_await Inner(middle);
  diary.Note("back");
  co_await Until([] { return true; });
  diary.Note("done");
}

TEST(Sequence, StartsAtOnceAndEveryWaitLastsAFrame) {
  const SequenceHandle run = Put("owner").Add<Component>().StartSequence(Outer([] {}));
  EXPECT_EQ(diary.Take(), "in");
  // 0.1 s is five frames of 0.02 s, so four pass in silence and the fifth gives "out back". Until
  // holds at once yet still takes a frame, so "done" comes in the sixth.
  Frames(4);
  EXPECT_EQ(diary.Take(), "");
  Frames();
  EXPECT_EQ(diary.Take(), "out back");
  Frames();
  EXPECT_EQ(diary.Take(), "done");
  EXPECT_FALSE(run.IsRunning());
}

TEST(Sequence, EndedFromInsideItNeverReturnsToTheOuterOne) {
  Component& owner = Put("owner").Add<Component>();
  SequenceHandle run;
  // The inner body runs on to its end, so "out" is written, but "back" never is. In the third
  // case, reactivating the node doesn't revive the sequence.
  for (const Action& end :
       std::vector<Action>{[&] { run.Stop(); }, [&] { owner.StopAllSequences(); },
                           [&] { owner.node().SetActive(false).SetActive(true); }}) {
    run = owner.StartSequence(Outer(end));
    Frames(10);
    EXPECT_EQ(diary.Take(), "in out");
  }
}

TEST(Sequence, NeedsALivingActiveOwnerButNotAnEnabledOne) {
  const auto begun = [](const char* word) -> Component& {
    Component& owner = Put(word).Add<Component>();
    owner.CallAfter(0.1f, [word] { diary.Note(word); });
    return owner;
  };
  Destroy(begun("destroyed"));
  begun("disabled").SetEnabled(false);
  Component& inactive = begun("inactive");
  inactive.node().SetActive(false);
  // Started on an inactive owner, it doesn't even write "in", and activation doesn't start it
  // later.
  inactive.StartSequence(Outer([] {}));
  inactive.node().SetActive(true);
  Frames(10);
  EXPECT_EQ(diary.Take(), "disabled");
}

TEST(Sequence, AFaultIsLoggedAndEndsOnlyItsOwnSequence) {
  Component& owner = Put("owner").Add<Component>();
  // Dereferencing an empty Ref throws, so "out" is missing while the owner's other call still
  // runs.
  owner.StartSequence(Outer([] { Ref<Node>()->SetActive(true); }));
  owner.CallAfter(0.1f, [] { diary.Note("other"); });
  Frames(10);
  EXPECT_EQ(diary.Take(), "in other");
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST(Time, AStallDoesNotReorderTimedSteps) {
  Component& owner = Put("owner").Add<Component>();
  // The later call is registered first, so registration order would give the wrong result when
  // both fall due in one long step.
  owner.CallAfter(0.5f, [] { diary.Note("second"); });
  owner.CallAfter(0.2f, [] { diary.Note("first"); });
  for (int i = 0; i < 5; ++i) Engine::Step(60);
  EXPECT_EQ(diary.Take(), "first second");
}

}  // namespace
