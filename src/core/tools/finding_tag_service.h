#pragma once

#include <QPointer>
#include <map>

#include "core/tools/i_finding_tag_service.h"
#include "platform/scene/view.h"

namespace vellmoor {

class FindingTagService : public IFindingTagService {
public:
    std::vector<QQuickItem*> GetObjectsWithTag(const QString& tag) const override;
    void AddObject(const QString& tag, QQuickItem* object) override;
    void RemoveObject(const QString& tag, QQuickItem* object) override;

private:
    std::map<QString, QList<QPointer<QQuickItem>>> objectSetsByTagName_;
};

// Announces the item it lies in under its tags, for as long as it exists.
class FindingTagsHolder : public View {
    Q_OBJECT

public:
    VIEW_VALUE(QStringList, findingTags, {})

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    QQuickItem* tagged_ = nullptr;
};

}  // namespace vellmoor
