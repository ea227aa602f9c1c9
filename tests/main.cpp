#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A test starts the engine, and the engine runs once in a process. So a test that is asked for alone runs here, and
// when several are asked for, each runs in a process of its own, one after the other, and a summary follows.
namespace {

constexpr char kOneTest[] = "VELLMOOR_ONE_TEST";

int RunProgram(std::vector<std::string> arguments, bool isListing, std::string* output) {
    int pipeEnds[2] = {-1, -1};
    if (isListing && pipe(pipeEnds) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (isListing) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        setenv(kOneTest, "1", 1);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (isListing) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, read);
        close(pipeEnds[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The full names of the tests that these arguments select, as the binary lists them.
std::vector<std::string> SelectedTests(std::vector<std::string> arguments) {
    arguments.emplace_back("--gtest_list_tests");
    std::string listing;
    if (RunProgram(arguments, true, &listing) != 0) return {};
    std::vector<std::string> names;
    std::string suite;
    std::size_t start = 0;
    for (std::size_t end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = listing.substr(start, end - start);
        const bool isTest = line.starts_with("  ");
        line = line.substr(line.find_first_not_of(' '));
        line = line.substr(0, line.find(' '));
        if (line.empty()) continue;
        if (isTest) {
            // Listed, but run only when asked for.
            const bool isDisabled = line.starts_with("DISABLED_") || suite.starts_with("DISABLED_") ||
                                    suite.find("/DISABLED_") != std::string::npos;
            if (!isDisabled || GTEST_FLAG_GET(also_run_disabled_tests)) names.push_back(suite + line);
        } else {
            suite = line;
        }
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv(kOneTest) || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const std::vector<std::string> tests = SelectedTests(arguments);
    if (tests.size() <= 1) return RUN_ALL_TESTS();

    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> one;
        for (const std::string& argument : arguments) {
            // One report for the whole choice would be overwritten by each test: the summary below stands for it.
            const bool isOwnChoice = argument.starts_with("--gtest_filter") || argument.starts_with("-gtest_filter") ||
                                     argument.starts_with("--gtest_output") || argument.starts_with("-gtest_output");
            if (!isOwnChoice) one.push_back(argument);
        }
        one.push_back("--gtest_filter=" + test);
        if (RunProgram(one, false, nullptr) != 0) failed.push_back(test);
    }
    std::printf("\n%zu tests, each in a process of its own: %zu passed, %zu failed\n", tests.size(),
                tests.size() - failed.size(), failed.size());
    for (const std::string& test : failed) std::printf("  failed: %s\n", test.c_str());
    return failed.empty() ? 0 : 1;
}
