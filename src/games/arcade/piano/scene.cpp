/*
 * Builds a piano level from its row of the table: songs, rounds, beat and speed go into the
 * Controller, along with the keys, sounds and note maker that it plays with. The keyboard is
 * fitted to the view first, and the character then gets the room left of it. Play starts when the
 * Conductor, timed by the length of the spoken instruction, calls StartSong.
 */
#include "games/arcade/piano/scene.h"

#include "core/manager_sound.h"
#include "games/arcade/piano/controller.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/physics/collider.h"

namespace Piano {
namespace {

const std::string kFolder = "games/arcade/piano/";

struct LevelSetup {
  // Both ends are included, and the range must hold at least one song for each round: 0 to 2 gives
  // three songs for two rounds.
  int firstSong, lastSong;  ///< The file lists the songs from easy to hard.
  int rounds;
  float beat;  ///< Seconds.
  // Half a beat is beat * noteSpeed / 2 units of fall: 1.4 * 1.7 / 2 = 1.19 in the first row and
  // 0.8 * 2.8 / 2 = 1.12 in the fourth, just above kNoteSize.
  float noteSpeed;
};

// Speed and beat change together, so that notes half a beat apart never overlap.
constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.firstSong = 0, .lastSong = 2, .rounds = 2, .beat = 1.4f, .noteSpeed = 1.7f},
    {.firstSong = 1, .lastSong = 5, .rounds = 3, .beat = 1.15f, .noteSpeed = 2},
    {.firstSong = 4, .lastSong = 8, .rounds = 3, .beat = 0.95f, .noteSpeed = 2.4f},
    {.firstSong = 7, .lastSong = 11, .rounds = 4, .beat = 0.8f, .noteSpeed = 2.8f},
    {.firstSong = 9, .lastSong = 14, .rounds = 4, .beat = 0.68f, .noteSpeed = 3.3f},
}};

constexpr Swatch kPink{Color::Hex(0xFF7FB2), Color::Hex(0xDB548E)};
constexpr std::array kKeyColors{Palette::kRed,  Palette::kOrange, Palette::kYellow, Palette::kGreen,
                                Palette::kTeal, Palette::kBlue,   Palette::kPurple, kPink};
/// Each key and the notes that fall to it share a sign, so that colour is not the only clue.
constexpr std::array kKeySigns{"heart", "star",   "moon",    "drop",
                               "leaf",  "flower", "diamond", "cloud"};
static_assert(kKeySigns.size() == kKeyColors.size());
constexpr float kKeyLine = -3.4f, kKeyHeight = 2.7f, kNoteSize = 1.1f;
constexpr float kGoodDistance = 2, kSoonDistance = 4.2f;

/// The first song begins by itself once the instruction has been spoken.
class Conductor final : public Component {
  // Waits for the first frame, because Build adds this component before it hands the instruction
  // to AddLevelFrame.
  void OnFirstFrame() override {
    const Ref game = node().Get<Controller>();
    CallAfter(ManagerSound::FindNarration(game->instructionSound).Length(),
              [game] { game->StartSong(); });
  }
};

// Keys count from 0 here, as Key::id does, while the notes of a Song count from 1.
NodePtr MakeNote(int key) {
  NodePtr node = Node::Make("Note");
  const Tile tile = AddTile(*node, {.size = {kNoteSize, kNoteSize}}, kKeyColors[key]);
  AddPicture(tile.Face(), kFolder + "signs/" + kKeySigns[key], {.size = {0.62f, 0.62f}});
  return node;
}

Key& AddKey(Node& keyboard, int id, float x, float width) {
  const Swatch swatch = kKeyColors[id];
  AddBox(keyboard, {{x, 5.6f}, {width * 0.8f, 8}}, swatch.Pale(0.6f).WithAlpha(0.3f), 0);

  Node& node = keyboard.AddChild("Key", {.position = {x, 0}});
  // Colliders of neighbouring keys meet, so a press in the 0.1 gap between two tiles still lands
  // on a key.
  node.Add<BoxCollider>(Vec2{width, kKeyHeight + 0.8f});
  const Tile tile = AddTile(node, {.size = {width - 0.1f, kKeyHeight}}, Palette::kSnow, 0.3f);
  AddBox(tile.Face(), {{0, -0.8f}, {width - 0.4f, 0.6f}}, swatch.face, 0.2f);
  AddPicture(tile.Face(), kFolder + "signs/" + kKeySigns[id], {{0, -0.8f}, {0.46f, 0.46f}});

  // The ring in which a note is best played.
  const Placement zone{{0, kGoodDistance / 2 - 0.3f}, Vec2{1, 1} * (kNoteSize + 0.02f)};
  AddBox(tile.Face(), zone, swatch.Pale(), RoundedBox::kRound);
  AddBox(tile.Face(), zone, swatch.face, RoundedBox::kRound).border = 0.09f;

  // Captures copies, because the clip runs it after this function has returned.
  const auto light = [tile, swatch](float t) { tile.face->color = Lerp(kWhite, swatch.face, t); };
  auto& key = node.Add<Key>();
  // KeyPlayback plays the state by this name. The tile starts 0.16 down and is back after 0.25 s,
  // while its colour takes 0.4 s to fade.
  key.anim = node.Add<Animator>().AddState(
      "Key_Anim",
      Clip().Y(tile.node(), {{0, -0.16f}, {0.25f, 0}}).Drive({{0, 0.8f}, {0.4f, 0}}, light));
  return key;
}

/// Returns the x of its left edge.
float AddKeyboard(Node& scene, Controller& game, const Rect& view) {
  constexpr float kRoomForOlu = 3.1f, kWidestKey = 1.6f;
  constexpr int kKeys = kKeyColors.size();
  const float width = std::min((view.Width() - kRoomForOlu) / kKeys, kWidestKey);
  // In a view 16 wide around 0, 12.9 / 8 is capped to a width of 1.6, and the middle is 8 - 6.4 -
  // 0.35 = 1.25, which puts the left edge at -5.15.
  const float middle = std::min(view.max.x - width * kKeys / 2 - 0.35f, 1.4f);

  Node& keyboard = scene.AddChild("Keyboard", {.position = {middle, kKeyLine}});
  AddTile(keyboard, {.size = {width * kKeys + 0.4f, kKeyHeight + 0.5f}}, Palette::kPurple, 0.45f);
  std::vector<std::string> signs;
  for (int id = 0; id < kKeys; ++id) {
    // An id is also the index into keys and noteSounds. With eight keys the offsets run from -3.5
    // to 3.5 widths.
    game.keys.emplace_back(AddKey(keyboard, id, (id - (kKeys - 1) / 2.f) * width, width));
    game.noteSounds.push_back(AudioClip::Load(fmt::format("{}keys/key{}", kFolder, id + 1)));
    signs.push_back(kFolder + "signs/" + kKeySigns[id]);
  }
  // A note is matched to its key by its sign as much as by its colour.
  NeedPictures(game, signs);
  return middle - width * kKeys / 2;
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Piano").Add<Controller>();
  game.node().Add<Conductor>();
  const Rect view =
      AddLevelFrame(scene, game, {Cast::Olu, kFolder + "stage", "piano_instruction"}).View();
  game.backgroundSound = {};

  game.songFile = kFolder + "partitures.json";
  for (int song = setup.firstSong; song <= setup.lastSong; ++song) game.songsToPlay.push_back(song);
  game.iterations = setup.rounds;
  game.gameNegraDuration = setup.beat;
  game.playSongNegraDuration = 0.36f;
  game.noteSpeed = setup.noteSpeed;
  game.goodDistance = kGoodDistance;
  game.soonDistance = kSoonDistance;
  game.noteTemplate = MakeNote;
  // Half a note above the view, so that a note enters from out of sight.
  game.startPosition = scene.AddChild("Start", {.position = {0, view.max.y + kNoteSize / 2, -1}});
  game.hand = AddHand(scene);

  // AddKeyboard must run before the next line, which reads the first key.
  const float room = std::min(AddKeyboard(scene, game, view) - view.min.x, 4.4f);
  const float x = game.keys.front()->node().Position().x - 0.8f - room / 2;
  Skeleton& olu = AddCharacter(scene, Cast::Olu, {.position = {x, -4.4f}, .scale = room / 4.6f});
  Level::OnAnswerGood.Add(&olu, [&olu](Level&) { olu.PlayOnce("win"); });
}

}  // namespace

void RegisterScenes() { RegisterLevels("Piano", Build); }

}  // namespace Piano
