// Feeds libFuzzer's bytes to the reader that $READER names. A reader may refuse them by throwing; it may not crash.

#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "shell/assets/atlas_sheet.h"
#include "shell/audio/csv.h"
#include "shell/audio/sound_time_line_player.h"
#include "shell/pages/unlock_manager.h"
#include "shell/particles/config_readers.h"

using namespace corallune;

namespace {

void ReadCsv(const std::string& text) {
    CSV::Decode(text, "fuzz");
    SoundTimeLinePlayer::ReadVoiceData(text, "fuzz");
}

void ReadAtlas(const std::string& text) {
    CutAtlasSheet(text, Texture::Target(64, 64));
}

void ReadParticles(const std::string& text) {
    text.find("plist") == std::string::npos ? PexConfig::ParsePexConfig(text) : PlistConfig::ParsePlistConfig(text);
}

void ReadScene(const std::string& text) {
    Resources::AddText("template", "Lamp", "children: [{name: Wick, BoxCollider: {}}]");
    const Template source{"fuzz", Node::Parse(text, "fuzz")};
    Builder builder;
    source.root.IsMap() ? builder.BuildTemplate(source) : builder.BuildScene(source.root);
}

void ReadSettings(const std::string& text) {
    std::ofstream(Files::DataFolder() + "/settings.txt", std::ios::binary) << text;
    const int stop = UnlockManager::instance().GetUnlockMapLevel();
    if (stop < UnlockManager::FIRST_STOP || stop > UnlockManager::LAST_STOP) std::abort();
    UnlockManager::instance().SaveLvCompleteCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const auto READ =
        std::map<std::string, void (*)(const std::string&)>{
            {"csv", ReadCsv},     {"atlas", ReadAtlas},       {"particles", ReadParticles},
            {"scene", ReadScene}, {"settings", ReadSettings},
        }
            .at(std::getenv("READER"));

    const Log::Redirect silence([](Log::Level, std::string_view) {});
    const VirtualClock clock;
    const World world(clock, {.dataFolder = ".", .contentFolder = "no-content"});
    Guarded(&world, [&] { READ({reinterpret_cast<const char*>(bytes), size}); });
    return 0;
}
