/*
 * Declares the panel that lists the offer bundles and the row it repeats for each of them.
 */
#pragma once

#include "offers/bundles/offer_bundle.h"
#include "platform/text/label.h"
#include "qa/panels/test_panel_graphics.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One offer bundle, by name.
class OfferBundlesTestEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, bundleLabel)

    void Setup(OfferBundle bundle, std::function<void()> closeAction);
    OfferBundle Bundle() const { return bundle_; }

private:
    // None until Setup gives the row its bundle.
    OfferBundle bundle_ = OfferBundle::None;
    std::function<void()> closeAction_;
};

// The offer bundles, one row each.
class OfferBundlesTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    // The .cpp declares this archive with the template below, and Open passes the same pair;
    // InstantiatePanel throws for a pair that was not declared.
    static constexpr auto kArchive = "qa/panel/offer-bundles";
    static constexpr auto kTemplate = "OfferBundlesTestCanvas";
    static Task<> Open();

    VIEW_REF(QQmlComponent, entryTemplate)
    VIEW_REF(ScrollView, holder)

    const std::vector<Ref<OfferBundlesTestEntryGraphics>>& Entries() const { return entries_; }

protected:
    void Setup() override;

private:
    // In the order of the enumeration, without None.
    std::vector<Ref<OfferBundlesTestEntryGraphics>> entries_;
};

}  // namespace vellmoor
