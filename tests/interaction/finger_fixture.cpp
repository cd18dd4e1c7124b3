/*
 * Builds the scene for the drag and touch tests and keeps the log they compare. Messages reach a
 * Witness on the object concerned, which turns them into short texts; listeners made by the
 * fixture write to the same static log, so the order between messages and events is kept. Progress
 * values go to a separate record by key.
 */
#include "interaction/finger_fixture.h"

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/world_static.h"
#include "interaction/drag/drag_base.h"
#include "interaction/touch/sprite_layer_input_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/events/messenger.h"

namespace corallune {

class Witness : public Component {
public:
    static inline WorldStatic<std::vector<std::string>> heard;
    static inline WorldStatic<std::map<std::string, std::vector<float>>> progress;

    static void Describe(Type<Witness>& type) {
        // Lets a scene file write a bare word to the log through the object named Log.
        type.Handler("Note", &Witness::Note);
        // OnHover and OnDrop are registered twice, once for the object that is dragged and once
        // for the list of colliders hit.
        type.Handler("OnHover", &Witness::WithObject<HOVER>);
        type.Handler("OnHover", &Witness::WithHits<HOVER>);
        type.Handler("OnHoverOut", &Witness::OnHoverOut);
        type.Handler("OnDrop", &Witness::WithObject<DROP>);
        type.Handler("OnDrop", &Witness::WithHits<DROP>);
        type.Handler("OnDown", &Witness::WithTouch<DOWN>);
        type.Handler("OnMove", &Witness::WithTouch<MOVE>);
        type.Handler("OnClick", &Witness::WithTouch<CLICK>);
        type.Handler("OnClickNone", &Witness::WithTouch<MISS>);
        type.Handler("OnUp", &Witness::WithTouch<UP>);
    }

    void OnProgress(std::string key, float value) { (*progress)[key].push_back(value); }

private:
    // Named arrays with static storage, because a string literal cannot be a template argument.
    static constexpr char HOVER[] = "Hover", DROP[] = "Drop", DOWN[] = "Down", MOVE[] = "Move", CLICK[] = "Click",
                          MISS[] = "ClickNone", UP[] = "Up";

    void Note(std::string word) { heard->push_back(std::move(word)); }
    void Got(const char* message, const std::string& argument) { Note(Name() + "." + message + "(" + argument + ")"); }
    void OnHoverOut() { Got("HoverOut", ""); }

    template <const char* MESSAGE>
    void WithObject(SceneObject& object) {
        Got(MESSAGE, object.name);
    }
    template <const char* MESSAGE>
    void WithHits(const Hits& hits) {
        std::string names;
        // The order of the hits is kept: Front and Back give "[Front][Back]", and no hits give
        // empty brackets.
        for (const Collider* hit : hits) names += "[" + hit->Name() + "]";
        Got(MESSAGE, names);
    }
    template <const char* MESSAGE>
    void WithTouch(const SpriteLayerInputManager::TouchEvent& touch) {
        // A touch can be over no object, which is recorded as an empty argument.
        Got(MESSAGE, touch.pointerOnObject ? touch.pointerOnObject->name : "");
    }
};

REGISTER_COMPONENT(Witness);

FingerFixture::FingerFixture() {
    Screen::FitTo({768, 1024});
    AudioListener::OnSoundStarted().Add(&world, [this](const AudioClip& clip) { sounds.push_back(clip.name); });
}

void FingerFixture::Load(const std::string& world, const std::string& canvas) {
    // An empty text would leave the children without a value, so it becomes an empty list. Other
    // texts begin with a line break, since their items stand below the key.
    LoadScene("- template: MainCamera\n- {name: Log, Witness: {}}\n- name: World\n  children: " +
              (world.empty() ? "[]" : world) + "\n- template: Canvas\n  children: " + (canvas.empty() ? "[]" : canvas));
    Step();
    // Joins after the first frame, so progress sent during that frame is not recorded.
    Messenger::AddListener(EVENT_SET_PROGRESS, &Find<Witness>("Log"), &Witness::OnProgress);
}

void FingerFixture::Record(std::string word) {
    Witness::heard->push_back(std::move(word));
}

std::vector<std::string> FingerFixture::Heard() {
    // Hands over the log and leaves an empty one behind, whereas TimesHeard leaves it untouched.
    return std::exchange(*Witness::heard, {});
}

int FingerFixture::TimesHeard(const std::string& word) {
    return static_cast<int>(std::count(Witness::heard->begin(), Witness::heard->end(), word));
}

void FingerFixture::Carry(Vec2 to) {
    // Odd frames are 0.01 to the right and even ones exact, so the 24th ends on the target itself.
    for (int frame = 1; frame <= 24; ++frame) MoveTo(to + Vec2(frame % 2 * 0.01f, 0));
}

std::vector<float> FingerFixture::Progress(const std::string& key) {
    // An unknown key gives an empty list.
    return (*Witness::progress)[key];
}

bool FingerFixture::IsLooping(const std::string& path) {
    const AudioSource* channel = AudioManager::Instance().GetMusicByPath(path);
    // A path without a channel counts as not looping.
    return channel && channel->IsPlaying();
}

}  // namespace corallune
