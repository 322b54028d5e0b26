/*
 * Tries small components on a bare stage: click relays, sound hooks, activation effects, a mask
 * animation and parallax tiles. A test puts nodes on the stage, lets frames or seconds pass and
 * then looks at the nodes, at the lists of playing sounds or at the shared diary. Handlers write
 * words into the diary, and taking its text shows both what ran and in which order.
 */
#include "core/manager_user.h"
#include "kit/behaviours/action_on_click.h"
#include "kit/behaviours/mask_animator.h"
#include "kit/behaviours/on_enable_animation.h"
#include "kit/behaviours/on_mouse_events.h"
#include "kit/behaviours/parallax.h"
#include "kit/behaviours/sound_hooks.h"
#include "kit/behaviours/spine_resize.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/collider.h"
#include "platform/render/mask.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

Sprite Blank() { return Sprite::FromBitmap({750, 1}); }

TEST(Behaviours, RelaysTellATapInOrder) {
  AddCamera();
  Node& pet = Put("Pet");
  pet.Add<BoxCollider>();
  auto& events = pet.Add<OnMouseEvents>();
  const std::pair<SmartEvent<bool>*, const char*> words[] = {
      {&events.OnEnter, "enter"}, {&events.OnOver, "over"}, {&events.OnDown, "down"},
      {&events.OnDrag, "drag"},   {&events.OnUp, "up"},     {&events.OnClick, "click"},
      {&events.OnExit, "exit"}};
  // A relay's handler returns a bool, so the comma notes the word and then gives true. The word is
  // captured by value because the handler outlives this turn of the loop.
  for (const auto& [event, word] : words) *event += [word](bool) { return diary.Note(word), true; };
  pet.Add<ActionOnClick>().function.Add([] { diary.Note("PRESS"); });
  // This one gets no function, so a click must also get past an empty action. The one below adds
  // CLICK after "click", while PRESS belongs to the moment the button goes down.
  pet.Add<ActionOnClickUI>();
  pet.Add<ActionOnClickUI>().function = [] { diary.Note("CLICK"); };
  Tap(Seen({}));
  Frames();
  EXPECT_EQ(diary.Take(), "enter over down PRESS over drag up click CLICK exit");
}

TEST(Behaviours, SoundsFollowEventsAndDyingParticles) {
  ManagerUser::DataLoad();
  ManagerSound::SetValues(1, 1, 1, 1);
  const AudioClip first = AudioClip::Load("kit/sounds/crowd");
  const AudioClip second = AudioClip::Load("kit/sounds/victory");
  // Stopping everything at the end keeps a sound of one step from being counted in the next.
  const auto expectOnly = [](const ManagerSoundSource::List& sounds, AudioClip clip) {
    Pass(0.2f);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->clip, clip);
    ManagerSound::StopAll();
  };

  SkeletonData data;
  // Both events fall within the 0.2 s that expectOnly waits. One sound in the list means that the
  // unknown name played nothing and that the first of the two "step" entries won.
  data.animations["walk"] = {.length = 1, .events = {{0, "unknown"}, {0.1f, "step"}}};
  Node& figure = Put("Figure");
  figure.Add<Skeleton>(std::make_shared<SkeletonData>(data)).SetAnimation(0, "walk", false);
  figure.Add<SpineEventSound>().events = {{"step", first}, {"step", second}};
  expectOnly(ManagerSound::EffectsL, first);

  auto& mourner = figure.Add<ParticleSoundOnDeath>();
  mourner.sound.clip = second;
  // Five particles die together after 0.1 s, yet a single sound may be in the list.
  mourner.ps = figure.Add<ParticleSystem>(
      ParticleSetup{.sprites = {{}}, .burst = 5, .lifetime = {0.1f, 0.1f}});
  expectOnly(ManagerSound::EffectsL, second);

  auto& hook = figure.Add<AnimationSoundEvent>();
  hook.sound2 = first;
  hook.type = AnimationSoundEvent::Type::Background;
  hook.PlaySound2();
  expectOnly(ManagerSound::BackgroundsL, first);
}

// The node is inactive while its components are added, so they first wake up complete, in the
// loop. Two activations must note "hello" twice, but the scale goes from 3 to 3 * 2 = 6 once and
// not on to 12. The second OnEnableAnimation has no name and must add nothing.
TEST(Behaviours, EveryActivationAnimatesButOnlyTheFirstResizes) {
  Ratios::ratioY = 2;
  Node& node = Put("Figure", {.scale = 3}).SetActive(false);
  node.Add<OnEnableAnimation>().animationName = "Hello";
  node.Add<OnEnableAnimation>();
  node.Add<Animator>().AddState("Hello", Clip().Call(0, [] { diary.Note("hello"); }));
  node.Add<SpineResize>();
  for (int i = 0; i < 2; ++i) {
    node.SetActive(false).SetActive(true);
    Frames();
  }
  EXPECT_EQ(diary.Take(), "hello hello");
  EXPECT_EQ(node.LocalScale().x, 6);
}

TEST(Behaviours, AMaskLoopsWithoutAGapAndCanTakeItsObjectAway) {
  // The reference turns empty when the node is destroyed, which is how the end of the test sees it
  // go.
  const Ref<Node> node = Put("Mask");
  const Mask& mask = node->Add<Mask>();
  auto& animator = node->Add<MaskAnimator>();
  animator.loop = animator.selfDestroy = true;
  animator.rootObject = node;
  animator.StartAnimation();  // With no frames yet.

  animator.SetSprites({Blank(), Blank(), Blank()});
  animator.StartAnimation();
  // The sprite is read before time passes, so frame 0 must show at the start. After frame 2 comes
  // frame 0 again 0.1 s later, and selfDestroy does nothing while the loop runs.
  for (const int frame : {0, 1, 2, 0, 1}) {
    EXPECT_EQ(mask.sprite, animator.sprites[frame]);
    Pass(0.1f);
  }
  animator.loop = false;
  animator.StartAnimation();
  // Three frames of 0.1 s: at 0.2 s the last one has just begun, and at 0.3 s the object goes.
  Pass(0.2f);
  EXPECT_TRUE(node);
  Pass(0.1f);
  EXPECT_FALSE(node);
}

TEST(Behaviours, ParallaxTilesKeepCoveringTheirPlace) {
  Node& layer = Put("Layer");
  auto& near = layer.AddChild("Near").Add<Parallax>();
  auto& far = Put("Far").Add<Parallax>();
  for (const Parallax* tile : {&near, &far}) tile->node().Add<Image>(Blank());
  near.type = Parallax::Type::Relative;
  near.relativeTo = far;
  near.direction = {3, 0, 0};
  Frames();
  Pass(1);
  EXPECT_THAT(far.node().Position(), IsAt(2, 0));
  EXPECT_THAT(near.node().Position(), IsAt(2.4f, 0));
  // Near was added as the one child of the layer; the second is the tile that Parallax made to
  // follow it.
  ASSERT_EQ(layer.ChildCount(), 2);

  // So many frames let rounding errors pile up, which would show as a gap. With tiles as wide as
  // their distance of 10, centres at 3 and -7 cover -12 to 8. While the right centre stays between
  // 0 and 10, the place from -5 to 5 is covered.
  for (int frame = 0; frame < 20'000; ++frame) {
    Frames();
    const float a = layer.Child(0).Position().x, b = layer.Child(1).Position().x;
    ASSERT_NEAR(std::abs(a - b), 10, 0.01f);
    ASSERT_NEAR(std::max(a, b), 5, 5.05f);
  }
}

}  // namespace
