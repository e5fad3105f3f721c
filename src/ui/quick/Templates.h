#pragma once

#include <map>
#include <memory>

#include <QQmlEngine>

#include "platform/Instance.h"
#include "ui/quick/ScriptBridge.h"
#include "ui/quick/UiContext.h"

class QQmlComponent;
class QQuickItem;

/// The QML engine with every template of the game, found by its file's name. The files below src/ui/ make up the
/// module that templates import as "Zubafon".
class Templates : public Instance<Templates> {
public:
    Templates();
    ~Templates();

    /// Throws when the template is missing or faulty.
    std::unique_ptr<QQuickItem> Create(const QString& name, QQmlContext& context, QQuickItem* parent);

    /// Compiles every template on the engine's own thread, so that no screen has to wait for it when it first opens.
    void CompileInBackground();
    /// Compiles every template now and gives their errors.
    QString CompileAll();

    QQmlEngine& Engine() { return engine; }
    const ScriptBridge& Bridge() const { return bridge; }
    UiContext& Ui() { return ui; }

private:
    QQmlComponent& Compiled(const QString& file);

    UiContext ui;
    QQmlEngine engine;
    ScriptBridge bridge;
    std::map<QString, std::unique_ptr<QQmlComponent>> components;  ///< By file.
};
