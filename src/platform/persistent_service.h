#pragma once

#include "engine/scene/component.h"

namespace corallune {

/// Base of a service of which there is one for the whole run, on an object named `T::OBJECT_NAME`.
template <class T>
class PersistentService : public Component {
public:
    /// The live one, made with its defaults when there is none.
    static T& Instance() {
        if (!m_instance) SceneObject::Create(T::OBJECT_NAME).template Add<T>();
        return *m_instance;
    }

protected:
    enum class Rename { Yes, No };

    /// For `Wake`. The first to ask becomes the live one and is kept across scenes; a later copy gets false, runs no
    /// further hook but `OnDestroy`, and goes with its object.
    bool Claim(Rename rename = Rename::Yes) {
        if (m_instance) {
            SetEnabled(false);
            Object().Destroy();
            return false;
        }
        if (rename == Rename::Yes) Object().name = T::OBJECT_NAME;
        m_instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        return true;
    }

    static inline Ref<T> m_instance;
};

}  // namespace corallune
