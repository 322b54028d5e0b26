/*
 * Runs a game of notes that fall towards piano keys. Start2 wires the keys and loads the songs,
 * and PlayGame then drops a song's notes in rhythm while key presses arrive through KeyPressed.
 * activeNotes_ holds the falling notes with the oldest first; a press is judged against the front
 * one alone, and a note leaves the list when it is hit or missed. At the end of a song its score
 * decides between a playback with the next round and a lost game.
 */
#include "games/arcade/piano/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "core/manager_sound.h"
#include "kit/effects/screen_fx.h"
#include "kit/level_file.h"
#include "platform/render/canvas.h"
#include "platform/time/time.h"

namespace Piano {
namespace {

constexpr char kGameId[] = "piano";
constexpr float kHintDelay = 2;
constexpr float kPauseBeforePlayback = 0.2f;
constexpr float kStarSpan = 0.2f, kStarScatter = 2;

}  // namespace

void Key::KeyDown() {
  if (locked) return;
  KeyPlayback();
  controller->KeyPressed(id);
}

void Note::OnUpdate() {
  // Without this check, a note that was just hit could also be reported as missed.
  if (node().IsDoomed()) return;  // Played in this frame.
  node().SetPosition(node().Position() - Vec2{0, controller->noteSpeed * Time::Delta()});
  if (node().Position().y < controller->KeyLine()) controller->NoteMissed(*this);
}

void Controller::Start2() {
  ReportStart(kGameId);
  for (int id = 0; id < std::ssize(keys); ++id) {
    keys[id]->controller = this;
    keys[id]->id = id;
  }
  // In free mode the keys are wired but no song is loaded, so songs_ stays empty.
  if (freeMode) return;
  if (!LoadSongs()) return;
  Utils::ShuffleArray(songsToPlay);
  Next2();
}

bool Controller::LoadSongs() {
  SongBook book = ReadSongs(LevelFile::Read(songFile), std::ssize(keys));
  const auto exists = [&book](int index) { return index >= 0 && index < std::ssize(book.songs); };
  // A fault found by the reader is kept. Otherwise there must be a song for every round, and each
  // index must exist in the book.
  if (book.fault.empty() &&
      (std::ssize(songsToPlay) < iterations || !std::ranges::all_of(songsToPlay, exists))) {
    book.fault = "lacks songs that the level asks for";
  }
  if (!book.fault.empty()) {
    Refuse(songFile, book.fault);
    return false;
  }
  // Filled only after all checks, so Restart2 can tell by an empty list that there is nothing to
  // play.
  songs_ = std::move(book.songs);
  return true;
}

void Controller::Next2() { song_ = StartSequence(PlayGame(songs_[songsToPlay[currentLevel]])); }

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::Restart2() {
  Log::Debug("Restarting game...");
  // The song stops first, so that it adds no more notes while the list is emptied.
  song_.Stop();
  while (!activeNotes_.empty()) RemoveNote(*activeNotes_.front());
  if (!songs_.empty()) Next2();
}

Sequence Controller::PlayGame(Song song) {
  songScore_ = 0;
  co_await Until([this] { return startSong_; });
  // The hint runs beside the song and doesn't delay it. Songs number their notes from 1 and keys
  // count from 0, hence the `- 1`.
  StartSequence(Routines::Do(kHintDelay, [this, key = song.notes[0] - 1] { ShowHint(key); }));
  LockKeys(false);

  for (size_t i = 0; i < song.notes.size(); ++i) {
    CreateNote(song.notes[i] - 1);
    co_await Seconds(song.rithm[i] * gameNegraDuration);
  }
  // Gives the last note time to fall from its start to the keys: distance over speed, so 6 units
  // at 3 a second take 2 seconds.
  co_await Seconds((startPosition->Position().y - KeyLine()) / noteSpeed);

  if (songScore_ >= kPassingScore) {
    Answer(true);
    co_await PlaySong(song);
    Next();
  } else {
    Log::Debug("LOSE");
    co_await NextFrame();
    End(false);
  }
}

Sequence Controller::PlaySong(Song song) {
  LockKeys(true);
  // currentLevel counts from 0 and Next comes after the playback, so the song just passed is added
  // here.
  const int songsDone = currentLevel + 1;
  progress->SetAmount(Fraction(songsDone, iterations), std::vector<Vec3>(songsDone), Camera::Main(),
                      kStarSpan, kStarScatter, 1);
  Log::Debug("Playing song: {}", song.name);
  co_await Seconds(kPauseBeforePlayback);

  for (size_t i = 0; i < song.notes.size(); ++i) {
    const int key = song.notes[i] - 1;
    ManagerSound::PlayEffect(noteSounds[key]);
    // Calls KeyPlayback directly, since KeyDown would stop at the lock and otherwise count as the
    // player's press.
    keys[key]->KeyPlayback();
    co_await Seconds(song.rithm[i] * playSongNegraDuration);
  }
}

void Controller::CreateNote(int key) {
  Node& node = Spawn(noteTemplate(key));
  const Vec3 start = startPosition->Position();
  auto& note = node.SetPosition({keys[key]->node().Position().x, start.y, start.z}).Add<Note>();
  note.controller = this;
  note.id = key;
  // Notes start at one height and fall at one speed, so appending keeps the lowest at the front.
  activeNotes_.emplace_back(note);
}

void Controller::KeyPressed(int id) {
  ManagerSound::PlayEffect(noteSounds[id]);
  // A wrong or early press leaves the note in the list, so it can still be played.
  if (activeNotes_.empty() || activeNotes_.front()->id != id) {
    Log::Debug("WRONG!");
    return Answer(false);
  }
  RemoveHand();
  Note& note = *activeNotes_.front();
  const float distance = std::abs(note.node().Position().y - KeyLine());
  if (distance > soonDistance) {
    Log::Debug("Too soon!");
    return Answer(false);
  }
  const bool good = distance <= goodDistance;
  Log::Debug("{}", good ? "Well done!" : "Not bad!");
  // A note within goodDistance earns 1, and one merely within soonDistance earns 0.5.
  songScore_ += good ? 1 : 0.5f;
  ScreenFX::Instance()->Particle(keys[id]->node().Position());
  // Reads the note's position, so it must come before the note is removed.
  ScreenFX::Instance()->Particle(note.node().Position());
  RemoveNote(note);
}

void Controller::NoteMissed(Note& note) {
  RemoveHand();
  RemoveNote(note);
}

void Controller::RemoveNote(Note& note) {
  // Off the list before it is destroyed, so that the list holds no dead notes.
  std::erase(activeNotes_, &note);
  Destroy(note.node());
}

void Controller::ShowHint(int key) {
  // The player may hit or miss a note before the hint is due, and RemoveHand has then taken the
  // hand away.
  if (!hand) return;
  hand->node().SetActive(true);
  hand->Pos(ScreenPoint(keys[key]->node()));
  hand->ClickStatic();
}

void Controller::RemoveHand() {
  if (hand) Destroy(hand->node());
}

void Controller::LockKeys(bool locked) {
  for (const Ref<Key>& key : keys) key->locked = locked;
}

}  // namespace Piano
