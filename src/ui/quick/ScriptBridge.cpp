/*
 * Carries values between C++ and the templates' scripts. The constructor runs `Bridge.js` and
 * calls the function it yields, which returns the helpers that other methods look up by name.
 * `ToVariant` works through nested records and lists, and turns an action into a script value made
 * around an `ActionHandle`. When the handle is run, the script's arguments come back through
 * `FromVariant`.
 */
#include "ui/quick/ScriptBridge.h"

#include <QJSEngine>
#include <QRegularExpression>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/desktop/QtText.h"
#include "ui/ZubView.h"
#include "ui/quick/QtColor.h"

namespace {

/// Every name that follows "view." or "row." in a template.
QStringList NamesReadFrom(const QString& object, const QString& source) {
    QStringList names;
    // Finds `view.title` as well as `view?.title`. This is a plain text search, so names in
    // comments and strings count too.
    for (const auto& match : QRegularExpression("\\b" + object + R"(\??\.(\w+))").globalMatch(source)) {
        names.append(match.captured(1));
    }
    names.removeDuplicates();
    return names;
}

}  // namespace

ScriptBridge::ScriptBridge(QJSEngine& engine, const QString& templatesSource) : engine(engine) {
    const QJSValue script = engine.evaluate(ToQt(Resources::Read("qml/ui/quick/Bridge.js").value()), "Bridge.js");
    helpers = script.call({engine.toScriptValue(NamesReadFrom("view", templatesSource)),
                           engine.toScriptValue(NamesReadFrom("row", templatesSource))});
}

QVariant ScriptBridge::ToVariant(const UiValue& value, const ViewPointer<ZubView>& view) const {
    struct Converter {
        // A null pointer reaches scripts as null, whereas an empty `QVariant` would be undefined.
        QVariant operator()(std::monostate) const { return QVariant::fromValue(nullptr); }
        QVariant operator()(bool flag) const { return flag; }
        QVariant operator()(double number) const { return number; }
        QVariant operator()(const std::string& text) const { return ToQt(text); }
        QVariant operator()(Color color) const { return ToQt(color); }
        QVariant operator()(const std::shared_ptr<const Row>& record) const {
            QVariantMap map;
            for (const auto& [name, field] : record->Fields()) {
                map.insert(ToQt(name), bridge.ToVariant(field, view));
            }
            return map;
        }
        QVariant operator()(const std::shared_ptr<const UiValue::List>& items) const {
            QVariantList list;
            for (const UiValue& item : *items) {
                list.append(bridge.ToVariant(item, view));
            }
            return list;
        }
        QVariant operator()(const std::shared_ptr<const UiValue::Action>& action) const {
            // The handle has no parent, so the engine owns it and deletes it once no script refers
            // to it.
            const QJSValue handle = bridge.engine.newQObject(new ActionHandle(action, view));
            return QVariant::fromValue(bridge.helpers.property("action").call({handle}));
        }

        const ScriptBridge& bridge;
        const ViewPointer<ZubView>& view;
    };
    return std::visit(Converter{*this, view}, value.Content());
}

UiValue ScriptBridge::FromVariant(const QVariant& variant) {
    switch (variant.typeId()) {
        case QMetaType::Bool:
            return variant.toBool();
        case QMetaType::Int:
        case QMetaType::Double:
            return variant.toDouble();
        // Anything else becomes text, empty when it has no text form.
        default:
            return variant.toString().toStdString();
    }
}

QJSValue ScriptBridge::RowObject(const QVariantMap& fields) const {
    return helpers.property("row").call({engine.toScriptValue(fields)});
}

QJSValue ScriptBridge::ViewObject(QObject& values, const QString& name) const {
    return helpers.property("view").call({Wrap(values), name});
}

QJSValue ScriptBridge::TranslateFunction(QObject& ui) const {
    return helpers.property("translator").call({Wrap(ui)});
}

QJSValue ScriptBridge::Wrap(QObject& object) const {
    // Without this the engine could delete an object that C++ still uses, because it takes
    // ownership of one without a parent.
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return engine.newQObject(&object);
}

void ActionHandle::run(const QVariantList& parameters) const {
    if (!view || !view->TakesInput()) {
        return;
    }
    UiValue::List arguments;
    for (const QVariant& parameter : parameters) {
        arguments.push_back(ScriptBridge::FromVariant(parameter));
    }
    // Taken now because the action may close the view, and the log line still needs the name.
    const std::string viewName = view->ClassName();
    // The copy of the pointer keeps the action alive until it returns, even if running it deletes
    // this handle. An exception must not pass on into Qt, which called this.
    try {
        (*std::shared_ptr(action))(arguments);
    } catch (const std::exception& failure) {
        Log::Error("An action of {0} failed: {1}", viewName, failure.what());
    }
}
