#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace corallune {

/// Collects the log while it lives. A warning or error that the test never asks about fails the test.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// How many lines of any level hold `text`. Those lines count as expected from now on.
    int Count(std::string_view text);

private:
    struct Line {
        std::string text;
        bool unexpected;
    };

    std::mutex m_mutex;
    std::vector<Line> m_lines;
    Log::Redirect m_redirect;
};

}  // namespace corallune
