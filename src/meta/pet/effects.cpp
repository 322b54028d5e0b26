/*
 * Builds the particle emitters and the sponge for the pet scene and stores references to them in
 * Tamagochi, whose care methods play, move and stop them. AddEmitter gives the emitters their
 * common settings: idle until played, and drawn above the pet. Hearts, bubbles and crumbs start at
 * fixed offsets from the feet, which do not follow the pet's scale.
 */
#include "meta/pet/effects.h"

#include "kit/widgets/motion.h"
#include "menu/dialog.h"

namespace Menu {
namespace {

constexpr int kOverThePet = 2;
// From the pet's feet, in world units.
constexpr Vec2 kBelly{0, 2.2f}, kMouth{0, 2.9f}, kBrow{0, 4.8f};
// In degrees, centred on 90, straight up. The drops' 200 to 340 are centred on 270, straight down.
constexpr Range kUpwards{60, 120};

ParticleSystem& AddEmitter(Node& scene, Vec2 position, std::string_view sprite,
                           ParticleSetup setup) {
  setup.sprites = {Sprite::Load(sprite)};
  setup.playsAtOnce = false;
  setup.leavesTrail = true;
  auto& emitter = scene.AddChild("Emitter", {.position = position}).Add<ParticleSystem>(setup);
  emitter.order = kOverThePet;
  return emitter;
}

void AddHearts(Node& scene, Tamagochi& tamagochi, Vec2 feet) {
  const auto addHearts = [&](int burst, float rate, Vec2 area, Range size) -> ParticleSystem& {
    return AddEmitter(scene, feet + kBrow, "kit/fx/heart",
                      {.colors = {Color::Hex(0xFF5C8A), Color::Hex(0xFF8FB1), Palette::kRed.face},
                       .burst = burst,
                       .rate = rate,
                       .area = area,
                       .lifetime = {0.9f, 1.4f},
                       .size = size,
                       .speed = {1.5f, 3},
                       .direction = kUpwards});
  };
  // With neither burst nor rate, this emitter gives only what Emit asks for. The next one gives 18
  // hearts at each Play, and the last a stream at a rate of 16 until it is stopped.
  tamagochi.clickHeartParticle = addHearts(0, 0, {3.6f, 1}, {0.9f, 1.3f});
  tamagochi.happyHeartParticle = addHearts(18, 0, {5.5f, 3}, {0.7f, 1.4f});
  tamagochi.dragHeartParticle = addHearts(0, 16, {0.4f, 0.4f}, {0.5f, 0.9f});
}

void AddWash(Node& scene, Tamagochi& tamagochi, Vec2 feet) {
  const auto addBubbles = [&](float rate, Vec2 area, Range size, Range life) -> ParticleSystem& {
    return AddEmitter(scene, feet + kBelly, "meta/icons/bubble",
                      {.rate = rate,
                       .area = area,
                       .lifetime = life,
                       .size = size,
                       .speed = {0.3f, 1},
                       .direction = kUpwards,
                       .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.9f, 1.1f}, {1, 0}}});
  };
  tamagochi.blueBubblesSmallParticle = addBubbles(26, {3.6f, 4}, {0.3f, 0.8f}, {0.8f, 1.4f});
  tamagochi.blueBubblesBigParticle = addBubbles(0.9f, {7, 3}, {0.7f, 1.2f}, {3, 5});
  // AddEmitter has set both of these otherwise. The big bubbles float behind the pet from the
  // start, until UpdateWater stops them when the bar is full.
  tamagochi.blueBubblesBigParticle->setup.playsAtOnce = true;
  tamagochi.blueBubblesBigParticle->order = -kOverThePet;
  // Created at the feet, but BeginWash and Washing move it to the pointer.
  tamagochi.blueDropSmallParticle = AddEmitter(scene, feet, "meta/icons/drop",
                                               {.rate = 50,
                                                .area = {1.2f, 0.3f},
                                                .size = {0.3f, 0.5f},
                                                .speed = {1, 3},
                                                .direction = {200, 340},
                                                .gravity = {0, -9}});

  tamagochi.blueSpongeTransform = scene.AddChild("Sponge");
  Image& sponge = AddPicture(*tamagochi.blueSpongeTransform, "meta/icons/sponge", {.scale = 1.4f});
  sponge.order = kOverThePet + 1;
  // Only the angle is animated, as Tamagochi sets the sponge's position. The swing starts and ends
  // at -8, so the loop closes without a jump.
  Animate(sponge.node(), Clip().Angle(sponge.node(), {{0, -8}, {0.2f, 8}, {0.4f, -8}}).Loop());
}

}  // namespace

void AddCareEffects(Node& scene, Tamagochi& tamagochi, Vec2 feet) {
  AddHearts(scene, tamagochi, feet);
  AddWash(scene, tamagochi, feet);
  tamagochi.particleCount = 18;
  tamagochi.foodParticles = AddEmitter(
      scene, feet + kMouth, "kit/fx/dot",
      {.area = {0.6f, 0.2f}, .speed = {2, 5}, .direction = {10, 170}, .gravity = {0, -12}});
}

}  // namespace Menu
