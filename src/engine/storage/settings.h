#pragma once

#include <cstddef>
#include <string_view>

/// The persistent whole numbers of `settings.txt` in the data folder, read on first use. Of a damaged file the
/// readable lines are kept, and the file is set aside as `settings.txt.bad`. A damaged file that can't be set aside,
/// and one that can't be read at all, are left as they are: play goes on, from the defaults for the second, and
/// nothing is saved. Without a data folder nothing is read or saved.
namespace corallune::Settings {

/// Of the file; what lies beyond is not read.
constexpr std::size_t LARGEST_FILE = 64 << 10;

int GetInt(std::string_view key, int fallback = 0);
/// In memory until `Save`. A key is made of letters, digits, '_', '-' and '.'; any other throws, and so does a value
/// that its key doesn't allow.
void SetInt(std::string_view key, int value);

/// Of a key that takes only the values from `lowest` to `highest`: a line of the file with any other is damaged.
/// Made at namespace scope, so that it is known before the file is read.
struct Allowed {
    Allowed(std::string_view key, int lowest, int highest);
};

/// Gives a damaged file its second name, as `link` does; tests put in one that fails, as a file system without hard
/// links does.
extern int (*hardLink)(const char* existing, const char* added);

/// Atomic and durable. When the folder can't be written, that is logged once and the values live on in memory.
bool Save();

}  // namespace corallune::Settings
