/*
 * Feeds finger and mouse reports into the input system and checks which nodes hear of them and in
 * what order. Small listener components write their calls to the shared diary, and each test
 * compares it with the expected sequence. The later tests ask the picking code directly what lies
 * under a point, for clear pixels, masks, flipped or flat colliders and a tilted camera.
 */
#include "platform/input/listeners.h"
#include "platform/input/picking.h"
#include "platform/physics/collider.h"
#include "platform/render/mask.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

class Ears final : public Component, public PointerListener {
  void Note(const char* call) { diary.Note(node().name + "." + call); }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerExit() override { Note("exit"); }
  void OnPress() override { Note("press"); }
  void OnRelease() override { Note("release"); }
  void OnClick() override { Note("click"); }
};

class Piece final : public Component, public DragListener {
  // The dragged piece lies under the finger, so it must stop taking hits until the end, or it
  // would hide the slot from the drop.
  void OnBeginDrag() override { diary.Note("begin"), node().takesHits = false; }
  void OnDrag(Vec2 delta) override { node().SetPosition(node().Position() + delta); }
  void OnEndDrag() override { diary.Note("end"), node().takesHits = true; }
};

class Slot final : public Component, public DropListener {
  void OnDrop(Node& dragged) override { diary.Note("drop:" + dragged.name); }
};

class Pointer : public testing::Test {
 protected:
  // The members below are set up before this body runs, so the first frame already sees the camera
  // and both targets.
  Pointer() { Frames(); }

  static Node& Target(const char* name, Vec3 position) {
    Node& node = Put(name, {.position = position});
    node.Add<BoxCollider>(Vec2{2, 2});
    node.Add<Ears>();
    return node;
  }

  static Node& Element(Node& parent, const char* name, Vec2 position = {}) {
    Node& node = parent.AddChild(name, {.position = position, .size = {100, 100}});
    node.Add<HitArea>();
    return node;
  }

  // Members are initialised in the order of their declaration: the camera and the targets come
  // before the screen points.
  Camera& camera = AddCamera();
  Node& a = Target("a", {-3, 0});
  Node& b = Target("b", {3, 0});
  const Vec2 onA = Seen({-3, 0}), onB = Seen({3, 0}), middle = Seen({});
};

TEST_F(Pointer, EveryTapEntersPressesReleasesAndExitsHoweverQuick) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::ReportFingerDown(0, onA);
    Input::ReportFingerUp(0, onA);
  }
  // Both taps were reported before the first frame, so their steps have to be spread over the
  // frames that follow.
  Frames(6);
  const std::string tap = "a.enter a.press a.release a.click a.exit";
  EXPECT_EQ(diary.Take(), tap + " " + tap);
  EXPECT_EQ(Input::PointerPosition(), onA);
}

TEST_F(Pointer, TheReleaseGoesToWhatWasPressedEvenIfDisabled) {
  Down(onA);
  Move(onB);
  a.SetActive(false);
  Up(onB);
  // The finger left "a" before it was lifted, so there is a release but no click, and "b" gets
  // neither.
  EXPECT_EQ(diary.Take(), "a.enter a.press a.exit b.enter a.release");
}

TEST_F(Pointer, TheMouseHoversAndItsPressFindsAListenerThatCameLater) {
  Input::ReportMouseMove(onA);
  Frames();
  a.Add<PointerEvents>().pressed.Add([] { diary.Note("newcomer"); });
  Input::ReportMouseButton(MouseButton::Left, true);
  Input::ReportMouseButton(MouseButton::Left, false);
  Frames(4);
  // A mouse still hovers after its release, so no exit follows as it does for a finger.
  EXPECT_EQ(diary.Take(), "a.enter a.press newcomer a.release a.click");
}

TEST_F(Pointer, OtherFingersAreTouchesOnly) {
  Down(onA);
  Down(onB, 1);
  EXPECT_EQ(Input::Touches().size(), 2u);
  Up(onA);
  // The first finger is up, but the second does not take over as the pointer, so its move and lift
  // leave no notes.
  Move(middle, 1);
  Up(onB, 1);
  EXPECT_EQ(diary.Take(), "a.enter a.press a.release a.click a.exit");
}

TEST_F(Pointer, LosingFocusEndsAPressWithoutAClick) {
  Down(onA);
  Input::ReportFocusLost();
  Frames();
  EXPECT_FALSE(Input::IsHeld(MouseButton::Left));
  // The press has already ended, so the real release adds nothing.
  Up(onA);
  EXPECT_EQ(diary.Take(), "a.enter a.press a.exit a.release");
}

TEST_F(Pointer, AFullScreenElementIsModalUnlessItTakesNoHits) {
  Node& canvas = AddOverlay();
  canvas.AddChild("shield", {.anchors = Anchor::kFill}).Add<HitArea>();
  Tap(onA);
  Frames();
  // The shield stops the press and the click, but "a" still hears the pointer come and go.
  EXPECT_EQ(diary.Take(), "a.enter a.exit");
  // Set on the canvas, this also lets presses through the shield below it.
  canvas.takesHits = false;
  Down(onA);
  EXPECT_EQ(diary.Take(), "a.enter a.press");
}

TEST_F(Pointer, ADropReachesAnAncestorBeforeTheDragEnds) {
  Node& canvas = AddOverlay();
  Node& slot = canvas.AddChild("slot", {.position = {0, 200}});
  slot.Add<Slot>();
  Element(slot, "face");
  Node& piece = Element(canvas, "piece");
  piece.Add<Piece>();
  Element(piece, "button").Add<Ears>();

  Down(middle);
  // Four pixels are too few to begin a drag, so the button keeps its press.
  Move(middle + Vec2{0, 4});
  EXPECT_EQ(diary.Take(), "button.enter button.press");
  Move(middle + Vec2{0, 200});
  Up(middle + Vec2{0, 200});
  // Once the drag begins the button loses the press without a click. The drop lands on "face",
  // which has no listener for it, and goes up to its parent.
  EXPECT_EQ(diary.Take(), "button.exit button.release begin drop:piece end");
  // The piece moves the full 200 pixels, including the first four that came before the drag began.
  EXPECT_THAT(piece.LocalPosition(), IsAt(0, 200));
}

TEST_F(Pointer, ClearPixelsAndMaskedPartsTakeNoHits) {
  Bitmap leftHalf(2, 1);
  leftHalf.Set(0, 0, kRed);
  Node& window = AddOverlay().AddChild("window", {.size = {400, 40}});
  window.Add<Mask>();
  Node& node = window.AddChild("image", {.size = {200, 100}});
  Image& image = node.Add<Image>(Sprite::FromBitmap(leftHalf));
  image.takesHits = true;
  image.alphaHitThreshold = 0.5f;
  Frames();
  const auto hit = [&](float x, float y) { return Picking::ElementAt(middle + Vec2{x, y}); };
  // The red pixel covers the left half of the image and the clear one the right. The point 40 up
  // is inside the image, which reaches 50, but outside the window, which reaches 20.
  EXPECT_TRUE(hit(-50, 0) && !hit(50, 0) && !hit(-50, 40));

  image.flipX = true;
  EXPECT_TRUE(!hit(-50, 0) && hit(50, 0));
  image.alphaHitThreshold = 0;
  node.pivot.x = 0;
  // At threshold 0 clear pixels count too. The flip mirrors about the pivot, now the left edge, so
  // the image covers -200 to 0.
  EXPECT_TRUE(hit(-50, 0) && !hit(50, 0));
}

TEST_F(Pointer, TheNearestColliderWinsEvenFlippedOrFlat) {
  a.SetLocalScale({-1, 1, 0}).SetPosition({3, 0, -1});
  EXPECT_EQ(Picking::ColliderAt(onB), &a);
  // Now behind "b", which stays at depth 0; at -1 it was in front.
  a.SetPosition({3, 0, 1});
  EXPECT_EQ(Picking::ColliderAt(onB), &b);
}

TEST_F(Pointer, ATiltedCameraSeesTheSidesOfSolidBoxes) {
  camera.node().SetLocalRotation({30, 45, 0});
  // Moves the camera 20 units back along its own line of sight, so it looks at the origin.
  camera.node().SetPosition(camera.node().WorldRotation().Direction({0, 0, -20}));
  Node& tower = Put("tower");
  tower.Add<BoxCollider3D>(Vec3{1, 4, 1});
  Node& ground = Put("ground", {.position = {0, -2, 0}});
  ground.Add<BoxCollider3D>(Vec3{4, 0.1f, 4});

  EXPECT_THAT(Seen({}), IsAt(middle.x, middle.y, 0.01f));
  EXPECT_EQ(Picking::ColliderAt(Seen({0, 2, 0})), &tower);
  EXPECT_EQ(Picking::ColliderAt(Seen({1, -2, 1})), &tower) << "it hides the ground behind it";
  EXPECT_EQ(Picking::ColliderAt(Seen({-1, -2, -1})), &ground);
  // This line of sight passes over the tower and comes down beyond the edge of the ground.
  EXPECT_EQ(Picking::ColliderAt(Seen({0, 3.5f, 0})), nullptr);
}

}  // namespace
