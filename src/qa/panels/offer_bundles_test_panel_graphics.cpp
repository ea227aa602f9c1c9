/*
 * Builds the testers' panel of offer bundles and registers its archive and tool entry through two
 * static constants. Open asks for the panel by the names declared there, and Setup then fills it
 * with one row per bundle.
 */
#include "qa/panels/offer_bundles_test_panel_graphics.h"

#include "qa/tools_panel/qa_tools.h"

namespace vellmoor {
namespace {

// Only the call matters, not the value. It runs during static initialization, so the pair is known
// before InstantiatePanel looks it up.
[[maybe_unused]] const bool kArchive = TestPanelGraphics::DeclareArchive(OfferBundlesTestPanelGraphics::kArchive,
                                                                         OfferBundlesTestPanelGraphics::kTemplate);
[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.panels.bundles.title", [] { OfferBundlesTestPanelGraphics::Open(); }, {}});

}  // namespace

void OfferBundlesTestEntryGraphics::Setup(OfferBundle bundle, std::function<void()> closeAction) {
    bundle_ = bundle;
    closeAction_ = std::move(closeAction);
    setObjectName(EnumName(bundle));
    bundleLabel->SetText(EnumName(bundle));
}

Task<> OfferBundlesTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void OfferBundlesTestPanelGraphics::Setup() {
    entries_.clear();
    for (const OfferBundle bundle : EnumValues<OfferBundle>()) {
        // None means no bundle, as in a row not yet set up, so it gets no row.
        if (bundle == OfferBundle::None) continue;
        const auto entry = holder->Add<OfferBundlesTestEntryGraphics>(entryTemplate);
        entry->Setup(bundle, [this] { Close(); });
        entries_.push_back(entry);
    }
}

REGISTER_QML_TYPES(OfferBundlesTestEntryGraphics, OfferBundlesTestPanelGraphics);

}  // namespace vellmoor
