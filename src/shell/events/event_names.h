#pragma once

#include <string_view>

// The names on the event bus, each with its arguments. The pause and resume notices are in `Director`.
namespace corallune {

constexpr std::string_view EVENT_POPUP = "event_popup";
constexpr std::string_view EVENT_UI_DISAPPEAR_EFFECT = "event_ui_disappear_effect";

constexpr std::string_view EVENT_SKIP_TEXT = "EVENT_SKIP_TEXT";
/// (string text, float seconds)
constexpr std::string_view EVENT_SHOW_TIMELINE_TEXT = "EVENT_SHOW_TIMELINE_TEXT";
constexpr std::string_view EVENT_HIDE_TIMELINE_TEXT = "EVENT_HIDE_TIMELINE_TEXT";
/// (float delay)
constexpr std::string_view EVENT_HIDE_TIMELINE_TEXT_DELAY = "EVENT_HIDE_TIMELINE_TEXT_DELAY";

/// (Vec3 world position)
constexpr std::string_view EVENT_SHOW_TAP = "EVENT_SHOW_TAP";
constexpr std::string_view EVENT_HIDE_TAP = "EVENT_HIDE_TAP";
/// (Vec3 world position, bool directionRight)
constexpr std::string_view EVENT_SHOW_LEAN = "EVENT_SHOW_LEAN";
constexpr std::string_view EVENT_HIDE_LEAN = "EVENT_HIDE_LEAN";
/// (Vec3 world position)
constexpr std::string_view EVENT_SHOW_STAR = "EVENT_SHOW_STAR";
/// (Vec3 world position)
constexpr std::string_view EVENT_SHOW_EAT_PARTICLE = "EVENT_SHOW_EAT_PARTICLE";

/// (string key)
constexpr std::string_view EVENT_SHOW_PROGRESS = "event_show_progress_indicator";
constexpr std::string_view EVENT_HIDE_PROGRESS = "event_hide_progress_indicator";
/// (string key, float percent)
constexpr std::string_view EVENT_SET_PROGRESS = "event_set_progress_indicator_progress";
/// (string key)
constexpr std::string_view EVENT_RESET_PROGRESS = "event_reset_progress_indicator_progress";

}  // namespace corallune
