/*
 * Builds the overlay in code and connects it. Build puts ManagerAds and MoreAppsButton on one node
 * and fills in their settings; the Add functions then make the button, the panel and the banner
 * and hand their nodes to the widget, which uses them unchecked and so needs them before its first
 * frame. Closing the banner runs the level start that ManagerAds holds.
 */
#include "promo/scene.h"

#include "core/main_config.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/render/mask.h"
#include "platform/ui/scroll_view.h"
#include "promo/manager_ads.h"

namespace {

constexpr float kSecondsBetweenAds = 180;

void AddButton(Node& root, MoreAppsButton& widget) {
  Node& canvas = AddCanvas(root, "More apps corner", CanvasOrder::kCounter);
  const Placement corner{.position = {-56, 54}, .size = {96, 96}, .anchors = Anchor::kBottomRight};
  const RoundButton button =
      AddRoundButton(canvas, "More apps", corner, Palette::kPurple, "emoji/joystick");
  button.button->clicked.Add(&widget, &MoreAppsButton::OpenPanel);
  // The joystick icon stays until ShowButton puts the first downloaded picture in its place.
  widget.showImage = button.icon;
  widget.showObject = button.node().SetActive(false);
}

/// A hidden sheet over a dimmed screen, with a heading and a large button to close it.
/// Returns the room inside it.
Node& AddDialog(Node& root, const std::string& name, const std::string& heading, Action close) {
  // The canvas is what gets switched on and off, so the shade and the sheet come and go together;
  // callers find it again with GetInParents.
  Node& canvas = AddCanvas(root, name, CanvasOrder::kDialog).SetActive(false);
  AddShade(canvas);
  Node& sheet = AddPanel(canvas, {{-10, -26}, {900, 620}}, Palette::kPurple, 48).node();
  sheet.Add<Animator>().AddState("In", PopIn(sheet)).defaultState = "In";

  const Tile plate = AddTile(sheet, {.size = {420, 88}, .anchors = Anchor::kTop}, Palette::kPurple);
  AddLabel(plate.Face(), Translations("promo/promo", heading), {.size = {340, 70}}, 46, kWhite);
  const Placement corner{.position = {-20, -14}, .size = {128, 128}, .anchors = Anchor::kTopRight};
  AddRoundButton(sheet, "Close " + name, corner, Palette::kRed, "kit/icons/close")
      .button->clicked.Add(std::move(close));
  Node& room = sheet.AddChild("Room", {.position = {0, -20}, .size = {810, 500}});
  room.SetSiblingIndex(plate.node().SiblingIndex());  // Under the close button.
  return room;
}

MoreAppsButton::AppHolder AddAppHolder(Node& grid) {
  Node& entry = grid.AddChild("App");
  entry.Add<HitArea>();
  const Placement inset{.size = {-16, -16}, .anchors = Anchor::kFill};
  // The inset takes 16 off the width and the height: a cell of 270 by 290 gets a card of 254 by
  // 274. The hit area belongs to the entry, so the gap around the card takes touches too.
  Node& card = AddBox(entry, inset, Palette::kPurple.Pale(0.85f), 28).node();
  auto& button = entry.Add<Button>();
  AddPressFeedback(button, card);

  auto& icon = card.AddChild("Icon", {.position = {0, 34}, .size = {170, 170}}).Add<Image>();
  Text& title = AddLabel(card, std::string(), {.position = {0, -92}, .size = {226, 68}}, 28);
  title.wrap = true;
  return {button, icon, title};
}

void AddAppsPanel(Node& root, MoreAppsButton& widget) {
  Node& room = AddDialog(root, "panel", "more_games", [&widget] { widget.ClosePanel(); });
  room.Add<HitArea>();
  room.Add<Mask>();
  // The pivot is on the top edge, so the list grows downwards while its first row stays in place.
  Node& list = room.AddChild(
      "Apps", {.size = {room.Size().x, 0}, .anchors = Anchor::kTop, .pivot = {0.5f, 1}});
  room.Add<ScrollView>().content = list;
  list.Add<GridLayout>();

  auto& grid = list.Add<GridLayoutResize>();
  grid.cols = 3;
  // Three columns of 270 fill the room's width of 810.
  grid.cellSize = {270, 290};
  widget.grid = grid;
  widget.moreAppsPanel = room.GetInParents<Canvas>()->node();

  // The list grows by whole rows, or its last one could not be scrolled into view.
  widget.appHolderTemplate = [&grid](Node& parent) {
    // Counted before the new entry is added: with 0 to 2 children there is 1 row, with 3 there are
    // 2, which makes the list 580 high.
    const int rows = parent.ChildCount() / grid.cols + 1;
    parent.SetSize({parent.Size().x, rows * grid.cellSize.y});
    return AddAppHolder(parent);
  };
}

void AddBanner(Node& root, MoreAppsButton& widget) {
  Node& room = AddDialog(root, "banner", "advertisement", [&widget] { widget.CloseBanner(); });
  widget.bannerImage = room.Add<Image>();
  widget.bannerImage->takesHits = true;
  room.Add<Button>().clicked.Add(&widget, &MoreAppsButton::ClickBanner);
  widget.bannerObject = room.GetInParents<Canvas>()->node();
}

// The widget shares the manager's node, and so survives scene changes with it.
void Build(Node& scene) {
  Node& root = scene.AddChild("Advertisement");
  auto& manager = root.Add<ManagerAds>();
  auto& widget = root.Add<MoreAppsButton>();
  manager.interstitialTime = kSecondsBetweenAds;
  manager.appKey = MainConfig::adsKey;
  manager.moreApps = widget;

  widget.uriButton = MainConfig::buttonCatalogueUrl;
  widget.uriPopup = MainConfig::panelCatalogueUrl;
  // Without this, a level that waits behind the banner would not start: OnInterstitial runs the
  // start only for an interstitial.
  widget.bannerClosed.Add(&ManagerAds::RunAdCallback);
  AddButton(root, widget);
  AddAppsPanel(root, widget);
  AddBanner(root, widget);
}

}  // namespace

// Only stores Build under the name; nothing is built until the scene is loaded.
void RegisterAdvertisementScene() { Scenes::Register("Advertisement", Build); }
