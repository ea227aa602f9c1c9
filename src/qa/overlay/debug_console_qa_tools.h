#pragma once

#include <QString>

#include "qa/overlay/log_console.h"

// The log console's entries, for testers to take away: on the clipboard, or in a mail to the address of the setting
// `addresses/testers_logs`.
namespace vellmoor::DebugConsoleQATools {

constexpr auto kRecipientSetting = "addresses/testers_logs";

// Each entry of those kinds, in the console's order: its message, its stack trace and an empty line.
QString LogText(std::initializer_list<LogEntryKind> kinds);
QString WarningsText();
// Errors, exceptions and failed assertions.
QString ErrorsText();
QString FullLogText();

// The mail link with the text, or empty (with a line in the log) when there is no address to send it to.
QString MailLink(const QString& text);

void ExportWarnings();
void ExportErrors();
void ExportFullLog();
void CopyWarnings();
void CopyErrors();
void CopyFullLog();
// The entry selected in the console, or the empty text.
void CopySelectedLog();

}  // namespace vellmoor::DebugConsoleQATools
