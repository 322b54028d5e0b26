#pragma once

#include "games/arcade/piano/songs.h"
#include "kit/hand.h"
#include "kit/level.h"

namespace Piano {

class Controller;

class Key final : public Component, public PointerListener {
 public:
  Ref<Controller> controller;
  Ref<Animator> anim;  ///< With the state "Key_Anim".
  bool locked = false;
  int id = -1;

  void KeyDown();

  /// Moves without counting as a press.
  void KeyPlayback() { anim->Play("Key_Anim"); }

 private:
  void OnPress() override { KeyDown(); }
};

/// Falls down the lane of its key.
class Note final : public Component {
 public:
  Ref<Controller> controller;
  int id = -1;

 private:
  void OnUpdate() override;
};

/// The notes of a song fall towards the keys, and the child plays each as it arrives. A song that
/// scores enough is played back, and one that does not ends the level.
class Controller final : public Level {
 public:
  static constexpr float kPassingScore = 7;

  std::vector<Ref<Key>> keys;  ///< From left to right, all at one height: the key line.
  std::vector<AudioClip> noteSounds;
  std::function<NodePtr(int key)> noteTemplate;
  Ref<Node> startPosition;  ///< Notes appear at its height.
  Ref<Hand> hand;

  float noteSpeed = 2;              ///< World units a second.
  float gameNegraDuration = 1;      ///< Seconds for one beat while the notes fall,
  float playSongNegraDuration = 1;  ///< and in the playback.
  float goodDistance = 1;           ///< From the key line; a press within it earns a full point.
  float soonDistance = 2;           ///< A press within it earns half of one.

  std::string songFile;
  std::vector<int> songsToPlay;  ///< Indexes into the file, at least one for each round.
  bool freeMode = false;         ///< No note ever falls.

  /// Lets the first song begin.
  void StartSong() { startSong_ = true; }
  void KeyPressed(int id);
  void NoteMissed(Note& note);

  float KeyLine() const { return keys.front()->node().Position().y; }

  /// The lowest first.
  const std::vector<Ref<Note>>& ActiveNotes() const { return activeNotes_; }
  float SongScore() const { return songScore_; }

 private:
  void Start2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;
  bool LoadSongs();
  Sequence PlayGame(Song song);
  Sequence PlaySong(Song song);
  void CreateNote(int key);
  void RemoveNote(Note& note);
  void ShowHint(int key);
  void RemoveHand();
  void LockKeys(bool locked);

  std::vector<Song> songs_;
  std::vector<Ref<Note>> activeNotes_;
  SequenceHandle song_;
  float songScore_ = 0;
  bool startSong_ = false;
};

}  // namespace Piano
