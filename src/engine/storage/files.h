#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes. Reading and writing are safe on any thread.
namespace corallune::Files {

/// Through the platform's file layer, so that it also reaches inside a phone's package. Nothing when the file is
/// missing, unreadable or absurdly large, or is no regular file: a pipe or a device could keep the reader waiting
/// for ever. `why` gets the reason.
std::optional<std::string> Read(const std::string& path, std::string* why = nullptr);
/// The same, but a larger file gives its first `most` bytes.
std::optional<std::string> ReadHead(const std::string& path, std::size_t most, std::string* why = nullptr);
bool Exists(const std::string& path);

/// A file read a piece at a time, through the same layer and with the same refusals as `Read`, so that a large
/// file need not be held whole. For one thread at a time.
class Reader {
public:
    /// Null when the file can't be opened; `why` gets the reason.
    static std::unique_ptr<Reader> Open(const std::string& path, std::string* why = nullptr);
    ~Reader();

    std::size_t Size() const { return m_size; }
    /// Copies up to `count` bytes from `offset` into `into`, and gives how many it copied.
    std::size_t ReadAt(std::size_t offset, void* into, std::size_t count);

private:
    struct File;
    Reader(std::unique_ptr<File> file, std::size_t size);

    std::unique_ptr<File> m_file;
    std::size_t m_size;
};

/// Atomic and durable: a kill at any moment leaves the old file or the new. Makes the folders on the way.
/// On failure nothing is left behind, and `why` gets the reason.
bool Write(const std::string& path, std::string_view bytes, std::string* why = nullptr);
bool MakeFolder(const std::string& path);

/// The current world's folders, without a closing slash: the player's data, the baked content, and the
/// streaming assets within that.
const std::string& DataFolder();
const std::string& ContentFolder();
std::string StreamingFolder();

/// `$XDG_DATA_HOME/<name>`, or its usual place under the home folder.
std::string UserDataFolder(std::string_view name);
/// "data" beside the running program.
std::string InstalledContentFolder();

}  // namespace corallune::Files
