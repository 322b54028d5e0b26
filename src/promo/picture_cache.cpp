/*
 * Fetch tries the cached file and then the network, and passes the bytes of both through Decode,
 * so a damaged cache file is replaced by a fresh download.
 */
#include "promo/picture_cache.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "promo/s3_config.h"

namespace PictureCache {
namespace {

constexpr int kLongestSide = 2048;
// 2 MiB (2,097,152 bytes), for the download as well as for reading back, so a file that was
// accepted is not too large for the cache later.
constexpr size_t kLargestFile = 2 << 20;

/// The sprite keeps the small file rather than its pixels, and decodes it again when it is drawn.
Sprite Decode(const std::string& file) {
  // Decoded once here to learn the size and whether it is a picture at all; these pixels are
  // dropped.
  const std::optional<Bitmap> bitmap = Bitmap::Decode(file, kLongestSide);
  if (!bitmap) return {};
  return {.texture = std::make_shared<Texture>(
              [file] { return Bitmap::Decode(file, kLongestSide).value_or(Bitmap{}); }),
          .size = Vec2(bitmap->width, bitmap->height)};
}

std::string PathOf(const std::string& id) { return Files::CacheFolder() + "/" + id; }

/// The cache folder as the log shows it, with every slash a backslash.
std::string Shown(std::string folder) {
  std::ranges::replace(folder, '/', '\\');
  return folder;
}

void SaveImage(const std::string& id, const std::string& imageBytes) {
  if (!Files::Exists(Files::CacheFolder())) Log::Debug("Creating directory");
  if (Files::Write(PathOf(id), imageBytes)) {
    Log::Debug("Saved Data to: {}", Shown(Files::CacheFolder()));
  } else {
    Log::Warning("Failed To Save Data to: {}", Shown(Files::CacheFolder()));
  }
}

}  // namespace

Sequence Fetch(std::string id, std::string url, Sprite* picture, bool* unreachable) {
  if (unreachable) *unreachable = false;
  // The id becomes part of a path. A refused one leaves `unreachable` false, so LoadImage gives up
  // on it.
  if (!Files::IsPlainName(id)) co_return;
  *picture = Decode(Files::Read(PathOf(id), kLargestFile).value_or(""));
  if (*picture) co_return;

  const HttpRequest request(url, kLargestFile, S3Config::timeLimit);
  co_await Until([&request] { return request.IsDone(); });
  *picture = Decode(request.Body());
  // Saved only once it decodes, so an error page is not cached. A reply that is too large does not
  // count as unreachable, and LoadImage does not ask for it again.
  if (*picture) {
    SaveImage(id, request.Body());
  } else if (unreachable) {
    *unreachable = request.Failed() && !request.TooLarge();
  }
}

}  // namespace PictureCache
