#pragma once

#include <QString>

namespace vellmoor {

// The C++ types of the QML module `Vellmoor`, with their properties, signals, methods and enumerations, in the
// .qmltypes form that the QML linter reads. Their base classes of our own come along; Qt's own it knows already.
QString DescribeQmlTypes();

}  // namespace vellmoor
