#pragma once

#include <QUrl>

namespace vellmoor {

// Hosts, keys and addresses by "section/name": the shipped settings.ini, with the data folder's laid over it.
namespace Settings {

// A key that the shipped file lacks is an Error.
QString Text(const QString& key);
// The setting as a base address, with `path` under it; empty when the setting is. A bare host name means HTTPS, and
// an absolute path a folder.
QUrl Url(const QString& key, const QString& path = {});

// For the rest of this run.
void Set(const QString& key, const QString& value);

}  // namespace Settings

}  // namespace vellmoor
