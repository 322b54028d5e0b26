/*
 * Builds the title screen and the splash that leads to it. BuildLobby makes the Lobby component
 * first, because the play button, the privacy button and the panel's close button bind their
 * clicks to it, and then gives it the nodes it switches on and off. AddSplash only sets up a
 * Splash component, which shows the panel and moves on by itself.
 */
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/cast.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/stage.h"
#include "menu/dialog.h"
#include "menu/gate/url_button.h"
#include "menu/scenes.h"
#include "menu/title/lobby.h"
#include "menu/title/splash.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

// Passed to Splash as a function, so the panel is made when ShowSplash calls it and the tree does
// not pop in before its time. The caller takes over the node.
NodePtr MakeSplashPanel() {
  NodePtr panel = Node::Make("Panel", {.anchors = Anchor::kFill});
  AddPicture(*panel, "kit/fx/glow", {.position = {0, 80}, .size = {820, 820}}).color =
      Palette::kYellow.Pale(0.5f);
  Node& tree = AddPicture(*panel, "menu/splash", {.position = {0, 100}}).node();
  Animate(tree, PopIn(tree, 0.8f));
  AddPicture(*panel, "menu/logo", {.position = {0, -200}, .scale = 0.66f});
  return panel;
}

void AddLogo(Node& canvas) {
  // Leaves 90 free on each side: a canvas 800 wide gives a logo of 620, and from 1180 on it stays
  // at 1000.
  const float width = std::min(canvas.Size().x - 180, 1000.f);
  Node& logo = AddPicture(canvas, "menu/logo", {.size = {width, 280}}).node();
  Animate(logo, Clip().Y(logo, {{0, 212}, {1.8f, 224}, {3.6f, 212}}).Loop());
}

/// The seven stand in a curve around the play button, and now and then one of them cheers.
void AddCast(Node& canvas) {
  constexpr float kCheerGap = 2.2f;
  // Each figure's turn, by index: figure 2 cheers first, after 1.1 s, and figure 4 last, after
  // 14.3 s. Each turn occurs once, and neighbours are at least three turns apart, so the cheers
  // jump about the row.
  constexpr std::array<int, kCastSize> kCheerTurn{2, 5, 0, 3, 6, 1, 4};
  // A canvas 1080 wide gives 150, and from 1368 on the spacing stays at 190.
  const float spacing = std::min(canvas.Size().x / 7.2f, 190.f);

  Node& row = canvas.AddChild("Cast");
  Clip cheers;
  for (const int index : {0, 6, 1, 5, 2, 4, 3}) {  // From the back to the front.
    constexpr int kMiddle = kCastSize / 2;
    const float step = index - kMiddle;
    // The middle figure stands lowest, at y -352, and the outermost at -352 + 9 * 9 = -271. Scales
    // grow from 0.5 in the middle to 0.62 at the ends, but no further than the spacing allows: at
    // 150 the limit is about 0.52.
    const Placement at{.position = {step * spacing, -352 + 9 * step * step},
                       .scale = std::min(spacing / 290, 0.5f + 0.04f * std::abs(step))};
    const Ref figure = AddCharacter(row, static_cast<Cast>(index), at);
    figure->timeScale = 1 + 0.04f * step;  // So that they do not breathe in step.
    cheers.Call((kCheerTurn[index] + 0.5f) * kCheerGap, [figure] { figure->PlayOnce("happy"); });
  }
  // The round takes 7 * 2.2 = 15.4 s, so the gap from the last cheer to the first of the next
  // round is 2.2 s as well.
  Animate(row, cheers.Lasting(kCastSize * kCheerGap).Loop());
}

void AddPlayButton(Node& canvas, Lobby& lobby) {
  // The rays come first so that they lie behind. The paper disc, 214 wide, then leaves a rim of 15
  // around the button of 184.
  Node& rays = AddPicture(canvas, "kit/fx/rays", {.size = {460, 460}}).node();
  Animate(rays, Spin(rays, 40));
  AddBox(canvas, {.size = {214, 214}}, Palette::kPaper, RoundedBox::kRound);
  const RoundButton play =
      AddRoundButton(canvas, "Play", {.size = {184, 184}}, Palette::kOrange, "kit/icons/play");
  Animate(play.node(), Pulse(play.node()));
  play.button->clicked.Add(&lobby, &Lobby::PlayCallback);
}

void AddPrivacyPoint(Node& body, float y, const std::string& words, std::string_view icon,
                     Swatch swatch) {
  // The disc ends at x -305 and the label begins at -283, so a long translation wraps without
  // running into the icon.
  Node& disc =
      AddBox(body, {.position = {-345, y}, .size = {80, 80}}, swatch.face, RoundedBox::kRound)
          .node();
  AddPicture(disc, icon, {.size = {52, 52}});
  Text& label = AddLabel(body, Translations("menu/privacy", words),
                         {.position = {52, y}, .size = {670, 104}}, 31);
  label.align.x = 0;
  label.wrap = true;
}

Node& AddPrivacyPanel(Node& scene, Lobby& lobby) {
  Node& canvas = AddCanvas(scene, "PrivacyPanel", CanvasOrder::kDialog);
  const Dialog dialog =
      AddDialog(canvas, {880, 580}, Palette::kBlue, Translations("menu/privacy", "title"));
  dialog.close->clicked.Add(&lobby, &Lobby::CloseCallback);
  // The points are 110 apart, just enough for labels 104 high.
  AddPrivacyPoint(*dialog.body, 168, "stored", "kit/icons/lock", Palette::kPurple);
  AddPrivacyPoint(*dialog.body, 58, "log", "kit/icons/home", Palette::kOrange);
  AddPrivacyPoint(*dialog.body, -52, "sent", "kit/icons/shield", Palette::kGreen);

  const RoundButton link =
      AddRoundButton(*dialog.body, "PrivacyLink", {.position = {0, -182}, .size = {560, 92}},
                     Palette::kBlue, "kit/icons/link");
  // Moves the icon to the right, past the end of the label at x 178.
  link.icon->node().SetLocalPosition({218, 0});
  AddLabel(link.tile.Face(), Translations("menu/privacy", "link"),
           {.position = {-22, 0}, .size = {400, 70}}, 34, kWhite);
  link.node().Add<UrlButton>();
  return canvas.SetActive(false);
}

}  // namespace

void AddSplash(Node& scene) {
  AddCamera(scene);
  // Over the drop-down, which loads meanwhile.
  Node& canvas = AddCanvas(scene, "Splash", CanvasOrder::kDialog);
  // Takes the presses, so that they do not reach the screen loading beneath.
  canvas.Add<RoundedBox>(Palette::kPaper).takesHits = true;

  auto& splash = canvas.Add<Splash>();
  splash.panels = {{.panel = MakeSplashPanel,
                    .fadeDuration = 0.35f,
                    .panelDuration = 0.7f,
                    .panelColor = Palette::kPaper,
                    .panelSound = AudioClip::Load("kit/sounds/splash_jingle")}};
  // Added before the fade, which has to cover the panels that ShowSplash puts in here.
  splash.panelsParent = canvas.AddChild("Panels", {.anchors = Anchor::kFill});
  splash.fadeScreen = AddFade(canvas);
}

void BuildLobby(Node& scene) {
  AddBackdrop(AddCamera(scene), "kit/meadow");
  auto& lobby = scene.AddChild("Lobby").Add<Lobby>();
  lobby.BackgroundClip = AudioClip::Load("kit/music/title");
  lobby.LocutionClip = Narration("title_greeting");

  Node& canvas = AddCanvas(scene, "Title", CanvasOrder::kGame);
  AddPlayButton(canvas, lobby);
  AddLogo(canvas);
  AddCast(canvas);

  const Placement corner{.position = {68, -68}, .size = {92, 92}, .anchors = Anchor::kTopLeft};
  const RoundButton privacy =
      AddRoundButton(canvas, "Privacy", corner, Palette::kPurple, "kit/icons/shield");
  privacy.button->clicked.Add(&lobby, &Lobby::PrivacyPolicyCallback);
  lobby.privacyPolicyButton = privacy.node();
  lobby.privacyPolicyPanel = AddPrivacyPanel(scene, lobby);
}

}  // namespace Menu
