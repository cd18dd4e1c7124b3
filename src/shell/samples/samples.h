#pragma once

#include <map>

#include "engine/scene/component.h"
#include "shell/events/event_names.h"

/// Skeletons and examples that take no part in play. A scene writes `Samples::Scheduler`.
namespace corallune::Samples {

/// The outline of a timer service: there is one to a scene, and it keeps nothing that it is given.
class Scheduler : public Component {
public:
    struct ScheduleTarget {
        std::string key;
        float interval = 0.001f;
        int times = -1;
        Callback<> function;
    };

    static Scheduler& Instance();

    bool CheckScheduler(std::string_view /*key*/, const Callback<>&) const { return true; }
    void Schedule(std::string_view /*key*/, const Callback<>&) {}
    void Schedule(std::string_view /*key*/, float /*interval*/, const Callback<>&) {}
    void Schedule(std::string_view /*key*/, float /*interval*/, int /*times*/, const Callback<>&) {}
    void Pause() {}
    void Resume() {}

protected:
    void Wake() override;

private:
    static inline Ref<Scheduler> m_instance;
    std::map<std::string, ScheduleTarget> _scheduleFunctionsDic;
};

class GameManager {
public:
    static constexpr std::string_view EVENT_POPUP = corallune::EVENT_POPUP;

    static GameManager& Instance();
};

class IconManager : public Component {};

class UpdateTest : public Component {};

class Phone {
public:
    virtual ~Phone() = default;
    virtual void Call() {}
};

class IPhone : public Phone {
public:
    void Call() override {}
};

class Android : public Phone {
public:
    using Phone::Call;
    /// Being const, it does not override the base's.
    void Call() const {}
};

class Person {
public:
    /// Leaves any phone but an `Android` alone.
    void Dadianhua(const Phone& phone) const;
};

class Main {
public:
    void main() const { Person().Dadianhua(Android()); }
};

}  // namespace corallune::Samples
