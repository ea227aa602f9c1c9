#pragma once

#include <QJsonObject>

namespace vellmoor {

// The local attribution service. It holds what it is given until it is started, then writes to a ReportFile.
class AttributionSdk {
public:
    static constexpr auto kReport = "attribution";

    // Throws an OutsideServiceError when the key or the secret is malformed.
    void Start(const QString& key, const QString& secret);
    void SetCustomUserId(const QString& userId) { userId_ = userId; }

    // `kind` is "event", "purchase" or "ad-revenue". Throws an OutsideServiceError while the service is failing.
    void Report(const QString& kind, const QJsonObject& entry);

private:
    void Write(const QString& kind, QJsonObject entry) const;

    bool isStarted_ = false;
    QString userId_;
    std::vector<std::pair<QString, QJsonObject>> held_;
};

}  // namespace vellmoor
