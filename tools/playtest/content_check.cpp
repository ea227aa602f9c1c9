/*
 * Loads all content and runs the content rules over it. CheckContent fills one Content, then hands
 * it to each registered rule whose name matches, so findings and counts build up in a single
 * object. Constructing a ContentCheck registers a rule, which has to happen before CheckContent is
 * called.
 */
#include "playtest/content_check.h"

#include <cstdio>

#include "content/archives/asset_loader_serialized.h"
#include "platform/assets/picture_ref.h"
#include "platform/records/json.h"

namespace vellmoor {
namespace {

// A local static is built on the first call, so rules can register during static initialization,
// whichever source file comes first.
std::multimap<QString, void (*)(Content&)>& Rules() {
    static std::multimap<QString, void (*)(Content&)> rules;
    return rules;
}

// An exception ends only this step and becomes one finding; what the step recorded before it
// stays.
void Attempt(Content& content, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        content.problems << error.what();
    }
}

void LoadEverything(Content& content) {
    const Lifetime loading;
    // Both subscriptions have to stand before the loading loop, because references are checked
    // while the assets are being read.
    PictureRef::OnRead.Subscribe(
        loading, [&](const JsonReader& json) { content.RequirePicture(json.As<QString>(), json.Place()); });
    AssetLoaderSerialized::OnRead.Subscribe(loading, [&](const AssetLoaderSerialized& loader, const JsonReader& json) {
        const QString address = loader.bundle + '/' + loader.name;
        // A lone slash means that bundle and name are both empty, and such an unset reference is
        // allowed.
        content.Require(address == "/" || Archives::Exists(address), json.Place(), "there is no asset " + address);
    });

    for (const QString& archive : Archives::Names()) {
        for (const QString& name : Archives::Open(archive)->AssetNames()) {
            const QString address = archive + '/' + name;
            Attempt(content, [&] { content.assets.emplace(address, Archives::Load(address)); });
        }
    }
    for (const QString address : {"localization/General", "localization/Cards"}) {
        if (!Archives::Exists(address)) continue;
        auto tables = FromJsonText<decltype(content.texts)>(Archives::Bytes(address), {address});
        // merge does not replace existing keys, so a key in both tables keeps its text from
        // General.
        for (auto& [language, table] : tables) content.texts[language].merge(table);
    }
}

}  // namespace

Content CheckContent(const QString& rules) {
    Content content;
    LoadEverything(content);
    const QRegularExpression wanted(rules);
    for (const auto& [name, rule] : Rules()) {
        // The pattern may match anywhere in a name: "store" runs both "daily store pools" and
        // "store products".
        if (name.contains(wanted)) Attempt(content, [&] { rule(content); });
    }
    return content;
}

ContentCheck::ContentCheck(const QString& name, void (*rule)(Content&)) {
    Rules().emplace(name, rule);
}

std::map<QString, Ref<FileAsset>> Content::Files(const QString& ending) const {
    auto files = All<FileAsset>();
    std::erase_if(files, [&](const auto& file) { return !file.second->FileName.endsWith(ending); });
    return files;
}

void Content::Require(bool holds, const QString& where, const QString& problem) {
    if (!holds) problems << where + ": " + problem;
}

void Content::RequireText(const QString& key, const QString& where) {
    // Only the English table is asked, whatever other languages hold.
    Require(texts["en"].contains(key), where, QString("there is no text \"%1\"").arg(key));
}

void Content::RequirePicture(const QString& address, const QString& where) {
    // For "ui/icons/coin" the archive is "ui/icons" and the name "coin". Existence is tested
    // first, so only known addresses are opened.
    const bool isPicture =
        Archives::Exists(address) &&
        Archives::Open(address.section('/', 0, -2))->FileName(address.section('/', -1)).endsWith(".svg");
    Require(isPicture, where, QString("there is no picture \"%1\"").arg(address));
}

}  // namespace vellmoor
