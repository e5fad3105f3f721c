/*
 * Splits the record once, on construction; the getters then parse a field by its index each time
 * they are called.
 */
#include "model/object/SaveString.h"

#include "platform/Text.h"
#include "services/util/Texts.h"

SaveString::SaveString(std::string_view text) : fields(Text::Split(text, ';')) {}

std::int64_t SaveString::Number(std::size_t field, std::int64_t fallback) const {
    return Util::ParseWholeNumber(Util::StringInArray(fields, field, "")).value_or(fallback);
}

// Unlike `Number`, leaves the caller no choice of fallback: it is 0.
int SaveString::Int(std::size_t field) const {
    return Util::StrToIntDef(Util::StringInArray(fields, field, ""), 0);
}

bool SaveString::Flag(std::size_t field) const {
    return Text::ToLower(Util::StringInArray(fields, field, "")) == "true";
}
