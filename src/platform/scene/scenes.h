#pragma once

#include <QStringList>

#include "platform/scene/view.h"

namespace vellmoor {

// Single closes every other scene.
enum class LoadSceneMode { Single, Additive };

// A scene is the QML file of its name, filling the stage. The `z` of its root is its sorting order; among equals the
// one loaded last is in front. The same scene can be open more than once.
namespace Scenes {

// Loads on the next frame and gives the scene's root.
Task<Ref<QQuickItem>> Load(QString name, LoadSceneMode mode = LoadSceneMode::Additive);
Ref<QQuickItem> LoadNow(const QString& name, LoadSceneMode mode = LoadSceneMode::Additive);

// The scene is destroyed at the end of this frame and the task completes in the next. By name, the newest copy goes.
Task<> Unload(QString name);
Task<> Unload(Ref<QQuickItem> root);

// The newest copy's root, or null.
Ref<QQuickItem> Find(const QString& name);
// Oldest first.
QStringList Loaded();
std::vector<Ref<QQuickItem>> Roots();

// The scene named in SetActive while it is open, otherwise the oldest.
QString Active();
void SetActive(const QString& name);

}  // namespace Scenes
}  // namespace vellmoor
