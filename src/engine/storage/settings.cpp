#include "engine/storage/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace corallune::Settings {
namespace {

std::map<std::string, std::pair<int, int>, std::less<>>& Ranges() {
    static std::map<std::string, std::pair<int, int>, std::less<>> ranges;
    return ranges;
}

bool IsAllowed(std::string_view key, int value) {
    const auto found = Ranges().find(key);
    return found == Ranges().end() || (value >= found->second.first && value <= found->second.second);
}

bool IsKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

/// The whole number at the start of `text`, and whether anything but blanks follows it. One too large for an `int`
/// is the largest, or the smallest, that there is.
std::optional<std::pair<int, bool>> LeadingInt(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end == text.data()) return {};
    const bool negative = text.starts_with('-');
    if (error == std::errc::result_out_of_range) value = negative ? LLONG_MIN : LLONG_MAX;
    const long long clamped =
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const bool exact = clamped == value && error == std::errc() && end == text.data() + text.size();
    return std::pair{static_cast<int>(clamped), !exact};
}

class Store : public Tracked {
public:
    std::map<std::string, int, std::less<>> values;

    Store() : m_path(Files::DataFolder() + "/settings.txt") {
        if (Files::DataFolder().empty()) {
            m_keptAsItIs = true;
            return;
        }
        // Of settings.txt, of its damaged copy, and of the photo.
        Files::RemoveDrafts(Files::DataFolder());
        std::string why;
        std::optional<std::string> text = Files::ReadHead(m_path, LARGEST_FILE + 1, &why);
        if (!text) {
            if (!Files::Exists(m_path)) return;
            // Whatever it is, it may be the player's progress: it is neither moved nor written over.
            Log::Warning("{} can't be read ({}); play goes on from the defaults, and progress is not saved", m_path,
                         why);
            m_keptAsItIs = true;
            return;
        }
        const bool tooLarge = text->size() > LARGEST_FILE;
        std::string_view readable = *text;
        // A line cut off at the limit is left out, lest a number lose its last digits.
        if (tooLarge) readable = readable.substr(0, readable.substr(0, LARGEST_FILE).rfind('\n') + 1);
        // Some editors begin a file with the mark of its encoding.
        if (readable.starts_with(BYTE_ORDER_MARK)) readable.remove_prefix(BYTE_ORDER_MARK.size());
        if (Parse(readable) && !tooLarge) return;

        if (SetAside(why)) {
            Log::Warning("{} is damaged; its readable lines are kept and the file is set aside as settings.txt.bad",
                         m_path);
            Save();
        } else {
            Log::Warning(
                "{} is damaged, and can't be set aside as settings.txt.bad ({}); its readable lines are "
                "kept, but progress is not saved, so that the file stays as it is",
                m_path, why);
            m_keptAsItIs = true;
        }
    }

    bool Save() {
        if (m_keptAsItIs) return false;
        std::string text, why;
        for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
        const bool saved = Files::Write(m_path, text, &why);
        if (!saved && !m_failing) Log::Warning("Progress can't be saved to {}: {}", m_path, why);
        m_failing = !saved;
        return saved;
    }

private:
    /// Whether every line was readable.
    bool Parse(std::string_view text) {
        bool whole = true;
        for (const std::string_view line : Split(text, '\n')) {
            if (Trim(line).empty()) continue;
            const std::size_t equals = line.find('=');
            const std::string_view key = Trim(line.substr(0, equals));
            const auto value = equals == line.npos ? std::nullopt : LeadingInt(line.substr(equals + 1));
            if (value && IsKey(key) && IsAllowed(key, value->first)) {
                values[std::string(key)] = value->first;
                whole = whole && !value->second;
            } else {
                whole = false;
            }
        }
        return whole;
    }

    /// Keeps the file as it was, with no moment without its readable lines on disk: a second name for it, or else,
    /// on a file system without hard links, a copy of it. Otherwise says why not.
    bool SetAside(std::string& why) const {
        const std::string aside = m_path + ".bad";
        std::remove(aside.c_str());
        if (hardLink(m_path.c_str(), aside.c_str()) == 0) return true;
        why = fmt::format("{}: {}", aside, std::strerror(errno));
        const std::optional<std::string> whole = Files::Read(m_path, &why);
        return whole && Files::Write(aside, *whole, &why);
    }

    static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

    std::string m_path;
    bool m_failing = false;
    /// The file may hold progress that was not read, and so it is never written over.
    bool m_keptAsItIs = false;
};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const auto& values = World::Get<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

int (*hardLink)(const char* existing, const char* added) = link;

Allowed::Allowed(std::string_view key, int lowest, int highest) {
    Ranges()[std::string(key)] = {lowest, highest};
}

void SetInt(std::string_view key, int value) {
    if (!IsKey(key)) throw std::invalid_argument(fmt::format("\"{}\" can't be the key of a setting", key));
    if (!IsAllowed(key, value)) throw std::invalid_argument(fmt::format("{} can't be the setting \"{}\"", value, key));
    World::Get<Store>().values[std::string(key)] = value;
}

bool Save() {
    return World::Get<Store>().Save();
}

}  // namespace corallune::Settings
