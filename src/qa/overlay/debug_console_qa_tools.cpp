/*
 * Turns the log console's entries into plain text and sends that text to the clipboard or into a
 * mail link. The export and copy functions differ only in which text they take, and the filtered
 * texts all come from LogText. Each function is declared as a testers' button while the program's
 * static objects are set up, so nothing here has to be called first.
 */
#include "qa/overlay/debug_console_qa_tools.h"

#include <QLocale>

#include "core/logging/i_logger.h"
#include "engagement/mail/support_email_generator.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "qa/tools_panel/qa_tools.h"

namespace vellmoor::DebugConsoleQATools {
namespace {

constexpr auto kCategory = "Debug Console";

QString EntryText(const LogEntry& entry) {
    return entry.message + '\n' + entry.stackTrace + "\n\n";
}

void Export(const QString& text) {
    const QString link = MailLink(text);
    // The link is escaped already, so it is parsed as encoded text; a plain string could have its
    // percent signs read differently. An empty link means that MailLink found no recipient, and
    // nothing is opened.
    if (!link.isEmpty()) Device::OpenUrl(QUrl::fromEncoded(link.toUtf8(), QUrl::StrictMode));
}

// The function is a template argument because MakeCommand takes it as one; the name serves both as
// the command's and as the button's.
template <void (*Function)()>
QaTools::TaggedCommand Button(const char* name) {
    return {QaTools::MakeCommand<Function>(name), {QaTools::ButtonTag{kCategory, name, std::nullopt, 1, 1, 1}}};
}

[[maybe_unused]] const bool kDeclared = [] {
    for (QaTools::TaggedCommand& command : std::vector{
             Button<&ExportWarnings>("Export Warnings"),
             Button<&ExportErrors>("Export Errors"),
             Button<&ExportFullLog>("Export Full Log"),
             Button<&CopyWarnings>("Copy Warnings"),
             Button<&CopyErrors>("Copy Errors"),
             Button<&CopyFullLog>("Copy Full Log"),
             Button<&CopySelectedLog>("Copy Selected Log"),
         }) {
        // The vector lives until the loop ends, so its commands can be moved out rather than
        // copied.
        QaTools::Declare(std::move(command.command), std::move(command.tags));
    }
    return true;
}();

}  // namespace

QString LogText(std::initializer_list<LogEntryKind> kinds) {
    QString text;
    for (const LogEntry& entry : LogConsole::Entries()) {
        // The kinds are only a filter: their order in the list has no effect on the order of the
        // text.
        if (std::ranges::find(kinds, entry.kind) != kinds.end()) text += EntryText(entry);
    }
    return text;
}

QString WarningsText() {
    return LogText({LogEntryKind::Warning});
}

QString ErrorsText() {
    return LogText({LogEntryKind::Error, LogEntryKind::Exception, LogEntryKind::Assertion});
}

QString FullLogText() {
    // This lists every value of LogEntryKind by hand, so a kind added to the enum must be added
    // here to appear in the full log.
    return LogText({LogEntryKind::Message, LogEntryKind::Warning, LogEntryKind::Error, LogEntryKind::Exception,
                    LogEntryKind::Assertion});
}

QString MailLink(const QString& text) {
    const QString recipient = Settings::Text(kRecipientSetting).trimmed();
    if (recipient.isEmpty()) {
        LogWarning(
            QString("The log is not exported: the setting %1 holds no address to send it to").arg(kRecipientSetting));
        return {};
    }
    const QString subject =
        QString("Log %1, %2")
            .arg(Application::Identifier(), QLocale().toString(Time::LocalNow(), QLocale::ShortFormat));
    // Subject and text are escaped because a bare "&" or "#" in a logged line would otherwise cut
    // the body short.
    return "mailto:" + recipient + "?subject=" + SupportEmailGenerator::EscapeURL(subject) +
           "&body=" + SupportEmailGenerator::EscapeURL(text);
}

void ExportWarnings() {
    Export(WarningsText());
}

void ExportErrors() {
    Export(ErrorsText());
}

void ExportFullLog() {
    Export(FullLogText());
}

void CopyWarnings() {
    Device::SetClipboardText(WarningsText());
}

void CopyErrors() {
    Device::SetClipboardText(ErrorsText());
}

void CopyFullLog() {
    Device::SetClipboardText(FullLogText());
}

void CopySelectedLog() {
    const std::optional<std::size_t> selected = LogConsole::Selected();
    // The index can be used unchecked: LogConsole accepts only places that exist, and moves or
    // drops the selection when its oldest entry goes.
    Device::SetClipboardText(selected ? EntryText(LogConsole::Entries()[*selected]) : QString());
}

}  // namespace vellmoor::DebugConsoleQATools
