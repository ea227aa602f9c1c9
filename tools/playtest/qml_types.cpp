#include <QFile>

#include "platform/scene/qml_type_info.h"
#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

// Tells the QML linter what the C++ views of the module look like.
void WriteQmlTypes(Invocation& invocation) {
    QFile file(invocation.arguments.value("out"));
    const QByteArray text = DescribeQmlTypes().toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        throw Error("Cannot write " + file.fileName() + ": " + file.errorString());
    }
    invocation.report["components"] = text.count("    Component {");
}

const Subcommand qmlTypes("qml-types", "writes the module's C++ types as a .qmltypes file, for the QML linter",
                          {{"out", "The file to write.", "FILE"}}, WriteQmlTypes);

}  // namespace
}  // namespace vellmoor
