#include "engine/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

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

bool WriteDurably(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool stored = bytes.empty() && fsync(file) == 0;
    return close(file) == 0 && stored;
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

bool Write(const std::string& path, std::string_view bytes, std::string* why) {
    const std::string folder = std::filesystem::path(path).parent_path();
    const std::string draft = path + ".new";
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (!error && (!WriteDurably(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0)) {
        error.assign(errno, std::generic_category());
        unlink(draft.c_str());
    }
    if (error && why) *why = error.message();
    if (!error) SyncFolder(folder.empty() ? "." : folder);
    return !error;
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

std::string UserDataFolder(std::string_view name) {
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    const std::string root = dataHome && *dataHome == '/' ? dataHome : std::string(home ? home : ".") + "/.local/share";
    return root + "/" + std::string(name);
}

std::string InstalledContentFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = std::string(base ? base : "") + "data";
    SDL_free(base);
    return folder;
}

}  // namespace corallune::Files
