#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The pages of an Ogg file, in order; throws on what is no Ogg file.
std::vector<std::string> OggPages(std::string_view ogg);

/// The Ogg file with its last page claiming that the sound ends after `frames`, as a damaged or
/// a forged file may, and with that page's checksum made right again, so that a reader believes
/// it. Only the claim changes: the sound itself is as it was.
std::string ClaimingFrames(std::string_view ogg, int64_t frames);
