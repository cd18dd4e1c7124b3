/*
 * Hands mails to the desktop's mail program and finds the user's pictures folder. Making a
 * hand-over starts `xdg-email` as a child process without waiting for it; its owner then polls
 * `Outcome` until that holds a value, which also collects the ended child. The folder is read from
 * the XDG user directories file, with `Pictures` under home as the fallback.
 */
#include "host/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/storage/files.h"

namespace corallune {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

MailHandOver::MailHandOver(const Mail& mail) {
    std::vector<std::string> words = {"xdg-email", "--utf8"};
    // It refuses an option with an empty value.
    if (!mail.subject.empty()) words.insert(words.end(), {"--subject", mail.subject});
    if (!mail.body.empty()) words.insert(words.end(), {"--body", mail.body});
    if (!mail.attachment.empty()) words.insert(words.end(), {"--attach", std::filesystem::absolute(mail.attachment)});

    // These pointers lead into `words`, which must not change until the spawn has returned. The
    // list ends with the null that `posix_spawnp` needs.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&m_process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) m_outcome = false;
}

std::optional<bool> MailHandOver::Outcome() {
    if (!m_outcome) {
        int status = 0;
        const pid_t ended = waitpid(m_process, &status, WNOHANG);
        // `waitpid` gives 0 while the child runs and -1 on an error, which counts as not taken.
        // The result is kept because an ended child can be collected only once.
        if (ended != 0) m_outcome = ended == m_process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return m_outcome;
}

std::string PicturesFolder() {
    const std::string home = Files::HomeFolder().value_or("");
    if (home.empty()) return {};
    const std::string config = Environment("XDG_CONFIG_HOME");
    std::ifstream folders((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");

    constexpr std::string_view START = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HOME = "$HOME";
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(START)) continue;
        // In `XDG_PICTURES_DIR="$HOME/Pics"` the prefix takes 18 characters and the last quote is
        // at 28, so the 10 between remain.
        std::string folder = line.substr(START.size(), line.rfind('"') - START.size());
        if (folder.starts_with(HOME)) return home + folder.substr(HOME.size());
        if (folder.starts_with('/')) return folder;
    }
    return home + "/Pictures";
}

}  // namespace corallune
