#pragma once

#include "platform/persistent_service.h"
#include "shell/assets/picture_loading.h"

namespace corallune {

/// The cached picture loader, kept across scenes. It shares one record among all who ask for a picture, reads the
/// byte-reversed ".txt" variants and texture-atlas sheets, and forgets everything when a scene is loaded.
class ResManager : public PersistentService<ResManager> {
public:
    static constexpr auto OBJECT_NAME = "[ResManager]";

    using AssetType = PictureType;
    using AssetPath = PictureStore;

    struct Asset {
        std::string url;
        AssetType type = AssetType::Sprite;
        AssetPath path = AssetPath::StreamingAssets;
        /// A scene load forgets it but leaves its pictures to those who hold them.
        bool cached = false;
        SpriteMesh meshType = SpriteMesh::FullRect;
        bool textureReadonly = true;
        Texture::Wrap warpMode = Texture::Wrap::Clamp;

        SpriteMap sprites;
        corallune::Asset<Sprite> sprite;
        corallune::Asset<Texture> texture;

        std::string pathName() const;
        void Dispose();
    };
    struct PathUtil {
        static std::string streamingAssetPath();
    };
    using Record = std::shared_ptr<Asset>;
    using Records = std::vector<Record>;

    bool disposeAssetsOnSceneLoad = true;
    /// Whether the ".txt" variant is tried before the plain file.
    bool priorityLoadEncrypted = true;
    int maxLoadingCount = 5;
    /// Whether failures are logged.
    bool debug = true;

    static void Describe(Type<ResManager>& type);
    static bool IsInited() { return m_instance; }
    /// The streaming-assets folder, with a closing slash.
    static std::string streamingAssetPath() { return PathUtil::streamingAssetPath(); }
    static std::string ReverseBytes(std::string_view bytes);

    /// Calls back with the shared record, which may be another than `asset`; at once if it is loaded, and never if
    /// the load fails.
    void LoadAsset(Record asset, Callback<Record> callback);
    void LoadGroup(Records assets, Callback<const Records&> onLoaded, Callback<const Records&, float> onProgress = {});
    Record GetAsset(std::string_view url, AssetPath path = AssetPath::StreamingAssets) const;
    void DisposeAsset(std::string_view url, AssetPath path = AssetPath::StreamingAssets);
    void DisposeAsset(Asset& asset);
    /// Also ends the loads under way, without their callbacks.
    void DisposeAll(bool containCache);

protected:
    void Wake() override;

private:
    using Key = std::pair<AssetPath, std::string>;

    /// A streamed file in whichever of its two variants was found.
    struct Variant : StreamedFile {
        bool reversed = false;
    };

    Routine AwaitOtherLoad(Key key, Callback<Record> callback);
    Routine Load(Record asset, Callback<Record> callback);
    Routine LoadFromStore(Record asset, bool* loaded);
    /// `loading` is the record that counts as in flight until the first request ends, if any.
    Routine ReadVariant(std::string url, Record loading, Variant* file);
    Routine LoadPicture(std::string url, Record asset, Record loading);
    Routine LoadSheetPicture(Record asset, std::string description, Callback<Record> callback);
    void Deliver(const Record& asset, const Callback<Record>& callback);

    std::map<Key, Record> m_LoadedKV;
    std::map<Key, Record> m_LoadingAssets;
    int m_CurrentCount = 0;
};

}  // namespace corallune
