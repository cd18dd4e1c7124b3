/*
 * Carries a picture from encoded bytes to pixels in memory and on to a GL texture, putting off
 * each step until something needs it. A new texture holds either pixels, a Decoding, or nothing,
 * which stands for a blank render target. TakeDecoded turns the Decoding into pixels, Upload calls
 * it and makes the device's copy, and binding goes through Upload. Workers touch just the
 * Decoding; all GL calls are made by the texture's own methods, on the thread that calls them.
 * Discard ends the life of a texture once, whether by release, by a failed decoding or by
 * destruction.
 */
#include "engine/render/texture.h"

#include <SDL_opengles2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/device.h"
#include "engine/render/sprite.h"

namespace corallune {
namespace {

// Looked at when a texture is made: switching it later does not change how existing ones are
// decoded.
bool decodeAhead = false;
float detailLimit = 0;
int liveCount = 0;
/// Those that the workers are decoding.
std::vector<std::weak_ptr<Texture>> awaited;

// Acts on the texture that is bound at the moment, so callers bind theirs first.
void SetWrap(Texture::Wrap wrap) {
    const GLint mode = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

PixelSize WithinLimits(int width, int height) {
    return {std::clamp(width, 1, Bitmap::MAX_SIDE), std::clamp(height, 1, Bitmap::MAX_SIDE)};
}

void Unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Half the alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap holds a channel that is larger than its alpha.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
}

}  // namespace

/// Shared with a worker, which has it to itself until its job is done.
struct Texture::Decoding {
    std::function<std::string()> readFile;
    std::string name;
    /// Below 1, the share of each side to keep.
    float detail = 1;
    // Still empty after Run when the picture failed; TakeDecoded goes by this, since Run returns
    // nothing.
    std::optional<Bitmap> pixels;
    /// Before shrinking.
    PixelSize size;
    bool opaque = false;
    /// Of a picture from the resource store: the size that the index gives, which its sprites are cut by, and its file.
    std::optional<PixelSize> stated;
    std::string fileName;

    // May run on a worker, so failures are caught and logged here and do not leave the job.
    void Run() {
        try {
            const std::string file = readFile();
            const std::optional<PixelSize> measured = Bitmap::Measure(file, name);
            if (!measured) return;
            // Its sprites would be cut from the wrong places: it is left out, as a picture that can't be decoded is.
            if (stated && *measured != *stated) {
                Log::Error("Picture {}: {} is {}x{} pixels, while the index gives {}x{}", name, fileName,
                           measured->width, measured->height, stated->width, stated->height);
                return;
            }
            size = *measured;
            // Rounded, and at least one pixel: 301 at half detail keeps 151.
            const auto side = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * detail))); };
            pixels = Bitmap::Decode(file, name, PixelSize{side(size.width), side(size.height)});
            if (!pixels) return;
            opaque = pixels->Opaque();
        } catch (const std::exception& failure) {
            Log::Error("Picture {}: {}", name, failure.what());
        }
    }
};

REGISTER_ASSET(Texture);

Asset<Texture> Texture::LoadAsset(const ResourceEntry& entry) {
    const float width = entry.Number(0), height = entry.Number(1);
    // Compared before they are whole numbers: a damaged index may state sizes that no integer holds.
    const auto fits = [](float side) { return side >= 1 && side <= Bitmap::MAX_SIDE; };
    // Written so that a NaN fails too.
    if (!fits(width) || !fits(height)) throw std::runtime_error("no texture can have its size");
    const PixelSize size{static_cast<int>(width), static_cast<int>(height)};
    // A sprite's texels cover more than one pixel anyway once they are shrunk by less than a tenth.
    constexpr float WORTH_SHRINKING = 0.9f;
    const float density = detailLimit > 0 ? Sprite::LeastDensityOn(entry.key) : 0;
    // With a limit of 1.5 pixels to a unit, a density of 2 keeps 0.75 of each side. A limit of 0.8
    // would give 0.4 and is raised to 0.5; one of 1.9 gives 0.95, which is not worth shrinking
    // for.
    const float detail = density > 0 ? std::max(detailLimit / density, 0.5f) : 1;
    Asset<Texture> texture = Undecoded(
        size, entry.key, [entry] { return entry.Read(); }, detail < WORTH_SHRINKING ? detail : 1,
        entry.path.empty() ? entry.key : entry.FileName());
    texture->m_stored = true;
    return texture;
}

Asset<Texture> Texture::FromBitmap(Bitmap bitmap, std::string name) {
    if (bitmap.Empty()) bitmap = Bitmap(1, 1);
    Asset<Texture> texture(new Texture({bitmap.Width(), bitmap.Height()}, std::move(name)));
    texture->readable = true;
    texture->m_opaque = bitmap.Opaque();
    texture->m_pixels = std::move(bitmap);
    return texture;
}

Asset<Texture> Texture::FromEncoded(std::string file, std::string name) {
    const std::optional<PixelSize> size = Bitmap::Measure(file, name);
    if (!size) return nullptr;
    // The bytes are moved out, so this can be read once. That is enough, as TakeDecoded gives up
    // the Decoding after a single run.
    return Undecoded(*size, std::move(name), [file = std::move(file)]() mutable { return std::move(file); });
}

Asset<Texture> Texture::Target(int width, int height) {
    Asset<Texture> texture(new Texture(WithinLimits(width, height), "render texture"));
    texture->m_premultiplied = true;
    return texture;
}

Asset<Texture> Texture::Undecoded(PixelSize size, std::string name, std::function<std::string()> readFile, float detail,
                                  std::optional<std::string> statedBy) {
    Asset<Texture> texture(new Texture(size, name));
    texture->m_decoding = std::make_shared<Decoding>(Decoding{std::move(readFile), std::move(name), detail});
    if (statedBy) {
        texture->m_decoding->stated = size;
        texture->m_decoding->fileName = std::move(*statedBy);
    }
    if (decodeAhead) {
        // The job holds the Decoding and not the texture, and the list holds a weak pointer, so
        // neither keeps alive a texture that everyone else has dropped.
        texture->m_job = Workers::Submit([decoding = texture->m_decoding] { decoding->Run(); });
        awaited.push_back(texture);
    }
    return texture;
}

void Texture::DecodeAhead(bool on) {
    decodeAhead = on;
}

void Texture::LimitDetail(float pixelsPerUnit) {
    detailLimit = std::max(pixelsPerUnit, 0.f);
}

void Texture::UploadDecoded() {
    // An entry stays only while its texture is alive and still being decoded.
    std::erase_if(awaited, [](const std::weak_ptr<Texture>& weak) {
        const Asset<Texture> texture = weak.lock();
        if (texture && !texture->Ready()) return false;
        if (texture) texture->Upload();
        return true;
    });
}

void Texture::UploadAll() {
    for (const std::weak_ptr<Texture>& weak : std::exchange(awaited, {})) {
        if (const Asset<Texture> texture = weak.lock()) texture->Upload();
    }
}

int Texture::LiveCount() {
    return liveCount;
}

Texture::Texture(PixelSize size, std::string name) : name(std::move(name)), m_size(size) {
    ++liveCount;
}

Texture::~Texture() {
    Discard();
}

bool Texture::Ready() const {
    return !m_job || m_job->IsDone();
}

// Memory is tried first. A texture that is released, or has never reached the device and has no
// pixels, gives a blank bitmap of its size without creating anything there.
Bitmap Texture::Read() {
    TakeDecoded();
    if (!m_pixels.Empty()) return m_pixels;
    if (m_released || m_id == 0 || !BindAsTarget()) return Bitmap(Width(), Height());
    Bitmap bitmap = Device::Get().ReadPixels(m_deviceSize);
    if (m_premultiplied) Unpremultiply(bitmap);
    return bitmap;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    TakeDecoded();
    if (x < 0 || y < 0 || x + patch.Width() > Width() || y + patch.Height() > Height()) {
        throw std::out_of_range("a patch must lie within the texture " + name);
    }
    // With no pixels in memory the patch must go to the device's copy, so that is made first if
    // need be.
    if (patch.Empty() || (m_pixels.Empty() && !Upload())) return;
    // The copy that is kept may be smaller than the stated size after shrinking, and then x and y
    // would point at the wrong pixels.
    const PixelSize kept = m_pixels.Empty() ? m_deviceSize : PixelSize{m_pixels.Width(), m_pixels.Height()};
    if (kept != m_size) throw std::logic_error("a shrunk picture can't be written to: " + name);
    for (int row = 0; row < patch.Height() && !m_pixels.Empty(); ++row) {
        std::copy_n(&patch.Pixels()[row * patch.Width()], patch.Width(), &m_pixels.At(x, y + row));
    }
    // Can turn false but not true again, since the rest of the texture is not looked at.
    m_opaque = m_opaque && patch.Opaque();
    // Without a device copy the change waits in m_pixels, and the next Upload takes it along.
    if (m_id == 0) return;
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width(), patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.Pixels().data());
}

void Texture::Resize(int width, int height) {
    // The next Upload finds no device copy and makes a blank one of the new size.
    FreeDeviceCopy();
    m_size = WithinLimits(width, height);
    m_premultiplied = true;
}

void Texture::Release() {
    if (!m_stored) Discard();
}

void Texture::TakeDecoded() {
    if (!m_decoding) return;
    // Waits for the worker if there is a job, and otherwise decodes on the calling thread.
    if (m_job) {
        m_job->Wait();
    } else {
        m_decoding->Run();
    }
    // Moved out of the member, so that a second call returns at once.
    const std::shared_ptr<Decoding> decoded = std::move(m_decoding);
    m_job.reset();
    if (!decoded->pixels) return Discard();
    m_pixels = std::move(*decoded->pixels);
    // The full size, even when the pixels just taken are fewer; sprites are cut by it.
    m_size = decoded->size;
    m_opaque = decoded->opaque;
}

bool Texture::Upload() {
    if (m_id != 0) return true;
    TakeDecoded();
    if (m_released) return false;
    Device::Get();
    // Blank pixels are sent for a render target because GL leaves a texture's contents undefined
    // when it is given no data.
    const Bitmap blank = m_pixels.Empty() ? Bitmap(Width(), Height()) : Bitmap();
    const Bitmap& pixels = m_pixels.Empty() ? blank : m_pixels;
    m_deviceSize = {pixels.Width(), pixels.Height()};
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_deviceSize.width, m_deviceSize.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
    // GL's default minifying filter needs mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(m_deviceWrap = wrap);
    // From here on Read has to fetch the pixels back from the device.
    if (!readable) m_pixels = {};
    return true;
}

bool Texture::Bind() {
    if (!Upload()) return false;
    glBindTexture(GL_TEXTURE_2D, m_id);
    // wrap is a public field that can change after the upload, so it is compared with what the
    // device was last told.
    if (wrap != m_deviceWrap) SetWrap(m_deviceWrap = wrap);
    return true;
}

bool Texture::BindAsTarget() {
    if (!Upload()) return false;
    const bool first = m_framebuffer == 0;
    if (first) glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The attachment belongs to the framebuffer and lasts, so it is made once.
    if (first) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_id, 0);
    return true;
}

void Texture::FreeDeviceCopy() {
    if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_id != 0) glDeleteTextures(1, &m_id);
    // Zero means "none" to Upload and BindAsTarget, which then create both anew.
    m_framebuffer = m_id = 0;
}

void Texture::Discard() {
    // Keeps liveCount right: the destructor comes here again after an earlier release.
    if (m_released) return;
    m_released = true;
    --liveCount;
    FreeDeviceCopy();
    m_decoding.reset();
    m_job.reset();
    m_pixels = {};
}

}  // namespace corallune
