/*
 * Builds the text that tells testers which build they are running and keeps it for the rest of the
 * run. ShowBuildInfo has CacheBuildInfo read the embedded manifest and hand it to Compose while
 * nothing is stored yet; after that it returns the stored text. Compose touches neither the
 * resource nor the store, so it can be given any content.
 */
#include "qa/overlay/build_info.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/system/application.h"
#include "qa/tools_panel/qa_tools.h"

namespace vellmoor::BuildInfo {
namespace {

QString buildInfo;

// One label: its name, and its value on the next line in yellow.
QString Line(const QString& label, const QString& value) {
    // One arg call fills both places, so a "%1" inside a value stays as it is.
    return QString("%1:\n<color=\"yellow\">%2</color>").arg(label, value);
}

// The manifest's keys by group, with the label each is shown under.
const std::vector<std::vector<std::pair<const char*, const char*>>> kGroups = {
    {{"cloudBuildTargetName", "Build Target"},
     {"buildEnv", "Build Environment"},
     {"buildNumber", "Build Number"},
     {"buildId", "Build Id"},
     {"buildStartTime", "Start Time"}},
    {{"projectId", "Project Id"},
     {"bundleId", "Bundle Id"},
     {"qtVersion", "Qt Version"},
     {"toolchainVersion", "Toolchain Version"}},
    {{"scmBranch", "Branch"}, {"scmCommitId", "Commit"}},
};

std::optional<QByteArray> ReadManifest() {
    QFile file(kManifestResource);
    // No value means that the resource did not open, which Compose accepts. A resource that opens
    // but is empty gives empty bytes, which Compose rejects as invalid JSON.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

[[maybe_unused]] const bool kDeclared = QaTools::Declare(QaTools::MakeCommand<&ShowBuildInfo>("ShowBuildInfo"),
                                                         {QaTools::LabelTag{"BuildInfo", {}, 0.1f, 0, 0.24f, 0.5f}});

}  // namespace

QString Compose(const std::optional<QByteArray>& manifest) {
    const QString version = Line("App Version", Application::Version());
    if (!manifest)
        return QStringList{"", "A build without a manifest, made outside the build scripts", "", version, ""}.join(
            '\n');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*manifest, &error);
    if (error.error != QJsonParseError::NoError)
        throw Error("The build manifest cannot be read: " + error.errorString());
    if (!document.isObject()) throw Error("The build manifest is no JSON object");
    const QJsonObject fields = document.object();
    QStringList lines{"", version};
    for (const auto& group : kGroups) {
        for (const auto& [key, label] : group) {
            // The order is that of kGroups, not the manifest's. A missing key leaves no line, and
            // a number becomes text: a buildNumber of 42 shows as "Build Number:" with 42 below
            // it.
            if (fields.contains(key)) lines << Line(label, fields.value(key).toVariant().toString());
        }
        lines << "";
    }
    return lines.join('\n');
}

void CacheBuildInfo() {
    buildInfo = Compose(ReadManifest());
}

Task<QString> ShowBuildInfo() {
    if (buildInfo.isEmpty()) CacheBuildInfo();
    return Task<QString>::Completed(buildInfo);
}

}  // namespace vellmoor::BuildInfo
