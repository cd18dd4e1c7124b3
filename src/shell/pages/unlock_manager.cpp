/*
 * Keeps the player's progress in the shared settings under a few fixed keys. The marker's stop is
 * also held in memory: `Init` loads it, and a change to `currentLv` is stored only by
 * `SaveCurrentlv` or a reset. The other values are read from the settings anew at each call.
 */
#include "shell/pages/unlock_manager.h"

#include <algorithm>

#include "engine/storage/settings.h"

namespace corallune {
namespace {

constexpr std::string_view CURRENT_STOP = "CurrentLv";
constexpr std::string_view HIGHEST_STOP = "UnlockMapLevel";
constexpr std::string_view RATED = "rate_us";
constexpr std::string_view LEVELS_FINISHED = "lv_complete_count";

/// Any other value would leave the sound off while the map's button shows it on.
const Settings::Allowed SOUND_VALUES(UnlockManager::AUDIO_SETTING, 0, 1);

// The clamp works on reading and leaves the stored number alone: a stored 0 comes out as 1 and a
// stored 9 as 6.
int ReadStop(std::string_view key) {
    return std::clamp(Settings::GetInt(key, UnlockManager::FIRST_STOP), UnlockManager::FIRST_STOP,
                      UnlockManager::LAST_STOP);
}

void Store(std::string_view key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

}  // namespace

UnlockManager& UnlockManager::instance() {
    static UnlockManager store;
    return store;
}

void UnlockManager::Init() {
    currentLv = ReadStop(CURRENT_STOP);
}

void UnlockManager::SaveCurrentlv() {
    Store(CURRENT_STOP, currentLv);
}

int UnlockManager::GetUnlockMapLevel() const {
    return ReadStop(HIGHEST_STOP);
}

void UnlockManager::SetMapLevel(int value) {
    if (value > GetUnlockMapLevel()) Store(HIGHEST_STOP, value);
}

void UnlockManager::ResetMapLevel() {
    // Not followed by a save of its own, as `SaveCurrentlv` below ends with one.
    Settings::SetInt(HIGHEST_STOP, FIRST_STOP);
    currentLv = FIRST_STOP;
    SaveCurrentlv();
}

void UnlockManager::SaveRateused() {
    Store(RATED, 1);
}

bool UnlockManager::GetRateused() const {
    return Settings::GetInt(RATED) == 1;
}

void UnlockManager::SaveLvCompleteCount() {
    const int count = GetLvCompleteCount();
    // At the limit nothing is stored, since adding one to the largest int would overflow.
    if (count < MOST_LEVELS_FINISHED) Store(LEVELS_FINISHED, count + 1);
}

int UnlockManager::GetLvCompleteCount() const {
    return Settings::GetInt(LEVELS_FINISHED);
}

void UnlockManager::ResetLvCompleteCount() {
    Store(LEVELS_FINISHED, 0);
}

}  // namespace corallune
