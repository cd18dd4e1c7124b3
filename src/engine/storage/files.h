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

/// Why a write failed, as far as the one who plays needs to know.
enum class WriteFailure {
    /// The disk is full, or the user may store no more.
    NoRoom,
    /// The folder can't be written: read-only, not the user's to write, or a file where it should be.
    NotWritable,
    Other,
};

/// Atomic and durable: a kill at any moment leaves the old file or the new. Makes the folders on the way. The bytes
/// go into a draft beside `path`, a new file of this program's own named `<path>.new-<process>-<count>`, which then
/// takes its place; so a link at the file's name or at a draft's is never followed. Links among the folders above it
/// are, as they should be when a pictures folder is a link to another disk. On failure nothing is left behind,
/// `why` gets the reason, naming the file or folder that failed, and `failure` its kind.
bool Write(const std::string& path, std::string_view bytes, std::string* why = nullptr,
           WriteFailure* failure = nullptr);
/// Removes from the folder the drafts that writes killed midway left, of any file: those of this program, and of
/// programs that have ended. A draft of a program that still runs may be written at this moment, and is left.
void RemoveDrafts(const std::string& folder);
bool MakeFolder(const std::string& path);

/// Holds a folder for this program alone while it lives, through a lock file in it: another program that asks for
/// the same folder finds it in use. The system lets it go when the program ends, however it ends.
class FolderLock {
public:
    enum class State { Held, InUse, Failed };

    /// Makes the folder when it is missing. An empty name locks nothing.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return m_state; }
    /// Unless it is held, why not.
    const std::string& Why() const { return m_why; }

private:
    int m_file = -1;
    State m_state = State::Failed;
    std::string m_why = "there is no folder";
};

/// The current world's folders, without a closing slash: the player's data, the baked content, and the
/// streaming assets within that.
const std::string& DataFolder();
const std::string& ContentFolder();
std::string StreamingFolder();

/// `$HOME`, or else the user's entry in the user database; nothing when neither is an absolute path.
std::optional<std::string> HomeFolder();
/// `$XDG_DATA_HOME/<name>` when that is an absolute path, or else its usual place under the home folder; nothing
/// without a home folder.
std::optional<std::string> UserDataFolder(std::string_view name);
/// "data" beside the running program.
std::string InstalledContentFolder();

}  // namespace corallune::Files
