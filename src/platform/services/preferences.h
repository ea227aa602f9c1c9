#pragma once

#include <QString>

namespace vellmoor {

// Small values by key, in one file in the data folder. A change is stored by the end of its frame. A key that is
// absent or holds another type gives the fallback.
namespace Preferences {

int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = "");
bool HasKey(const QString& key);

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);
void DeleteAll();

// Stores pending changes now.
void Save();

}  // namespace Preferences

}  // namespace vellmoor
