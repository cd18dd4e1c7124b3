#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// Turns the popups' pause and resume notices into one pause at the first and one resume at the last.
class Director : public Component {
public:
    static constexpr std::string_view EVENT_PAUSE = "DIRECTOR_ON_PAUSE_EVENT";
    static constexpr std::string_view EVENT_RESUME = "DIRECTOR_ON_RESUME_EVENT";

    /// These two call the hooks without counting.
    void OnPause() { OnDirectorPause(); }
    void OnResume() { OnDirectorResume(); }

protected:
    virtual void OnDirectorPause() = 0;
    virtual void OnDirectorResume() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void _OnPause();
    void _OnResume();

    int _pauseCount = 0;
};

}  // namespace corallune
