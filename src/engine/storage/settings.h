#pragma once

#include <cstddef>
#include <string_view>

/// The persistent whole numbers of `settings.txt` in the data folder, read on first use. Of a damaged file the
/// readable lines are kept, and the file is set aside as `settings.txt.bad`. A damaged file that can't be set aside,
/// and one that can't be read at all, are left as they are: play goes on, from the defaults for the second, and
/// nothing is saved.
namespace corallune::Settings {

/// Of the file; what lies beyond is not read.
constexpr std::size_t LARGEST_FILE = 64 << 10;

int GetInt(std::string_view key, int fallback = 0);
/// In memory until `Save`. A key is made of letters, digits, '_', '-' and '.'; any other throws.
void SetInt(std::string_view key, int value);

/// Atomic and durable. When the folder can't be written, that is logged once and the values live on in memory.
bool Save();

}  // namespace corallune::Settings
