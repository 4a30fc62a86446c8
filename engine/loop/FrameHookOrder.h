#pragma once
#include <array>
#include <string_view>

#include "engine/loop/FramePhase.h"

namespace engine {

// Every hook the engine and the layers above it run each frame. The place of each is decided
// here and only here: two hooks never share a place, so creation order never decides who runs
// first.
enum class FrameHook {
  ScriptedInputFeed,   // a scripted step shows in the frame it is due
  InputSampling,       // device -> touch list for this frame
  FrameworkClock,      // the framework thread manager's view of game time, after input
  LogMessages,         // log lines raised off the main thread
  NetworkPolling,      // transfers finished since the last frame
  MainThreadQueue,     // actions posted from worker threads
  NativeMessages,
  WebView,
  Ads,
  ApplicationEvents,   // pause, focus, quit from the host
  RemoteSettings,
  DevConsole,
  CanvasLayout,        // canvases laid out before pointers are routed through them
  EventRouting,        // pointers -> UI events
  PhysicsStep,
  Tweens,
  Animation,
  Audio,
  Video,
  CanvasRefresh,       // canvases brought up to date with this frame's changes before cameras
  Cameras,
  GuiPass,             // the immediate-mode GUI draws over the cameras' picture
  ScreenCapture,       // so a capture sees the GUI too
  TraceFlush,          // a run's trace takes the lines other threads logged during the frame, last
};

struct FrameHookSlot {
  FrameHook hook;
  std::string_view name;
  FramePhase phase;
  int order;
};

// The table, in running order within each phase.
inline constexpr std::array<FrameHookSlot, 24> kFrameHookTable{{
    {FrameHook::ScriptedInputFeed, "ScriptedInputFeed", FramePhase::EarlyUpdate, -1},
    {FrameHook::InputSampling, "InputSampling", FramePhase::EarlyUpdate, 0},
    {FrameHook::FrameworkClock, "FrameworkClock", FramePhase::EarlyUpdate, 1},
    {FrameHook::LogMessages, "LogMessages", FramePhase::EarlyUpdate, 5},
    {FrameHook::NetworkPolling, "NetworkPolling", FramePhase::EarlyUpdate, 10},
    {FrameHook::MainThreadQueue, "MainThreadQueue", FramePhase::EarlyUpdate, 20},
    {FrameHook::NativeMessages, "NativeMessages", FramePhase::EarlyUpdate, 30},
    {FrameHook::WebView, "WebView", FramePhase::EarlyUpdate, 40},
    {FrameHook::Ads, "Ads", FramePhase::EarlyUpdate, 45},
    {FrameHook::ApplicationEvents, "ApplicationEvents", FramePhase::EarlyUpdate, 50},
    {FrameHook::RemoteSettings, "RemoteSettings", FramePhase::EarlyUpdate, 60},
    {FrameHook::DevConsole, "DevConsole", FramePhase::EarlyUpdate, 70},
    {FrameHook::CanvasLayout, "CanvasLayout", FramePhase::EarlyUpdate, 90},
    {FrameHook::EventRouting, "EventRouting", FramePhase::EarlyUpdate, 100},
    {FrameHook::PhysicsStep, "PhysicsStep", FramePhase::Physics, 0},
    {FrameHook::Tweens, "Tweens", FramePhase::Tweens, 0},
    {FrameHook::Animation, "Animation", FramePhase::Animation, 0},
    {FrameHook::Audio, "Audio", FramePhase::Animation, 200},
    {FrameHook::Video, "Video", FramePhase::Animation, 300},
    {FrameHook::CanvasRefresh, "CanvasRefresh", FramePhase::Render, -100},
    {FrameHook::Cameras, "Cameras", FramePhase::Render, 0},
    {FrameHook::GuiPass, "GuiPass", FramePhase::Render, 1000},
    {FrameHook::ScreenCapture, "ScreenCapture", FramePhase::Render, 1010},
    {FrameHook::TraceFlush, "TraceFlush", FramePhase::PostFrame, 1000000},
}};

constexpr const FrameHookSlot& SlotOf(FrameHook hook) {
  for (const FrameHookSlot& slot : kFrameHookTable) {
    if (slot.hook == hook) return slot;
  }
  return kFrameHookTable[0];  // unreachable: every hook has a row (checked below)
}

namespace frame_hook_detail {
constexpr bool EveryHookHasItsRow() {
  for (size_t i = 0; i < kFrameHookTable.size(); ++i) {
    if (static_cast<size_t>(kFrameHookTable[i].hook) != i) return false;
  }
  return true;
}
constexpr bool NoTwoShareAPlace() {
  for (size_t i = 0; i < kFrameHookTable.size(); ++i) {
    for (size_t j = i + 1; j < kFrameHookTable.size(); ++j) {
      if (kFrameHookTable[i].phase == kFrameHookTable[j].phase && kFrameHookTable[i].order == kFrameHookTable[j].order)
        return false;
    }
  }
  return true;
}
}  // namespace frame_hook_detail

static_assert(frame_hook_detail::EveryHookHasItsRow(), "the table lists every FrameHook once, in enum order");
static_assert(frame_hook_detail::NoTwoShareAPlace(), "two frame hooks share a place: break the tie in the table");

}  // namespace engine
