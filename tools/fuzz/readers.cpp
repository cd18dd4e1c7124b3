// Feeds libFuzzer's bytes to the reader that $READER names. A reader may refuse them by throwing; it may not crash.

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/font.h"
#include "host/host_settings.h"
#include "shell/assets/atlas_sheet.h"
#include "shell/audio/csv.h"
#include "shell/audio/sound_time_line_player.h"
#include "shell/pages/unlock_manager.h"
#include "shell/particles/config_readers.h"
#include "shell/particles/particle_2d.h"
#include "shell/rig/rig.h"

using namespace corallune;

namespace {

// Both point at locals of the fuzzer's entry function, which sets them anew for each input. They
// hold only while a reader runs, so nothing may keep them for later.
VirtualClock* g_clock = nullptr;
World* g_world = nullptr;

/// Runs frames as long as a frame may count, so that what was read does its work in each: a loop that content drives
/// without bound is a finding, as a timeout.
void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Time moves only here, and before the frame, so five frames play half a second however
        // long they really take.
        g_clock->Advance(0.1);
        g_world->Frame();
    }
}

void ReadCsv(const std::string& text) {
    CSV::Decode(text, "fuzz");
    SoundTimeLinePlayer::ReadVoiceData(text, "fuzz");
    // Only the check's ContentError is caught here; an exception from the two calls above leaves
    // the function.
    try {
        CSV::Check(text, "fuzz");
    } catch (const ContentError&) {
    }
}

void ReadAtlas(const std::string& text) {
    // The sheet is a fixed 64 x 64, whatever size the text claims, so its pieces may well lie
    // outside the texture.
    CutAtlasSheet(text, Texture::Target(64, 64));
}

void ReadParticles(const std::string& text) {
    // The word "plist" anywhere in the input picks the plist reader, and anything else goes to the
    // other, so one set of inputs serves both formats.
    Particle2DConfig config =
        text.find("plist") == std::string::npos ? PexConfig::ParsePexConfig(text) : PlistConfig::ParsePlistConfig(text);
    // The input brings no picture of its own, so four opaque white pixels are used.
    config.texture = Texture::FromBitmap(Bitmap(2, 2, {255, 255, 255, 255}));
    Particle2D emitter;
    emitter.Init(&SceneObject::Create("Emitter"), true);
    emitter.SetParticle2DConfigVO(config, true);
    constexpr int FRAMES = 8;
    // The emitter is a local that is not added to its object, so it is advanced by hand: 8 steps
    // of 0.1, or 0.8 seconds.
    for (int frame = 0; frame < FRAMES; ++frame) emitter.AdvanceTime(0.1f);
    emitter.Populate(emitter.capacity());
}

void ReadScene(const std::string& text) {
    // Added before the input is built, so that a scene or template in it can refer to a template
    // that exists.
    Resources::AddText("template", "Lamp", "children: [{name: Wick, BoxCollider: {}}]");
    const Template source{"fuzz", Node::Parse(text, "fuzz")};
    Builder builder;
    // The shape of the root decides: "name: A" is a map and is built as a template, while "- name:
    // A" is a list and goes to the scene builder.
    source.root.IsMap() ? builder.BuildTemplate(source) : builder.BuildScene(source.root);
    builder.Enter(nullptr);
    constexpr int FRAMES = 5;
    RunFrames(FRAMES);
}

void ReadSettings(const std::string& text) {
    std::ofstream(Files::DataFolder() + "/settings.txt", std::ios::binary) << text;
    const int stop = UnlockManager::instance().GetUnlockMapLevel();
    // Whatever the settings file holds, the stop must lie in this range. Aborting makes a breach a
    // crash that the fuzzer reports, where an exception could pass as a refusal.
    if (stop < UnlockManager::FIRST_STOP || stop > UnlockManager::LAST_STOP) std::abort();
    UnlockManager::instance().SaveLvCompleteCount();
}

/// Where a reader that takes a file by its name finds the bytes.
std::string Written(const std::string& bytes, const std::string& name) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before its name is handed on. Each input overwrites the last.
    std::ofstream(name, std::ios::binary) << bytes;
    return name;
}

void ReadFont(const std::string& bytes) {
    Resources::Add({"font", "fuzz", Written(bytes, "fuzz.ttf")});
    const Asset<Font> font = Resources::Load<Font>("fuzz");
    if (!font) return;
    // These take one to four bytes in UTF-8, and the last lies beyond 16 bits. The advance is
    // asked for even where the font lacks the character; drawing is not.
    for (const char32_t code : std::u32string_view(U"A g\u00e9\u0416\u4e2d\U0001F600")) {
        font->Advance(code);
        if (font->Has(code)) font->Draw(code, 40, 3);
    }
}

/// The index itself is the file, written where the world looks for it before the world is made.
constexpr const char* INDEX_FOLDER = "index-content";

void WriteIndex(const std::string& bytes) {
    std::filesystem::create_directories(INDEX_FOLDER);
    Written(bytes, std::string(INDEX_FOLDER) + "/index.tsv");
}

template <Loadable T>
void LoadEvery() {
    // Each key that the index lists for this kind is loaded, and the results are dropped.
    for (const std::string& key : Resources::Keys(T::ASSET_KIND)) Resources::Load<T>(key);
}

// The bytes are ignored, since WriteIndex has already put them in place; what remains is to load
// what they list.
void ReadIndex(const std::string&) {
    LoadEvery<Texture>();
    LoadEvery<Sprite>();
    LoadEvery<AudioClip>();
    LoadEvery<TextAsset>();
}

/// Its pictures are two sprites of the folder "art", and it may hold or include the rig "friend".
void ReadRig(const std::string& text) {
    Resources::Add({"texture", "art/sheet", "", {"64", "64"}, ""});
    for (const char* name : {"art/a", "art/b"}) {
        Resources::Add(
            {"sprite", name, "", {"art/sheet", "0", "0", "32", "16", "0.5", "0", "100", "0", "0", "0", "0"}});
    }
    Resources::AddText("rig", "friend",
                       "art: art\nslots: [{name: arm, picture: a}]\nclips: {wave: {keys: {arm.turn: 9}}}");
    // Comes after "friend" and the sprites, which must be known by the time this rig is loaded.
    Resources::AddText("rig", "fuzz", text);
    Resources::Load<Rig2D::Rig>("fuzz");
}

void ReadPicture(const std::string& bytes) {
    // Nothing is decoded unless the size can be read first.
    const auto size = Bitmap::Measure(bytes, "fuzz");
    if (!size) return;
    Bitmap::Decode(bytes, "fuzz");
    // Decodes again at a reduced size: 100 x 50 becomes 33 x 25. The lower bound keeps a picture 2
    // wide from being asked for at width 0.
    Bitmap::Decode(bytes, "fuzz", PixelSize{std::max(size->width / 3, 1), std::max(size->height / 2, 1)});
}

void ReadOgg(const std::string& bytes) {
    const std::string path = Written(bytes, "fuzz.ogg");
    std::array<int16_t, 4096> samples{};
    {
        // Reads to the end, which shows as a buffer not quite filled. The block closes this stream
        // before the file is opened again.
        OggStream stream(Files::Reader::Open(path), 44100, 0);
        while (stream.Read(samples, false) == samples.size()) continue;
    }
    OggStream looping(Files::Reader::Open(path), 22050, 0.25f);
    constexpr int ROUNDS = 8;
    // A looping stream need not come to an end, so the number of reads is bounded.
    for (int round = 0; round < ROUNDS; ++round) looping.Read(samples, true);
}

void ReadHostFile(const std::string& text) {
    HostSettings::Load(Written(text, "host.yaml"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Looked up once for the process, on the first input. A name that is not in the table makes
    // at() throw.
    static const auto READ =
        std::map<std::string, void (*)(const std::string&)>{
            {"csv", ReadCsv},           {"atlas", ReadAtlas}, {"particles", ReadParticles}, {"scene", ReadScene},
            {"settings", ReadSettings}, {"font", ReadFont},   {"index", ReadIndex},         {"rig", ReadRig},
            {"png", ReadPicture},       {"ogg", ReadOgg},     {"host", ReadHostFile},
        }
            .at(std::getenv("READER"));
    static const bool isIndex = READ == ReadIndex;

    // Declared before the world and so destroyed after it, which keeps lines logged during its
    // teardown silent too.
    const Log::Redirect silence([](Log::Level, std::string_view) {});
    if (isIndex) WriteIndex({reinterpret_cast<const char*>(bytes), size});
    // The world is given the clock, so the clock is declared first and outlives it. Both are new
    // for each input.
    VirtualClock clock;
    World world(clock, {.dataFolder = ".", .contentFolder = isIndex ? INDEX_FOLDER : "no-content"});
    g_clock = &clock;
    g_world = &world;
    Guarded(&world, [&] { READ({reinterpret_cast<const char*>(bytes), size}); });
    return 0;
}
