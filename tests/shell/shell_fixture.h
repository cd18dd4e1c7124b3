#pragma once

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/sealed_file.h"
#include "shell/events/director.h"
#include "shell/events/messenger.h"
#include "support/screen_test.h"

namespace corallune {

/// Notes what happens and when, from the moment it is made or cleared. It hears of sounds by itself.
class Diary : public Tracked {
public:
    struct Entry {
        std::string what;
        double seconds;
    };

    Diary() {
        AudioListener::OnSoundStarted().Add(this, [this](const AudioClip& clip) { Note(clip.name); });
    }

    void Note(std::string what) { m_entries.push_back({std::move(what), Time::Now() - m_start}); }

    /// A callback of any arguments that notes `what`.
    template <class... Args>
    Callback<Args...> Noting(std::string what) {
        return {this, [this, what](Args...) { Note(what); }};
    }

    void ListenForPauses() {
        Messenger::AddListener(Director::EVENT_PAUSE, this, &Diary::OnPause);
        Messenger::AddListener(Director::EVENT_RESUME, this, &Diary::OnResume);
    }

    /// Checks all that has been noted, allowing a few frames for each wait's rounding, and starts afresh.
    void Expect(const std::vector<Entry>& wanted, double slack = 0.06) {
        EXPECT_EQ(Order(m_entries), Order(wanted));
        for (std::size_t i = 0; i < std::min(wanted.size(), m_entries.size()); ++i) {
            EXPECT_NEAR(m_entries[i].seconds, wanted[i].seconds, slack) << wanted[i].what;
        }
        Clear();
    }

    void Clear() {
        m_entries.clear();
        m_start = Time::Now();
    }

private:
    static std::vector<std::string> Order(const std::vector<Entry>& entries) {
        std::vector<std::string> order;
        for (const Entry& entry : entries) order.push_back(entry.what);
        return order;
    }

    void OnPause() { Note("pause"); }
    void OnResume() { Note("resume"); }

    std::vector<Entry> m_entries;
    double m_start = Time::Now();
};

/// A scene with a camera and a canvas.
class ShellTest : public ScreenTest {
protected:
    static constexpr const char* STAGE = "- template: MainCamera\n- template: Canvas\n";

    ShellTest() { LoadScene(STAGE); }

    static void AddSound(const std::string& key, float seconds) {
        Resources::Add({"sound", key, "", {std::to_string(seconds)}});
    }

    static std::string Png(int width, int height) { return Bitmap(width, height, {255, 0, 0, 255}).EncodePng(); }

    /// The url by which a file in the test's own folder is reached from the streaming-assets folder.
    std::string Url(const std::string& name) const {
        return std::filesystem::relative(dataFolder.path, Files::StreamingFolder()) / name;
    }

    /// A streamed file, sealed as though the bake had shipped it, since the game reads no other.
    std::string AddFile(const std::string& name, const std::string& bytes) const {
        Files::Write(dataFolder.path + "/" + name, bytes);
        const std::string url = Url(name), path = Files::StreamingFolder() + "/" + url;
        Resources::Add({std::string(SHIPPED_FILE_KIND),
                        path,
                        path,
                        {},
                        {},
                        std::make_shared<SealedFile>(path, bytes.size(), SealedFile::Crc(bytes))});
        return url;
    }

    Diary diary;
};

}  // namespace corallune
