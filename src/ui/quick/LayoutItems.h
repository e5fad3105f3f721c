#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqml.h>

#include "ui/layout/FlexibleGrid.h"

/// Places its visible children as an adaptive row of buttons (see `ui/layout/AdaptiveLayout.h`), again whenever
/// their preferred widths, their number or its own width change. The first `startCount` children are the leading
/// buttons, with `hasEndObject` the last child is the trailing one, and the others are flexible. Its implicit height
/// is the height the lines need.
class AdaptiveRowItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal objectHeight MEMBER objectHeight NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal horizontalSpacing MEMBER horizontalSpacing NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal verticalSpacing MEMBER verticalSpacing NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal padding MEMBER padding NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool adjustParentSize MEMBER adjustParentSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool autoCalculateObjectWidths MEMBER autoCalculateObjectWidths NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal minObjectWidth MEMBER minObjectWidth NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int startCount MEMBER startCount NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool hasEndObject MEMBER hasEndObject NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal calculatedHeight READ CalculatedHeight NOTIFY arranged FINAL)
    Q_PROPERTY(int lineCount READ LineCount NOTIFY arranged FINAL)

public:
    explicit AdaptiveRowItem(QQuickItem* parent = nullptr);

    qreal CalculatedHeight() const { return calculatedHeight; }
    int LineCount() const { return lineCount; }

signals:
    void settingsChanged();
    void arranged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    qreal objectHeight = 50;
    qreal horizontalSpacing = 10;
    qreal verticalSpacing = 10;
    qreal padding = 20;
    bool adjustParentSize = true;
    bool autoCalculateObjectWidths = true;
    qreal minObjectWidth = 50;
    int startCount = 0;
    bool hasEndObject = false;
    qreal calculatedHeight = 0;
    int lineCount = 0;
};

/// The cells a child of a `FlexibleGridLayout` spans: `FlexibleGridLayout.xSize: 2`.
class GridSpan : public QObject {
    Q_OBJECT
    Q_PROPERTY(int xSize MEMBER xSize NOTIFY spanChanged FINAL)
    Q_PROPERTY(int ySize MEMBER ySize NOTIFY spanChanged FINAL)

public:
    explicit GridSpan(QObject* child);

    int xSize = 1;
    int ySize = 1;

signals:
    void spanChanged();
};

/// With this among a `FlexibleGridLayout`'s children, the grid's cells are as wide as the grid's parent (or, without
/// `useParentRectForResize`, the grid) and a `maxElementsInView`-th of its height.
class ResizeCellGroupObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoResizeHeight MEMBER autoResizeHeight NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool useParentRectForResize MEMBER useParentRectForResize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int maxElementsInView MEMBER maxElementsInView NOTIFY settingsChanged FINAL)

public:
    bool autoResizeHeight = true;
    bool useParentRectForResize = true;
    int maxElementsInView = 16;
    std::optional<GridSize> lastSize;

signals:
    void settingsChanged();
    /// The cell size changed.
    void change();
};

/// A grid whose cells fit its size (see `ui/layout/FlexibleGrid.h`), placed again whenever its size, its children
/// or the orientation of `canvas` (the window unless given) change. Without `fitY` its implicit height is the rows'.
class FlexibleGridItem : public QQuickItem {
    Q_OBJECT
    QML_ATTACHED(GridSpan)
    Q_PROPERTY(FitType fitType READ GetFitType WRITE SetFitType NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int rows READ Rows WRITE SetRows NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QSizeF cellSize READ CellSize WRITE SetCellSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QSizeF spacing READ Spacing WRITE SetSpacing NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool fitX READ FitX WRITE SetFitX NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool fitY READ FitY WRITE SetFitY NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool buttons READ Buttons WRITE SetButtons NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool useLayoutXConstraints READ UseX WRITE SetUseX NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool useLayoutYConstraints READ UseY WRITE SetUseY NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal padding READ Padding WRITE SetPadding NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas NOTIFY canvasChanged FINAL)

public:
    enum FitType { Uniform, Width, Height, FixedRows, FixedColumns };
    Q_ENUM(FitType)

    explicit FlexibleGridItem(QQuickItem* parent = nullptr);

    static GridSpan* qmlAttachedProperties(QObject* child) { return new GridSpan(child); }

    FitType GetFitType() const { return FitType(grid.fitType); }
    void SetFitType(FitType type) { Change(grid.fitType, FlexibleGridLayout::FitType(type)); }
    int Rows() const { return grid.rows; }
    void SetRows(int rows) { Change(grid.rows, rows); }
    int Columns() const { return grid.columns; }
    void SetColumns(int columns) { Change(grid.columns, columns); }
    QSizeF CellSize() const { return {grid.cellSize.x, grid.cellSize.y}; }
    void SetCellSize(QSizeF size) { Change(grid.cellSize, GridSize{float(size.width()), float(size.height())}); }
    QSizeF Spacing() const { return {grid.spacing.x, grid.spacing.y}; }
    void SetSpacing(QSizeF size) { Change(grid.spacing, GridSize{float(size.width()), float(size.height())}); }
    bool FitX() const { return grid.fitX; }
    void SetFitX(bool fit) { Change(grid.fitX, fit); }
    bool FitY() const { return grid.fitY; }
    void SetFitY(bool fit) { Change(grid.fitY, fit); }
    bool Buttons() const { return grid.buttons; }
    void SetButtons(bool buttons) { Change(grid.buttons, buttons); }
    bool UseX() const { return grid.useLayoutXConstraints; }
    void SetUseX(bool use) { Change(grid.useLayoutXConstraints, use); }
    bool UseY() const { return grid.useLayoutYConstraints; }
    void SetUseY(bool use) { Change(grid.useLayoutYConstraints, use); }
    qreal Padding() const { return grid.paddingLeft; }
    void SetPadding(qreal padding);

signals:
    void settingsChanged();
    void canvasChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            emit settingsChanged();
            polish();
        }
    }
    void FollowCanvas();
    /// A cell group follows the parent's size.
    void FollowParent();

    FlexibleGridLayout grid;
    QPointer<QQuickItem> canvas;
    QMetaObject::Connection canvasWidth;
    QMetaObject::Connection canvasHeight;
    QMetaObject::Connection parentWidth;
    QMetaObject::Connection parentHeight;
};
