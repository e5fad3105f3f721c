#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include "ui/UiValue.h"
#include "ui/ViewPointer.h"

class QJSEngine;
class ZubView;

/// Turns the values of a screen into what its template's scripts read, and back.
class ScriptBridge {
public:
    ScriptBridge(QJSEngine& engine, const QString& templatesSource);

    /// An action in the value runs only while its view takes input.
    QVariant ToVariant(const UiValue& value, const ViewPointer<ZubView>& view) const;
    static UiValue FromVariant(const QVariant& variant);

    /// Rows and views warn of any name they lack.
    QJSValue RowObject(const QVariantMap& fields) const;
    QJSValue ViewObject(QObject& values, const QString& name) const;
    QJSValue TranslateFunction(QObject& ui) const;

private:
    QJSValue Wrap(QObject& object) const;

    QJSEngine& engine;
    QJSValue helpers;
};

/// Carries one action of a screen for the script function that stands for it.
class ActionHandle : public QObject {
    Q_OBJECT

public:
    ActionHandle(std::shared_ptr<const UiValue::Action> action, ViewPointer<ZubView> view)
        : action(std::move(action)), view(std::move(view)) {}

    Q_INVOKABLE void run(const QVariantList& parameters) const;

private:
    std::shared_ptr<const UiValue::Action> action;
    ViewPointer<ZubView> view;
};
