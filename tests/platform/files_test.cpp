#include <sys/resource.h>

#include <csignal>

#include "platform/async/time.h"
#include "platform/services/local_billing.h"
#include "platform/services/preferences.h"
#include "platform/services/sign_in.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using KeptFiles = EngineTest;

// Takes every purchase that the test store delivers.
struct Buyer : IBillingListener {
    void OnInitializeFailed(BillingInitializationFailureReason, const QString&) override {}
    PurchaseProcessingResult ProcessPurchase(const BillingProduct& product) override {
        transactions << product.transactionId;
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const BillingProduct&, PurchaseFailureReason) override {}
    void OnInitialized() override { isReady = true; }

    bool isReady = false;
    QStringList transactions;
};

QString InData(const QString& file) {
    return Application::DataFolder() + '/' + file;
}

// Found with a disk that filled during play: a few seconds later the preferences were an empty file, and the next
// start forgot the device's identifiers and the last world, with no word. Each file is written whole once; then, with
// room on the disk for a few bytes only, written again.
TEST_F(KeptFiles, AWriteThatCannotReachTheDiskLeavesTheLastWholeFileAndIsTold) {
    constexpr auto kNoAds = "com.halvik.dadovudad.rpg.vellmoor.iap.noads";
    LocalBilling::ConfirmTestPurchase = [](BillingProduct) { return Task<bool>::Completed(true); };
    const auto buyer = std::make_shared<Buyer>();
    const auto billing = std::make_shared<LocalBilling>();
    billing->Initialize(buyer, {{.id = kNoAds, .type = BillingProductType::NonConsumable}});
    RunUntil([&] { return buyer->isReady; }, "the test store");
    billing->InitiatePurchase(kNoAds);
    RunUntil([&] { return !buyer->transactions.isEmpty(); }, "the purchase");
    const CloudSignIn::User user = Await(CloudSignIn::SignInAnonymously());
    Preferences::SetString("LastSelectedWorld", "2");
    Preferences::Save();

    const QStringList kept = {"preferences.json", "sign-in.json", LocalBilling::kFileName};
    std::map<QString, QByteArray> before;
    for (const QString& file : kept) {
        before[file] = ReadWholeFile(InData(file));
        ASSERT_GT(before[file].size(), 16) << file.toStdString();
        ExpectError("Cannot write .*" + file + ": .*; it keeps what it held before");
    }
    std::vector<std::string> told;
    const Lifetime listening("the kept files");
    OnKeptFileUnwritten.Subscribe(listening, [&](const QString& path, const QString& cause) {
        told.push_back((QFileInfo(path).fileName() + ": " + cause).toStdString());
    });
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{16, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);

    Preferences::SetString("LastSelectedWorld", "3");
    Preferences::Save();
    Await(CloudSignIn::Reload(user));
    billing->FinishTransaction(buyer->transactions.front());
    for (const QString& file : kept) EXPECT_EQ(ReadWholeFile(InData(file)), before[file]) << file.toStdString();
    EXPECT_THAT(told, ElementsAre(HasSubstr("preferences.json: "), HasSubstr("sign-in.json: "),
                                  HasSubstr(std::string(LocalBilling::kFileName) + ": ")));

    // Once there is room again, the next change is kept.
    const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);
    Preferences::SetString("LastSelectedWorld", "4");
    Preferences::Save();
    EXPECT_TRUE(ReadWholeFile(InData("preferences.json")).contains("\"4\""));
}

}  // namespace
}  // namespace vellmoor
