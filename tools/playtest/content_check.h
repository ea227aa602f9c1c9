#pragma once

#include <QJsonObject>
#include <boost/config.hpp>

#include "platform/assets/archive.h"

// Adds a rule to `check-content`. The body is given `content`; the game has not been started, but every download is in
// place and every asset is loaded. An Error that it throws counts as a problem.
//
//     CONTENT_CHECK("packs") {
//         for (const auto& [address, pack] : content.All<PackConfig>()) {
//             content.Require(pack->Weight > 0, address, "can never be drawn");
//         }
//     }
#define CONTENT_CHECK(name)                                                                               \
    static void BOOST_JOIN(Check, __LINE__)(::vellmoor::Content&);                                        \
    static const ::vellmoor::ContentCheck BOOST_JOIN(check, __LINE__)(name, BOOST_JOIN(Check, __LINE__)); \
    static void BOOST_JOIN(Check, __LINE__)(::vellmoor::Content & content)

namespace vellmoor {

// All of the game's content, and what has been found wrong with it.
class Content {
public:
    // By address. Assets written inside others are not listed.
    template <class T>
    std::map<QString, Ref<T>> All() const {
        std::map<QString, Ref<T>> found;
        for (const auto& [address, asset] : assets) {
            if (Ref<T> typed = std::dynamic_pointer_cast<T>(asset)) found[address] = typed;
        }
        return found;
    }

    // The files whose name ends so, such as ".figure.svg".
    std::map<QString, Ref<FileAsset>> Files(const QString& ending) const;

    void Require(bool holds, const QString& where, const QString& problem);
    // The key has a text. Another rule sees to it that all languages have the same keys.
    void RequireText(const QString& key, const QString& where);
    // The address names a picture, a figure or a backdrop.
    void RequirePicture(const QString& address, const QString& where);

    std::map<QString, Ref<Asset>> assets;
    // By language and key.
    std::map<QString, std::map<QString, QString>> texts;
    QStringList problems;
    // Printed on the last line.
    QJsonObject counts;
};

// Loads every asset on the device, then runs the rules whose name matches.
Content CheckContent(const QString& rules = {});

struct ContentCheck {
    ContentCheck(const QString& name, void (*rule)(Content&));
};

}  // namespace vellmoor
