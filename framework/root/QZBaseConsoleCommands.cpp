/*
 * Keeps one commands object in a service of the current world and registers a console command that
 * logs the on-screen state. Initialize needs a current world, whereas Instance copes without one.
 */
#include "framework/root/QZBaseConsoleCommands.h"

#include <memory>

#include "engine/loop/World.h"
#include "engine/platform/DevConsoleService.h"
#include "framework/root/QZBase.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base {
namespace {

struct Commands : engine::WorldService {
  std::unique_ptr<QZBaseConsoleCommands> instance;
};

}  // namespace

void QZBaseConsoleCommands::Initialize() {
  Commands& commands = engine::World::Current().Service<Commands>();
  if (commands.instance) return;
  commands.instance = std::make_unique<QZBaseConsoleCommands>();
  QZBaseConsoleCommands* instance = commands.instance.get();
  // The callback holds a raw pointer, so the command may run only while the world's service still
  // owns the object.
  engine::DevConsole::RegisterCommand(LogCurrentModuleOnScreenName, LogCurrentModuleOnScreenDescription,
                                      [instance](const std::vector<std::string>&) { instance->LogCurrentModuleOnScreen(); });
}

QZBaseConsoleCommands* QZBaseConsoleCommands::Instance() {
  engine::World* world = engine::World::TryCurrent();
  Commands* commands = world ? world->FindService<Commands>() : nullptr;
  return commands ? commands->instance.get() : nullptr;
}

void QZBaseConsoleCommands::LogCurrentModuleOnScreen() {
  // Goes through QZLogger, so the command prints only when the dev-log setting is on.
  QZLogger::Log(std::string("QZBase IsOnScreen = ") + (QZBase::IsOnScreen() ? "True" : "False"));
}

}  // namespace QZ::Base
