#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/workers.h"
#include "engine/render/bitmap.h"
#include "engine/storage/resources.h"

namespace corallune {

/// A picture to draw with, or to draw into. It knows its size from the start, and costs no decoding and no
/// graphics memory until it is needed. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    static constexpr std::string_view ASSET_KIND = "texture";
    static Asset<Texture> LoadAsset(const ResourceEntry& entry);

    std::string name;
    Wrap wrap = Wrap::Clamp;
    /// Keeps the pixels in main memory after they have gone to the graphics device.
    bool readable = false;

    /// A readable texture.
    static Asset<Texture> FromBitmap(Bitmap bitmap, std::string name = {});
    /// From the bytes of a PNG or JPEG file; none, with an error logged, when they are no such picture.
    static Asset<Texture> FromEncoded(std::string file, std::string name);
    /// A transparent render texture, for `ImmediateDraw` and cameras to draw into.
    static Asset<Texture> Target(int width, int height);

    /// The game turns this on, so that pictures are decoded by the workers from the moment they are loaded.
    /// Otherwise each is decoded when first drawn.
    static void DecodeAhead(bool on);
    /// Pictures from the resource store keep no more detail than the window can show: one baked for denser screens
    /// is shrunk as it is decoded, to as little as half its width, and still counts as its full size. In pixels to
    /// a screen unit; 0, at first, keeps every pixel.
    static void LimitDetail(float pixelsPerUnit);
    /// Sends what the workers have decoded to the graphics device, and lets go of the pixels.
    static void UploadDecoded();
    /// The same, but waits for the workers.
    static void UploadAll();

    /// How many textures exist and have not been released.
    static int LiveCount();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Vec2 Size() const { return Vec2(m_size.width, m_size.height); }
    /// False while a worker is decoding it. Until then the window leaves it out; any other use waits for it.
    bool Ready() const;

    /// A copy of the pixels, with straight alpha. Quick for a readable texture; others are read from the device,
    /// at the detail that it keeps.
    Bitmap Read();
    /// Replaces a part of the texture; (x, y) is the patch's bottom-left pixel. Not for a shrunk picture.
    void Write(int x, int y, const Bitmap& patch);
    /// Gives a render texture another size, and clears it.
    void Resize(int width, int height);

    /// Frees the pixels now, whoever still holds the texture. From then on it draws nothing.
    /// One from the resource store is shared, and is left alone.
    void Release();
    /// Also true of a picture that turned out to be corrupt.
    bool Released() const { return m_released; }

private:
    friend class Batcher;
    friend class Device;
    friend class ImmediateDraw;
    struct Decoding;

    Texture(PixelSize size, std::string name);
    /// `statedBy`, when given, names the file of a picture whose size was stated beside it: one of another size is
    /// left out.
    static Asset<Texture> Undecoded(PixelSize size, std::string name, std::function<std::string()> readFile,
                                    float detail = 1, std::optional<std::string> statedBy = std::nullopt);
    void TakeDecoded();
    /// Makes the device's copy current; false when there is nothing to draw.
    bool Upload();
    bool Bind();
    bool BindAsTarget();
    void FreeDeviceCopy();
    void Discard();

    PixelSize m_size;
    /// Of the device's copy.
    PixelSize m_deviceSize;
    std::shared_ptr<Decoding> m_decoding;
    std::optional<Job> m_job;
    Bitmap m_pixels;
    unsigned m_id = 0;
    unsigned m_framebuffer = 0;
    Wrap m_deviceWrap = Wrap::Clamp;
    bool m_opaque = false;
    /// What is blended onto transparent black comes out multiplied by its alpha.
    bool m_premultiplied = false;
    bool m_released = false;
    bool m_stored = false;
};

}  // namespace corallune
