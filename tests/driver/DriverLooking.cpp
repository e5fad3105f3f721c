/*
 * Reads what the open screen shows and hands it to a test as plain strings, numbers and points. A
 * path that must exist goes through Item, which settles the game, walks the path from the root of
 * the top view and throws when nothing is there; the row queries go on from that item to the model
 * behind its list. Sweeps over the whole view settle first and then gather labels or controls.
 * TopView, IsOpen and Toast look at the state as it stands, without running a frame.
 */
#include "driver/DriverState.h"
#include "driver/Items.h"
#include "platform/Text.h"
#include "platform/desktop/QtText.h"
#include "services/LanguageController.h"
#include "ui/dialogs/ToastMessage.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/RowModel.h"

namespace {

/// Canvas units by which a text may overhang its place unnoticed.
constexpr qreal OVERHANG = 3;

const RowModel& RowsOf(QQuickItem& list) {
    const RowModel* rows = Items::RowsOf(list);
    if (!rows) {
        throw std::runtime_error("'" + list.objectName().toStdString() + "' is no list of rows");
    }
    return *rows;
}

/// Whether the text runs out of the control it names, as a wrapped label does when the control keeps its height.
bool RunsOutOfItsControl(const QQuickItem& label) {
    const QQuickItem* control = label.parentItem();
    while (control && !Items::TakesPresses(*control)) {
        control = control->parentItem();
    }
    if (!control) {
        return false;
    }
    // Scene coordinates make the two rectangles comparable whatever lies between label and
    // control. A control from y 100 to 140 is widened to 97 to 143, so a label that ends at 142
    // passes and one that ends at 150 runs out.
    const QRectF place = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    const QRectF text = label.mapRectToScene(QRectF(0, 0, label.width(), label.height()));
    return !place.adjusted(-OVERHANG, -OVERHANG, OVERHANG, OVERHANG).contains(text);
}

}  // namespace

QQuickItem* GameDriver::Item(const std::string& path) {
    Settle();
    QQuickItem* item = Items::Resolve(path);
    if (!item) {
        throw std::runtime_error("There is no '" + path + "' in the top view, " + TopView() + ": " + Text());
    }
    // Resolving a number scrolls its list, so the path is walked a second time after the new
    // layout. A digit inside a name starts this too, which costs one more pass and changes nothing
    // else.
    if (path.find_first_of("0123456789") != std::string::npos) {
        // A row that has just been scrolled to has yet to be laid out.
        Settle();
        item = Items::Resolve(path);
    }
    return item;
}

std::string GameDriver::TopView() const {
    const ZubView* top = ViewStack::instance->Top();
    return top ? top->ClassName() : "";
}

bool GameDriver::IsOpen(const std::string& className) const {
    return std::ranges::any_of(ViewStack::instance->Views(),
                               [&](auto* view) { return view->ClassName() == className; });
}

std::vector<std::string> GameDriver::Texts(const std::string& path) {
    Settle();
    std::vector<std::string> texts;
    // With no view open the empty path gives no texts, which lets the failure messages call Text()
    // at any time. A named path still goes to Item and throws.
    if (!path.empty() || ViewStack::instance->Top()) {
        for (const QQuickItem* label : Items::Labels(path.empty() ? Items::TopRoot() : *Item(path))) {
            texts.push_back(Items::TextOf(*label));
        }
    }
    return texts;
}

std::vector<std::string> GameDriver::TextsUnderPointer() {
    Settle();
    std::vector<std::string> texts;
    for (const QQuickItem* label : Items::Labels(Items::TopRoot())) {
        if (Items::AreaInSight(*label).contains(state->pointer)) {
            texts.push_back(Items::TextOf(*label));
        }
    }
    return texts;
}

std::string GameDriver::Text(const std::string& path) {
    return Text::Join(Texts(path), " | ");
}

bool GameDriver::Shows(const std::string& text) {
    return Text().find(Translate(text)) != std::string::npos;
}

std::string GameDriver::Toast() const {
    const auto toast = Find<ToastMessage>();
    return toast && !toast->IsHiding() ? toast->Get<std::string>("message") : "";
}

// Unlike IsEnabled, this takes a missing item for an answer: both a hidden item and an absent one
// give false. With no view open at all it throws, as Resolve needs a top view.
bool GameDriver::IsVisible(const std::string& path) {
    Settle();
    const QQuickItem* item = Items::Resolve(path);
    return item && item->isVisible();
}

bool GameDriver::IsEnabled(const std::string& path) {
    return Item(path)->isEnabled();
}

std::string GameDriver::Property(const std::string& path, const std::string& name) {
    const QVariant value = Item(path)->property(name.c_str());
    if (!value.isValid()) {
        throw std::runtime_error("'" + path + "' has no property " + name);
    }
    return value.toString().toStdString();
}

int GameDriver::RowCount(const std::string& listPath) {
    return RowsOf(*Item(listPath)).rowCount();
}

std::string GameDriver::RowField(const std::string& listPath, int row, const std::string& field) {
    const RowModel& rows = RowsOf(*Item(listPath));
    // A row outside the model becomes an empty Row, so a wrong row number and an unknown field end
    // in the same error below.
    const Row fields = row >= 0 && row < rows.rowCount() ? rows.Build(row) : Row();
    if (!fields.Find(field)) {
        throw std::runtime_error(fmt::format("'{0}' has no row {1} with a field {2}", listPath, row, field));
    }
    return fields.Find(field)->As<std::string>();
}

int GameDriver::FindRow(const std::string& listPath, const std::string& text) {
    return Items::FindRow(RowsOf(*Item(listPath)), text);
}

std::vector<GameDriver::Control> GameDriver::Controls() {
    Settle();
    std::vector<Control> controls;
    if (!ViewStack::instance->Top()) {
        return controls;
    }
    for (QQuickItem* item : Items::Visible(Items::TopRoot())) {
        const bool isButton = item->inherits("QQuickAbstractButton") && !item->property("silent").toBool();
        const bool isNamedArea = item->inherits("QQuickMouseArea") && !item->objectName().isEmpty();
        const bool isSlider = item->inherits("QQuickSlider");
        if (!item->isEnabled() || !(isButton || isNamedArea || isSlider || Items::IsInput(*item))) {
            continue;
        }
        if (const auto point = Items::FreePoint(*item)) {
            // The order of the cases decides: an input field is Input before anything else, then
            // come sliders, and the rest, named mouse areas included, counts as Button.
            const auto kind = Items::IsInput(*item) ? Control::Kind::Input
                              : isSlider            ? Control::Kind::Slider
                                                    : Control::Kind::Button;
            controls.push_back({kind, Items::PathOf(*item), Items::TextOf(*item), point->x(), point->y()});
        }
    }
    return controls;
}

std::vector<std::string> GameDriver::ClippedTexts() {
    Settle();
    std::vector<std::string> clipped;
    for (const QQuickItem* label : Items::Labels(Items::TopRoot())) {
        // A label 100 wide may hold content up to 103 wide; at 104 it is reported. The same holds
        // for the height.
        const bool overhangs = label->property("contentWidth").toReal() > label->width() + OVERHANG ||
                               label->property("contentHeight").toReal() > label->height() + OVERHANG;
        // Input fields are left out because they scroll a long text inside themselves, so content
        // wider than the field is normal there.
        if (!Items::IsInput(*label) &&
            (label->property("truncated").toBool() || overhangs || RunsOutOfItsControl(*label))) {
            clipped.push_back(Items::TextOf(*label));
        }
    }
    return clipped;
}

void GameDriver::Screenshot(const Path& file) {
    Settle();
    // Qt picks the image format by the file's suffix, so a name without a known one fails here
    // just as an unwritable folder does.
    if (!GameWindow::instance->grabWindow().save(ToQt(file.string()))) {
        throw std::runtime_error("Could not write " + file.string());
    }
}
