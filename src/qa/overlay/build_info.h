#pragma once

#include "platform/async/task.h"

// What build this is: the game's version and, where the build wrote one, its manifest (the branch and commit it was
// made from, the compiler, when it was configured). The testers' menu shows it as a label.
namespace vellmoor::BuildInfo {

// The resource that the build writes the manifest to.
constexpr auto kManifestResource = ":/BuildManifest";

// Composes the text once a run; a manifest that is no JSON object fails, and the next request tries again.
Task<QString> ShowBuildInfo();
void CacheBuildInfo();
// The text for a manifest's content, or for none.
QString Compose(const std::optional<QByteArray>& manifest);

}  // namespace vellmoor::BuildInfo
