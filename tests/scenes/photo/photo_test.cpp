/*
 * Works the photo button and its popups by tapping through a whole scene. Results are read from
 * the calls that the host recorded, the screenshot file and the album folders on the card. A save
 * ends only when the host answers about the permission, so tests tap first, send the answer as a
 * message and then look.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "scenes/photo/menu_popup.h"
#include "scenes/photo/photo_pop_up.h"
#include "support/recording_host.h"
#include "support/screen_test.h"

namespace corallune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls() cuts off a call's name and opening parenthesis but not the closing one, so expected
// texts end with it.
constexpr const char* SAVED = "Saved succesfully.)";
constexpr const char* NOT_SAVED = "Fail to save. This app does not have the access to your photos or videos.)";

/// Red above and blue below, under a green canvas and a host's white banner.
class Photo : public ScreenTest {
protected:
    // The green Cover and the white Banner would show in a photo that took in the UI. Zone starts
    // inactive, so photos are clipped only in the test that switches it on.
    Photo() {
        host.answers["getSdCardPath()"] = dataFolder.path + "/card/";
        LoadScene(R"(
- {template: MainCamera, Camera: {background: "#0000ff"}}
- {name: Top, position: [0, 4], scale: [20, 8], SpriteRenderer: {sprite: ui/rounded, color: "#ff0000"}}
- name: Zone
  tag: CameraZone
  active: false
  children: [{name: TopLeft, position: [-1, 2]}, {name: BottomRight, position: [20, -1]}]
- {name: Banner, layer: Host, Canvas: {sortingOrder: 29000}, Image: {raycastTarget: false, color: "#ffffff80"}}
- template: Canvas
  children: [{name: Cover, RectTransform: {anchor: stretch}, Image: {color: "#00ff00"}}, {template: photo/CameraBtn}])");
        Step();
    }

    void TapOn(std::string_view name, double wait = 0.1) {
        Tap(ObjectAt(name));
        Advance(wait);
    }

    void TakePhoto() { TapOn("CameraBtn", 1.3); }

    void Answer(const char* message) {
        host.Send(message);
        Step(2);
    }

    /// The arguments of each call of a host's method.
    std::vector<std::string> Calls(const std::string& method) const {
        std::vector<std::string> found;
        for (const std::string& call : host.calls) {
            if (call.starts_with(method + "(")) found.push_back(call.substr(method.size() + 1));
        }
        return found;
    }

    // A missing folder gives an empty list: the overload with an error code doesn't throw, and the
    // loop has nothing to walk.
    std::vector<std::string> Album(const char* name) const {
        std::vector<std::string> files;
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path + "/card/" + name, missing)) {
            files.push_back(Files::Read(file.path()).value());
        }
        return files;
    }

    Bitmap Stored() const { return Bitmap::Decode(Files::Read(file).value(), file).value(); }

    // Checks all shares since the test began, so one sent earlier would make the list too long.
    // Share sends no text, Tell the message, and Mail a heading before it.
    void ExpectShares(const std::string& message, const std::string& mail) {
        for (const char* button : {"Share", "Tell", "Mail"}) TapOn(button);
        const std::string end = "|" + file + ")";
        EXPECT_THAT(Calls("sendEmailAndFilePic"), ElementsAre("|" + end, "|" + message + end, mail + end));
    }

    RecordingHost& host = RecordingHost::Attach();
    const std::string file = dataFolder.path + "/screenshot.png";
};

TEST_F(Photo, TheAlbumGetsAJpegOfTheSceneUprightAndWithoutTheUI) {
    TakePhoto();
    TapOn("Save");
    Answer("onPermissionDenied");
    EXPECT_THAT(Album("Tobrelle2"), IsEmpty());
    TapOn("Save");
    Answer("onPermissionGranted");
    EXPECT_THAT(Calls("popAlertDialog"), ElementsAre(NOT_SAVED, SAVED));
    EXPECT_THAT(Album("Tobrelle2"), ElementsAre(Files::Read(file).value()));
    // The path ends in .png, yet the content is JPEG, which begins with the bytes FF D8.
    EXPECT_TRUE(Files::Read(file)->starts_with("\xff\xd8"));
    // Rows count from the bottom, so red, the upper half, is at 900 and an upside-down photo would
    // fail. JPEG shifts colours a little, hence the margin of 6.
    EXPECT_THAT(Stored().At(300, 900), LooksLike({255, 0, 0, 255}, 6));
    EXPECT_THAT(Stored().At(300, 200), LooksLike({0, 0, 255, 255}, 6));
}

TEST_F(Photo, SharesAreAnsweredUntilThePopupCloses) {
    TakePhoto();
    ExpectShares("Pavonine is soooo cool~~~ ", "Tobrelle 2|Pavonine is soooo cool~~~ ");
    Answer("OnShareSuccessed");
    Answer("OnShareFailed");
    // Save is still waiting for its answer when Close is tapped. Neither the share answer during
    // closing nor the permission afterwards may add a dialog or a file.
    TapOn("Save");
    TapOn("Close");
    Answer("OnShareSuccessed");
    Advance(0.7);
    EXPECT_FALSE(SceneObject::Find("PhotoPopUp"));
    Answer("onPermissionGranted");
    EXPECT_THAT(Calls("popAlertDialog"),
                ElementsAre("Successefully shared.)", "Fail to share. Please check your setting.)"));
    EXPECT_THAT(Album("Tobrelle2"), IsEmpty());
}

TEST_F(Photo, FilesThatCannotBeWrittenAreNeitherSharedNorCalledSaved) {
    // This makes the screenshot's own path a folder, so no photo can be written there.
    Files::MakeFolder(file + "/in the way");
    Files::Write(dataFolder.path + "/card", "no folder");
    TakePhoto();
    EXPECT_EQ(log.Count("The photo could not be written"), 1);
    TapOn("Mail");
    EXPECT_THAT(Calls("sendEmailAndFilePic"), IsEmpty());
    TapOn("Save");
    Answer("onPermissionGranted");
    // The album's folder is a file: not a refused permission, as it would be with the words of one.
    EXPECT_THAT(Calls("popAlertDialog"),
                ElementsAre("Fail to save. The folder for photos on this device can't be written to.)"));
    log.Count("Tobrelle2");
}

TEST_F(Photo, AZoneIsClippedToTheScreenAndKeepsItsShape) {
    ObjectAt("Zone").SetActive(true);
    TakePhoto();
    // At 100 pixels a unit, Zone begins 100 pixels left of the centre and is cut at the screen's
    // right edge. Its height, from 2 to -1, gives 300.
    const int width = Screen::Width() / 2 + 100;
    EXPECT_EQ(Stored().Width(), width);
    EXPECT_EQ(Stored().Height(), 300);
    const Vec2 shown = Find<RectTransform>("Pic").Size();
    EXPECT_NEAR(shown.x / shown.y, width / 300.f, 0.01);
    EXPECT_EQ(Find<RectTransform>("PhotoIn").Size(), shown + Vec2(48, 52));
}

TEST_F(Photo, TwoTapsOpenOnePopupAndTheCanvasAlwaysComesBack) {
    const Canvas& canvas = Find<Canvas>("Canvas");
    Tap(ObjectAt("CameraBtn"));
    TakePhoto();
    // Send needs no tap, so nothing lying over the button can hold this call back.
    ObjectAt("CameraBtn").Send("TakePhoto");
    EXPECT_EQ(SceneObject::FindAll<PhotoPopUp>().size(), 1u);
    EXPECT_EQ(canvas.planeDistance, 10);
    TapOn("Close", 1);

    Tap(ObjectAt("CameraBtn"));
    // The canvas stands at 10000 only while the photo is taken. Losing the popup just then must
    // still bring it back to 10.
    AdvanceUntil([&] { return canvas.planeDistance == 10000; }, 1);
    ObjectAt("PhotoPopUp").Destroy();
    Step(2);
    EXPECT_EQ(canvas.planeDistance, 10);
    EXPECT_FALSE(SceneObject::Find("Logo"));
}

TEST_F(Photo, TheMenuSavesItsOwnPictureAndSharesOnlyAfterThat) {
    MenuPopup::ShowMenu("sea/reef");
    Advance(2);
    // Nothing is saved yet, so this must send nothing: ExpectShares below would find a fourth
    // call.
    TapOn("Share");
    TapOn("Save", 1.2);
    Answer("onPermissionGranted");
    EXPECT_THAT(Calls("popAlertDialog"), ElementsAre(SAVED));
    EXPECT_EQ(Album("Glacette").size(), 1u);
    const Pixel sand = Stored().At(229, 80), water = Stored().At(229, 400);
    EXPECT_TRUE(sand.r > sand.b && water.b > water.r) << sand << water;
    ExpectShares("content ", "title| content ");
    TapOn("Close", 1);
    EXPECT_FALSE(SceneObject::Find("MenuPopup"));
}

}  // namespace
}  // namespace corallune
