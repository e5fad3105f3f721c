/*
 * Gives templates the canvas geometry, translated texts, widget styles, colour arithmetic and a
 * single shared tooltip. FitTo derives the scales from the window, and the tooltip methods divide
 * scene coordinates by that scale to work in canvas units. pointAt records the tooltip's owner,
 * text and area; tooltipPlace then searches the owner's view for controls to keep clear of.
 * Templates follow changes through the signals.
 */
#include "ui/quick/UiContext.h"

#include <ranges>
#include <vector>

#include "platform/desktop/QtText.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "services/SoundManager.h"
#include "ui/quick/QtColor.h"
#include "ui/quick/SpriteProvider.h"
#include "ui/quick/Style.h"
#include "ui/quick/Templates.h"

namespace {

/// Backgrounds brighter than this, from 0 to 1, take dark text.
constexpr float BRIGHT_BACKGROUND = 0.55F;

}  // namespace

// The shorter side spans CANVAS_UNITS. A window of 960 by 540 with a device pixel ratio of 2 gives
// canvasScale 0.5, pixelScale 1 and a canvas of 1920 by 1080.
void UiContext::FitTo(QSize window, qreal devicePixelRatio) {
    // An empty window keeps the last geometry; a side of zero would make the scale zero, and the
    // canvas size is divided by it.
    if (window.isEmpty()) {
        return;
    }
    canvasScale = std::min(window.width(), window.height()) / CANVAS_UNITS;
    pixelScale = canvasScale * devicePixelRatio;
    canvasSize = QSizeF(window) / canvasScale;
    // The tooltip's area was worked out with the old scale and item positions, so it no longer
    // fits.
    HideTooltip();
    emit geometryChanged();
    // Sent after the geometry, so that handlers of the orientation already see the new canvas. A
    // square window counts as portrait.
    if (landscape != (window.width() > window.height())) {
        landscape = !landscape;
        emit landscapeChanged();
    }
}

void UiContext::Retranslate() {
    ++languageRevision;
    emit languageChanged();
}

QString UiContext::translate(const QString& key, const QStringList& arguments, int /*revision*/) const {
    std::vector<std::string> texts;
    for (const QString& argument : arguments) {
        texts.push_back(argument.toStdString());
    }
    // The handler refers to the local `key`, so the subscription must not outlive this call.
    const Subscription missing = LanguageController::instance->keyMissing.Subscribe(
        [&key](std::string_view) { qWarning() << "1008: TextLabelId: No translation for" << key; });
    return ToQt(Translate(key.trimmed().toStdString(), texts));
}

QJSValue UiContext::style(const QString& baseStyle, const QString& styleName) {
    // A new entry is undefined, which marks a style not looked up yet. Later callers get the same
    // script object until ForgetStyles empties the cache, so a template that altered it would
    // alter it for the others.
    QJSValue& look = styles[baseStyle + '.' + styleName];
    if (look.isUndefined()) {
        look =
            Templates::instance->Engine().toScriptValue(Style::Look(baseStyle.toStdString(), styleName.toStdString()));
    }
    return look;
}

QUrl UiContext::spriteUrl(const QString& sprite, const QColor& tint, qreal width, qreal height, bool covers) const {
    return SpriteProvider::UrlOf(sprite, tint, {width, height}, covers);
}

QColor UiContext::inkOn(const QColor& background) const {
    // Multiplying by alpha treats a translucent background as if it lay over black. Opaque white
    // gives 1 and takes the dark text; white at alpha 0.5 gives 0.5, below the limit, and takes
    // the light one.
    const float brightness = 0.299F * background.redF() + 0.587F * background.greenF() + 0.114F * background.blueF();
    const ConfigManager& style = *ConfigManager::instance;
    return ToQt(brightness * background.alphaF() > BRIGHT_BACKGROUND ? style.BACKGROUND_STANDARD_COLOR
                                                                     : style.DEFAULT_TEXTCOLOR);
}

QColor UiContext::over(const QColor& below, const QColor& above) const {
    const float alpha = above.alphaF() + below.alphaF() * (1 - above.alphaF());
    // Two fully transparent colours would lead to a division by zero below.
    if (alpha == 0) {
        return Qt::transparent;
    }
    // The part of the result's colour that comes from the upper layer. With both alphas at 0.5,
    // the joint alpha is 0.75 and the share is two thirds. The limits of 1 catch rounding.
    const float share = std::min(1.0F, above.alphaF() / alpha);
    return QColor::fromRgbF(std::lerp(below.redF(), above.redF(), share),
                            std::lerp(below.greenF(), above.greenF(), share),
                            std::lerp(below.blueF(), above.blueF(), share), std::min(1.0F, alpha));
}

void UiContext::settleLayouts(QQuickItem* item) const {
    std::vector<QQuickItem*> layouts;
    for (QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (above->inherits("QQuickLayout")) {
            layouts.push_back(above);
        }
    }
    // Collected from the item outwards, hence reversed: an outer layout sets the size of the inner
    // ones, which must be known before they arrange their own children.
    for (QQuickItem* layout : layouts | std::views::reverse) {
        layout->ensurePolished();
    }
}

// Gives the item itself if it is marked, and null if neither it nor a parent is.
QQuickItem* UiContext::viewRootOf(QQuickItem* item) const {
    while (item && !item->property("isViewRoot").toBool()) {
        item = item->parentItem();
    }
    return item;
}

void UiContext::playButtonClick() const {
    SoundManager::instance->PlaySound(Sound::Click);
}

namespace {

/// What a tooltip must not hide: whatever the player can press, drag or type into.
bool IsControl(const QQuickItem& item) {
    // Asked by class name because Qt keeps this class in its private headers; derived buttons
    // match too.
    return item.inherits("QQuickAbstractButton") || item.activeFocusOnTab();
}

void CollectControls(QQuickItem& item, const QQuickItem& owner, qreal scale, std::vector<QRectF>& controls) {
    // Hidden or fully transparent items hide their children as well, so the whole branch is
    // skipped.
    if (!item.isVisible() || item.opacity() == 0) {
        return;
    }
    // A control that holds the explained item, such as a row around its lock icon, cannot be kept clear of it.
    if (&item != &owner && item.isEnabled() && IsControl(item) && !item.isAncestorOf(&owner)) {
        const QRectF area = item.mapRectToScene(QRectF({}, item.size()));
        controls.emplace_back(area.topLeft() / scale, area.size() / scale);
    }
    for (QQuickItem* child : item.childItems()) {
        CollectControls(*child, owner, scale, controls);
    }
}

}  // namespace

QVariant UiContext::tooltipPlace(QSizeF size, QRectF area) const {
    const qreal gap = Style::Theme().value("smallGap").toReal();
    const qreal margin = Style::Theme().value("gap").toReal();
    const QRectF canvas = QRectF({}, canvasSize).adjusted(margin, margin, -margin, -margin);
    const qreal above = area.top() - size.height() - gap;
    const qreal below = area.bottom() + gap;
    const qreal centreX = area.center().x() - size.width() / 2;
    const qreal centreY = area.center().y() - size.height() / 2;
    // In order of preference, as the first that fits wins. The last four line up with an edge of
    // the item, which helps near the sides of the canvas, where a centred tooltip would stick out.
    const std::vector<QPointF> places = {{centreX, above},
                                         {centreX, below},
                                         {area.left() - size.width() - gap, centreY},
                                         {area.right() + gap, centreY},
                                         {area.right() - size.width(), above},
                                         {area.left(), above},
                                         {area.right() - size.width(), below},
                                         {area.left(), below}};

    std::vector<QRectF> controls;
    // Without an owner, or outside a marked view, the list stays empty and only the canvas margin
    // limits the place.
    if (QQuickItem* root = tooltipOwner ? viewRootOf(tooltipOwner) : nullptr) {
        CollectControls(*root, *tooltipOwner, canvasScale, controls);
    }
    for (const QPointF& place : places) {
        const QRectF tooltip(place, size);
        if (canvas.contains(tooltip) &&
            std::ranges::none_of(controls, [&tooltip](const QRectF& control) { return control.intersects(tooltip); })) {
            return place;
        }
    }
    // Where every place would hide a control, the item goes without.
    return {};
}

void UiContext::pointAt(QQuickItem* item, const QString& text) {
    // When the pointer moves from A to B, B may report before A sends its empty text. That late
    // call must not remove B's tooltip, so only the owner can clear it.
    if (text.isEmpty() && (item != tooltipOwner || tooltip.isEmpty())) {
        return;
    }
    tooltipOwner = item;
    tooltip = text;
    if (item) {
        const QRectF area = item->mapRectToScene(QRectF({}, item->size()));
        tooltipArea = QRectF(area.topLeft() / canvasScale, area.size() / canvasScale);
    }
    emit tooltipChanged();
}
