#include "engine/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace corallune::Files {
namespace {

constexpr Sint64 LARGEST_FILE = 64 << 20;

struct CloseFile {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

std::unique_ptr<SDL_RWops, CloseFile> Open(const std::string& path) {
    return std::unique_ptr<SDL_RWops, CloseFile>(SDL_RWFromFile(path.c_str(), "rb"));
}

constexpr std::string_view DRAFT = ".new-";

/// The names of the drafts that this program is writing now, on any thread.
class DraftsInFlight {
public:
    void Add(const std::string& draft) {
        const std::lock_guard lock(m_mutex);
        m_drafts.insert(draft);
    }
    void Remove(const std::string& draft) {
        const std::lock_guard lock(m_mutex);
        m_drafts.erase(std::filesystem::path(draft).filename());
    }
    bool Holds(const std::string& draft) {
        const std::lock_guard lock(m_mutex);
        return m_drafts.contains(draft);
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_drafts;
};

DraftsInFlight& InFlight() {
    static DraftsInFlight drafts;
    return drafts;
}

/// A new file of its own beside `path`, opened to write, or -1 with `errno` set. It is never a file that stood there
/// before, nor one that a link at its name leads to.
int MakeDraft(const std::string& path, std::string& draft) {
    static std::atomic<unsigned> made;
    for (int tries = 0; tries < 100; ++tries) {
        draft = fmt::format("{}{}{}-{}", path, DRAFT, getpid(), made++);
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0) InFlight().Add(std::filesystem::path(draft).filename());
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

/// The process that writes a draft of this name, or nothing when the name is no draft's.
std::optional<pid_t> DraftsWriter(std::string_view name) {
    const std::size_t at = name.rfind(DRAFT);
    if (at == name.npos || at == 0) return {};
    const std::string_view rest = name.substr(at + DRAFT.size());
    const std::size_t dash = rest.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && digits.size() < 10 &&
               std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == rest.npos || !isNumber(rest.substr(0, dash)) || !isNumber(rest.substr(dash + 1))) return {};
    return static_cast<pid_t>(std::stoi(std::string(rest.substr(0, dash))));
}

/// Whether nothing writes the draft any more: it is this program's, and no write of its own is at it (an earlier
/// program may have had the same number), or its program has ended. Another's draft may be written at this moment,
/// whether or not that program holds the folder.
bool IsAbandoned(const std::string& draft, pid_t writer) {
    if (writer == getpid()) return !InFlight().Holds(draft);
    return kill(writer, 0) != 0 && errno == ESRCH;
}

/// Before drafts took their writer's name, a file's draft was its name and ".new".
bool IsOldDraft(const std::filesystem::path& folder, std::string_view name) {
    constexpr std::string_view OLD = ".new";
    std::error_code error;
    return name.size() > OLD.size() && name.ends_with(OLD) &&
           std::filesystem::is_regular_file(folder / name.substr(0, name.size() - OLD.size()), error);
}

WriteFailure KindOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return WriteFailure::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS:
        // A file stands where a folder is wanted, or the other way round.
        case EEXIST:
        case ENOTDIR:
        case EISDIR: return WriteFailure::NotWritable;
        default: return WriteFailure::Other;
    }
}

/// Writes all of `bytes` and makes them outlast a power cut; false with `errno` set when that failed.
bool WriteDurably(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

/// Makes a rename inside the folder outlast a power cut.
void SyncFolder(const std::string& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

/// A file and its size, or nothing with the reason in `why`.
std::pair<std::unique_ptr<SDL_RWops, CloseFile>, Sint64> OpenToRead(const std::string& path, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::pair<std::unique_ptr<SDL_RWops, CloseFile>, Sint64>();
    };
    // Opening a pipe waits for a writer, so it is refused before that; a file that the file system doesn't know
    // may still be inside the package.
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::status(path, unknown).type();
    if (!unknown && type != std::filesystem::file_type::regular) return fail("it is not a regular file");
    auto file = Open(path);
    if (!file) return fail(SDL_GetError());
    const Sint64 size = SDL_RWsize(file.get());
    if (size < 0) return fail(SDL_GetError());
    return {std::move(file), size};
}

/// With `whole`, a file of more than `most` bytes gives nothing.
std::optional<std::string> ReadUpTo(const std::string& path, Sint64 most, bool whole, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const auto [file, size] = OpenToRead(path, why);
    if (!file) return std::nullopt;
    if (whole && size > most) return fail(fmt::format("it is larger than {} MiB", most >> 20));
    std::string bytes(std::min(size, most), '\0');
    if (!bytes.empty() && SDL_RWread(file.get(), bytes.data(), bytes.size(), 1) != 1) {
        return fail("it ends before its stated size");
    }
    return bytes;
}

}  // namespace

std::optional<std::string> Read(const std::string& path, std::string* why) {
    return ReadUpTo(path, LARGEST_FILE, true, why);
}

std::optional<std::string> ReadHead(const std::string& path, std::size_t most, std::string* why) {
    return ReadUpTo(path, static_cast<Sint64>(std::min<std::size_t>(most, LARGEST_FILE)), false, why);
}

struct Reader::File {
    std::unique_ptr<SDL_RWops, CloseFile> handle;
};

std::unique_ptr<Reader> Reader::Open(const std::string& path, std::string* why) {
    auto [handle, size] = OpenToRead(path, why);
    if (!handle) return nullptr;
    return std::unique_ptr<Reader>(new Reader(std::make_unique<File>(File{std::move(handle)}), size));
}

Reader::Reader(std::unique_ptr<File> file, std::size_t size) : m_file(std::move(file)), m_size(size) {}

Reader::~Reader() = default;

std::size_t Reader::ReadAt(std::size_t offset, void* into, std::size_t count) {
    if (offset >= m_size) return 0;
    count = std::min(count, m_size - offset);
    if (SDL_RWseek(m_file->handle.get(), static_cast<Sint64>(offset), RW_SEEK_SET) < 0) return 0;
    return SDL_RWread(m_file->handle.get(), into, 1, count);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored) || Open(path);
}

bool Write(const std::string& path, std::string_view bytes, std::string* why, WriteFailure* failure) {
    const std::string folder = std::filesystem::path(path).parent_path();
    const auto fail = [why, failure](std::string_view what, const std::string& file, int error) {
        if (why) *why = fmt::format("{} {}: {}", what, file, std::strerror(error));
        if (failure) *failure = KindOf(error);
        return false;
    };
    std::error_code error;
    if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
        return fail("can't make the folder", folder, error.value());
    }
    std::string draft;
    const int file = MakeDraft(path, draft);
    if (file < 0) return fail("can't make", draft, errno);
    const struct Landed {
        const std::string& draft;
        ~Landed() { InFlight().Remove(draft); }
    } landed{draft};
    const bool written = WriteDurably(file, bytes);
    const int writeError = errno;
    const bool closed = close(file) == 0;
    if (!written || !closed) {
        const int cause = written ? errno : writeError;
        unlink(draft.c_str());
        return fail("can't write", draft, cause);
    }
    if (std::rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        return fail("can't replace", path, cause);
    }
    SyncFolder(folder.empty() ? "." : folder);
    return true;
}

void RemoveDrafts(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> drafts;
    const std::filesystem::path within = folder.empty() ? "." : folder;
    for (const auto& entry : std::filesystem::directory_iterator(within, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) continue;
        const std::optional<pid_t> writer = DraftsWriter(name);
        if (writer ? IsAbandoned(name, *writer) : IsOldDraft(within, name)) {
            drafts.push_back(entry.path());
        }
    }
    for (const auto& draft : drafts) std::filesystem::remove(draft, error);
}

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) return;
    const std::string path = folder + "/.lock";
    MakeFolder(folder);
    m_file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    // A folder that can't be written may still hold a lock file to read.
    if (m_file < 0 && (errno == EACCES || errno == EROFS))
        m_file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    int locked = -1;
    if (m_file >= 0) {
        do locked = flock(m_file, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
    }
    if (locked == 0) {
        m_state = State::Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::InUse : State::Failed;
    m_why = fmt::format("{}: {}", path, std::strerror(errno));
}

FolderLock::~FolderLock() {
    if (m_file >= 0) close(m_file);
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

const std::string& DataFolder() {
    return World::Options().dataFolder;
}

const std::string& ContentFolder() {
    return World::Options().contentFolder;
}

std::string StreamingFolder() {
    return ContentFolder() + "/streaming";
}

std::optional<std::string> HomeFolder() {
    const char* home = SDL_getenv("HOME");
    if (home && *home == '/') return home;
    passwd entry{}, *found = nullptr;
    std::vector<char> strings(16 << 10);
    while (getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found) == ERANGE && strings.size() < 1 << 20) {
        strings.resize(strings.size() * 2);
    }
    if (found && found->pw_dir && *found->pw_dir == '/') return found->pw_dir;
    return {};
}

std::optional<std::string> UserDataFolder(std::string_view name) {
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fmt::format("{}/{}", dataHome, name);
    const std::optional<std::string> home = HomeFolder();
    if (!home) return {};
    return fmt::format("{}/.local/share/{}", *home, name);
}

std::string InstalledContentFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = std::string(base ? base : "") + "data";
    SDL_free(base);
    return folder;
}

}  // namespace corallune::Files
