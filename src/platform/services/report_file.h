#pragma once

#include <QJsonObject>

// Where the local analytics, attribution and crash services put what they are given: one JSON object a line, in the
// data folder's "reports". A full file becomes "<name>.jsonl.old", so each report takes at most twice the cap.
namespace vellmoor::ReportFile {

inline constexpr qint64 kMaxSize = 1024 * 1024;

QString Folder();

// Adds "time" and "kind" to the entry. A line that cannot be written whole is dropped, leaving the lines before it as
// they were: no report is worth an error.
void Append(const QString& name, const QString& kind, QJsonObject entry);

// The entries of one kind that are still on disk, oldest first.
std::vector<QJsonObject> Read(const QString& name, const QString& kind);

}  // namespace vellmoor::ReportFile
