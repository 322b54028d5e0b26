/*
 * Registers the levels for tracing lines and for tracing characters, and builds each from a row of
 * a table and the place it is set in. Build sets up the controller, reads and checks the forms
 * that the row names, and hands the controller one function per form that makes its node on
 * demand. The board, the character and the hand come after. The controller is the shared state:
 * the forms read their colours and the paint gap from it.
 */
#include "games/paths/tracing/scene.h"

#include "core/manager_sound.h"
#include "games/paths/tracing/controller.h"
#include "games/paths/tracing/templates.h"
#include "kit/widgets/easel.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"

namespace Tracing {
namespace {

struct LevelSetup {
  std::vector<const char*> forms;  ///< By their names in forms.json.
  Swatch paint;
  // How many segments past the first unpainted one the finger may reach. With 3, and segment 5
  // next, touching 8 paints 5 to 8 at once, while 9 is out of reach.
  int paintGap = 3;
  bool hand = true;
};

// Rows that stop early take the defaults, a gap of 3 and a hand. The last row has to write out its
// 3 to get to the false.
const std::array<LevelSetup, kLevelsPerGame> kLineLevels{{
    {{"Across", "Down", "Uphill", "Downhill", "Corner"}, Palette::kOrange, 4},
    {{"Mountain", "Valley", "Stairs", "Zigzag", "Battlements"}, Palette::kBlue, 4},
    {{"Arch", "Bowl", "Wave", "Hops", "Ripples"}, Palette::kPurple},
    {{"Hairpins", "Loop", "Hanging loop", "Two loops", "Three loops"}, Palette::kRed},
    {{"Curl", "Square spiral", "Spiral in", "Spiral out", "Two curls"}, Palette::kTeal, 3, false},
}};

// The hand stays throughout, since only it shows the order of the strokes in advance.
const std::array<LevelSetup, kLevelsPerGame> kCharacterLevels{{
    {{"L", "T", "I", "H", "F", "E"}, Palette::kRed, 4},
    {{"V", "X", "A", "N", "Z", "Y", "K"}, Palette::kBlue, 4},
    {{"O", "C", "U", "J", "D", "P", "Q"}, Palette::kOrange},
    {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, Palette::kPurple},
    {{"M", "W", "G", "R", "B", "S"}, Palette::kTeal},
}};

/// What differs between tracing lines and tracing characters.
struct Place {
  const char* backdrop;
  const char* instruction;
  const char* sheet;  ///< Printed on the board, under the forms.
  // Bounds the strokes too: ReadForms refuses a point beyond half of it, so on a board 680 wide x
  // runs from -340 to 340.
  Vec2 boardSize;
  Swatch frame;
};

constexpr Place kGrove{"games/paths/tracing/grove", "tracing_lines_instruction",
                       "games/paths/tracing/sheets/lawn", kLargestEasel, Palette::kGreen};
constexpr Place kClassroom{"games/paths/tracing/classroom",
                           "tracing_characters_instruction",
                           "games/paths/tracing/sheets/ruled",
                           {680, kLargestEasel.y},
                           Palette::kYellow};

constexpr float kBoardRadius = 48;

// The forms hang below one node of their own, so the two animations move the form and leave the
// sheet and the frame still.
void AddBoard(Node& canvas, Controller& game, const Place& place, const Placement& at) {
  Node& board = AddPanel(canvas, at, place.frame, kBoardRadius).node();
  AddPicture(board, place.sheet);
  Node& area = board.AddChild("Forms");
  game.itemParent = area;
  game.animator = area.Add<Animator>();
  game.animator->AddState("Enter", PopIn(area, 0.45f));
  // Swells to 1.07, rests at full size from 0.35 to 0.62, then shrinks to nothing. The area is
  // left at scale 0, so it has to be scaled up again before another form can be seen.
  game.animator->AddState(
      "Answer", Clip().Scale(area, {{0, 1}, {0.15f, 1.07f}, {0.35f, 1}, {0.62f, 1}, {0.8f, 0}}));
}

void Build(Node& scene, const Place& place, const LevelSetup& setup) {
  auto& game = scene.AddChild("Tracing").Add<Controller>();
  AddLevelFrame(scene, game, {Cast::Lulu, place.backdrop, place.instruction});
  game.paintGap = setup.paintGap;
  game.paintedColor = setup.paint.face;
  game.unpaintedColor = kClear;  // The track shows through, and crossings keep their paint.
  game.formSound = AudioClip::Load("kit/sounds/pop");

  const FormList list = ReadForms(
      LevelFile::Read(kFormsFile), setup.forms, place.boardSize,
      [](const std::string& name) { return static_cast<bool>(ManagerSound::FindNarration(name)); });
  // A list with a fault holds no forms, so the loop below then adds none.
  if (!list.fault.empty()) game.Refuse(kFormsFile, list.fault);
  for (const FormEntry& entry : list.forms) {
    // The traveller is what the finger leads, and its goal is where the line ends.
    for (const std::string& emoji : {entry.from, entry.to}) {
      // Letters and digits lead from and to nothing, and have no pictures to check.
      if (emoji.empty()) continue;
      const std::string picture = "emoji/" + emoji;
      if (!Sprite::Exists(picture)) {
        game.Refuse(kFormsFile, fmt::format("names no picture \"{}\"", picture));
      } else if (const auto fault = Sprite::FaultOf(picture)) {
        game.Refuse(*fault);
      }
    }
    // Captures copies, since the function outlives `list` and the loop's `entry`. The pictures are
    // checked above, while the level is built, and not when the form is made.
    game.forms.push_back([entry, paint = setup.paint] { return MakeForm(entry, paint); });
  }

  Node& canvas = AddCanvas(scene, "Easel");
  const EaselLayout layout = LayOutEasel(place.boardSize);
  AddBoard(canvas, game, place, layout.board);
  game.characterSpine = AddCharacter(canvas, Cast::Lulu, layout.character);
  game.handSpeed = 0.36f;
  if (setup.hand) game.hand = AddHand(scene);
}

}  // namespace

void RegisterScenes() {
  // The level is an index into the table, so it must stay below kLevelsPerGame.
  RegisterLevels("TracingLines",
                 [](Node& scene, int level) { Build(scene, kGrove, kLineLevels[level]); });
  RegisterLevels("TracingCharacters",
                 [](Node& scene, int level) { Build(scene, kClassroom, kCharacterLevels[level]); });
}

}  // namespace Tracing
