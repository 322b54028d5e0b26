/*
 * Checks that the analytics log stays silent until enabled and bounded afterwards, and that the
 * URL opener is handed just the permitted links.
 */
#include <gmock/gmock.h>

#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

TEST(AnalyticsLog, WritesOnlyWhenEnabledAndStaysBounded) {
  AnalyticsLog::Send("early");
  EXPECT_FALSE(Files::Exists(AnalyticsLog::Path()));
  AnalyticsLog::SetCollectionEnabled(true);
  // 200 events of over 10,000 bytes make about 2 MB, so the bound below holds only if older events
  // are dropped.
  for (int i = 0; i < 200; ++i) AnalyticsLog::Send("filler", {{"text", std::string(10'000, 'x')}});
  AnalyticsLog::Send("game_start", {{"game_id", "flow"}});
  EXPECT_THAT(Files::Read(AnalyticsLog::Path()).value(),
              testing::EndsWith(R"("event":"game_start","parameters":{"game_id":"flow"}})"
                                "\n"));
  EXPECT_LT(Files::Size(AnalyticsLog::Path()) + Files::Size(AnalyticsLog::Path() + ".old"),
            600'000u);
}

TEST(Device, OpensOnlyLinksAndOwnPages) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  const std::vector<std::string> good{"https://example.org/?a=1&b", "market://details?id=a",
                                      Assets::Url("menu/privacy.html")};
  for (const std::string& url : good) Device::OpenUrl(url);
  for (const char* url :
       {"", "--help", "/bin/sh", "file:///etc/passwd", "javascript:a", "http://a b"})
    Device::OpenUrl(url);
  Device::OpenUrl(Assets::Url("../secret"));
  // Comparing the whole list catches a good link lost or reordered as well as a bad one let
  // through.
  EXPECT_EQ(opened, good);
}
