/*
 * Pop-ups are run through opening, showing and closing, with their events, sounds and pauses noted
 * in a diary whose times count from its previous Expect. Followed hooks the events right after a
 * pop-up is made, which is early enough because OnStart comes later. BlockLayer objects are
 * counted to see that one lies over a closing pop-up and none remains. The invitation to rate is
 * also followed into UnlockManager and the host's calls.
 */
#include "engine/input/application.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/game_page_manager.h"
#include "shell/pages/unlock_manager.h"
#include "shell/popups/block_layer.h"
#include "shell/popups/check_list_popup.h"
#include "shell/popups/story_board_popup.h"
#include "shell/shell_fixture.h"
#include "support/recording_host.h"

namespace corallune {
namespace {

class PopUpTest : public ShellTest {
protected:
    PopUpTest() { diary.ListenForPauses(); }

    template <class T>
    Ref<T> Followed(T* popup) {
        popup->onStartEvent.Add(diary.Noting("OnStart"));
        popup->onShowEvent.Add(diary.Noting("OnShow"));
        popup->onCloseEvent.Add(diary.Noting("OnClose"));
        return popup;
    }

    static std::size_t Blockers() { return SceneObject::FindAll<BlockLayer>().size(); }
};

TEST_F(PopUpTest, ItGrowsOutOfItsCentreAndClosesOnceBehindABlocker) {
    SceneObject& center = SceneObject::Create("Center");
    center.SetPosition(Vec2(2, -4));
    const Ref<BasePopUp> popup = Followed(BasePopUp::Show("RateUsPopUp", &center));
    const SceneObject& body = popup->container->Object();
    const Vec3 home = body.Position();
    Advance(1.4);
    // At 1.4 the pop-up is still growing, as OnShow comes at 1.65, so this tap must do nothing;
    // the diary shows no close.
    Tap(ObjectAt("Close"));
    Advance(0.6);
    diary.Expect({{"pause", 0}, {"OnStart", 0.8}, {"UI/pop_up_open", 0.85}, {"OnShow", 1.65}});
    EXPECT_LT(distance(body.Position(), home), 0.001);
    EXPECT_FLOAT_EQ(popup->mask->color.a, 0.5f);

    popup->Close();
    // The first Close has begun, so neither Rate nor another Close may act: one blocker, one
    // OnClose and no rating stored.
    Tap(ObjectAt("Rate"));
    popup->Close();
    EXPECT_EQ(Blockers(), 1u);
    // Just short of the end at 1.45, when the body is back at the centre but still exists.
    Advance(1.3);
    EXPECT_LT(distance(body.Position(), center.Position()), 0.001);
    Advance(1);
    diary.Expect({{"UI/pop_up_close", 0.5}, {"OnClose", 1.45}, {"resume", 1.45}});
    EXPECT_FALSE(popup);
    EXPECT_EQ(Blockers(), 0u);
    EXPECT_FALSE(UnlockManager::instance().GetRateused());
}

TEST_F(PopUpTest, ACheckListWaitsForItsViewSlidesInAndTicksTheStepsDone) {
    struct Page : GamePageManager {
        void Init() override {}
        void OnLoadingRemoved() override {}
    };
    auto& page = SceneObject::Create("Page").Add<Page>();
    page.STEP_2 = page.STEP_5 = true;
    auto& view = page.Object().Add<BaseView>();
    const Ref<CheckListPopup> popup = Followed(BasePopUp::Show<CheckListPopup>("CheckListPopup"));
    popup->checkViewLoaded = view;
    Advance(2);
    // The view hasn't loaded, so even after 2 seconds the list waits 1200 up, out of its place.
    EXPECT_FLOAT_EQ(popup->container->AnchoredPosition().y, 1200);
    view.StartPreLoad();
    Advance(2);
    // OnStart comes 0.13 after the view begins to load at 2. One pencil sounds for each finished
    // step, 0.15 apart: STEP_2 and STEP_5.
    diary.Expect({{"pause", 0},
                  {"OnStart", 2.13},
                  {"UI/pop_up_open", 2.18},
                  {"OnShow", 2.78},
                  {"UI/pencil", 2.78},
                  {"UI/pencil", 2.93}});
    EXPECT_NEAR(popup->container->AnchoredPosition().y, 0, 0.001);
    EXPECT_EQ(popup->step1->Object().LocalScale(), Vec3(0));
    EXPECT_EQ(popup->step5->Object().LocalScale(), Vec3(1));

    // The handle is kept because bg goes with the pop-up; holding it doesn't prevent the release.
    const Asset<Sprite> book = popup->bg->sprite;
    Tap(ObjectAt("Close"));
    AdvanceUntil([&] { return !popup; });
    EXPECT_TRUE(book->Released());
}

TEST_F(PopUpTest, AStoryBoardClosesItselfWhenItsSoundIsOver) {
    AddSound("story", 9);
    const auto popup =
        Followed(StoryBoardPopup::ShowStoyBoard("comm/openBook.png", AddFile("words.png", Png(4, 2)), "story", 2));
    Advance(2);
    EXPECT_TRUE(popup->bg->texture && popup->txtInfo->texture);
    Advance(2);
    // The story starts at 1.78 and is given 2 seconds, so the closing begins at 3.78 and has
    // silenced it by now. The closing sound follows 0.5 later, at 4.28.
    EXPECT_FALSE(AudioManager::Instance().GetMusicByPath("story"));
    Advance(2);
    diary.Expect({{"pause", 0},
                  {"OnStart", 0.93},
                  {"UI/pop_up_open", 0.98},
                  {"OnShow", 1.78},
                  {"story", 1.78},
                  {"UI/pop_up_close", 4.28},
                  {"OnClose", 5.23},
                  {"resume", 5.23}});
}

TEST_F(PopUpTest, AStoryBoardClosedByItsButtonEarlyClosesOnceAndHushesItsSound) {
    AddSound("story", 9);
    const auto popup =
        Followed(StoryBoardPopup::ShowStoyBoard("comm/openBook.png", AddFile("words.png", Png(4, 2)), "story", 1.5f));
    Advance(2.5);
    ASSERT_TRUE(AudioManager::Instance().GetMusicByPath("story"));
    Tap(ObjectAt("Close"));
    EXPECT_FALSE(AudioManager::Instance().GetMusicByPath("story"));
    // Its own close, due at 3.28, would fall while this one runs.
    Advance(3);
    diary.Expect({{"pause", 0},
                  {"OnStart", 0.93},
                  {"UI/pop_up_open", 0.98},
                  {"OnShow", 1.78},
                  {"story", 1.78},
                  {"UI/pop_up_close", 3},
                  {"OnClose", 3.95},
                  {"resume", 3.95}});
    EXPECT_FALSE(popup);
}

TEST_F(PopUpTest, EachWayThroughTheInvitationToRateStoresItsChoice) {
    struct Case {
        std::vector<const char*> taps;
        bool rated;
        int count;
    };
    // The count starts at 1. Turning away by Close or No sets it to 0, even after Rate, while a
    // flow that ends in rating keeps the 1.
    const Case cases[] = {{{"Close"}, false, 0},
                          {{"Rate"}, true, 1},
                          {{"Rate", "Close"}, true, 0},
                          {{"NotNow", "Yes"}, true, 1},
                          {{"NotNow", "No"}, false, 0}};
    UnlockManager& store = UnlockManager::instance();
    for (const Case& flow : cases) {
        SCOPED_TRACE(testing::PrintToString(flow.taps));
        // Must go before Restart, or the rating stored by the last flow would be read again.
        std::filesystem::remove(dataFolder.path + "/settings.txt");
        Restart();
        const RecordingHost& host = RecordingHost::Attach();
        LoadScene(STAGE);
        store.SaveLvCompleteCount();
        BasePopUp::Show("RateUsPopUp");
        Advance(2);
        for (const char* button : flow.taps) {
            Tap(ObjectAt(button));
            Advance(3);
        }
        EXPECT_EQ(store.GetRateused(), flow.rated);
        EXPECT_EQ(std::ranges::count(host.calls, "rateUs()"), flow.rated ? 1 : 0);
        EXPECT_EQ(store.GetLvCompleteCount(), flow.count);
    }
}

TEST_F(PopUpTest, BlockersStackLingerWhenAskedAndAreSkippedOnceGone) {
    BlockLayer::Remove();
    for (int i = 0; i < 3; ++i) BlockLayer::Show();
    // One of the three is destroyed without the stack being told. The two calls below must pass
    // over it and take the two that live, one after 0.5 and one at once; a call spent on the dead
    // one would leave a blocker standing.
    BlockLayer::blocks->back()->Object().DestroyNow();
    BlockLayer::Remove(0.5f);
    BlockLayer::Remove();
    EXPECT_NEAR(AdvanceUntil([] { return Blockers() == 0; }), 0.5, 0.04);
}

}  // namespace
}  // namespace corallune

namespace corallune {
namespace {

TEST_F(PopUpTest, APopUpWhoseFrameDoesntCoverTheScreenIsRefusedNamingTheFrame) {
    // The frame is given a size of 600 and no stretch anchor. Its Mask stretches only as far as
    // the frame, so the screen isn't covered.
    AddTemplate("dialogs/Frame",
                "RectTransform: {size: 600}\n"
                "children: [{name: Mask, RectTransform: {anchor: stretch}, Image: {}},\n"
                "  {name: Container, RectTransform: {size: [520, 400]}, Image: {}}]");
    EXPECT_EQ(Template::Create("RateUsPopUp"), nullptr);
    // The refusal names the template that holds the RectTransform, not RateUsPopUp, which was
    // asked for.
    EXPECT_EQ(Application::Current().TakeRefusal().heldBy, "dialogs/Frame");
    EXPECT_EQ(log.Count("RateUsPopUp covers the screen, so its RectTransform needs the anchor \"stretch\"; "
                        "dialogs/Frame should hold it"),
              1);
}

}  // namespace
}  // namespace corallune
