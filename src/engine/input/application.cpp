/*
 * Turns requests to show something outside the game into addresses for the system, and tests
 * whether a network is up. Web addresses go straight to `Open`, while pages and movies first pass
 * `OpenFile`, which wants a seal from the resource index and a file that matches it. `Open`
 * records the address and then calls `addressOpener`, if one is set.
 */
#include "engine/input/application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/world_static.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/sealed_file.h"

namespace corallune {
namespace {

WorldStatic<Application> current;

std::string FileAddress(std::string_view path) {
    std::string address = "file://";
    for (const unsigned char byte : path) {
        const bool plain = (byte < 128 && std::isalnum(byte)) || std::string_view("/-._").find(byte) != path.npos;
        address += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return address;
}

bool HasNetwork() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = all; link; link = link->ifa_next) {
        const bool hasAddress =
            link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
        // An interface counts only when it is running, has an IPv4 or IPv6 address and isn't the
        // loopback, which is up even on a device that is offline.
        found |= hasAddress && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(all);
    return found;
}

}  // namespace

Application& Application::Current() {
    return current;
}

void Application::ConnectToSystem() {
    addressOpener = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
    networkProbe = HasNetwork;
}

void Application::OpenAddress(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) return Open(address);
    Log::Warning("Refused to open \"{}\": it is no web address", address);
}

bool Application::OpenPage(std::string_view name) {
    return OpenFile(Files::ContentFolder() + "/pages", name, "page");
}

void Application::OpenMovie(std::string_view name) {
    OpenFile(Files::StreamingFolder(), name, "movie");
}

bool Application::OpenFile(std::string_view folder, std::string_view name, std::string_view what) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // Only what the index lists was shipped: another file there is refused like a missing one.
    const bool inside = name.find("..") == name.npos;
    // A name with ".." anywhere in it, even "a..b", is never looked up, so it can't lead out of
    // `folder`.
    const auto sealed = inside ? Resources::SealOf(path) : nullptr;
    if (!sealed) {
        Log::Warning("No {} \"{}\" is shipped with the game{}", what, name,
                     inside && Files::Exists(path) ? fmt::format(": the index doesn't list {}", path) : "");
        return false;
    }
    // The system reads it, so it is checked here, as the game's own reads are.
    if (const std::string why = sealed->Verdict(); !why.empty()) {
        Log::Error("can't read {}: {}", path, why);
        return false;
    }
    Open(FileAddress(path));
    return true;
}

// Only a shipped page can make this false: "/help.html" gives the result of
// `OpenPage("help.html")`, while a web address that is refused or fails to open still gives true.
bool Application::OpenLink(const std::string& link) {
    if (link.starts_with('/')) return OpenPage(link.substr(1));
    if (!link.empty()) OpenAddress(link);
    return true;
}

void Application::Open(const std::string& address) {
    // Recorded before the opener runs, so the list also holds addresses that the system failed to
    // open.
    m_opened.push_back(address);
    if (addressOpener && !addressOpener(address)) Log::Warning("The system could not open {}", address);
}

void Application::RefusePage(Refusal refusal, std::string_view why) {
    Log::Error("{}", why);
    RefusePage(std::move(refusal));
}

}  // namespace corallune
