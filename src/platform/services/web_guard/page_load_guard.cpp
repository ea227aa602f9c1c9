#include "platform/services/page_load_guard.h"

#include <QVariant>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace vellmoor {
namespace {

// Asked before every request of a page: its scripts, style sheets, pictures, fonts, media and its own requests. The
// page itself, its frames and the redirects on their way are the view's to judge, which tells the player why one was
// not shown, so they pass here.
class Guard final : public QWebEngineUrlRequestInterceptor {
public:
    Guard(PageLoadGuard::Allows allows, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), allows_(allows) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const auto type = info.resourceType();
        if (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
            type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame) {
            return;
        }
        if (!allows_(info.requestUrl())) info.block(true);
    }

private:
    PageLoadGuard::Allows allows_;
};

}  // namespace
}  // namespace vellmoor

extern "C" Q_DECL_EXPORT bool vellmoor_install_page_load_guard(QObject* engineView,
                                                               vellmoor::PageLoadGuard::Allows allows, QString* why) {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    // The view's profile is the engine's default one, which both of the engine's interfaces share, unless the view was
    // given a profile of its own: then a guard on the default one would hold nothing.
    const QObject* viewProfile = engineView ? engineView->property("profile").value<QObject*>() : nullptr;
    if (!viewProfile || viewProfile->property("storageName").toString() != profile->storageName() ||
        viewProfile->property("offTheRecord").toBool() != profile->isOffTheRecord()) {
        *why = "the engine's view has a profile of its own";
        return false;
    }
    static const auto* guard = [&] {
        auto* made = new vellmoor::Guard(allows, profile);
        profile->setUrlRequestInterceptor(made);
        return made;
    }();
    Q_UNUSED(guard);
    return true;
}
