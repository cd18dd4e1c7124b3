/*
 * Holds the single instances of two sample services and a small example of telling types apart at
 * run time.
 */
#include "shell/samples/samples.h"

namespace corallune::Samples {

REGISTER_COMPONENT(Scheduler);
REGISTER_COMPONENT(IconManager);
REGISTER_COMPONENT(UpdateTest);

Scheduler& Scheduler::Instance() {
    return m_instance ? *m_instance : SceneObject::Create("Scheduler").Add<Scheduler>();
}

void Scheduler::Wake() {
    // A second scheduler removes its whole object and leaves the first one registered.
    if (m_instance) return Object().Destroy();
    Object().name = "[Scheduler]";
    m_instance = this;
}

GameManager& GameManager::Instance() {
    static GameManager m_Instance;
    return m_Instance;
}

void Person::Dadianhua(const Phone& phone) const {
    // Through a const pointer this picks `Android`'s own const `Call`, not the virtual one.
    if (const auto* android = dynamic_cast<const Android*>(&phone)) android->Call();
}

}  // namespace corallune::Samples
