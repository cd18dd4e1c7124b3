/*
 * Reads shipped files on a worker, turns their bytes into textures, and frees pictures again. A
 * streamed picture passes from `ReadStreamedFile` through a `StreamedFile` to `DecodePicture`, and
 * a file that the index doesn't list is refused before a job is started. The routines hand back
 * results through pointers, so the waiter's variables must live until the routine ends.
 */
#include "shell/assets/picture_loading.h"

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/sealed_file.h"
#include "shell/assets/res_manager.h"

namespace corallune {

namespace {

/// Why a streamed file that the index doesn't list can't be had: it is refused like a missing one, unread, since only
/// what the bake shipped is sealed.
std::string WhyUnlisted(const std::string& path) {
    return Files::Exists(path) ? "the index doesn't list it" : "it is not there";
}

}  // namespace

Routine ReadStreamedFile(std::string url, StreamedFile* file) {
    const std::string path = ResManager::streamingAssetPath() + url;
    const std::shared_ptr<const SealedFile> sealed = Resources::SealOf(path);
    if (!sealed) {
        // A variant that was never shipped, such as the reversed one that the cached loader tries first, is the
        // caller's to tell of or not.
        co_await NextFrame();
        file->error = "Can't read " + path + ": " + WhyUnlisted(path);
        // The same `StreamedFile` may be used for a second try, so nothing of an earlier read may
        // stay in it.
        file->bytes.clear();
        co_return;
    }
    // The job shares ownership of its outputs and of `sealed`, so they outlive this routine if it
    // is stopped while the worker is still reading.
    const auto bytes = std::make_shared<std::optional<std::string>>();
    const auto why = std::make_shared<std::string>();
    const Job job = Workers::Submit([bytes, why, sealed] { *bytes = sealed->Read(why.get()); });
    do co_await NextFrame();
    while (!job.IsDone());

    // Failure is the missing optional, not missing bytes: a file of zero length is read without an
    // error.
    file->error = *bytes ? "" : "Can't read " + path + (why->empty() ? "" : ": " + *why);
    file->bytes = std::move(*bytes).value_or("");
}

bool CanReadStreamedFile(const std::string& url, std::string* why) {
    const std::string path = ResManager::streamingAssetPath() + url;
    const std::shared_ptr<const SealedFile> sealed = Resources::SealOf(path);
    if (!sealed) {
        *why = "can't read " + path + ": " + WhyUnlisted(path);
        return false;
    }
    try {
        return sealed->Open() != nullptr;
    } catch (const std::exception& error) {
        *why = error.what();
        return false;
    }
}

Routine DecodePicture(std::string bytes, std::string name, bool readable, Asset<Texture>* texture) {
    const Asset<Texture> decoded = Texture::FromEncoded(std::move(bytes), std::move(name));
    if (!decoded) co_return;
    // Set before the first wait, so that no frame passes in which the texture has the wrong
    // setting.
    decoded->readable = readable;
    while (!decoded->Ready()) co_await NextFrame();
    // A texture that was released by the time it is ready is not handed over, and the waiter's
    // variable keeps what it had.
    if (!decoded->Released()) *texture = decoded;
}

Routine LoadStreamedPicture(std::string url, bool readable, Asset<Texture>* texture) {
    StreamedFile file;
    co_await ReadStreamedFile(url, &file);
    if (file.error.empty())
        co_await DecodePicture(std::move(file.bytes), url, readable, texture);
    else
        Log::Warning("{}", file.error);
}

// The wait comes before the test, so a null texture, or one that is ready already, still costs one
// frame.
Routine AwaitDecoded(Asset<Texture> texture) {
    do co_await NextFrame();
    while (texture && !texture->Ready());
}

SpriteMap LoadSheet(std::string_view path) {
    SpriteMap sprites;
    // If two sprites of a sheet have the same name, the later one takes the place of the earlier.
    for (const Asset<Sprite>& sprite : Resources::LoadAll<Sprite>(path)) sprites[sprite->name] = sprite;
    return sprites;
}

void FreePicture(Asset<Texture>& texture) {
    if (texture) texture->Release();
    texture.reset();
}

void FreePicture(Asset<Sprite>& sprite) {
    // Only a sprite as large as its texture counts as its owner. A 64x64 frame of a 256x256 sheet
    // leaves the texture to the other frames, while a 256x256 sprite releases it.
    if (sprite && sprite->texture && sprite->rect.Size() == sprite->texture->Size()) sprite->texture->Release();
    sprite.reset();
}

}  // namespace corallune
