#include "platform/animation/skeleton.h"
#include "platform/render/mask.h"
#include "platform/render/particles.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

/// One world unit is ten pixels.
class Drawing : public testing::Test {
 protected:
  Drawing() { Screen::SetSize({200, 100}); }

  static RoundedBox& Box(Node& parent, Color color, Vec3 position = {}, Vec2 size = {2, 2}) {
    return parent.AddChild("Box", {.position = position, .size = size}).Add<RoundedBox>(color);
  }

  /// 32 pixels square, in two colours.
  static Sprite Halves(Color left, Color right) {
    Bitmap bitmap(32, 32, left);
    for (int i = 0; i < 16 * 32; ++i) bitmap.Set(16 + i % 16, i / 16, right);
    return Sprite::FromBitmap(bitmap);
  }

  /// 32 pixels square, in stripes one pixel wide of red and blue: purple wherever it is shown
  /// smaller than it is.
  static Sprite Stripes() {
    Bitmap stripes(32, 32, kRed);
    for (int i = 0; i < 32 * 32; i += 2) stripes.Set(i % 32, i / 32, kBlue);
    return Sprite::FromBitmap(stripes);
  }

  void Draw() {
    Frames();
    picture = Screen::Capture();
  }

  Color At(float x, float y = 0) const {
    const Vec2 pixel = Seen({x, y});
    return picture.At(pixel.x, pixel.y);
  }

  Camera& camera = AddCamera();
  Node& world = Put("World");
  Bitmap picture;
};

TEST_F(Drawing, SortsByOrderThenDepthThenTreeWithCanvasesOnTop) {
  Box(world, kGreen, {-6, 3, 5}).order = 1;
  Box(world, kRed, {-6, 3});
  Box(world, kGreen, {-3, 3, -1});
  Box(world, kRed, {-3, 3});
  Box(world, kRed, {3, 3});
  Box(world, kGreen, {3, 3});
  Node& canvas = AddOverlay();
  Box(canvas, kRed, {}, {150, 150}).order = 9;
  Box(canvas, kGreen, {}, {150, 150});
  Box(AddOverlay(-1), kRed, {}, {150, 150});
  Box(world, kRed).order = 99;
  Draw();
  for (const float x : {-6, -3, 3}) EXPECT_THAT(At(x, 3), LooksLike(kGreen)) << x;
  EXPECT_THAT(At(0), LooksLike(kGreen));
  EXPECT_THAT(At(3, -3), LooksLike(kWhite));
}

TEST_F(Drawing, GroupsAndCameraCanvasesSortAsOne) {
  Node& group = world.AddChild("Group");
  group.Add<SortingGroup>(1);
  Box(group, kBlue, {}, {12, 2}).order = 50;
  Box(group, kRed, {}, {12, 2});
  Box(world, kGreen, {-4, 0}).order = 3;
  Box(AddCanvas(world, "Canvas", 2, camera), kRed, {0, 0}, {900, 75});
  Draw();
  EXPECT_THAT(At(-4), LooksLike(kGreen));
  EXPECT_THAT(At(4), LooksLike(kRed));
  EXPECT_THAT(At(4, 0.8f), LooksLike(kBlue));
}

TEST_F(Drawing, MasksCutBySpriteAndRectangleAndNest) {
  Node& outer = world.AddChild("Outer", {.size = {8, 8}});
  outer.Add<Mask>(Halves(kWhite, kClear));
  Box(outer, kRed, {}, {20, 10});
  Node& inner = outer.AddChild("Inner", {.size = {16, 2}});
  inner.Add<Mask>();
  Box(inner, kGreen, {}, {20, 10});
  Box(outer, kBlue, {0, 3}, {20, 1});
  RoundedBox& outside = Box(world, kBlack, {0, -3}, {20, 1});
  outside.mask = outer.Get<Mask>();
  outside.outsideMask = true;
  Box(world, kBlue, {8, 0});
  Draw();

  const std::pair<Vec2, Color> expected[] = {{{-2, 0}, kGreen}, {{-2, 2}, kRed},   {{2, 0}, kWhite},
                                             {{-6, 0}, kWhite}, {{-2, 3}, kBlue},  {{2, 3}, kWhite},
                                             {{-2, -3}, kRed},  {{2, -3}, kBlack}, {{8, 0}, kBlue}};
  for (const auto& [at, color] : expected) {
    EXPECT_THAT(At(at.x, at.y), LooksLike(color)) << at.x << ", " << at.y;
  }
}

TEST_F(Drawing, MoreMasksThanTheStencilHasValuesStayApart) {
  for (int i = 0; i < 300; ++i) {
    Node& hole = world.AddChild("Hole", {.position = {i == 0 ? -5.f : 5.f, 0}, .size = {2, 2}});
    hole.Add<Mask>();
    Box(hole, i == 0 ? kGreen : kRed, {}, {40, 2});
  }
  Draw();
  EXPECT_THAT(At(-5), LooksLike(kGreen));
  EXPECT_THAT(At(5), LooksLike(kRed));
}

TEST_F(Drawing, BlendsAndFades) {
  Box(world, kRed, {}, {20, 2});
  Box(world, kGreen, {-6, 0}).blend = Blend::Additive;
  Node& faded = world.AddChild("Faded");
  faded.alpha = 0.5f;
  faded.AddChild("Opaque", {.position = {-2, 0}, .size = {2, 2}}).Add<Image>(Halves(kBlue, kBlue));
  world.AddChild("Shadow", {.position = {4, 0}, .size = {4, 4}})
      .Add<Image>(Halves(kBlue, kClear), kGreen)
      .blend = Blend::Silhouette;
  Draw();
  EXPECT_THAT(At(-6), LooksLike(Color{1, 1, 0}));
  EXPECT_THAT(At(-2), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At(3), LooksLike(kGreen));
  EXPECT_THAT(At(5), LooksLike(kRed));
}

TEST_F(Drawing, LinesAndShapesHaveTheirOutlines) {
  world.Add<LineRenderer>(kRed, 2).points = {{-8, -3}, {-8, 3}, {-8, 3}, {-4, 3}};
  world.Add<Polygon>(std::vector<Vec2>{{-2, -4}, {2, -4}, {0, 0}}, kGreen);
  RoundedBox& ring = Box(world, kBlue, {6, 0}, {6, 6});
  ring.radius = RoundedBox::kRound;
  ring.border = 1;
  Draw();

  const std::pair<Vec2, Color> expected[] = {
      {{-8.8f, 0}, kRed}, {{-9.2f, 0}, kWhite},    {{-8.5f, 3.5f}, kRed}, {{-8.9f, 3.9f}, kWhite},
      {{-3.3f, 3}, kRed}, {{-3.1f, 3.9f}, kWhite}, {{0, -2}, kGreen},     {{-1.5f, -1}, kWhite},
      {{8.5f, 0}, kBlue}, {{6, 0}, kWhite},        {{7.5f, 0}, kWhite},   {{8.7f, 2.7f}, kWhite}};
  for (const auto& [at, color] : expected) {
    EXPECT_THAT(At(at.x, at.y), LooksLike(color)) << at.x << ", " << at.y;
  }
}

TEST_F(Drawing, ImagesAreFittedFlippedFilledAndSliced) {
  const auto image = [&](Vec2 position, Vec2 size) -> Image& {
    return world.AddChild("Image", {.position = position, .size = size})
        .Add<Image>(Halves(kRed, kBlue));
  };
  image({-5, 3}, {8, 2}).flipX = true;
  Image& filled = image({5, 2}, {4, 4});
  filled.fill = Image::Fill::FromRight;
  filled.fillAmount = 0.75f;
  Image& sliced = image({0, -3}, {16, 2});
  sliced.sprite.size = {150, 150};
  sliced.sprite.borderMin = {90, 0};
  Draw();

  EXPECT_THAT(At(-5.5f, 3), LooksLike(kBlue));
  EXPECT_THAT(At(-7, 3), LooksLike(kWhite));
  EXPECT_THAT(At(3.5f, 2), LooksLike(kWhite));
  EXPECT_THAT(At(4.5f, 2), LooksLike(kRed));
  EXPECT_THAT(At(5.5f, 2), LooksLike(kBlue));
  EXPECT_THAT(At(-7.5f, -3), LooksLike(kRed));
  EXPECT_THAT(At(-6.5f, -3), LooksLike(kBlue));
  EXPECT_THAT(At(7.5f, -3), LooksLike(kBlue));
}

TEST_F(Drawing, APictureShownSmallGetsItsFinePixelsBackWhenShownLarger) {
  Node& node = world.AddChild("Stripes", {.size = {0.8f, 0.8f}});  // Four stripes a pixel.
  node.Add<Image>(Stripes());
  Draw();
  EXPECT_THAT(At(0), LooksLike(Lerp(kRed, kBlue, 0.5f)));

  node.SetSize({3.2f, 3.2f});  // One stripe a pixel.
  Draw();
  const Vec2 pixel = Seen({0.05f, 0.05f});  // The stripe after the middle, numbered 16 from 0.
  EXPECT_THAT(picture.At(pixel.x, pixel.y), LooksLike(kBlue));
  EXPECT_THAT(picture.At(pixel.x + 1, pixel.y), LooksLike(kRed));

  // Its coarser levels are sampled only where a pixel would reach them.
  const Texture& texture = *node.Get<Image>()->sprite.texture;
  EXPECT_TRUE(texture.SamplesOnlyFinest(Vec2{1, 1} / 32));
  EXPECT_TRUE(texture.SamplesOnlyFinest(Vec2{1.2f, 1} / 32));
  EXPECT_FALSE(texture.SamplesOnlyFinest(Vec2{1, 2} / 32));
  node.SetSize({0.8f, 0.8f});
  Draw();
  EXPECT_THAT(At(0), LooksLike(Lerp(kRed, kBlue, 0.5f)));
}

TEST_F(Drawing, APictureShrunkToNothingLeavesTheLevelsThatItsBatchSamplesAlone) {
  const Sprite stripes = Stripes();
  // The large one keeps the finest level; the small one samples a coarser one.
  world.AddChild("Large", {.position = {-5, 0}, .size = {3.2f, 3.2f}}).Add<Image>(stripes);
  world.AddChild("Small", {.position = {5, 0}, .size = {1, 1}}).Add<Image>(stripes);
  Draw();
  const Bitmap alone = picture;
  EXPECT_THAT(At(5), LooksLike(Lerp(kRed, kBlue, 0.5f)));

  world.AddChild("Popped", {.position = {5, 0}, .size = {1, 1}, .scale = 0}).Add<Image>(stripes);
  Draw();
  EXPECT_TRUE(picture.pixels == alone.pixels);
}

TEST_F(Drawing, WhatAnOpaqueCoverHidesIsNeitherDecodedNorDrawn) {
  int decoded = 0;
  const auto counted = std::make_shared<Texture>([&decoded] {
    ++decoded;
    return Bitmap(4, 4, kRed);
  });
  world.AddChild("Hidden", {.size = {4, 4}}).Add<Image>(Sprite{.texture = counted, .size = {4, 4}});
  RoundedBox& cover = Box(AddOverlay(), kGreen, {}, {2000, 2000});
  Draw();
  EXPECT_EQ(decoded, 0);
  EXPECT_THAT(At(0), LooksLike(kGreen));

  cover.color.a = 0.5f;
  Draw();
  EXPECT_EQ(decoded, 1);
  EXPECT_THAT(At(0), LooksLike(Lerp(kRed, kGreen, 0.5f)));
}

TEST_F(Drawing, AnOpaqueBackdropThatFillsTheScreenSparesItsClearing) {
  Box(world, kGreen);
  world.AddChild("Backdrop", {.size = {20, 10}}).Add<Image>(Halves(kRed, kBlue)).preserveAspect =
      false;
  Draw();  // Opens the window, and finds the picture opaque.
  const double before = Gpu::PixelsCovered();
  Draw();
  EXPECT_NEAR(Gpu::PixelsCovered() - before, 200 * 100, 1);
  EXPECT_THAT(At(-1), LooksLike(kRed));
  EXPECT_THAT(At(1), LooksLike(kBlue));
}

TEST_F(Drawing, AnOpaqueCoverIsJudgedByTheSizeOfItsOwnTarget) {
  Camera& effects = AddCamera();
  effects.layers = LayerMask(kEffectsLayer);
  effects.background = kClear;
  effects.target = Texture::MakeTarget(Screen::Size() * 2);
  world.AddChild("Shown", {.size = {20, 10}})
      .Add<Image>(Sprite{.texture = effects.target, .size = Screen::Size()});
  Box(world, kRed, {6, 3});
  Box(world, kGreen, {-9, -4.5f}, {2, 1});  // Covers only the screen's lower left corner.
  // On the target, which is twice the screen's size, a cover as large as the screen.
  for (const auto& [position, size, color] : {std::tuple(Vec3{6, -3}, Vec2{2, 2}, kRed),
                                              std::tuple(Vec3{-5, -2.5f}, Vec2{10, 5}, kBlue)}) {
    Box(world, color, position, size).node().layer = kEffectsLayer;
  }

  for (int frame = 0; frame < 2; ++frame) {  // The first is drawn before any target is set.
    Draw();
    EXPECT_THAT(At(6, 3), LooksLike(kRed)) << frame;
    EXPECT_THAT(At(6, -3), LooksLike(kRed)) << frame;
    EXPECT_THAT(At(-5, -2.5f), LooksLike(kBlue)) << frame;
  }
}

TEST_F(Drawing, CountsTheFillOfAQuadWhoseSidesCross) {
  Draw();  // Opens the window.
  // As a mitred line makes where its segments are short, here cut by every edge of the screen.
  const auto corner = [](Vec2 at) { return Gpu::Vertex{.position = at, .color = kRed}; };
  const double before = Gpu::PixelsCovered();
  Gpu::SetTarget(nullptr);
  Gpu::AddQuad(nullptr,
               {corner({-60, 80}), corner({250, 140}), corner({110, -30}), corner({230, 110})});
  Gpu::Flush();
  const double covered = Gpu::PixelsCovered() - before;
  EXPECT_GT(covered, 0);
  EXPECT_LT(covered, 200 * 100);
}

TEST_F(Drawing, CountsTheFillOnScreenOnly) {
  const Sprite plain = Halves(kRed, kRed);
  world.AddChild("Inside", {.size = {4, 4}}).Add<Image>(plain);
  world.AddChild("HalfOff", {.position = {10, 0}, .size = {4, 4}}).Add<Image>(plain);
  world.AddChild("TurnedOff", {.position = {0, 7}, .size = {4, 4}, .angle = 45}).Add<Image>(plain);
  Draw();  // Opens the window.
  const double before = Gpu::PixelsCovered();
  Draw();
  // The clear, the square inside, half the square on the right edge, and the tip of a diamond whose
  // middle lies 20 pixels above the top edge.
  const double tip = 20 * std::sqrt(2.0) - 20;
  EXPECT_NEAR(Gpu::PixelsCovered() - before, 200 * 100 + 1600 + 800 + tip * tip, 1);
}

TEST_F(Drawing, ABoxCoveredFromAboveDrawsOnlyItsEdgeUnlessFaded) {
  Node& panel = world.AddChild("Panel", {.size = {10, 8}});
  RoundedBox& frame = panel.Add<RoundedBox>(kRed, 2);
  frame.coveredBeyond = 1;
  Box(panel, kGreen, {}, {8, 6}).radius = 1;
  const auto covered = [&] {
    const double before = Gpu::PixelsCovered();
    Draw();
    return Gpu::PixelsCovered() - before;
  };
  Draw();  // Opens the window.
  const double hollow = covered();
  EXPECT_THAT(At(0), LooksLike(kGreen));
  EXPECT_THAT(At(4.5f), LooksLike(kRed));

  frame.coveredBeyond = 0;
  const double solid = covered();
  EXPECT_NEAR(hollow, solid - 60 * 40, 1);  // What lies inside the corners' centres is skipped.

  frame.coveredBeyond = 1;
  panel.alpha = 0.5f;  // The frame then shows through the sheet.
  EXPECT_NEAR(covered(), solid, 1);
  EXPECT_THAT(At(0), LooksLike(Lerp(Lerp(kWhite, kRed, 0.5f), kGreen, 0.5f)));
}

TEST_F(Drawing, APictureUnderAMaskIsDrawnOnlyWhereTheMaskIs) {
  Node& hole = world.AddChild("Hole", {.position = {4, 0}, .size = {4, 2}});
  hole.Add<Mask>();
  hole.AddChild("Picture", {.position = {-4, 0}, .size = {20, 10}})
      .Add<Image>(Halves(kRed, kBlue))
      .preserveAspect = false;
  Node& beyond = hole.AddChild("Beyond", {.position = {-8, 0}, .size = {2, 2}});
  beyond.Add<Mask>();
  beyond.AddChild("Picture", {.size = {20, 10}}).Add<Image>(Halves(kGreen, kGreen));
  Draw();
  EXPECT_THAT(At(3), LooksLike(kBlue));
  EXPECT_THAT(At(0), LooksLike(kWhite));
  EXPECT_THAT(At(-4), LooksLike(kWhite));

  // The clears of the colour and of the stencil, then the hole marked and the picture within it,
  // each with a pixel to spare all round. The mask beyond the hole leaves its picture nothing, so
  // neither is drawn.
  const double before = Gpu::PixelsCovered();
  Draw();
  EXPECT_NEAR(Gpu::PixelsCovered() - before, 2 * 200 * 100 + 2 * 42 * 22, 1);
}

TEST_F(Drawing, AListInsideAMaskMarksItOnceThoughEachItemHasAMaskOfItsOwn) {
  Node& view = world.AddChild("View", {.size = {16, 8}});
  view.Add<Mask>();
  for (const float x : {-5.f, 0.f, 5.f}) {
    Box(view, kRed, {x, 2});
    Node& face = view.AddChild("Face", {.position = {x, -2}, .size = {2, 2}});
    face.Add<Mask>();
    Box(face, kGreen, {}, {4, 4});
  }
  Draw();
  for (const float x : {-5.f, 0.f, 5.f}) {
    EXPECT_THAT(At(x, 2), LooksLike(kRed)) << x;
    EXPECT_THAT(At(x, -2), LooksLike(kGreen)) << x;
    EXPECT_THAT(At(x + 1.5f, -2), LooksLike(kWhite)) << x;
  }

  // After the clears of the colour and of the stencil, the view is marked once. Each face is
  // marked inside it, and taken off again before the next item, which only the view cuts. Every
  // box reaches a pixel past its rectangle.
  const double before = Gpu::PixelsCovered();
  Draw();
  const double cleared = 2 * 200 * 100, marked = 162 * 82, small = 22 * 22, large = 42 * 42;
  EXPECT_NEAR(Gpu::PixelsCovered() - before, cleared + marked + 5 * small + 3 * (small + large), 1);
}

TEST_F(Drawing, WhatOnlyTheOuterMaskCutsShowsWhereAnInnerMaskWasMarked) {
  Node& view = world.AddChild("View", {.size = {16, 8}});
  view.Add<Mask>();
  Node& face = view.AddChild("Face", {.position = {-2, 0}, .size = {4, 4}});
  face.Add<Mask>();
  Box(face, kGreen, {}, {40, 40});
  Box(view, kRed, {}, {40, 2});  // Across the face, after it.
  Draw();
  const std::pair<Vec2, Color> expected[] = {
      {{-2, 0}, kRed}, {{-2, 1.5f}, kGreen}, {{6, 0}, kRed}, {{9, 0}, kWhite}, {{2, 1.5f}, kWhite}};
  for (const auto& [at, color] : expected) {
    EXPECT_THAT(At(at.x, at.y), LooksLike(color)) << at.x << ", " << at.y;
  }
}

TEST_F(Drawing, OnlyThePartOfAPictureThatIsNotClearIsDrawn) {
  Bitmap corner(32, 32, kClear);
  for (int i = 0; i < 8 * 8; ++i) corner.Set(24 + i % 8, 24 + i / 8, kRed);
  world.AddChild("Corner", {.size = {4, 4}}).Add<Image>(Sprite::FromBitmap(corner));
  Draw();
  EXPECT_THAT(At(1.5f, 1.5f), LooksLike(kRed));
  EXPECT_THAT(At(0.5f, 0.5f), LooksLike(kWhite));

  // The red corner is 10 pixels square on the screen, and the picture 40.
  const double before = Gpu::PixelsCovered();
  Draw();
  EXPECT_LT(Gpu::PixelsCovered() - before, 200 * 100 + 20 * 20);
}

TEST_F(Drawing, ACameraDrawsItsLayerIntoATextureOfAnySize) {
  Camera& effects = AddCamera();
  effects.layers = LayerMask(kEffectsLayer);
  effects.background = kClear;
  effects.target = Texture::MakeTarget(Screen::Size() * 2);
  Node& spark = world.AddChild("Spark", {.position = {6, 3}, .size = {2, 2}});
  spark.layer = kEffectsLayer;
  spark.Add<Image>(Halves(kRed, kRed));
  Node& shown = world.AddChild("Shown", {.size = {10, 5}});
  shown.Add<Image>(Sprite{.texture = effects.target, .size = Screen::Size()});
  Draw();
  EXPECT_THAT(At(3, 1.5f), LooksLike(kRed));
  EXPECT_THAT(At(3, -1.5f), LooksLike(kWhite));
  EXPECT_THAT(At(6, 3), LooksLike(kWhite));

  spark.SetActive(false);
  Draw();
  EXPECT_THAT(At(3, 1.5f), LooksLike(kWhite));
}

TEST_F(Drawing, ATargetIsClearedAndShownOnlyWhereItWasDrawn) {
  Camera& effects = AddCamera();
  effects.layers = LayerMask(kEffectsLayer);
  effects.background = kClear;
  effects.target = Texture::MakeTarget(Screen::Size());
  Node& spark = world.AddChild("Spark", {.position = {-6, 3}, .size = {2, 2}});
  spark.layer = kEffectsLayer;
  spark.Add<Image>(Halves(kRed, kRed));
  world.AddChild("Shown", {.size = {20, 10}})
      .Add<Image>(Sprite{.texture = effects.target, .size = Screen::Size()});
  Draw();  // Opens the window, and clears the whole target once.

  spark.SetPosition({6, -3});
  const double before = Gpu::PixelsCovered();
  Draw();
  EXPECT_THAT(At(6, -3), LooksLike(kRed));
  EXPECT_THAT(At(-6, 3), LooksLike(kWhite));
  // The screen's clear, and the old spark's place cleared, the new one drawn, and then shown with
  // three pixels all round for the filtering.
  EXPECT_NEAR(Gpu::PixelsCovered() - before, 200 * 100 + 2 * 20 * 20 + 26 * 26, 1);

  spark.SetActive(false);
  const double beforeEmpty = Gpu::PixelsCovered();
  Draw();
  EXPECT_THAT(At(6, -3), LooksLike(kWhite));
  // The old place is cleared, to whole pixels, and nothing is shown.
  EXPECT_NEAR(Gpu::PixelsCovered() - beforeEmpty, 200 * 100 + 20 * 20, 2 * 21);
}

TEST_F(Drawing, ParticlesThatLeaveATrailStayBehind) {
  ParticleSetup setup{.sprites = {Halves(kRed, kRed)},
                      .burst = 1,
                      .size = {2, 2},
                      .speed = {0, 0},
                      .sizeOverLife = Curve::Constant(1)};
  world.Add<ParticleSystem>(setup);
  setup.leavesTrail = true;
  world.Add<ParticleSystem>(setup);
  world.SetPosition({-4, 0});
  Frames();
  world.SetPosition({4, 0});
  Draw();
  EXPECT_THAT(At(-4), LooksLike(kRed));
  EXPECT_THAT(At(0), LooksLike(kWhite));
  EXPECT_THAT(At(4), LooksLike(kRed));
}

}  // namespace
