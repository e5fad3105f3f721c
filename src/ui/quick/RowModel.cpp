/*
 * Hands a list its rows one at a time: `data` asks `Fields`, which answers from `built` or calls
 * the screen's builder and turns the result into a script object. `Fill` and both `Refresh`
 * methods drop what is cached before they announce a change, since a view may read the rows again
 * as soon as it hears of it.
 */
#include "ui/quick/RowModel.h"

#include "platform/Log.h"
#include "ui/quick/Templates.h"

namespace {

enum Role { FieldsRole = Qt::UserRole, SectionRole };

constexpr int MOST_ROWS_KEPT = 500;

}  // namespace

// Rows are added or removed at the end and the rest is changed in place, so that the list keeps its position, and a
// row under the pointer or with the keyboard focus stays the same item.
void RowModel::Fill(int newCount, ZubView::RowBuilder newBuilder) {
    const int keptRows = std::min(count, newCount);
    builder = std::move(newBuilder);
    built.clear();
    if (newCount < count) {
        beginRemoveRows({}, newCount, count - 1);
        count = newCount;
        endRemoveRows();
    } else if (newCount > count) {
        beginInsertRows({}, count, newCount - 1);
        count = newCount;
        endInsertRows();
    }
    // From 10 rows to 7, rows 7 to 9 are removed and 0 to 6 announced. From 0 rows, `keptRows - 1`
    // is -1 and `Announce` sends nothing.
    Announce(0, keptRows - 1);
    emit countChanged();
}

void RowModel::Refresh() {
    built.clear();
    Announce(0, count - 1);
}

void RowModel::Refresh(int row) {
    if (row >= 0 && row < count) {
        built.remove(row);
        Announce(row, row);
    }
}

void RowModel::Announce(int first, int last) {
    if (first <= last) {
        emit dataChanged(index(first), index(last));
    }
}

void RowModel::WantPosition(int row) {
    wantedRow = row;
    emit positionWanted();
}

void RowModel::WantInSight(int row) {
    wantedRow = row;
    emit sightWanted(row);
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count) {
        return {};
    }
    const QJSValue fields = Fields(index.row());
    return role == SectionRole ? fields.property("section").toString() : QVariant::fromValue(fields);
}

QHash<int, QByteArray> RowModel::roleNames() const {
    return {{FieldsRole, "fields"}, {SectionRole, "section"}};
}

QJSValue RowModel::Fields(int row) const {
    if (const auto entry = built.constFind(row); entry != built.cend()) {
        return *entry;
    }
    const ScriptBridge& bridge = Templates::instance->Bridge();
    // Defaults that the builder's fields replace by name. They stay when the builder throws, so a
    // failed row still has these names, and it is cached like any other.
    QVariantMap fields = {{"press", QVariant::fromValue(nullptr)},
                          {"highlighted", false},
                          {"selected", false},
                          {"section", ""},
                          {"shaded", row % 2 == 0}};
    try {
        fields.insert(bridge.ToVariant(builder(row), view).toMap());
    } catch (const std::exception& failure) {
        Log::Error("Row {0} of a list could not be built: {1}", row, failure.what());
    }
    // The whole cache goes at once; a dropped row is merely built again when next asked for.
    if (built.size() >= MOST_ROWS_KEPT) {
        built.clear();
    }
    return built[row] = bridge.RowObject(fields);
}
