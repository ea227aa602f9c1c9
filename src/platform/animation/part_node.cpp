/*
 * Draws one piece of a drawing under a transform and an opacity, with a colour washed over it.
 * Where shaders can be used, WashedNode keeps the part's texture and the wash in one material, so
 * a new wash changes only a uniform. Otherwise the part is a plain raster, and Wash lays a
 * silhouette in the flat colour over it, whose opacity is the strength. Either way everything
 * hangs below fade_, so that one opacity fades the part and its wash together.
 */
#include "platform/animation/part_node.h"

#include <QPainter>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRendererInterface>
#include <QSGTexture>

#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

Ref<Raster> Silhouette(const Drawing::Piece& piece, QColor colour) {
    const QImage& image = piece.raster->Image();
    // The name of a colour leaves out its alpha. Wash sets the strength as a node's opacity
    // instead, so a fading tint needs only one silhouette.
    return Rasters::Get(piece.key + colour.name(), image.size(), [&](QPainter& painter) {
        painter.drawImage(0, 0, image);
        // From here on, paint takes on the alpha of what is already there: a half-transparent edge
        // pixel becomes the colour at half strength, and clear pixels stay clear.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    });
}

// The part's texture and the colour laid over it, whose alpha is the strength. One pipeline for every wash, so that
// the first hit's flash compiles nothing.
class WashMaterial : public QSGMaterial {
public:
    WashMaterial() { setFlag(Blending); }

    QSGMaterialType* type() const override {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override {
        const auto* washed = static_cast<const WashMaterial*>(other);
        if (const qint64 texture = texture_->comparisonKey() - washed->texture_->comparisonKey(); texture != 0)
            return texture < 0 ? -1 : 1;
        // Only parts with the same texture and the same wash may compare as equal, since equal
        // materials can be drawn in one batch with one set of uniforms.
        if (wash_ != washed->wash_) return wash_ < washed->wash_ ? -1 : 1;
        return 0;
    }

    QSGTexture* texture_ = nullptr;
    QRgb wash_ = 0;
};

class WashShader : public QSGMaterialShader {
public:
    WashShader() {
        setShaderFileName(VertexStage, ":/effects/wash.vert.qsb");
        setShaderFileName(FragmentStage, ":/effects/wash.frag.qsb");
    }

    // Each batch keeps its own uniforms, so all of them are written every time.
    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        char* buffer = state.uniformData()->data();
        // The matrix fills bytes 0 to 63, the colour 64 to 79 and the opacity 80 to 83. These
        // offsets have to match the uniform block of the shaders.
        memcpy(buffer, state.combinedMatrix().constData(), 64);
        const QRgb wash = static_cast<WashMaterial*>(material)->wash_;
        const float colour[4] = {qRed(wash) / 255.0F, qGreen(wash) / 255.0F, qBlue(wash) / 255.0F,
                                 qAlpha(wash) / 255.0F};
        memcpy(buffer + 64, colour, sizeof colour);
        const float opacity = state.opacity();
        memcpy(buffer + 80, &opacity, sizeof opacity);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        QSGTexture* part = static_cast<WashMaterial*>(material)->texture_;
        part->setFiltering(QSGTexture::Linear);
        // Queues any pending upload, which has to happen before the texture is sampled.
        part->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = part;
    }
};

QSGMaterialShader* WashMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new WashShader;
}

}  // namespace

class WashedNode : public QSGGeometryNode {
public:
    explicit WashedNode(Ref<Raster> raster)
        : raster_(std::move(raster)), geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
        material_.texture_ = raster_->Texture();
        setGeometry(&geometry_);
        setMaterial(&material_);
    }

    void Show(const QRectF& target) {
        QSGGeometry::updateTexturedRectGeometry(&geometry_, target, material_.texture_->normalizedTextureSubRect());
        markDirty(DirtyGeometry);
    }

    void Wash(QRgb wash) {
        if (std::exchange(material_.wash_, wash) != wash) markDirty(DirtyMaterial);
    }

private:
    // Held because the material has only a bare pointer to this raster's texture. Geometry and
    // material are members, so the node must not be flagged as owning them, or they would be
    // deleted twice.
    Ref<Raster> raster_;
    QSGGeometry geometry_;
    WashMaterial material_;
};

bool PartNode::WashesByShader() {
    // The software renderer does not run custom material shaders.
    return Stage::Window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

PartNode::PartNode(Drawing::Piece piece, bool washable) : piece_(std::move(piece)) {
    appendChildNode(fade_);
    // A group that draws nothing still has its fade node, so Place works on it as on any other,
    // and Wash does nothing.
    if (!piece_.raster) return;
    if (washable && WashesByShader() && piece_.raster->Texture()) {
        washed_ = new WashedNode(piece_.raster);
        washed_->Show(piece_.bounds);
        fade_->appendChildNode(washed_);
    } else {
        fade_->appendChildNode(Rasters::Show(nullptr, piece_.raster, piece_.bounds));
    }
}

void PartNode::Place(const QTransform& transform, qreal opacity) {
    // setMatrix marks the node as changed even when the matrix is the same, so a part at rest
    // skips it.
    if (const QMatrix4x4 placed = FlatMatrix(transform); placed != matrix()) setMatrix(placed);
    fade_->setOpacity(opacity);
}

void PartNode::Wash(const QColor& colour) {
    if (washed_) return washed_->Wash(colour.rgba());
    // A new silhouette is made only for a visible wash of another colour. A change of alpha alone,
    // or a fade to nothing, keeps the old one and sets its opacity below. Deleting a node also
    // takes it out of its parent.
    if (colour.alpha() > 0 && colour.rgb() != washColour_ && piece_.raster) {
        delete wash_;
        washColour_ = colour.rgb();
        wash_ = new QSGOpacityNode;
        wash_->appendChildNode(Rasters::Show(nullptr, Silhouette(piece_, washColour_), piece_.bounds));
        fade_->appendChildNode(wash_);
    }
    if (wash_) wash_->setOpacity(colour.alphaF());
}

void PartNode::PreloadWash(const Drawing::Piece& piece, const QColor& colour) {
    if (piece.raster && !WashesByShader()) Silhouette(piece, colour);
}

QTransform AboutPivot(QPointF pivot, QPointF shift, qreal degrees, qreal scaleX, qreal scaleY) {
    // Qt applies the last call first: the pivot goes to 0, then come scale, rotation and the move
    // to pivot + shift. With a pivot at x = 10, a shift of 5 and a scale of 2, the pivot lands on
    // 15 and x = 12 on 19.
    return QTransform::fromTranslate(pivot.x() + shift.x(), pivot.y() + shift.y())
        .rotate(degrees)
        .scale(scaleX, scaleY)
        .translate(-pivot.x(), -pivot.y());
}

}  // namespace vellmoor
