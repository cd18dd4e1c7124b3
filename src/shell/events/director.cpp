/*
 * Counts the open pause notices received while enabled. Two popups take the count through 1, 2, 1
 * and 0, and a hook runs only at the first and the last of these steps.
 */
#include "shell/events/director.h"

#include "shell/events/messenger.h"

namespace corallune {

void Director::OnEnable() {
    Messenger::AddListener(EVENT_PAUSE, this, &Director::_OnPause);
    Messenger::AddListener(EVENT_RESUME, this, &Director::_OnResume);
}

void Director::OnDisable() {
    Messenger::RemoveListener(EVENT_PAUSE, this, &Director::_OnPause);
    Messenger::RemoveListener(EVENT_RESUME, this, &Director::_OnResume);
}

void Director::_OnPause() {
    if (_pauseCount++ == 0) OnDirectorPause();
}

void Director::_OnResume() {
    if (_pauseCount-- == 1) OnDirectorResume();
}

}  // namespace corallune
