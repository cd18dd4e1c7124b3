/*
 * Ties a world to its `JavaBackend`: `Attach` stores it, `Deliver` passes the host's messages to
 * scene objects in the frame-start phase, and the free functions forward to it. With no backend
 * delivery does nothing, while the functions that read from the host throw.
 */
#include "engine/interop/interop.h"

#include "engine/core/log.h"
#include "engine/input/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace corallune::Interop {
namespace {

class HostLink : public Tracked {
public:
    HostLink() { World::During(Phase::FrameStart).Add(this, &HostLink::Deliver); }

    std::unique_ptr<JavaBackend> backend;

private:
    void Deliver() {
        if (!backend) return;
        // Taking the messages empties the backend's list, so one that finds no receiver is lost
        // after the warning and not tried again.
        for (const HostMessage& message : backend->TakeMessages()) {
            SceneObject* receiver = SceneObject::Find(message.object);
            if (!receiver || !receiver->Send(message.handler, message.argument)) {
                Log::Warning("Nobody took the host's message {} to \"{}\"", message.handler, message.object);
            }
        }
    }
};

JavaBackend& Backend() {
    JavaBackend* backend = World::Get<HostLink>().backend.get();
    if (!backend) throw JavaError("there is no host layer");
    return *backend;
}

}  // namespace

void Attach(std::unique_ptr<JavaBackend> backend) {
    World::Get<HostLink>().backend = std::move(backend);
    Application::Current().isPhone = true;
}

JavaObject ReadStatic(const std::string& className, const std::string& field) {
    // Outside the `try`, so that a missing host layer is thrown without a line in the log.
    JavaBackend& backend = Backend();
    try {
        return backend.ReadStatic(className, field);
    } catch (const JavaError& error) {
        Log::Error("Host field {}.{} cannot be read: {}", className, field, error.what());
        throw;
    }
}

std::string PlayerClass() {
    return Backend().PlayerClass();
}

}  // namespace corallune::Interop
