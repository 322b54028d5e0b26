#include "games/pictures/tangram/scene.h"

#include "games/pictures/tangram/controller.h"
#include "games/pictures/tangram/forms.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/physics/collider.h"

namespace Tangram {
namespace {

/// How near a piece must be let go. The forms of each level are in forms.json.
constexpr std::array<float, kLevelsPerGame> kSnapDistances{1.3f, 1.15f, 1, 0.9f, 0.8f};

/// By piece type.
constexpr Color kColors[]{Palette::kYellow.face, Palette::kGreen.face,  Palette::kRed.face,
                          Palette::kOrange.face, Palette::kPurple.face, Color::Hex(0xFF7DB8),
                          Palette::kBlue.face};
static_assert(std::size(kColors) == kPieceTypes);
constexpr Color kSilhouette = Color::Hex(0xCFC6E0);
constexpr float kDrawnSide = 150;  // Of the square piece, in design pixels.

// In world units. The frame and the tray stay below the progress bar and the back button.
constexpr float kMiddleY = -0.8f, kHeight = 7.8f, kCorner = 0.55f;
constexpr float kNarrowestFrame = 7.2f, kWidestFrame = 9;
constexpr float kTrayWidth = 2.7f, kGap = 0.15f;
constexpr float kFullSizeStrip = 4.6f;  // Fenna's, at the left.
constexpr float kGroundY = -4.3f;
constexpr float kSeparation = 2;
constexpr float kLongestInTray = 2.25f;
constexpr float kGrabRadius = 0.95f;

constexpr int kBehindPieces = -1;

std::string PictureOf(PieceType type) {
  return fmt::format("games/pictures/tangram/pieces/{}", static_cast<int>(type));
}

Piece& AddPiece(Node& parent, PieceType type, float side) {
  const Sprite sprite = Sprite::Load(PictureOf(type));
  Node& node = parent.AddChild("Piece", {.size = sprite.size * side / kDrawnSide});
  auto& piece = node.Add<Piece>();
  piece.pieceType = type;
  piece.sr = node.Add<Image>(sprite);
  return piece;
}

/// An animal's eye, so that the silhouette looks back at the child. It stays above the pieces.
void AddEye(Node& form, Vec2 at, float side) {
  constexpr int kAbovePieces = 500;
  const float pupil = 0.2f * side, glint = 0.07f * side;
  Node& eye = form.AddChild("Eye", {.position = at});
  AddBox(eye, {.size = {pupil, pupil}}, Palette::kInk, pupil / 2).order = kAbovePieces;
  AddBox(eye, {.position = Vec2{0.3f, 0.3f} * pupil, .size = {glint, glint}}, kWhite, glint / 2)
      .order = kAbovePieces + 1;
}

/// A thought bubble that shows what the silhouette is meant to be.
void AddThought(Node& form, const std::string& emoji, Vec2 at) {
  constexpr Vec2 kBubble{2.1f, 2.1f};
  Node& thought = form.AddChild("Thought", {.position = at});
  AddTile(thought, {.position = {-0.35f, -1.4f}, .size = kBubble / 5}, Palette::kSnow);
  const Tile bubble = AddTile(thought, {.size = kBubble}, Palette::kSnow);
  AddPicture(bubble.Face(), "emoji/" + emoji, {.size = kBubble * 0.64f});
  thought.Add<Animator>().AddState("Appear", PopIn(thought, 0.45f)).defaultState = "Appear";
}

/// The thought is left out when `emoji` is empty.
NodePtr MakeForm(const Figure& figure, const std::string& emoji, float side, Vec2 thoughtAt) {
  NodePtr form = Node::Make("Form");
  form->Add<Form>().audioClip = AudioClip::Load("kit/sounds/complete");
  for (const Target& target : figure.targets) {
    Node& node = AddPiece(*form, target.type, side).node();
    node.SetLocalPosition(target.at * side);
    node.SetAngle(target.angle);
  }
  for (const Vec2 eye : figure.eyes) AddEye(*form, eye * side, side);
  if (!emoji.empty()) AddThought(*form, emoji, thoughtAt);
  return form;
}

/// A pegboard of soft dots over a panel's sheet, kept clear of its rounded corners.
void AddDots(const Panel& panel, Color color, float spacing) {
  constexpr float kDot = 0.14f;
  const Vec2 room = panel.sheet->node().Size() - Vec2{kCorner, kCorner};
  const int columns = static_cast<int>(room.x / spacing), rows = static_cast<int>(room.y / spacing);
  Node& dots = panel.sheet->node().AddChild("Dots");
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 at = Vec2{column - columns / 2.f, row - rows / 2.f} * spacing;
      AddBox(dots, {.position = at, .size = {kDot, kDot}}, color, kDot / 2);
    }
  }
}

Panel AddBackPanel(Node& scene, const Controller& game, Vec2 middle, float width) {
  const Panel panel = AddPanel(scene, {.position = middle, .size = {width, kHeight}},
                               Palette::Of(game.colorOption), kCorner);
  panel.node().Add<SortingGroup>(kBehindPieces);
  return panel;
}

void AddTray(Node& scene, Controller& game, Vec2 middle) {
  const Panel panel = AddBackPanel(scene, game, middle, kTrayWidth);
  panel.sheet->color = Palette::Of(game.colorOption).Pale(0.88f);
  AddDots(panel, kWhite, 0.55f);
  const Node& sheet = panel.sheet->node();
  game.trayMask =
      scene.AddChild("Window", {.position = sheet.Position(), .size = sheet.Size()}).Add<Mask>();

  Node& tray = scene.AddChild("Tray", {.position = sheet.Position()});
  tray.Add<BoxCollider>(panel.node().Size());
  game.piecesParent = tray.AddChild("Pieces");
  game.scroll = tray.Add<ScrollViewSprite>();
  game.scroll->content = game.piecesParent;
}

/// Every form of a level is made of the same pieces, so any one of them can stock the tray.
void FillTray(Controller& game, const Figure& figure, float side) {
  float longest = 0;
  for (const Target& target : figure.targets) {
    Piece& piece = AddPiece(*game.piecesParent, target.type, side);
    longest = std::max(longest, piece.node().Size().y);
    game.placeablePieces.emplace_back(piece);
    game.piecesColors.push_back(kColors[static_cast<int>(piece.pieceType)]);
  }
  game.trayScale = std::min(1.f, kLongestInTray / longest);
  for (const Ref<Piece>& piece : game.placeablePieces) {
    piece->node().Add<CircleCollider>(kGrabRadius / game.trayScale);
  }

  const float window = game.trayMask->node().Size().y;
  const float hidden = kSeparation * std::ssize(game.placeablePieces) - window;
  game.scroll->separation = kSeparation;
  game.scroll->minPos = (window - kSeparation) / 2 - kGap;
  game.scroll->maxPos = game.scroll->minPos + std::max(0.f, hidden + 2 * kGap);
}

void Build(Node& scene, int level) {
  auto& game = scene.AddChild("Tangram").Add<Controller>();
  game.cam = AddLevelFrame(scene, game,
                           {Cast::Fenna, "games/pictures/tangram/garden", "tangram_instruction"});
  game.correctDistance = kSnapDistances[level];
  game.startingColor = kSilhouette;
  game.pickSound = AudioClip::Load("kit/sounds/pick");

  // From the left: Fenna, the frame and the tray, together in the middle of the view.
  const float room = game.cam->View().Width() - kTrayWidth - 3 * kGap;
  const float frameWidth = std::clamp(room - kFullSizeStrip, kNarrowestFrame, kWidestFrame);
  const float strip = std::min(room - frameWidth, kFullSizeStrip);
  const Vec2 frameAt{(strip - kGap - kTrayWidth) / 2, kMiddleY};
  const Vec2 feet{frameAt.x - frameWidth / 2 - strip * 0.57f, kGroundY};
  const float scale = strip / kFullSizeStrip;
  AddDots(AddBackPanel(scene, game, frameAt, frameWidth), kSilhouette.WithAlpha(0.45f), 0.6f);
  AddTray(scene, game, frameAt + Vec2{(frameWidth + kTrayWidth) / 2 + kGap, 0});
  game.frameSprite = scene.AddChild("Frame", {.position = frameAt});
  game.characterSpine = AddCharacter(scene, Cast::Fenna, {.position = feet, .scale = scale});

  const FormBook book = ReadForms(LevelFile::Read(kFormsFile), level, game.iterations);
  if (!book.fault.empty()) return game.Refuse(kFormsFile, book.fault);
  // Any form can stock the tray, so the pieces of the first are those of every form.
  std::vector<std::string> pieces;
  for (const Target& target : book.figures[0].targets) pieces.push_back(PictureOf(target.type));
  if (!NeedPictures(game, pieces)) return;

  const Vec2 aboveFenna = feet + Vec2{0.4f, 5.5f * scale + 1.7f} - frameAt;
  bool told = false;
  for (const Figure& figure : book.figures) {
    // The thought only says what the form is meant to be, so one that is no picture is left out,
    // with one line.
    std::string emoji = figure.emoji;
    if (!Sprite::Exists("emoji/" + emoji)) {
      if (!std::exchange(told, true)) {
        Log::Error("{} gives a form a thought that is no picture: \"{}\"", kFormsFile, emoji);
      }
      emoji.clear();
    }
    game.formPrefabs.push_back([=] { return MakeForm(figure, emoji, book.side, aboveFenna); });
  }
  FillTray(game, book.figures[0], book.side);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Tangram", Build); }

}  // namespace Tangram
