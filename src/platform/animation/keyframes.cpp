/*
 * Writes the values of keyed tracks to properties and finds the cues that fall due. Clip::Prepare
 * has to come first: it sorts the clip's parts into tracks and cues, and has each track look up
 * its properties and read its keys. Show then turns a normalized time into the tracks' own time,
 * and CuesBetween is asked for the stretch between two such times.
 */
#include "platform/animation/keyframes.h"

#include <QQmlInfo>

#include "platform/animation/distortion.h"
#include "platform/animation/mix.h"

namespace vellmoor::keyframes {

void Track::Bind(QObject* object) {
    QQmlProperty bound(object, name_);
    auto* item = qobject_cast<QQuickItem*>(object);
    // The item's own property comes first; the distortion is tried only for a name that the item
    // lacks.
    if (!bound.isValid() && item) bound = QQmlProperty(&Distortion::Of(item), name_);
    if (bound.isWritable()) {
        properties_.push_back(bound);
    } else {
        qmlWarning(this) << "There is no property " << name_ << " to animate";
    }
}

void Track::Prepare(QObject* defaultTarget) {
    properties_.clear();
    keys_.clear();
    if (target || targets.empty()) Bind(target ? target : defaultTarget);
    for (QObject* object : targets) Bind(object);
    if (properties_.empty()) return;

    curve_.setType(static_cast<QEasingCurve::Type>(ease));
    const bool isColour = properties_.front().propertyType() == QMetaType::QColor;
    for (qsizetype index = 0; index + 1 < keys.size(); index += 2) {
        const QVariant& value = keys[index + 1];
        // Colours may be written as strings, which Mix would switch instead of blending, so they
        // are converted here. The first property's type decides for all targets.
        keys_.push_back({keys[index].toDouble(), isColour ? QVariant(value.value<QColor>()) : value});
    }
    if (keys.empty() || keys.size() % 2 != 0 || !std::ranges::is_sorted(keys_, {}, &Key::time)) {
        qmlWarning(this) << "Keys are pairs of a time and a value, in the order of their times";
        keys_.clear();
    }
}

void Track::Show(double time) const {
    if (keys_.empty()) return;
    // The first key later than `time`, so the division below never meets a zero span, and of two
    // keys at one time the later holds. With keys at 0, 0.5 and 1, a time of 0.75 is halfway from
    // the second to the third. Outside the keys the nearest value is held.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const auto before = after == keys_.begin() ? after : after - 1;
    QVariant value = before->value;
    // A bool holds until the next key, even where an ease overshoots 1 on the way.
    if (after != before && after != keys_.end() && value.typeId() != QMetaType::Bool) {
        value = Mix(value, after->value, curve_.valueForProgress((time - before->time) / (after->time - before->time)));
    }
    // By index: a write may show a view, which may play this very clip anew.
    for (std::size_t index = 0; index < properties_.size(); ++index) QQmlProperty(properties_[index]).write(value);
}

void Clip::Prepare(QObject* defaultTarget) {
    if (tracks_.empty() && cues_.empty()) {
        for (QObject* part : parts_) {
            if (auto* track = qobject_cast<Track*>(part)) tracks_.push_back(track);
            if (auto* cue = qobject_cast<Cue*>(part)) cues_.push_back(cue);
        }
        std::ranges::stable_sort(cues_, {}, &Cue::at);
    }
    for (Track* track : tracks_) track->Prepare(defaultTarget);
}

void Clip::Show(double normalizedTime) const {
    // At 2.25 a looping clip shows 0.25, and any other its end.
    const double share = loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0);
    for (const Track* track : tracks_) track->Show(inSeconds ? share * length : share);
}

std::vector<Cue*> Clip::CuesBetween(double after, double until) const {
    std::vector<Cue*> due;
    const int lastRound = loop ? static_cast<int>(until) : 0;
    for (int round = loop ? std::max(static_cast<int>(after), 0) : 0; round <= lastRound; ++round) {
        for (Cue* cue : cues_) {
            const double at = round + std::min(inSeconds && length > 0 ? cue->at / length : cue->at, 1.0);
            // Open at the start and closed at the end, so that adjoining stretches raise a cue
            // once. In a loop from 0.9 to 1.2, cues at 0.1 and 0.95 come due as 0.95 and 1.1. A
            // cue at 0 needs `after` to be negative in the first round.
            if (at > after && at <= until) due.push_back(cue);
        }
    }
    return due;
}

REGISTER_QML_TYPES(Track, Cue, Clip, AnimatorController);

}  // namespace vellmoor::keyframes
