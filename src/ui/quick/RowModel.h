#pragma once

#include <QAbstractListModel>
#include <QJSValue>

#include "ui/ZubView.h"

/// The one model behind every list. It asks its screen for a row only when the row is about to be seen.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int wantedRow MEMBER wantedRow NOTIFY positionWanted)

public:
    explicit RowModel(ZubView* view) : view(view) {}

    void Fill(int newCount, ZubView::RowBuilder newBuilder);
    void Refresh();
    void Refresh(int row);
    void WantPosition(int row);
    void WantInSight(int row);
    /// Calls the screen's builder, whether or not the row is in sight.
    Row Build(int row) const { return builder(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count; }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void positionWanted();
    void sightWanted(int index);

private:
    QJSValue Fields(int row) const;
    void Announce(int first, int last);

    ViewPointer<ZubView> view;
    ZubView::RowBuilder builder;
    int count = 0;
    int wantedRow = -1;  ///< The row that a list made later must scroll to; -1 for none.
    mutable QHash<int, QJSValue> built;
};
