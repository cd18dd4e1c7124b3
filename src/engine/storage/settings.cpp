#include "engine/storage/settings.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace corallune::Settings {
namespace {

bool IsKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

class Store : public Tracked {
public:
    std::map<std::string, int, std::less<>> values;

    Store() : m_path(Files::DataFolder() + "/settings.txt") {
        const std::optional<std::string> text = Files::Read(m_path);
        if (text ? Parse(*text) : !Files::Exists(m_path)) return;

        Log::Warning("{} is damaged; its readable lines are kept and the file is set aside as settings.txt.bad",
                     m_path);
        // Copied rather than moved, so that there is no moment without the readable lines on disk.
        const std::string aside = m_path + ".bad";
        if (text ? Files::Write(aside, *text) : std::rename(m_path.c_str(), aside.c_str()) == 0) Save();
    }

    bool Save() {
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
            const std::optional<int> value = equals == line.npos ? std::nullopt : ParseInt(line.substr(equals + 1));
            if (value && IsKey(key)) {
                values[std::string(key)] = *value;
            } else {
                whole = false;
            }
        }
        return whole;
    }

    std::string m_path;
    bool m_failing = false;
};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const auto& values = World::Get<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void SetInt(std::string_view key, int value) {
    if (!IsKey(key)) throw std::invalid_argument(fmt::format("\"{}\" can't be the key of a setting", key));
    World::Get<Store>().values[std::string(key)] = value;
}

bool Save() {
    return World::Get<Store>().Save();
}

}  // namespace corallune::Settings
