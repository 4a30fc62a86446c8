/*
 * Forwards calls to a root that lives in a higher library, through function pointers it installs
 * beforehand.
 */
#include "framework/core/QZBaseRoot.h"

#include <cstdio>
#include <cstdlib>

namespace QZ::Base {
namespace {
QZBaseRoot::Access& Installed() {
  // Built on first use, so Install also works during static initialisation.
  static QZBaseRoot::Access access;
  return access;
}

const QZBaseRoot::Access& Required() {
  const QZBaseRoot::Access& access = Installed();
  // Only a build without the root library gets here; nothing sensible can follow.
  if (!access.runtimeCoreData) {
    std::fputs("QZBaseRoot: no root installed (link the framework's root)\n", stderr);
    std::abort();
  }
  return access;
}
}  // namespace

void QZBaseRoot::Install(const Access& access) { Installed() = access; }

void QZBaseRoot::Ensure() { Required().ensure(); }

QZBaseRuntimeCoreData& QZBaseRoot::RuntimeCoreData() { return Required().runtimeCoreData(); }

bool QZBaseRoot::IsOnScreen() {
  // Skips Required, so asking without a root answers false instead of aborting.
  const Access& access = Installed();
  return access.isOnScreen && access.isOnScreen();
}

}  // namespace QZ::Base
