/*
 * Stores each log line with a mark if its level is above plain information, and turns marks that
 * are left at the end into test failures.
 */
#include "support/captured_log.h"

#include <gtest/gtest.h>

namespace corallune {

CapturedLog::CapturedLog()
    : m_redirect([this](Log::Level level, std::string_view text) {
          const std::lock_guard lock(m_mutex);
          m_lines.push_back({std::string(text), level != Log::Level::Info});
      }) {}

CapturedLog::~CapturedLog() {
    for (const Line& line : m_lines) {
        if (line.unexpected) ADD_FAILURE() << "logged: " << line.text;
    }
}

int CapturedLog::Count(std::string_view text) {
    const std::lock_guard lock(m_mutex);
    int count = 0;
    for (Line& line : m_lines) {
        if (line.text.find(text) == std::string::npos) continue;
        // This clears only lines already logged; the same warning logged later needs another
        // Count.
        line.unexpected = false;
        ++count;
    }
    return count;
}

}  // namespace corallune
