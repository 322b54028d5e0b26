/*
 * Brings up the hub of the first scene: it loads the player's data, sets up items and sound,
 * starts the fetch of the remote switches, and subscribes the event handlers. The data has to come
 * first, because the items and the muted state are taken from it. The check of the content stands
 * apart and runs earlier, before the window opens.
 */
#include "app/app.h"
#include "app/event_hub.h"
#include "core/main.h"
#include "core/manager_items.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/storage/assets.h"
#include "promo/s3_config.h"

void Main::OnAwakeCallback() {
  AnalyticsLog::SetCollectionEnabled(true);
  Device::KeepScreenAwake();
  node().SetPosition({});

  const User& user = ManagerUser::DataLoad();
  ManagerItems::Initialize();
  ManagerItems::MarkAvailableItems(user.Items);
  ManagerSound::SetValues(backgroundMusic, effects, narrations, globalSound);
  if (user.Muted) ManagerSound::Mute();

  // The flags are not read: the answer only decides when the switches are looked at.
  const auto checkSwitches = [this](auto&&...) { CreateAdvertisment(); };
  StartSequence(S3Config::FetchJson("marblegrove", checkSwitches, checkSwitches));

  EventHub::StartLevelEvents();
  EventHub::StartFinishScreenEvents();
  EventHub::CreateDesplegable();
}

void Main::CreateAdvertisment() {
  // One switch is enough to load the overlay, and with all three off it is not loaded.
  if (cross_enabled || more_apps_enabled || adds_enabled) {
    ManagerScenes::LoadSceneAdditiveMerge("Advertisement");
  }
}

std::optional<std::string> App::ContentFault() {
  // The order matters: the indexes are part of the content, so they are examined only once it is
  // there. The first fault found is the one reported.
  if (!Assets::Available()) return "The content is missing: run `make build`";
  if (std::optional<std::string> fault = Sprite::IndexFault()) return fault;
  return AudioClip::IndexFault();
}
