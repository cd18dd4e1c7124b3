#pragma once

#include <string_view>

/// The persistent whole numbers of `settings.txt` in the data folder, read on first use. Of a damaged file the
/// readable lines are kept, and the file is set aside as `settings.txt.bad`.
namespace corallune::Settings {

int GetInt(std::string_view key, int fallback = 0);
/// In memory until `Save`. A key is made of letters, digits, '_', '-' and '.'; any other throws.
void SetInt(std::string_view key, int value);

/// Atomic and durable. When the folder can't be written, that is logged once and the values live on in memory.
bool Save();

}  // namespace corallune::Settings
