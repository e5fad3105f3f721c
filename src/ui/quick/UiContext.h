#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

/// What templates know as `Ui`: the canvas, and the services that the kit's components need.
class UiContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool landscape MEMBER landscape NOTIFY landscapeChanged FINAL)
    Q_PROPERTY(QSizeF canvasSize MEMBER canvasSize NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal canvasScale MEMBER canvasScale NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale NOTIFY geometryChanged FINAL)
    Q_PROPERTY(int languageRevision MEMBER languageRevision NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip NOTIFY tooltipChanged FINAL)
    Q_PROPERTY(QRectF tooltipArea MEMBER tooltipArea NOTIFY tooltipChanged FINAL)

public:
    /// Canvas units on the window's shorter side.
    static constexpr qreal CANVAS_UNITS = 1080;

    void FitTo(QSize window, qreal devicePixelRatio);
    void Retranslate();
    void HideTooltip() { pointAt(tooltipOwner, {}); }
    /// The canvas in screen pixels.
    QSizeF PixelSize() const { return canvasSize * pixelScale; }
    void ForgetStyles() { styles.clear(); }

    /// Reading the revision is what makes a binding follow the language.
    Q_INVOKABLE QString translate(const QString& key, const QStringList& arguments, int revision) const;
    Q_INVOKABLE QJSValue style(const QString& baseStyle, const QString& styleName);
    Q_INVOKABLE QUrl spriteUrl(const QString& sprite, const QColor& tint, qreal width, qreal height, bool covers) const;
    /// The light or the dark text colour, whichever reads better on the background.
    Q_INVOKABLE QColor inkOn(const QColor& background) const;
    /// The colour seen when the second lies over the first.
    Q_INVOKABLE QColor over(const QColor& below, const QColor& above) const;
    Q_INVOKABLE QQuickItem* viewRootOf(QQuickItem* item) const;
    /// Lays out now the layouts that hold the item, from the outermost in, which would otherwise wait for the polish.
    Q_INVOKABLE void settleLayouts(QQuickItem* item) const;
    Q_INVOKABLE void playButtonClick() const;
    /// Shows a tooltip at the item; the empty text takes that item's tooltip away.
    Q_INVOKABLE void pointAt(QQuickItem* item, const QString& text);
    /// Where a tooltip of that size goes, in canvas units: beside the item it explains, above if it can, and over no
    /// control of its view. Undefined when there is no such place.
    Q_INVOKABLE QVariant tooltipPlace(QSizeF size, QRectF area) const;

signals:
    void landscapeChanged();
    void geometryChanged();
    void languageChanged();
    void tooltipChanged();

private:
    bool landscape = true;
    QSizeF canvasSize;
    qreal canvasScale = 1;  ///< Window units per canvas unit.
    qreal pixelScale = 1;   ///< Screen pixels per canvas unit.
    int languageRevision = 0;
    QString tooltip;
    QRectF tooltipArea;  ///< In canvas units.
    QPointer<QQuickItem> tooltipOwner;
    QHash<QString, QJSValue> styles;
};
