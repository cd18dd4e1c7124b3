#pragma once

#include <map>
#include <set>

#include "engine/interop/java_backend.h"

namespace corallune {

/// A host layer that has every class and method, draws nothing, and writes down the calls that it gets.
class RecordingHost : public JavaBackend {
public:
    /// Makes the current world a phone with this host.
    static RecordingHost& Attach();

    /// Like "makeToast(Hello)" or "requestRuntimePermissionsForGame(100|8388608)", oldest first.
    std::vector<std::string> calls;
    /// By the whole call, as in `calls`. Any other gives the empty value.
    std::map<std::string, JavaValue> answers;
    /// Methods that throw, and classes whose static field holds null.
    std::set<std::string> failing;

    /// Reaches the facade in the next frame.
    void Send(std::string handler) { m_messages.push_back({"[PluginManager]", std::move(handler), ""}); }

    std::string PlayerClass() const override { return "Player"; }
    JavaObject ReadStatic(const std::string& className, const std::string& field) override;
    std::vector<HostMessage> TakeMessages() override;

private:
    std::vector<HostMessage> m_messages;
};

}  // namespace corallune
