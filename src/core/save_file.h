#pragma once

#include <string>
#include <string_view>

#include "core/user.h"

/// The player record as the bytes of an [MS-NRBF] stream.
namespace SaveFile {

std::string Encode(const User& user);

/// Throws Nrbf::FormatError unless the bytes hold a User. The result is safe to use unchecked: what
/// is missing or impossible in the file is taken from `defaults`, and null entries are left out.
User Decode(std::string_view bytes, const User& defaults);

}  // namespace SaveFile
