/*
 * Reads a chat from a table and plays it message by message. `StartMessage` offers the first tap;
 * a tap withdraws the offer, makes a bubble, then speaks and types its text. When the voice ends,
 * `CheckMessageFinished` offers the next tap or, after the last message, raises
 * `OnMessageFinished`. `_currentMessageIndex` is the next message to show, and both the tap and
 * that decision rest on it.
 */
#include "scenes/story/message_view.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_tweens.h"
#include "interaction/touch/ui_touch_scale.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/csv.h"

namespace corallune {
namespace {

// Counts the bytes that begin a UTF-8 character, so a character of several bytes counts once. 21
// characters give 21 / 22 + 1 = 1 line and a height of 92; 22 give 2 lines and 102. An empty text
// still gets one line.
float BubbleHeight(std::string_view text) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xc0) != 0x80; });
    const auto lines = characters / 22 + 1;
    return static_cast<float>(lines * 10 + 82);
}

// The bubbles that a chat makes, and the chat, hold what `Wake` looks up below them.
bool Bubble(std::string_view key) {
    return Needs::Add(Template::ASSET_KIND, key,
                      {Need::Holding<NewMessageBox>("/"), Need::Holding<RectTransform>("/"),
                       Need::Holding<Image>("HeadIcon"), Need::Named("TextBG")});
}
// Nobody reads the value: initialising it registers the needs. The bubble keys are those that
// `AddNewMessage` creates, so the two places must change together.
[[maybe_unused]] const bool NEEDED = Bubble("MessageSend") && Bubble("MessageRecieve") &&
                                     Needs::Add(Template::ASSET_KIND, "story/Chat",
                                                {Need::Holding<MessageView>("/"), Need::Holding<Image>("Mask"),
                                                 Need::Holding<RectTransform>("Mask/Content")});

}  // namespace

REGISTER_COMPONENT(NewMessageBox);
REGISTER_COMPONENT(MessageView);

// `AddNewMessage` uses `messageText` right after it makes the bubble, so the parts are found here
// and not in `Start`. The scales of 0 are where the growth in `Start` begins.
void NewMessageBox::Wake() {
    headIcon = Object().Child("HeadIcon").Need<Image>();
    messageText = Object().Child("TextBG").GetBelow<Text>();
    messageText->Object().Parent()->SetLocalScale(0);
    headIcon->Object().SetLocalScale(0);
}

void NewMessageBox::Start() {
    Scale(messageText->Object().Parent(), 1, 0.5f);
    Scale(headIcon, 1, 0.5f);
}

void MessageView::Describe(Type<MessageView>& type) {
    type.Field("messageCsv", &MessageView::messageCsv).Holds(CSV::Of(CSV::CHAT));
    type.Field("handClickTip", &MessageView::handClickTip).Required();
    type.Field("OnMessageFinished", &MessageView::OnMessageFinished);
    type.Handler("StartMessage", &MessageView::StartMessage);
}

void MessageView::Wake() {
    _messageContent = Object().Child("Mask/Content").Need<RectTransform>();
    _messageClickView = Object().Child("Mask").Need<Image>();
    ReadData();
}

void MessageView::ReadData() {
    if (!messageCsv) return;
    const std::string file = Resources::FileOf(TextAsset::ASSET_KIND, messageCsv->name);
    try {
        CSV::Check(messageCsv->text, file, &CSV::CHAT);
    } catch (const ContentError& error) {
        Application::Current().RefusePage(file, error.FirstLine());
        return;
    }
    const std::vector<CSV::Row> rows = CSV::Decode(messageCsv->text, messageCsv->name);
    // Row 0 is the header. A row with fewer than three cells, or whose role is no number, is
    // logged and left out, and the rows after it still count.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::optional<int> role = rows[i].size() >= 3 ? ParseInt(rows[i][0]) : std::nullopt;
        if (role) {
            messageDatas.push_back({*role, rows[i][1], rows[i][2]});
        } else {
            Log::Error("{}: row {} needs a role index, a voice and a text", messageCsv->name, i + 1);
        }
    }
}

void MessageView::Start() {
    messageContentStartYPos = _messageContent->AnchoredPosition().y;
    // Taps stay off until `StartMessage` offers the first one.
    _messageClickView->raycastTarget = false;
    _messageClickView->Need<UITouchScale>().onTouchClick.Add(this, &MessageView::OnMessageViewClick);
    handClickTip->SetAnchoredPosition({24, 120});
}

// Waiting for the end of the frame keeps a `Start` that runs in the same frame from switching the
// tap off again.
Routine MessageView::OfferFirstTap() {
    co_await EndOfFrame();
    OfferTap(true);
}

void MessageView::OfferTap(bool offered) {
    _messageClickView->raycastTarget = offered;
    handClickTip->Object().SetActive(offered);
}

void MessageView::OnMessageViewClick() {
    // Comes before the new message, because a message without a voice offers the next tap at once,
    // and withdrawing it afterwards would leave the chat stuck.
    OfferTap(false);
    PlaySound("Sounds/LV4/message");
    ShowNextMessage();
}

void MessageView::ShowNextMessage() {
    if (_currentMessageIndex >= std::ssize(messageDatas)) return;
    // The index moves on before the voice starts, so `CheckMessageFinished` compares the messages
    // shown so far: with three, it is 3 after the third tap, and the chat is over.
    const MessageData& message = messageDatas[_currentMessageIndex++];
    AddNewMessage(message.roleIndex, message.voText, message.voFileName);
}

void MessageView::AddNewMessage(int index, const std::string& text, const std::string& vofName) {
    SceneObject* bubble = Template::Create(index == 1 ? "MessageSend" : "MessageRecieve", &_messageContent->Object());
    if (!bubble) return;
    bubble->SetLocalScale(1);
    bubble->Need<RectTransform>().SetHeight(BubbleHeight(text));
    const Ref<Text> words = bubble->Need<NewMessageBox>().messageText;
    words->SetText("");

    const Asset<AudioClip> voice = LoadSound(vofName);
    const float length =
        AudioManager::Instance().PlaySoundEffectWithCallBack(voice, 1, 0, {this, &MessageView::CheckMessageFinished});
    // Typing takes four fifths of the voice, 4 seconds for one of 5, so the text is complete
    // before the next tap is offered.
    TypeText(words, text, 0.8f * length);
    CheckMessageViewDisplay();
    // With no clip there is no end of a voice to wait for, so the chat goes on from here.
    if (!voice) CheckMessageFinished();
}

// Scrolls by what the active bubbles need beyond the content's own height: bubbles of 92, 102 and
// 112 in a height of 300 give 6. The target counts from the starting position and not from the
// present one, so a scroll still under way adds no error.
void MessageView::CheckMessageViewDisplay() {
    float excess = -_messageContent->Height();
    for (const SceneObject* bubble : _messageContent->Object().Children()) {
        const auto* rect = bubble->Get<RectTransform>();
        if (rect && bubble->IsActiveSelf()) excess += rect->Height();
    }
    if (excess > 0) MoveAnchoredY(_messageContent, messageContentStartYPos + excess, 0.5f);
}

void MessageView::CheckMessageFinished() {
    _currentMessageIndex < std::ssize(messageDatas) ? OfferTap(true) : OnMessageFinished();
}

}  // namespace corallune
