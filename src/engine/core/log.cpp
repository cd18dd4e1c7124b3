/*
 * Sends each log line to the redirected sink if there is one, otherwise to a stderr logger that is
 * built on first use. One mutex covers the choice, the output and any change of sink.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

namespace corallune::Log {
namespace {

std::mutex sinkMutex;
Redirect::Sink redirected;

spdlog::logger& Terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("corallune", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or make a Redirect itself: it would lock
    // the same mutex again.
    const std::lock_guard lock(sinkMutex);
    if (redirected) return redirected(level, line);
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Terminal().log(LEVELS[static_cast<int>(level)], line);
}

Redirect::Redirect(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    // Keeping the former sink lets redirects nest, as long as they end in the reverse order of
    // their making.
    m_previous = std::exchange(redirected, std::move(sink));
}

Redirect::~Redirect() {
    const std::lock_guard lock(sinkMutex);
    redirected = std::move(m_previous);
}

}  // namespace corallune::Log
