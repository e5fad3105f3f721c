/*
 * Stores a name cut to its limit; setting the original name again clears the change.
 */
#include "model/object/ChangeableName.h"

#include "platform/Text.h"

void ChangeableName::Set(std::string_view text, int maxLength) {
    std::string cut = Text::Left(text, static_cast<std::size_t>(maxLength));
    if (originalName.empty()) {
        originalName = cut;
    }
    changedName = cut != originalName ? std::optional(std::move(cut)) : std::nullopt;
}
