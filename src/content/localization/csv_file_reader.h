#pragma once

#include <optional>

#include "content/localization/localization.h"

namespace vellmoor {

// Reads a translator's table: a column of keys, then a column for each language, which the first record names.
class CSVFileReader {
public:
    explicit CSVFileReader(QByteArray bytes, QChar fieldDelimiter = ',', QChar textDelimiter = '"')
        : buffer_(std::move(bytes)), fieldDelimiter_(fieldDelimiter), textDelimiter_(textDelimiter) {}

    bool CanRead() const { return offset_ < buffer_.size(); }
    std::optional<QString> ReadLine(bool skipEmptyLines);
    // One record. Nothing at the end, and for a record whose quotes are never closed.
    std::optional<QStringList> ReadLineCSV();
    // Throws when a language or a key is repeated or the columns do not add up.
    LocalizationData ReadAllCSV();

private:
    QByteArray buffer_;
    qsizetype offset_ = 0;
    QChar fieldDelimiter_;
    QChar textDelimiter_;
};

}  // namespace vellmoor
