#pragma once

#include <optional>
#include <string>

namespace corallune {

struct Mail {
    std::string subject;
    std::string body;
    /// Empty for none.
    std::string attachment;

    bool operator==(const Mail&) const = default;
};

/// A mail on its way to the user's mail program, through `xdg-email`.
class MailHandOver {
public:
    explicit MailHandOver(const Mail& mail);

    /// Whether it was taken; nothing while that is still open. Never waits.
    std::optional<bool> Outcome();

private:
    int m_process = 0;
    std::optional<bool> m_outcome;
};

/// The user's pictures folder, as the desktop names it. Empty when there is no home folder.
std::string PicturesFolder();

}  // namespace corallune
