/*
 * Runs the content rules, all or those picked with --only, with a game started and its downloads
 * installed, then prints each distinct problem and fails if there is one.
 */
#include <cstdio>

#include "playtest/content_check.h"
#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

void RunContentCheck(Invocation& invocation) {
    GameHarness game(invocation.options);
    game.InstallDownloads();
    Content content = CheckContent(invocation.arguments.value("only"));

    // The errors are read after the shutdown, so those raised while closing count too.
    game.Shutdown();
    content.problems << game.UnexpectedErrors();
    content.problems.removeDuplicates();
    for (const QString& problem : content.problems) std::printf("%s\n", qUtf8Printable(problem));
    invocation.report = content.counts;
    invocation.report["problems"] = content.problems.size();
    invocation.failed = !content.problems.isEmpty();
}

const Subcommand checkContent("check-content", "loads and validates every asset",
                              {{"only", "Only the rules whose name matches.", "PATTERN"}}, RunContentCheck);

}  // namespace
}  // namespace vellmoor
