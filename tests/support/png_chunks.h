#pragma once

#include <string>

/// The PNG with the data of its first IDAT chunk spoilt, and the chunk's checksum made right: every
/// chunk looks whole, but the pixels cannot be uncompressed, as only decoding finds out.
std::string WithWrongPixels(std::string png);
