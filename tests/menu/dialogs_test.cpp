/*
 * Drives the parental gate, the language picker and two kinds of drop-down with taps and back
 * presses, then checks what shows, what was logged and which links were opened. The gate's fixture
 * opens the lobby in German, records links and goes on to the privacy screen. Its tests read the
 * code from the words on the gate, turn it into digits and tap the keys, after replacing the label
 * file where damage is the subject. The picker and drop-down tests open a scene of their own and
 * compare it before and after the presses.
 */
#include <sstream>

#include "core/helpers/utils.h"
#include "core/main_config.h"
#include "menu/drop_down/desplegable.h"
#include "menu/gate/parental_control.h"
#include "menu/language/lenguage.h"
#include "menu/shell.h"
#include "platform/engine.h"
#include "platform/render/font.h"
#include "platform/services/device.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace {

using namespace Shell;
using Menu::Lenguage;

class Gate : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Lobby", {.language = "de"});
    // Links pile up in `opened` over the whole test, so a test that passes three gates finds three
    // of them.
    Device::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    Child::Tap("Privacy");
    Settle();
  }

  static constexpr char kSpanish[] = "uno dos tres cuatro cinco seis siete ocho nueve";

  /// Opens it, and reads its code as a German grown-up would, or in other words.
  static std::vector<int> OpenAndRead(std::string_view words =
                                          "eins zwei drei vier fünf sechs "
                                          "sieben acht neun") {
    std::istringstream known{std::string(words)};
    // A word's place in this list gives its digit, so the words must run in order from one to
    // nine. "drei" at index 2 becomes 3. A word that is not in the list is expected to give 0,
    // which is no digit of a code.
    const std::vector<std::string> kWords{std::istream_iterator<std::string>(known), {}};
    Child::Tap("PrivacyLink");
    Settle();
    std::istringstream shown(Child::Find<ParentalControl>()->stringCodeText->text);
    std::vector<int> digits;
    for (std::string word; shown >> word;) {
      // The gate puts dashes between its words, and a dash must not count as a digit.
      if (word != "-") digits.push_back(Utils::ContainsInt(kWords, word) + 1);
    }
    return digits;
  }

  /// The gate's labels with other "numbers", or `numbers` in place of the whole file.
  static void StandInNumbers(const Json& numbers, bool wholeFile = false) {
    constexpr char kFile[] = "menu/gate.labels.json";
    std::vector<Json::Member> labels = Json::Parse(Assets::Read(kFile).value())->Members();
    // Only the "numbers" entry is exchanged, so the other labels stay as the file has them.
    for (auto& [name, entry] : labels) {
      if (name == "numbers") entry = numbers;
    }
    Assets::StandIn(kFile, wholeFile ? numbers.Write() : Json::Object(labels).Write());
  }

  static void Enter(const std::vector<int>& digits) {
    for (const int digit : digits) Child::Tap(fmt::format("Key{}", digit));
  }

  std::vector<std::string> opened;
};

TEST_F(Gate, OnlyTheWholeCodeOpensTheLink) {
  std::vector<int> code = OpenAndRead();
  ASSERT_EQ(code.size(), 4u);
  // A code such as 4 7 1 9 becomes 4 7 1 4: three right keys and a wrong one. The test counts on a
  // code whose first and last digits differ.
  code.back() = code.front();
  Enter(code);
  EXPECT_FALSE(Child::Find<ParentalControl>());
  EXPECT_THAT(opened, testing::IsEmpty());

  // Opens a new gate and reads its code afresh before the first key is tapped.
  Enter(OpenAndRead());
  EXPECT_FALSE(Child::Find<ParentalControl>());
  EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("menu/privacy.html")));
}

TEST_F(Gate, TwoClicksOpenOneGateAndAClosedGateTakesNoMoreKeys) {
  const Button& link = *Scenes::Find("PrivacyLink")->Get<Button>();
  // The signal is fired twice with no frame in between, so the second click comes before a frame
  // could bring up the first gate.
  link.clicked();
  link.clicked();
  Settle();
  ASSERT_EQ(Scenes::FindAll<ParentalControl>().size(), 1u);

  ParentalControl& gate = *Child::Find<ParentalControl>();
  gate.CallbackClose();
  // No frame passes between the close and these presses, so they meet a gate that is just going
  // away.
  for (int key = 0; key < ParentalControl::kKeys; ++key) gate.CallbackNumber(key);
  EXPECT_EQ(gate.numberCodeText->text, "");
}

TEST_F(Gate, TheLogHoldsNeitherTheCodeNorAPressedDigit) {
  Log::SetVerbose(true);
  testing::internal::CaptureStderr();
  const std::vector<int> code = OpenAndRead();
  Enter(code);
  const std::string captured = testing::internal::GetCapturedStderr();
  // The opened link proves that the right keys were pressed during the capture, and a log with
  // text in it proves that the loop below has something to check.
  ASSERT_THAT(opened, testing::SizeIs(1));
  ASSERT_NE(captured, "");
  std::istringstream log(captured);
  // No digit at all, so that no line gives a key away in any form.
  for (std::string line; std::getline(log, line);) {
    EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[0-9]")))
        << testing::PrintToString(code);
  }
}

TEST_F(Gate, AsksInTheWordsOfAWholeLanguageWhereThePlayersAreNot) {
  // Too few words, none at all, and nine with "eins" twice, which would leave two keys with one
  // name.
  for (const char* german :
       {"eins zwei drei", "", "eins eins drei vier fünf sechs sieben acht neun"}) {
    SCOPED_TRACE(german);
    StandInNumbers(Json::Object({{"es", kSpanish}, {"de", german}}));
    const std::vector<int> code = OpenAndRead(kSpanish);
    // Digits above 0 mean that each word was found in the Spanish list, so no German word was
    // mixed in.
    EXPECT_THAT(code, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Gt(0))));
    Enter(code);
  }
  EXPECT_THAT(opened, testing::SizeIs(3));
  // The same fault each time, and so one line.
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("menu/gate.labels.json"),
                                                  testing::HasSubstr("in de"))));
}

TEST_F(Gate, StaysShutWithoutAWholeLanguageAndSaysWhyOnce) {
  // The flag tells whether the value replaces the whole file or only its "numbers". These five
  // faults, each met twice, and the missing file at the end leave four log lines, because a fault
  // of a kind already told adds none.
  const std::pair<Json, bool> kNumbers[]{
      {Json::Object({{"es", "uno dos"}, {"de", "eins"}}), false},
      {Json(5), false},
      {Json::Object({}), false},  // The same fault as a number, which has been told.
      {Json(0), true},
      {Json::Array({}), true},
  };
  for (const auto& [numbers, wholeFile] : kNumbers) {
    SCOPED_TRACE(numbers.Write());
    StandInNumbers(numbers, wholeFile);
    for (int time = 0; time < 2; ++time) {
      Child::Tap("PrivacyLink");
      Settle();
      EXPECT_FALSE(Child::Find<ParentalControl>());
      // The callback is static and would outlive a failed opening, so it must be empty as well.
      EXPECT_FALSE(ParentalControl::solutionCallback);
    }
  }
  Assets::StandIn("menu/gate.labels.json", std::nullopt);
  Child::Tap("PrivacyLink");
  Settle();
  EXPECT_FALSE(Child::Find<ParentalControl>());
  EXPECT_THAT(opened, testing::IsEmpty());
  EXPECT_THAT(
      Log::TakeErrors(),
      testing::ElementsAre(testing::HasSubstr("so the gate stays shut"),
                           testing::HasSubstr("has no labels \"numbers\""),
                           testing::HasSubstr("is damaged"), testing::HasSubstr("is missing")));
}

// Unfolds the drop-down first and lets it come to rest before the picker is opened from it.
void OpenPicker() {
  Child::Tap("Options");
  Settle();
  Child::Tap("Languages");
  Settle();
}

TEST(LanguagePicker, AChoiceRebuildsTheScreenBeneathInThatLanguage) {
  Child::Open("Lobby");
  OpenPicker();
  EXPECT_EQ(Lenguage::Instance->lenguageButtons[2]->text->text, "DEUTSCH");
  // Each language is listed by its own name, so the font needs the letters of all of them,
  // whichever language is in use.
  for (const auto& button : Lenguage::Instance->lenguageButtons) {
    EXPECT_TRUE(Font::CanShow(button->text->text)) << button->code;
  }
  Child::Tap("Language ru");
  Settle();
  EXPECT_EQ(ManagerScenes::activeScene, "Lobby");
  EXPECT_FALSE(Lenguage::languageOpened);

  // The second choice is made over the menu. The Korean name on Pipo's pop-up shows that the scene
  // beneath was built again with the new language.
  Child::Tap("Play");
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  OpenPicker();
  Child::Tap("Language ko");
  Settle();
  TapCentreCard();
  EXPECT_EQ(TheMenu().popUp->charName.label->text, "피포");
}

TEST(LanguagePicker, TheBackKeyClosesItAndOnlyTheNextOneQuits) {
  OpenMenu();
  OpenPicker();
  Child::Tap("Options");  // Beneath the shade.
  Settle();
  // Had the tap reached the button, the drop-down would have folded and taken Sound with it.
  EXPECT_TRUE(IsShowing("Sound"));

  Child::PressBack();
  EXPECT_FALSE(Lenguage::Instance);
  EXPECT_FALSE(Engine::IsQuitting());
  Child::PressBack();
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST(LanguagePicker, ASecondOneLeavesNothingBehindAndTheFlagGoesWithTheFirst) {
  OpenMenu();
  OpenPicker();
  // Loads a second picker over the first. One button for each language, and not two, shows that
  // the newcomer's are gone, while the flag still speaks for the first.
  ManagerScenes::LoadSceneAdditiveMerge("Language");
  Settle();
  EXPECT_EQ(Scenes::FindAll<Menu::LenguageButton>().size(), MainConfig::Languages.size());
  EXPECT_TRUE(Lenguage::languageOpened);

  ManagerScenes::ReloadScene();
  Child::Frame();
  EXPECT_FALSE(Lenguage::languageOpened);
}

TEST(DropDown, EndsInTheStateOfTheLastPress) {
  OpenMenu();
  // An odd number of presses changes the state and an even one keeps it. From folded, 1 press
  // leaves it out, 2 leave it out, 3 fold it and 2 leave it folded.
  for (const int presses : {1, 2, 3, 2}) {
    const bool wasOut = IsShowing("Sound");
    for (int press = 0; press < presses; ++press) Child::Tap("Options");
    Settle();
    ASSERT_EQ(IsShowing("Sound"), wasOut != (presses % 2 == 1));
    // Presses that interrupt a slide must not leave the button half faded or short of its place.
    if (const Node* sound = Scenes::Find("Sound")) {
      EXPECT_EQ(sound->alpha, 1);
      EXPECT_LT(Distance(sound->Position(), Scenes::Find("Sound place")->Position()), 0.1f);
    }
  }
}

TEST(DropDown, TheOlderOneUnfoldsFollowsTheLevelAndLeadsBack) {
  Scenes::Register("Row", Menu::AddOlderDropDown);
  Child::Open("Row", {.language = "ko"});
  // The reference is taken before the level loads and used after it, so the test relies on the row
  // outliving the change of scene.
  Desplegable& row = *Desplegable::Instance();
  EXPECT_EQ(row.lenguageText->text, "KO");
  TapIn(row, "Options");
  Settle();
  TapIn(row, "Sound");
  EXPECT_TRUE(ManagerSound::MUTED);
  EXPECT_GT(row.backgroundDisplay->Position().x, row.expandedDisplay.back()->Position().x);

  StubLevelScene("Maze0");
  ManagerScenes::LoadScene("Maze0");
  Settle();
  EXPECT_FALSE(row.expandedDisplay.back()->IsActiveSelf());
  // Return leads to the menu itself, with no character's pop-up open.
  TapIn(row, "Return");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_EQ(OpenCharacter(), -1);
}

}  // namespace
