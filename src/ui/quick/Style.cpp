/*
 * Reads the configuration table and hands it to QML as variant maps: one of general theme values,
 * and one for a widget's base style and style name. Both use Typed, which picks number, colour or
 * text by the form of the string. Font names go through LoadFont, which registers the packed fonts
 * once and falls back to a default face.
 */
#include "ui/quick/Style.h"

#include <QFontDatabase>

#include "platform/Resources.h"
#include "platform/desktop/QtText.h"
#include "services/ConfigManager.h"
#include "services/util/Texts.h"
#include "ui/ZubComponent.h"
#include "ui/quick/QtColor.h"

namespace {

constexpr std::string_view THEME_PREFIX = "Theme.";
constexpr auto ICON_FONT = "MaterialIcons-Regular";
constexpr auto FALLBACK_FONT = "Inter-Regular";

struct Font {
    QString family;
    int weight = QFont::Normal;
};

// The suffixes include their hyphen, so "Inter-SemiBold" is not taken for bold: it ends with
// "Bold" but not with "-Bold".
int WeightOf(std::string_view fontName) {
    if (fontName.ends_with("-Bold")) {
        return QFont::Bold;
    }
    if (fontName.ends_with("-SemiBold")) {
        return QFont::DemiBold;
    }
    return fontName.ends_with("-Medium") ? QFont::Medium : QFont::Normal;
}

/// A packed font by the name of its file, such as "Inter-Bold".
Font LoadFont(const std::string& name) {
    // Runs on the first call only; later calls share the map. Qt needs its application object
    // before fonts can be added, so no font may be asked for earlier.
    static const auto fonts = [] {
        std::map<std::string, Font> loaded;
        for (const std::string& file : Resources::List("fonts")) {
            const QString path = ":/fonts/" + ToQt(file);
            const QStringList families =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
            const std::string stem = file.substr(0, file.rfind('.'));
            // A file that Qt cannot load yields no families, and value(0) then gives an empty name
            // instead of failing.
            loaded[stem] = {families.value(0), WeightOf(stem)};
        }
        return loaded;
    }();
    return fonts.at(fonts.contains(name) ? name : FALLBACK_FONT);
}

/// A number, a colour or else a text.
QVariant Typed(const std::string& value) {
    bool isNumber = false;
    const double number = ToQt(value).toDouble(&isNumber);
    if (isNumber) {
        return number;
    }
    // A colour needs a separator and nothing but digits, separators and spaces: "255;0;0"
    // qualifies, "Hello, you" has letters, and "0.5;1" stays a text because of its dot.
    if (value.find_first_of(";,") != std::string::npos &&
        value.find_first_not_of("0123456789;, ") == std::string::npos) {
        return ToQt(Util::ParseColor(value));
    }
    return ToQt(value);
}

}  // namespace

QVariantMap Style::Theme() {
    QVariantMap theme = {{"iconFont", IconFontFamily()}};
    for (const auto& [key, value] : ConfigManager::instance->configDictionary) {
        // "Theme.gap" becomes "gap", while "Button.Big.Font" keeps its dots and is left out. If a
        // plain "gap" exists too, the entry visited later wins.
        const std::string name = key.substr(key.starts_with(THEME_PREFIX) ? THEME_PREFIX.size() : 0);
        if (name.find_first_of(".#") == std::string::npos) {
            theme.insert(ToQt(name), Typed(ConfigManager::instance->Resolve(value)));
        }
    }
    return theme;
}

QVariantMap Style::Look(const std::string& baseStyle, const std::string& styleName) {
    const auto text = [&](const char* property, const char* fallback) {
        return ZubComponent::GetStyleValue(baseStyle + ".{0}." + property, styleName, fallback).value_or(fallback);
    };
    const auto flag = [&](const char* property, bool fallback) {
        return ZubComponent::GetStyleFlag(baseStyle + ".{0}." + property, styleName, fallback);
    };
    const auto color = [&](const char* property) { return Typed(text(property, "0;0;0;0")); };
    const Font font = LoadFont(text("Font", FALLBACK_FONT));
    // The texture bypasses Typed, so a name made of digits stays a text.
    return {{"fontFamily", font.family},
            {"fontWeight", font.weight},
            {"fontSize", Typed(text("FontSize", "0"))},
            {"bestFit", flag("BestFit", false)},
            {"upperCase", flag("UpperCase", false)},
            {"textColor", color("TextColor")},
            {"outlineEnabled", text("OutlineEnabled", "0") == "1"},
            {"outlineColor", color("OutlineEffectColor")},
            {"backgroundColor", color("BackgroundColor")},
            {"texture", ToQt(text("Texture", ""))},
            {"preserveAspect", flag("Image.PreserveAspect", true)},
            {"baseColor", color("BaseColor")},
            {"sliderColor", color("SliderColor")}};
}

QString Style::IconFontFamily() {
    return LoadFont(ICON_FONT).family;
}
