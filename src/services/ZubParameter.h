#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

enum class ZubParameterType {
    Unknown,
    Bool,
    RadioButton,
    String,
    Int,
    Float,
    SectionTitle,
    SectionSubTitle,
    Slider,
    ReadOnly,
    DropDownList,
    Button,
    Icon,
};

enum class TextAlignment { Left, Center, Right };

/// One row of the generic form: a label with a value that the player reads or edits.
struct ZubParameter {
    /// The value of a Button row.
    struct ButtonConfig {
        std::string secondText;  ///< Shown beside the label.
        bool active = true;
        std::string icon;  ///< An image or icon name.
        std::function<void()> onButtonPressed;
        TextAlignment textAlignment = TextAlignment::Right;
    };

    /// The value of a DropDownList row.
    struct Choice {
        int index = -1;
        std::vector<std::string> items;
    };

    /// An Icon row holds the image's name as its text.
    using Value = std::variant<std::monostate, bool, int, float, std::string, Choice, ButtonConfig>;
    /// Told each time the player changes a toggle, radio button or slider.
    using Validator = std::function<void(const Value&)>;

    /// Whether the form writes the widget's value back into the row.
    bool MaySave() const {
        using enum ZubParameterType;
        return type != Unknown && type != SectionTitle && type != SectionSubTitle && type != ReadOnly;
    }

    std::string id;           ///< Unique in its list.
    std::string displayName;  ///< Translated when the row is registered.
    Value value;
    ZubParameterType type = ZubParameterType::Unknown;
    int minIntValue = -1;  ///< A slider's bounds.
    int maxIntValue = -1;
    TextAlignment alignment = TextAlignment::Center;
    Validator OnValueChanged;
    int sectionId = -1;  ///< Radio buttons of the same section and subsection form a group.
    int subSectionId = -1;
    int number = -1;  ///< Running number in the section.
};
