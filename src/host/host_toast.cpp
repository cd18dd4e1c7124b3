/*
 * Shows queued messages one at a time in a single toast view. `Show` makes the view if `s_current`
 * is empty and adds the message; `Update` fades the first one in and out, then moves on to the
 * next. After the last one the view destroys itself, and the next `Show` makes a new one.
 */
#include "host/host_toast.h"

#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "host/host_dialog.h"

namespace corallune {
namespace {

constexpr float SHOW_SECONDS = 2;
constexpr float FADE_SECONDS = 0.2f;
constexpr std::string_view TEMPLATE = "host/Toast";
[[maybe_unused]] const bool NEEDED = Needs::Add(Template::ASSET_KIND, TEMPLATE, {Need::Holding<HostToast>("/")});

}  // namespace

REGISTER_COMPONENT(HostToast);

void HostToast::Describe(Type<HostToast>& type) {
    type.Field("group", &HostToast::group).Required().MayNameItsOwn();
    type.Field("label", &HostToast::label).Required();
}

void HostToast::Show(std::string message) {
    if (!s_current) {
        SceneObject* view = CreateHostView(TEMPLATE);
        if (!view) return;
        s_current = view->Need<HostToast>();
    }
    s_current->m_messages.push_back(std::move(message));
}

void HostToast::Update() {
    // An age of 0 marks the start of a message. `Show` adds one as soon as it has made the view,
    // so there is a first one to read.
    if (m_age == 0) label->SetText(m_messages.front());
    m_age += Time::RealDelta();
    // The nearer end of the two seconds sets the fade: at 0.1 and at 1.9 seconds alpha is 0.5, and
    // from 0.2 to 1.8 it is 1.
    group->alpha = Clamp01(std::min(m_age, SHOW_SECONDS - m_age) / FADE_SECONDS);
    if (m_age < SHOW_SECONDS) return;

    m_age = 0;
    m_messages.pop_front();
    if (m_messages.empty()) {
        // Cleared before the view goes, so that a later `Show` does not add to a toast that is
        // ending.
        s_current = nullptr;
        Object().Destroy();
    }
}

}  // namespace corallune
