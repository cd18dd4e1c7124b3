#include "shell/events/director.h"

#include "shell/events/messenger.h"

namespace corallune {

void Director::OnEnable() {
    Messenger::AddListener(EVENT_PAUSE, this, &Director::CountPause);
    Messenger::AddListener(EVENT_RESUME, this, &Director::CountResume);
}

void Director::OnDisable() {
    Messenger::RemoveListener(EVENT_PAUSE, this, &Director::CountPause);
    Messenger::RemoveListener(EVENT_RESUME, this, &Director::CountResume);
}

void Director::CountPause() {
    if (m_pauseCount++ == 0) OnDirectorPause();
}

void Director::CountResume() {
    if (m_pauseCount-- == 1) OnDirectorResume();
}

}  // namespace corallune
