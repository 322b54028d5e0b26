/*
 * Builds the finish overlay and fills in the references that FinishScreen works with. The result
 * and the level's name are read from its statics during the build, so they must be set before the
 * scene is loaded. Both captions, the reward and the gift are made for either result, and
 * FinishScreen's first frame removes or hides what doesn't apply. AddStates comes after AddReward
 * because it animates a node made there.
 */
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/motion.h"
#include "menu/characters.h"
#include "menu/dialog.h"
#include "menu/finish/finish_screen.h"
#include "menu/scenes.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

constexpr float kButtonRow = -218;

/// In the confetti's own units, of 90 design pixels.
ParticleSetup Confetti() {
  // Leaves out burst and rate, which each caller sets for its own effect. The confetti sprite is
  // listed twice, so the star is one entry in three. At 90 pixels to the unit, sizes of 0.2 to
  // 0.32 come to about 18 to 29 pixels.
  return {.sprites = {Sprite::Load("kit/fx/confetti"), Sprite::Load("kit/fx/confetti"),
                      Sprite::Load("kit/fx/star")},
          .colors = {Palette::kBlue.face, Palette::kPurple.face, Palette::kRed.face,
                     Palette::kGreen.face, Palette::kYellow.face, kWhite},
          .lifetime = {5, 6},
          .size = {0.2f, 0.32f},
          .spin = {-200, 200},
          .gravity = {0, -3},
          .drag = 1.4f,
          .flutter = 1.2f,
          .sizeOverLife = {{0, 1}, {0.9f, 1}, {1, 0}}};
}

/// One bang from behind the caption, then a steady fall from the top of the screen.
Node& AddConfetti(Node& canvas) {
  ParticleSetup bang = Confetti();
  bang.burst = 110;
  bang.speed = {4, 15};
  // Ends at 370 and not at 10, so that the range runs on through 360 and is 200 wide.
  bang.direction = {170, 370};
  ParticleSetup fall = Confetti();
  fall.rate = 16;
  // The canvas is measured in pixels and the effect in units of 90, hence the division: a canvas
  // 1800 wide gives an area of 20.
  fall.area = {canvas.Size().x / FinishScreen::kConfettiPlace.scale, 0};
  fall.speed = {0, 0.5f};

  // The parent is shifted by the opposite of kConfettiPlace, to (-650, 982), so a child put at
  // (650, -572) ends up at (0, 410). FinishScreen places the children there again for the jigsaw's
  // levels, and this offset keeps them in the same spot.
  const Vec3 aboveTheScreen{0, 410};
  Node& parent = canvas.AddChild(
      "Confetti", {.position = aboveTheScreen - FinishScreen::kConfettiPlace.position});
  parent.AddChild("Bang", FinishScreen::kConfettiPlace).Add<ParticleSystem>(bang);
  parent.AddChild("Fall", FinishScreen::kConfettiPlace).Add<ParticleSystem>(fall);
  return parent;
}

Node& AddCaption(Node& body, const std::string& words, Swatch swatch) {
  Text& caption = AddLabel(body, Translations("menu/finish", words),
                           {.position = {0, 214}, .size = {720, 170}}, 104, kWhite);
  caption.outline = 0.11f;
  caption.outlineColor = swatch.lip;
  // Both captions start hidden. ShowVictory or ShowDefeat switches on the one that applies.
  return caption.node().SetActive(false);
}

/// The level's character cheers beside the reward, or is puzzled alone in the middle.
void AddLeader(Node& body, bool won) {
  // A scene without a character gives a negative number, which must not reach the cast, so it
  // becomes the first character.
  const auto leader = static_cast<Cast>(std::max(CharacterOfScene(FinishScreen::gameName), 0));
  // After a victory the figure moves 236 to the left to make room for the reward. After a defeat
  // the reward is destroyed, so the figure can stand in the middle.
  const Placement at{.position = {won ? -236.f : 0, -136}, .scale = 0.58f};
  AddBox(body, {.position = at.position + Vec3{0, 124}, .size = {264, 264}},
         (won ? Palette::kYellow : Palette::kBlue).Pale(0.7f), RoundedBox::kRound);
  const Ref figure = AddCharacter(body, leader, at);
  const Action react = [figure, won] { figure->PlayOnce(won ? "win" : "wrong"); };
  // The reaction comes 0.3 seconds into a clip of 4 seconds that loops, so it is repeated every 4
  // seconds.
  Animate(figure->node(), Clip().Call(0.3f, react).Lasting(4).Loop());
}

void AddReward(Node& body, FinishScreen& screen) {
  Node& reward = body.AddChild("Reward", {.position = {110, 4}});
  Image& rays = AddPicture(reward, "kit/fx/rays", {.position = {-110, 0}, .size = {330, 330}});
  rays.color = Palette::kYellow.face;
  Animate(rays.node(), Spin(rays.node(), 24));
  // The rays, the star and the amount all hang under this node, so destroying it after a defeat
  // takes them away together. The star's sprite and the amount stay empty until ShowVictory fills
  // them.
  screen.smallCloud = reward;
  screen.starImage =
      reward.AddChild("Star", {.position = {-110, 0}, .size = {176, 176}}).Add<Image>();
  Animate(screen.starImage->node(), Pulse(screen.starImage->node()));
  screen.rewardText =
      AddLabel(reward, std::string(), {.position = {96, 0}, .size = {216, 150}}, 104);
}

void AddGift(Node& body, FinishScreen& screen) {
  const Vec2 place{396, 30};
  const RoundButton gift = AddRoundButton(body, "Gift", {.position = place, .size = {124, 124}},
                                          Palette::kBlue, "menu/badges/gift");
  gift.icon->node().SetLocalScale(1.12f);
  Animate(gift.node(), Wobble(gift.node()).Lasting(1.6f).Loop());
  gift.button->clicked.Add(&screen, &FinishScreen::RewardCallback);
  screen.porDos = gift.node();
  // A sibling of the gift and not its child, because RewardCallback hides the gift just before it
  // plays the burst. It waits for that call, since playsAtOnce is off.
  screen.rewardBurst = body.AddChild("Burst", {.position = place})
                           .Add<ParticleSystem>(ParticleSetup{.burst = 26,
                                                              .lifetime = {0.9f, 1.4f},
                                                              .size = {44, 84},
                                                              .speed = {300, 950},
                                                              .direction = {60, 220},
                                                              .spin = {-240, 240},
                                                              .gravity = {0, -700},
                                                              .drag = 1.5f,
                                                              .playsAtOnce = false});
}

void AddButtons(Node& body, FinishScreen& screen, bool won) {
  // Each button has a fixed x, so hiding World leaves a gap between Replay and Next and moves
  // nothing.
  const auto add = [&](std::string name, float x, float size, Swatch swatch, std::string_view icon,
                       void (FinishScreen::*callback)()) {
    const RoundButton made = AddRoundButton(
        body, std::move(name), {.position = {x, kButtonRow}, .size = {size, size}}, swatch, icon);
    made.button->clicked.Add(&screen, callback);
    return made;
  };
  add("Return", -280, 124, Palette::kBlue, "kit/icons/home", &FinishScreen::ReturnCallback);
  const RoundButton replay =
      add("Replay", -120, 124, Palette::kPurple, "kit/icons/replay", &FinishScreen::ReplayCallback);
  const RoundButton world =
      add("World", 40, 124, Palette::kYellow, "menu/badges/world", &FinishScreen::MapCallback);
  const RoundButton next =
      add("Next", 256, 164, Palette::kGreen, "kit/icons/play", &FinishScreen::NextLevelCallback);
  world.icon->node().SetLocalScale(1.2f);
  screen.worldButton = world.node();

  // The pulse draws the eye to the likely next step: going on after a victory, trying again after
  // a defeat.
  Node& suggested = (won ? next : replay).node();
  Animate(suggested, Pulse(suggested, 1.1f));
}

// The names "Reward" and "Out" must match those that FinishScreen passes to Play. smallCloud is
// dereferenced here, so it must be set already.
void AddStates(Node& canvas, Node& body, FinishScreen& screen) {
  auto& animator = canvas.Add<Animator>();
  animator.AddState("In", PopIn(body, 0.45f).Alpha(canvas, {{0, 0}, {0.2f, 1}}));
  // Holding the body's scale at 1 keeps the panel at full size if the reward is tapped while "In"
  // is still popping it in.
  animator.AddState("Reward", Bump(*screen.smallCloud).Scale(body, Curve::Constant(1)));
  // The fade is over at 0.45 seconds, within the 0.5 that OutAndDestroy waits. A longer clip would
  // be cut off unless kOutTime grows too.
  animator.AddState("Out", PopOut(body).Alpha(canvas, {{0.2f, 1}, {0.45f, 0}}));
  animator.defaultState = "In";
  screen.animator = animator;
}

}  // namespace

void BuildFinishScreen(Node& scene) {
  const bool won = FinishScreen::game_result_victory;
  Node& canvas = AddCanvas(scene, "FinishScreen", CanvasOrder::kFinishScreen);
  auto& screen = canvas.Add<FinishScreen>();
  screen.goodAudio = AudioClip::Load("kit/sounds/victory");
  screen.badAudio = AudioClip::Load("kit/sounds/defeat");
  screen.rewardAudio = AudioClip::Load("kit/sounds/coins");
  screen.wellDone = Narration("finish_well_done");
  // The order counts: the entry for the first of kColorOptions also serves any colour that has
  // none.
  for (const ColorOption option : kColorOptions) {
    screen.colorConfigs.push_back({option, StarSprite(option), Palette::Of(option).lip});
  }

  AddShade(canvas);
  screen.confetisParent = AddConfetti(canvas);
  Node& body =
      AddPanel(canvas, {.size = {800, 440}}, won ? Palette::kYellow : Palette::kBlue, 60).node();
  AddReward(body, screen);
  AddLeader(body, won);
  screen.goodText = AddCaption(body, "won", Palette::kOrange);
  screen.badText = AddCaption(body, "lost", Palette::kBlue);
  AddButtons(body, screen, won);
  AddGift(body, screen);
  AddStates(canvas, body, screen);
}

}  // namespace Menu
