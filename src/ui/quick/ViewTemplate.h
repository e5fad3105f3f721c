#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/UiValue.h"

class QQmlContext;
class QQmlPropertyMap;
class QQuickItem;
class RowModel;
class ZubView;

/// The toolkit's side of one view: the values and lists it has set, and the items built from its template.
class ViewTemplate {
public:
    explicit ViewTemplate(ZubView* view);
    ~ViewTemplate();

    void Set(std::string_view name, const UiValue& value);
    UiValue Get(std::string_view name) const;
    RowModel& Rows(std::string_view name);
    void RefreshAllRows();

    /// Throws when the template is missing or faulty.
    void Build(const std::string& templateName);
    void TakeDown();

    /// Null until the template is built.
    QQuickItem* Root() const { return root.get(); }
    bool IsOpaque() const;
    void Place(int z, bool shown);
    void TakeFocus();

private:
    ZubView* view;
    std::map<std::string, std::unique_ptr<RowModel>, std::less<>> lists;
    std::unique_ptr<QQmlPropertyMap> values;
    std::unique_ptr<QQmlContext> context;
    std::unique_ptr<QQuickItem> root;
};
