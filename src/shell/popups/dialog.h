#pragma once

#include "engine/scene/component.h"

namespace corallune {

class Image;
class RectTransform;
class Text;

/// The body of the small dialogs: a shade, a panel that grows and shrinks, and one report when it has gone.
class Dialog : public Component {
public:
    Ref<Image> mask;
    Ref<RectTransform> container;

    static void Describe(Type<Dialog>& type);

    /// Takes an open dialog away at once and without its report, for when whoever asked has gone.
    void Withdraw();

protected:
    enum class Pace { Stately, Brisk };

    explicit Dialog(Pace pace) : m_pace(pace) {}

    /// Null when the template or the canvas is missing.
    template <class T>
    static T* CreateFrom(std::string_view name, SceneObject* canvas = SceneObject::Find("/Canvas")) {
        const SceneObject* created = Place(name, canvas);
        return created ? created->Get<T>() : nullptr;
    }

    void Wake() override;
    void Open();
    /// Closes on a button's click. False, and nothing happens, when it is closing already.
    bool Dismiss();
    /// After the game has resumed, and before the object is destroyed.
    virtual void Report() = 0;

private:
    static SceneObject* Place(std::string_view name, SceneObject* canvas);
    void Finish();

    Pace m_pace;
};

/// A dialog that is answered with yes or no.
class QuestionDialog : public Dialog {
public:
    Ref<Text> txtInfo;
    Event<bool> OnCallBack;

    static void Describe(Type<QuestionDialog>& type);

    /// An empty `info` keeps the template's text.
    void Show(std::string_view info, Callback<bool> callBack);
    void OnClickYES() { Answer(true); }
    void OnClickNO() { Answer(false); }

protected:
    QuestionDialog() : Dialog(Pace::Stately) {}

private:
    void Answer(bool result);
    void Report() override { OnCallBack(m_result); }

    bool m_result = false;
};

/// Gives a class of dialog its `instance`: the latest one, until any of the class is destroyed.
template <class Self, class Base = QuestionDialog>
class LatestDialog : public Base {
public:
    static inline Ref<Self> instance;

protected:
    using Base::Base;

    void Wake() override {
        instance = static_cast<Self*>(this);
        Base::Wake();
    }
    void OnDestroy() override { instance = nullptr; }
};

}  // namespace corallune
