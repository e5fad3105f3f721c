#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8. Lengths and cuts count UTF-16 units, as the file formats and the server do, and never split a
/// character. Comparisons for sorting follow the game's language.
namespace Text {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

std::size_t Length(std::string_view text);
/// The longest start of the text that has at most `length` units.
std::string Left(std::string_view text, std::size_t length);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
/// True when some character of the text leaves a mark: not a space, a control or format character, nor unassigned.
bool HasVisibleCharacter(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Takes a language code such as "PT-BR".
void SetCulture(std::string_view language);
/// Negative, zero or positive, in the dictionary order of the culture. May be asked on any thread.
int Compare(std::string_view a, std::string_view b);
/// The same for texts in 16-bit units, which need no conversion.
int Compare(std::u16string_view a, std::u16string_view b);

inline bool Precedes(std::string_view a, std::string_view b) {
    return Compare(a, b) < 0;
}

/// A text made ready to be put in order against many others in the culture of the moment: two keys compare as their
/// texts do in Compare, at a fraction of its cost. May be made and compared on any thread.
class SortKey {
public:
    explicit SortKey(std::string_view text);
    SortKey(SortKey&&) noexcept;
    SortKey& operator=(SortKey&&) noexcept;
    ~SortKey();

    int Compare(const SortKey& other) const;
    bool operator<(const SortKey& other) const { return Compare(other) < 0; }

private:
    struct Data;
    std::unique_ptr<Data> data;
};

}  // namespace Text
