#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corallune {

/// One bubble of a chat. It grows in when it is made.
class NewMessageBox : public Component {
public:
    /// Found when it wakes: the child "HeadIcon", and the first text under the child "TextBG".
    Ref<Image> headIcon;
    Ref<Text> messageText;

protected:
    void Wake() override;
    void Start() override;
};

/// A chat: each tap on the child "Mask" adds a voiced, typed bubble to "Mask/Content", which scrolls up as it fills.
class MessageView : public Component {
public:
    struct MessageData {
        /// 1 for a sent bubble, anything else for a received one.
        int roleIndex = 0;
        std::string voFileName, voText;
    };

    /// A header, then a row for each message: role index, voice, text.
    Asset<TextAsset> messageCsv;
    /// Shown while a tap would bring the next message.
    Ref<RectTransform> handClickTip;
    /// When the last message's voice has ended.
    SceneEvent<> OnMessageFinished;

    static void Describe(Type<MessageView>& type);

    /// Lets the player tap for the first message.
    void StartMessage() { Run(OfferFirstTap()); }

protected:
    void Wake() override;
    void Start() override;

private:
    void ReadData();
    Routine OfferFirstTap();
    void OfferTap(bool offered);
    void OnMessageViewClick();
    void ShowNextMessage();
    void AddNewMessage(int index, const std::string& text, const std::string& vofName);
    void CheckMessageViewDisplay();
    void CheckMessageFinished();

    std::vector<MessageData> messageDatas;
    Ref<RectTransform> _messageContent;
    Ref<Image> _messageClickView;
    float messageContentStartYPos = 0;
    int _currentMessageIndex = 0;
};

}  // namespace corallune
