#include "model/object/SaveString.h"

#include <charconv>

#include "platform/Text.h"
#include "services/util/Texts.h"

SaveString::SaveString(std::string_view text) : fields(Text::Split(text, ';')) {}

std::int64_t SaveString::Number(std::size_t field, std::int64_t fallback) const {
    const std::string text = Util::StringInArray(fields, field, "");
    const char* last = text.data() + text.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? value : fallback;
}

int SaveString::Int(std::size_t field) const {
    return Util::StrToIntDef(Util::StringInArray(fields, field, ""), 0);
}

bool SaveString::Flag(std::size_t field) const {
    return Text::ToLower(Util::StringInArray(fields, field, "")) == "true";
}
