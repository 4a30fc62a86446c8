#include "account/core/QZAccountHelper.h"

#include "engine/loop/World.h"

namespace QZ::Account {
namespace {

struct StartPoint : engine::WorldService {
  std::string place;
};

}  // namespace

std::string QZAccountHelper::SignUpStartPointFrom() { return engine::World::Current().Service<StartPoint>().place; }

void QZAccountHelper::SetSignUpStartPointFrom(const std::string& place) {
  engine::World::Current().Service<StartPoint>().place = place;
}

}  // namespace QZ::Account
