/*
 * Finds the packed QML files, registers some of them as types of one module, and compiles and
 * instantiates them on a shared engine. Compiled components are cached by file in one map, which
 * Create, CompileAll and the background pass all use. The background pass works through the files
 * one by one and resumes from queued signals, so it can be overtaken by a request that needs a
 * template at once.
 */
#include "ui/quick/Templates.h"

#include <mutex>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QResource>

#include "ui/quick/LayoutItems.h"
#include "ui/quick/RowModel.h"
#include "ui/quick/SpriteProvider.h"
#include "ui/quick/Style.h"

namespace {

constexpr auto MODULE = "Zubafon";

// Maps a base name to its address, such as "qrc:/qml/ui/Button.qml" for "Button". It is a multimap
// so that two files of the same name both stay visible and Create can refuse the name.
const QMultiMap<QString, QString>& FilesByName() {
    static const auto files = [] {
        QMultiMap<QString, QString> found;
        for (QDirIterator entry(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
            const QFileInfo file = entry.nextFileInfo();
            found.insert(file.baseName(), "qrc" + file.filePath());
        }
        return found;
    }();
    return files;
}

QString SourceOfAll() {
    QByteArray source;
    for (const QString& file : FilesByName()) {
        source += QResource(QUrl(file).path()).uncompressedData();
    }
    return QString::fromUtf8(source);
}

void RegisterModule() {
    // Packed files carry no date by which a stale entry of the cache could be told.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qmlRegisterUncreatableType<RowModel>(MODULE, 1, 0, "RowModel", "Lists come from ZubView::SetRows");
    qmlRegisterSingletonType<UiContext>(MODULE, 1, 0, "Ui",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return &Templates::instance->Ui(); });
    // The engine calls this once and keeps the result, so the theme is a snapshot: entries changed
    // afterwards do not reach templates through it.
    qmlRegisterSingletonType(MODULE, 1, 0, "Theme",
                             [](QQmlEngine*, QJSEngine* scripts) { return scripts->toScriptValue(Style::Theme()); });
    qmlRegisterType<AdaptiveRowItem>(MODULE, 1, 0, "AdaptiveLayoutManager");
    qmlRegisterType<FlexibleGridItem>(MODULE, 1, 0, "FlexibleGridLayout");
    qmlRegisterType<ResizeCellGroupObject>(MODULE, 1, 0, "ResizeCellGroup");
    for (const auto& [name, file] : FilesByName().asKeyValueRange()) {
        // Files outside this folder are not types that QML can import; they are reached by name
        // through Create.
        if (file.startsWith("qrc:/qml/ui/")) {
            qmlRegisterType(QUrl(file), MODULE, 1, 0, name.toUtf8().constData());
        }
    }
}

}  // namespace

Templates::Templates() : bridge(engine, SourceOfAll()) {
    static std::once_flag registered;
    // Type registration holds for the whole process, whereas the image providers below belong to
    // this engine, which takes ownership of them.
    std::call_once(registered, RegisterModule);
    engine.addImageProvider(SpriteProvider::NAME, new SpriteProvider);
    engine.addImageProvider(CrestProvider::NAME, new CrestProvider);
    engine.rootContext()->setContextProperty("tr", QVariant::fromValue(bridge.TranslateFunction(ui)));
}

Templates::~Templates() {
    static_cast<CrestProvider*>(engine.imageProvider(CrestProvider::NAME))->Settle();
    // The cached styles are script values of this engine. As `ui` is declared before `engine`, it
    // is destroyed after it, so they must be let go here while the engine still exists.
    ui.ForgetStyles();
}

std::unique_ptr<QQuickItem> Templates::Create(const QString& name, QQmlContext& context, QQuickItem* parent) {
    if (FilesByName().count(name) != 1) {
        throw std::runtime_error("There must be exactly one template " + name.toStdString() + ".qml");
    }
    QQmlComponent& component = Compiled(FilesByName().value(name));
    // Creation is split in two so that parent and size can be set before completeCreate finishes
    // the bindings and completes the items.
    std::unique_ptr<QQuickItem> item(component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(&context))
                                                         : nullptr);
    if (item) {
        // The unique_ptr owns the item, so the script engine must not collect it. The parent set
        // next is only the visual one and does not own it either.
        QQmlEngine::setObjectOwnership(item.get(), QQmlEngine::CppOwnership);
        item->setParentItem(parent);
        if (parent) {
            // Its layouts are then first laid out in the room they will have: a wrapped text laid out in none and
            // widened later during a layout would keep the height of its many narrow lines.
            item->setSize(parent->size());
        }
        component.completeCreate();
    }
    if (!item || component.isError()) {
        const QString errors = component.errorString();
        qWarning().noquote() << errors;
        throw std::runtime_error("The template " + name.toStdString() + " is faulty: " + errors.toStdString());
    }
    return item;
}

// A component still loading in the background is replaced by one that loads at once. Destroying
// the old one emits `destroyed`, which sets the background pass going again. A faulty component
// stays cached and reports the same errors each time.
QQmlComponent& Templates::Compiled(const QString& file) {
    auto& component = components[file];
    if (!component || component->isLoading()) {
        component = std::make_unique<QQmlComponent>(&engine, QUrl(file));
    }
    return *component;
}

void Templates::CompileInBackground() {
    // One at a time, so that a screen which opens meanwhile never queues behind all the others.
    for (const QString& file : FilesByName()) {
        if (auto& component = components[file]; !component) {
            component = std::make_unique<QQmlComponent>(&engine, QUrl(file), QQmlComponent::Asynchronous);
            // A component that is done at once sends no later signal, so the loop simply goes on.
            // Otherwise the pass stops here: with files A, B and C, it returns while A loads, and
            // the next call finds A in the map and starts B.
            if (component->isLoading()) {
                const auto next = [this] { CompileInBackground(); };
                // Queued, so that the pass runs after the component has finished sending its
                // signal. With the engine as receiver, pending calls are dropped when the engine
                // goes.
                QObject::connect(component.get(), &QQmlComponent::statusChanged, &engine, next, Qt::QueuedConnection);
                QObject::connect(component.get(), &QObject::destroyed, &engine, next, Qt::QueuedConnection);
                return;
            }
        }
    }
}

QString Templates::CompileAll() {
    QString errors;
    for (const QString& file : FilesByName()) {
        errors += Compiled(file).errorString();
    }
    return errors;
}
