/*
 * Holds what a view has set and builds its QML items on demand. Values and row models live in a
 * property map that exists before the items do, so a view may set them at any time. Build exposes
 * the map to the template as `view`, and TakeDown removes the items while the map and models
 * remain for a later Build.
 */
#include "ui/quick/ViewTemplate.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>

#include "platform/desktop/QtText.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/RowModel.h"
#include "ui/quick/Templates.h"

ViewTemplate::ViewTemplate(ZubView* view) : view(view), values(std::make_unique<QQmlPropertyMap>()) {}

ViewTemplate::~ViewTemplate() = default;

void ViewTemplate::Set(std::string_view name, const UiValue& value) {
    values->insert(ToQt(name), Templates::instance->Bridge().ToVariant(value, view));
}

UiValue ViewTemplate::Get(std::string_view name) const {
    if (!values->contains(ToQt(name))) {
        throw std::invalid_argument(view->ClassName() + " has no value " + std::string(name));
    }
    return ScriptBridge::FromVariant(values->value(ToQt(name)));
}

// The model is made on the first request, and the reference stays valid as long as this object.
RowModel& ViewTemplate::Rows(std::string_view name) {
    auto entry = lists.find(name);
    if (entry == lists.end()) {
        entry = lists.emplace(name, std::make_unique<RowModel>(view)).first;
        // `lists` owns the model, so the script engine must not delete it.
        QQmlEngine::setObjectOwnership(entry->second.get(), QQmlEngine::CppOwnership);
        values->insert(ToQt(name), QVariant::fromValue<QObject*>(entry->second.get()));
    }
    return *entry->second;
}

void ViewTemplate::RefreshAllRows() {
    for (const auto& [name, rows] : lists) {
        rows->Refresh();
    }
}

void ViewTemplate::Build(const std::string& templateName) {
    Templates& templates = *Templates::instance;
    const QString name = ToQt(view->ClassName());
    context = std::make_unique<QQmlContext>(templates.Engine().rootContext());
    // Set before Create, because the template's bindings read `view` while the item is being made.
    context->setContextProperty("view", QVariant::fromValue(templates.Bridge().ViewObject(*values, name)));
    root = templates.Create(ToQt(templateName), *context, GameWindow::instance->ViewsItem());
    root->setObjectName(name);
}

void ViewTemplate::TakeDown() {
    // Items go first, since their bindings are evaluated in the context.
    root.reset();
    context.reset();
}

bool ViewTemplate::IsOpaque() const {
    return root && root->property("opaque").toBool();
}

void ViewTemplate::Place(int z, bool shown) {
    if (root) {
        root->setZ(z);
        root->setVisible(shown);
        if (!shown) {
            root->setFocus(false);
        }
    }
}

// Needs a built template, unlike Place and IsOpaque, which accept a missing root.
void ViewTemplate::TakeFocus() {
    root->forceActiveFocus();
}
