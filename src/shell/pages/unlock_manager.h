#pragma once

#include <limits>
#include <string>

#include "engine/core/world_static.h"

namespace corallune {

/// The player's progress. Every change is saved at once.
class UnlockManager {
public:
    static constexpr int FIRST_STOP = 1;
    /// The ending.
    static constexpr int LAST_STOP = 6;
    /// The count of finished levels stops growing here.
    static constexpr int MOST_LEVELS_FINISHED = std::numeric_limits<int>::max();
    /// The setting that holds 1 while the sound is on and 0 while it is off; a file with any other value is damaged.
    static constexpr const char* AUDIO_SETTING = "audio";

    /// The map stop that the marker stands at; only `Init` reads it from storage.
    static inline WorldStatic<int> currentLv{FIRST_STOP};
    /// Closes the texts that go with a shared photo.
    static inline const std::string downloadLink;

    static UnlockManager& instance();

    void Init();
    void SaveCurrentlv();
    /// The highest open stop. Like `currentLv`, it is a stop of the map whatever is stored.
    int GetUnlockMapLevel() const;
    /// Only ever raises it.
    void SetMapLevel(int value);
    void ResetMapLevel();

    void SaveRateused();
    bool GetRateused() const;
    /// The count is of levels finished since the invitation to rate was last turned down.
    void SaveLvCompleteCount();
    int GetLvCompleteCount() const;
    void ResetLvCompleteCount();
};

}  // namespace corallune
