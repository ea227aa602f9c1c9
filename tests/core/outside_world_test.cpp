/*
 * Checks how the game deals with what lies beyond it: web requests, the services built on them,
 * links, and the files of its data folder. Most HTTP tests talk to a server on the local host,
 * either a ScriptedServer with prepared replies or a HostileServer whose answers misbehave, and
 * Settings leads the services there. Replies must be in place before the request that takes them.
 * The DataFolder tests launch the game repeatedly over one folder to see what is kept.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "core/internet_connection.h"
#include "core/time/timer.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/file_store.h"
#include "platform/services/http.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/services/remote_config_sdk.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/engine_test.h"
#include "support/hostile_server.h"

namespace vellmoor {
namespace {

// Gives its replies in order and repeats the last, each after the delay in true time. An empty one is never sent.
struct ScriptedServer : QTcpServer {
    ScriptedServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                request = socket->readAll();
                // Each readyRead takes one reply, and the last one stays in the list to be
                // repeated. The list must therefore hold at least one reply before a request comes
                // in.
                const QByteArray reply = replies.size() > 1 ? replies.takeFirst() : replies.first();
                // Returning without closing the socket leaves the client with an open connection
                // and no bytes, which is how a stalled server is played.
                if (reply.isEmpty()) return;
                // The socket is the timer's context: if it is destroyed before the delay ends, the
                // reply is dropped instead of written to a dead object.
                QTimer::singleShot(delayMilliseconds, socket, [socket, reply] {
                    socket->write("HTTP/1.1 " + reply);
                    socket->disconnectFromHost();
                });
            });
        });
    }

    QString Address() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

    QByteArrayList replies;
    QByteArray request;
    int delayMilliseconds = 0;
};

// The argument may carry header lines after the status, as the server time test does. The zero
// length and the blank line make it a complete answer with an empty body.
QByteArray Reply(const QByteArray& statusAndHeaders) {
    return statusAndHeaders + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
}

void WriteTo(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

// Turns a task with a value into one without, so that one helper can take operations of different
// result types. The value is dropped, but an exception still passes through co_await to whoever
// asks for the result.
template <class T>
Task<> WithoutResult(Task<T> task) {
    co_await task;
}

using OutsideWorld = EngineTest;
using DataFolder = RestartFixture<Harness>;

TEST_F(OutsideWorld, ACutOrStalledReplyIsNoSuccess) {
    ScriptedServer server;
    // Three requests in turn: a complete answer, one that promises 900 bytes and closes after 3,
    // and one that never comes. The second must fail without counting as a timeout, the third as a
    // timeout after one second without data.
    server.replies = {"200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nwhole",
                      "200 OK\r\nContent-Length: 900\r\n\r\ncut", ""};
    qint64 received = 0;
    const HttpRequest request{.url = server.Address(),
                              .stallSeconds = 1,
                              .onDownloadProgress = [&](qint64 done, qint64) { received = done; }};
    EXPECT_EQ(Await(Http::Send(request)).body, "whole");
    EXPECT_EQ(received, 5);
    const HttpResponse cut = Await(Http::Send(request));
    EXPECT_TRUE(!cut.IsSuccess() && !cut.timedOut && cut.body.isEmpty());
    EXPECT_TRUE(Await(Http::Send(request)).timedOut);
}

// However busy the machine, an answer on its way holds the stepped clock until it comes, so that a run repeats.
TEST_F(OutsideWorld, AnAnswerOnItsWayHoldsTheSteppedClock) {
    ScriptedServer server;
    server.replies = {Reply("200 OK")};
    server.delayMilliseconds = 600;
    const double started = Time::RealNow();
    // The reply takes 0.6 s of true time, more than the timeout of 0.25 s, and still has to
    // succeed: the timeout and RealNow follow the stepped clock, which moves less than 0.1 s
    // meanwhile.
    const HttpResponse answer = Await(Http::Send({.url = server.Address(), .timeoutSeconds = 0.25}));
    EXPECT_TRUE(answer.IsSuccess()) << answer.error.toStdString();
    EXPECT_LT(Time::RealNow() - started, 0.1);
}

// However an answer misbehaves, the request ends within its time, having taken from the connection little more than
// it allows.
TEST_F(OutsideWorld, AnAnswerIsHeldToItsSizeAndItsTime) {
    using enum HostileServer::Answer;
    struct Case {
        HostileServer::Answer answer;
        QByteArray method;
        bool isTooLarge = false;
        bool isTimedOut = false;
    };
    for (const auto& [answer, method, isTooLarge, isTimedOut] :
         {Case{Endless, "GET", true}, Case{Huge, "GET", true}, Case{Endless, "MKCOL", true}, Case{Endless, "PUT", true},
          Case{Huge, "DELETE", true}, Case{Endless, "MOVE", true}, Case{Slow, "GET", false, true},
          Case{LyingLength, "GET"}, Case{Redirecting, "GET"}, Case{GzipBomb, "GET", true}}) {
        SCOPED_TRACE(qPrintable(method + " " + QByteArray::number(int(answer))));
        HostileServer server(answer);
        HttpRequest request{.url = server.Url() + "/object", .method = method, .timeoutSeconds = 3, .stallSeconds = 2};
        if (method == "GET") request.maxBytes = 1 << 20;
        // A compressed answer that inflates past the limit is cut there, though its bytes on the wire keep far under
        // it; and a limit above what Qt inflates before it balks holds the bomb to it all the same.
        if (answer == GzipBomb) request.maxBytes = 32 << 20;
        if (method == "PUT") request.body = "save";
        // Each stepped frame waits for a trickle to move, so a second of it is many frames.
        if (answer == Slow) request.timeoutSeconds = 1;
        const double started = Time::RealNow();
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_LT(Time::RealNow() - started, request.timeoutSeconds + 1);
        // This is the server's count, which can run ahead of what the client has read, so 16 MiB
        // are allowed on top of the limit: a GET held to 1 MiB may cost up to 17.
        EXPECT_LT(server.BytesSent(), request.maxBytes + (16 << 20));
        EXPECT_EQ(response.tooLarge, isTooLarge);
        EXPECT_EQ(response.timedOut, isTimedOut);
        if (answer == LyingLength) {
            EXPECT_EQ(response.body.size(), 16);
            continue;
        }
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_TRUE(response.body.isEmpty());
        if (isTooLarge)
            EXPECT_EQ(response.error,
                      QString("The answer from 127.0.0.1 is larger than %1 bytes").arg(request.maxBytes));
        // The first request plus one for each redirect followed, after which the client gives up.
        if (answer == Redirecting) EXPECT_EQ(server.Requests(), 1 + HttpRequest::kMostRedirects);
    }
}

// The store's operations and the remote values, over a host whose answers never end: each fails, naming the limit
// that it met, and nothing else goes wrong.
TEST_F(OutsideWorld, EveryKindOfRequestHasItsLimit) {
    HostileServer server(HostileServer::Answer::Endless);
    Settings::Set("hosts/file_store", server.Url());
    Settings::Set("hosts/remote_config", server.Url());
    // Returns the error text of a failed operation, or an empty string for one that succeeded;
    // Result rethrows what the operation threw. A temporary task may be passed, as it lives until
    // the call returns.
    const auto failure = [&](const Task<>& operation) {
        RunUntil([&] { return operation.IsCompleted(); });
        try {
            operation.Result();
            return QString();
        } catch (const Error& error) {
            return QString(error.what());
        }
    };
    const QString save = "/user/someone/CloudDatabase";
    EXPECT_EQ(failure(WithoutResult(FileStore::Get(save, 1'000'000, {}))),
              "GET " + save + " failed: The answer from 127.0.0.1 is larger than 1000000 bytes");
    // Put is reported as a DELETE, the step of it that meets the endless answer, while PutNew
    // fails in its PUT. Both stop at 64 KiB, whereas Get above takes its limit from the caller.
    EXPECT_THAT(failure(FileStore::Put(save, "bytes", {{"guid", "1"}}, {})).toStdString(),
                testing::MatchesRegex("DELETE .* larger than 65536 bytes"));
    EXPECT_THAT(failure(WithoutResult(FileStore::PutNew(save, "bytes"))).toStdString(),
                testing::MatchesRegex("PUT .* larger than 65536 bytes"));
    EXPECT_THAT(failure(WithoutResult(FileStore::GetMetadata(save))).toStdString(),
                testing::HasSubstr("larger than 1048576 bytes"));
    EXPECT_THAT(failure(FileStore::Delete(save)).toStdString(), testing::HasSubstr("larger than 65536 bytes"));
    const auto remote = std::make_shared<RemoteConfigSdk>();
    EXPECT_THAT(Await(remote->Fetch()).toStdString(), testing::HasSubstr("larger than 1048576 bytes"));
    EXPECT_LT(server.BytesSent(), server.Requests() * (16 << 20));
}

TEST_F(OutsideWorld, AnErrorTextKeepsThePasswordOfTheAddressToItself) {
    ScriptedServer server;
    server.replies = {Reply("500 No")};
    const QString error = Await(Http::Send({.url = server.Address().replace("//", "//me:hunter2@")})).error;
    EXPECT_TRUE(error.contains("127.0.0.1") && !error.contains("hunter2")) << qPrintable(error);
}

TEST_F(OutsideWorld, FilesAnswerLikeAServer) {
    const QUrl url = QUrl::fromLocalFile(Application::DataFolder() + "/note");
    EXPECT_EQ(Await(Http::Send({.url = url})).status, 404);
    EXPECT_EQ(Await(Http::Send({.url = url, .method = "PUT", .body = "text"})).status, 200);
    EXPECT_EQ(Await(Http::Send({.url = url})).body, "text");
    // Not even root can create a file in /proc, so this write fails under any account. No server
    // status stands for that: it is 0, and the error names the path.
    const HttpResponse refused = Await(Http::Send({.url = QUrl::fromLocalFile("/proc/note"), .method = "PUT"}));
    EXPECT_EQ(refused.status, 0);
    EXPECT_THAT(refused.error.toStdString(), testing::HasSubstr("/proc/note"));
}

TEST_F(OutsideWorld, TheGameIsOnlineByDefaultAndFollowsTheSwitchAndTheProbe) {
    const auto internet = InternetConnection::Create();
    EXPECT_TRUE(Await(internet->IsInternetCurrentlyAvailable()));
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    EXPECT_FALSE(internet->IsInternetCurrentlyAvailable().Result());
    // Ads itself was not switched; it fails because the network under it is offline.
    EXPECT_THROW(Await(OutsideServices::Reach(OutsideService::Ads)), OutsideServiceError);
    RunUntil([&] { return !Logged(" Disconnected from the internet!").isEmpty(); }, "the periodic probe", 6);

    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
    ScriptedServer server;
    Settings::Set("hosts/connectivity", server.Address());
    // The first question gets past two 500s to the 204 and is true. The second meets the 200,
    // which is repeated as the last reply, and is false: a page in place of the 204 does not count
    // as being online.
    server.replies = {Reply("500 No"), Reply("500 No"), Reply("204 Yes"), Reply("200 A portal")};
    EXPECT_TRUE(Await(internet->IsInternetCurrentlyAvailable()));
    EXPECT_FALSE(Await(internet->IsInternetCurrentlyAvailable()));
    EXPECT_TRUE(server.request.startsWith("GET /generate_204 "));
}

TEST_F(OutsideWorld, TheProbeEndsWithTheGame) {
    const auto internet = InternetConnection::Create();
    Step();
    Application::Quit();
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    // Twice the 6 seconds within which the test above expects the probe to report a lost network,
    // so a probe that still ran would have logged it.
    Advance(12);
    EXPECT_THAT(Logged(" Disconnected from the internet!"), testing::IsEmpty());
}

TEST_F(OutsideWorld, ServerTimeNeedsAWellFormedHeader) {
    EXPECT_EQ(Await(Timer::GetDateTimeOnUTC()).value().date(), Time::UtcNow().date());
    ScriptedServer server;
    Settings::Set("hosts/server_time", server.Address());
    // One reply for each call below. Only the first, with both date and time, gives a value; a
    // missing header, a date without a time, and a Date header with an offset or unreadable text
    // all give none.
    server.replies = {Reply("200 OK\r\nX-Halvik-ISO-Date: 2031-02-03T04:05:06Z"), Reply("204 Nothing"),
                      Reply("200 OK\r\nX-Halvik-ISO-Date: 2031-02-03"),
                      Reply("200 OK\r\nDate: Mon, 03 Feb 2031 05:05:06 +0100"), Reply("200 OK\r\nDate: soon")};
    EXPECT_EQ(Await(Timer::GetDateTimeOnUTC()), QDateTime({2031, 2, 3}, {4, 5, 6}, Qt::UTC));
    EXPECT_FALSE(Await(Timer::GetDateTimeOnUTC()));
    EXPECT_FALSE(Await(Timer::GetDateTimeOnUTC()));
    EXPECT_FALSE(Await(Timer::GetDateTimeOnUTC()));
    EXPECT_FALSE(Await(Timer::GetDateTimeOnUTC()));
    EXPECT_EQ(Logged("Was not possible to receive answer").size(), 3);
}

TEST_F(OutsideWorld, OnlyWebAndMailLinksAreOpened) {
    for (const char* link : {"file:///bin/sh", "https://vellmoor.example", "/bin/sh"}) Device::OpenUrl(QUrl(link));
    EXPECT_EQ(Device::OpenedUrls(), QList{QUrl("https://vellmoor.example")});
}

TEST_F(DataFolder, PreferencesSurviveAQuitAndACrashAndADamagedFileIsKeptAside) {
    Launch([](Harness&) { Preferences::SetFloat("speed", 1.3f); });
    Launch([](Harness& game) {
        Preferences::SetString("name", "Maelis");
        game.Step();
        // _exit skips destructors and exit handlers, so the name survives only if the single step
        // before it has written it to disk.
        _exit(0);
    });
    Launch([](Harness&) {
        EXPECT_EQ(Preferences::GetFloat("speed"), 1.3f);
        EXPECT_EQ(Preferences::GetString("name"), "Maelis");
        // A value of another type is not converted: name holds text, so the fallback of 7 comes
        // back.
        EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    });
    // The text breaks off inside a value and cannot be parsed as JSON. Reads then give their
    // defaults, and the broken bytes must still be found in preferences.damaged.json after a new
    // value is saved.
    WriteTo(folder.filePath("preferences.json"), R"({"speed": 1.)");
    Launch([](Harness&) {
        EXPECT_EQ(Preferences::GetFloat("speed", 2), 2);
        Preferences::SetInt("speed", 3);
    });
    EXPECT_EQ(ReadWholeFile(folder.filePath("preferences.damaged.json")), R"({"speed": 1.)");
    Launch([](Harness&) { EXPECT_EQ(Preferences::GetInt("speed"), 3); });
}

TEST_F(DataFolder, ItsSettingsLieOverTheShippedOnes) {
    WriteTo(folder.filePath("settings.ini"), "[hosts]\nfile_store=files.example/a,b\n[switches]\nAds=stall\n");
    Launch([](Harness& game) {
        // The comma stays part of the path and does not split the value into a list, https is put
        // before a host without a scheme, and the second argument is appended.
        EXPECT_EQ(Settings::Url("hosts/file_store", "c").toString(), "https://files.example/a,b/c");
        EXPECT_TRUE(Settings::Url("hosts/connectivity").isEmpty());
        // A stalled service neither answers nor fails; setting it to Working releases the request
        // that is already waiting.
        const Task<> answer = OutsideServices::Reach(OutsideService::Ads);
        game.Advance(1);
        EXPECT_FALSE(answer.IsCompleted());
        OutsideServices::SetMode(OutsideService::Ads, ServiceMode::Working);
        game.Await(answer);
    });
}

}  // namespace

}  // namespace vellmoor
