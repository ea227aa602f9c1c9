/*
 * Cuts a byte buffer into lines, lines into records, and records into a map of texts for each
 * language. The three readers share one offset that only moves forward, so a reader goes through
 * its bytes once.
 */
#include "content/localization/csv_file_reader.h"

namespace vellmoor {

// The cast to uchar matters: where char is signed, the bytes of a non-ASCII letter would be
// negative and be skipped as control characters.
std::optional<QString> CSVFileReader::ReadLine(bool skipEmptyLines) {
    while (skipEmptyLines && CanRead() && static_cast<uchar>(buffer_[offset_]) < ' ') ++offset_;
    if (!CanRead()) return std::nullopt;
    const qsizetype start = offset_;
    while (CanRead() && buffer_[offset_] != '\r' && buffer_[offset_] != '\n') ++offset_;
    const QString line = QString::fromUtf8(buffer_.mid(start, offset_ - start));
    // After a last line without a break this steps one past the end, which CanRead still reports
    // as finished.
    offset_ += buffer_.mid(offset_, 2) == "\r\n" ? 2 : 1;
    return line;
}

std::optional<QStringList> CSVFileReader::ReadLineCSV() {
    std::optional<QString> line = ReadLine(true);
    if (!line) return std::nullopt;
    QString text = line->replace("\\n", "\n");
    QStringList fields;
    qsizetype start = 0;
    bool isQuoted = false;

    // Example: a,"b ""c""",d gives the fields a, b "c" and d. A delimiter at the very end adds no
    // empty field, because start has then reached the end of the text.
    for (qsizetype at = 0; start < text.size(); ++at) {
        if (at == text.size()) {
            if (!isQuoted) return fields << text.mid(start);
            // A quoted field goes on in the next line. Empty lines are kept here, as they belong
            // to the text. The new line break lands at the current index, so the loop steps over
            // it and misses nothing.
            if (line = ReadLine(false); !line) return std::nullopt;
            text += '\n' + line->replace("\\n", "\n");
        } else if (!isQuoted) {
            if (text[at] == fieldDelimiter_) fields << text.mid(start, at - start);
            isQuoted = text[at] == textDelimiter_;
            if (isQuoted || text[at] == fieldDelimiter_) start = at + 1;
        } else if (text[at] == textDelimiter_) {
            if (text.mid(at + 1, 1) == textDelimiter_) {
                ++at;
                continue;
            }
            fields << text.mid(start, at - start).replace(QString(2, textDelimiter_), textDelimiter_);
            isQuoted = false;
            // Anything between the closing quote and the next field is dropped.
            at = text.indexOf(fieldDelimiter_, at);
            if (at < 0) break;
            start = at + 1;
        }
    }
    return fields;
}

LocalizationData CSVFileReader::ReadAllCSV() {
    LocalizationData data;
    const QStringList header = ReadLineCSV().value_or(QStringList());
    if (header.isEmpty()) return data;
    if (header.size() < 2) throw Error("The table has no language column");
    // Creating the entries now also keeps a language that turns out to have no texts.
    for (const QString& language : header.mid(1)) {
        if (!data.try_emplace(language).second) throw Error("The table has two columns for " + language);
    }

    for (auto record = ReadLineCSV(); record && !record->isEmpty(); record = ReadLineCSV()) {
        const QString& key = record->first();
        if (record->size() > header.size()) throw Error("The record " + key + " has more fields than the header");
        // A record may be shorter than the header: with the columns key, en, es, the record hi,Hi
        // leaves es without that key.
        for (qsizetype column = 1; column < record->size(); ++column) {
            if (!data[header[column]].emplace(key, record->at(column)).second)
                throw Error("The key " + key + " is repeated");
        }
    }
    return data;
}

}  // namespace vellmoor
