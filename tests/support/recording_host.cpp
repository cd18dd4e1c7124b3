/*
 * Stands in for the Java side of a phone. Each class that is read gives a Recorder, which writes
 * calls into the host's public lists and looks up the answers there, so a test can steer and
 * inspect it through the reference from Attach.
 */
#include "support/recording_host.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/strings.h"
#include "engine/interop/interop.h"

namespace corallune {
namespace {

struct Printer {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

class Recorder : public JavaObject::Target {
public:
    explicit Recorder(RecordingHost& host) : m_host(host) {}

    JavaValue Invoke(const JavaCall& call) override {
        // A failing method throws before it is written down, so it never shows up in the calls.
        if (m_host.failing.contains(call.method)) throw JavaError("told to fail");
        std::vector<std::string> arguments;
        for (const JavaValue& argument : call.arguments) arguments.push_back(std::visit(Printer(), argument));
        m_host.calls.push_back(fmt::format("{}({})", call.method, Join(arguments, "|")));
        const auto answer = m_host.answers.find(m_host.calls.back());
        return answer == m_host.answers.end() ? call.result : answer->second;
    }

private:
    RecordingHost& m_host;
};

}  // namespace

RecordingHost& RecordingHost::Attach() {
    auto host = std::make_unique<RecordingHost>();
    // Taken before the move, which hands over ownership but leaves the object where it is.
    RecordingHost& attached = *host;
    Interop::Attach(std::move(host));
    return attached;
}

JavaObject RecordingHost::ReadStatic(const std::string& className, const std::string&) {
    return failing.contains(className) ? JavaObject() : JavaObject(std::make_shared<Recorder>(*this));
}

std::vector<HostMessage> RecordingHost::TakeMessages() {
    // Leaves the list empty, so a message is handed out only once.
    return std::exchange(m_messages, {});
}

}  // namespace corallune
