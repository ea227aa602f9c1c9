#pragma once

#include <QHash>
#include <QRectF>
#include <optional>
#include <vector>

#include "platform/assets/rasters.h"

namespace vellmoor {

// An SVG file taken apart into its top-level groups, which figures and backdrops move one by one.
struct Drawing {
    struct Group {
        QString id;
        // The attributes "data-...", without that prefix.
        QHash<QString, QString> data;
        QPointF pivot;
        // The index of the group that it hangs from, or -1.
        int parent = -1;
        QString markup;
        // Measured when it is first drawn.
        mutable std::optional<QRectF> extent;
    };

    struct Piece {
        // Null for a group that draws nothing.
        Ref<Raster> raster;
        QString key;
        // Where it lies, in the drawing's coordinates.
        QRectF bounds;
    };

    // Both throw an Error that names the drawing. Loaded drawings are shared.
    static Ref<const Drawing> Load(const QString& address);
    static Drawing Parse(const QString& address, const QByteArray& svg);

    int IndexOf(const QString& id) const;
    // One group at that many pixels to a unit, cropped to its own extent and to `limit`. It is drawn once and cached.
    // `keepsPixels` for a piece whose pixels are read once it is shown (a figure's part without shaders, for its
    // silhouette).
    Piece Rasterise(int group, qreal density, const QRectF& limit, bool keepsPixels = false) const {
        return Rasterise(group, group, density, limit, keepsPixels);
    }
    // The groups from `first` to `last`, each over the one before, in one raster.
    Piece Rasterise(int first, int last, qreal density, const QRectF& limit, bool keepsPixels = false) const;

    QString address;
    QRectF viewBox;
    QHash<QString, QString> data;
    std::vector<Group> groups;
    // The root's opening tag and all definitions.
    QString preamble;
};

}  // namespace vellmoor
