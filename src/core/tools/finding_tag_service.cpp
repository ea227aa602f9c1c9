/*
 * Keeps the list of items under each tag and announces changes to it. A FindingTagsHolder adds its
 * parent item on creation and removes it on destruction.
 */
#include "core/tools/finding_tag_service.h"

#include "core/game_services.h"

namespace vellmoor {

REGISTER_QML_TYPES(FindingTagsHolder);

std::vector<QQuickItem*> FindingTagService::GetObjectsWithTag(const QString& tag) const {
    const auto entry = objectSetsByTagName_.find(tag);
    if (entry == objectSetsByTagName_.end()) return {};
    std::vector<QQuickItem*> objects(entry->second.begin(), entry->second.end());
    // The list holds guarded pointers, which turn null when their item is destroyed.
    std::erase(objects, nullptr);
    return objects;
}

void FindingTagService::AddObject(const QString& tag, QQuickItem* object) {
    auto& objects = objectSetsByTagName_[tag];
    if (!objects.contains(object)) objects.append(object);
    OnTaggedObjectsChange();
}

void FindingTagService::RemoveObject(const QString& tag, QQuickItem* object) {
    const auto entry = objectSetsByTagName_.find(tag);
    if (entry == objectSetsByTagName_.end()) return;
    // Entries of destroyed items are swept out along with the given one.
    entry->second.removeIf([object](const auto& listed) { return !listed || listed == object; });
    if (entry->second.isEmpty()) objectSetsByTagName_.erase(entry);
    OnTaggedObjectsChange();
}

void FindingTagsHolder::OnCreate() {
    // The parent is remembered so that OnDestroy removes the same item that was added here.
    tagged_ = parentItem();
    for (const QString& tag : findingTags) Get<IFindingTagService>()->AddObject(tag, tagged_);
}

void FindingTagsHolder::OnDestroy() {
    for (const QString& tag : findingTags) Get<IFindingTagService>()->RemoveObject(tag, tagged_);
}

}  // namespace vellmoor
