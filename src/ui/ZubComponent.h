#pragma once

#include <optional>
#include <string>

/// How widgets find their look in the style table. For the template "LabelStyle.{0}.Font" and the style "Title" the
/// keys tried are LabelStyle.Title.Font, LabelStyle.*.Font, *.Title.Font and *.*.Font. The first answer for a key is
/// kept in the table, whatever default a later question brings.
namespace ZubComponent {

std::optional<std::string> GetStyleValue(const std::string& keyTemplate, const std::string& styleName,
                                         std::optional<std::string> defaultValue = {});
bool GetStyleFlag(const std::string& keyTemplate, const std::string& styleName, bool defaultValue);

}  // namespace ZubComponent
