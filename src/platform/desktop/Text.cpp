/*
 * Helpers that take UTF-8 and go through Qt's UTF-16 strings where characters rather than bytes
 * matter. Comparing and sorting follow one culture shared by the threads: SetCulture stores it
 * under a lock and raises a counter, and a thread's collator takes it over at its next comparison
 * or sort key. Sort keys made before and after such a change must not be compared with each other.
 */
#include "platform/Text.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <QCollator>

#include "platform/desktop/QtText.h"

namespace {

std::mutex cultureLock;
QLocale culture{QLocale::English};  ///< Guarded by cultureLock.
std::atomic<int> cultureChanges{0};

/// Each thread compares with a collator of its own, which follows the culture as it changes.
QCollator& Collator() {
    thread_local QCollator collator{QLocale(QLocale::English)};
    thread_local int changesSeen = 0;
    // The lock is needed only after a change. If another change comes between the load and the
    // lock, the collator gets the newer culture under the older count, and the next call merely
    // sets it again.
    if (const int changes = cultureChanges.load(std::memory_order_acquire); changes != changesSeen) {
        const std::scoped_lock reading(cultureLock);
        collator.setLocale(culture);
        changesSeen = changes;
    }
    return collator;
}

bool IsAscii(std::string_view text) {
    // Where char is signed, a byte from 0x80 up would be negative and pass as ASCII without the
    // cast.
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

namespace Text {

std::u16string ToUtf16(std::string_view text) {
    return ToQt(text).toStdU16String();
}

std::string FromUtf16(std::u16string_view text) {
    return QStringView(text.data(), std::ssize(text)).toUtf8().toStdString();
}

std::size_t Length(std::string_view text) {
    return IsAscii(text) ? text.size() : ToQt(text).size();
}

std::string Left(std::string_view text, std::size_t length) {
    std::u16string units = ToUtf16(text);
    if (length < units.size()) {
        // A cut inside a surrogate pair drops its first half too: of "a" and an emoji, three
        // units, a length of 2 leaves "a".
        units.resize(length > 0 && QChar::isHighSurrogate(units[length - 1]) ? length - 1 : length);
    }
    return FromUtf16(units);
}

std::string ToUpper(std::string_view text) {
    if (!IsAscii(text)) {
        return ToQt(text).toUpper().toStdString();
    }
    std::string upper(text);
    for (char& c : upper) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return upper;
}

std::string ToLower(std::string_view text) {
    return ToQt(text).toLower().toStdString();
}

std::string Trim(std::string_view text) {
    return ToQt(text).trimmed().toStdString();
}

bool HasVisibleCharacter(std::string_view text) {
    const QList<uint> characters = ToQt(text).toUcs4();
    return std::ranges::any_of(characters, [](uint c) { return QChar::isPrint(c) && !QChar::isSpace(c); });
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it replaces nothing. Inserted text is not
    // searched again: with "aa" to "b", "aaa" becomes "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // With <=, a separator at the end still yields a last empty piece: "a,,b," gives "a", "", "b",
    // "" with Keep, else "a", "b".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return joined;
}

void SetCulture(std::string_view language) {
    const QLocale locale(ToQt(language));
    const std::scoped_lock writing(cultureLock);
    // Qt answers a language it doesn't know with the C locale, so English stands in.
    culture = locale == QLocale::c() ? QLocale(QLocale::English) : locale;
    cultureChanges.fetch_add(1, std::memory_order_release);
}

int Compare(std::string_view a, std::string_view b) {
    return Collator().compare(ToQt(a), ToQt(b));
}

int Compare(std::u16string_view a, std::u16string_view b) {
    return Collator().compare(QStringView(a.data(), std::ssize(a)), QStringView(b.data(), std::ssize(b)));
}

struct SortKey::Data {
    QCollatorSortKey key;
};

SortKey::SortKey(std::string_view text) : data(std::make_unique<Data>(Collator().sortKey(ToQt(text)))) {}
SortKey::SortKey(SortKey&&) noexcept = default;
SortKey& SortKey::operator=(SortKey&&) noexcept = default;
SortKey::~SortKey() = default;

// Neither key may have been moved from, as its data is null then.
int SortKey::Compare(const SortKey& other) const {
    return data->key.compare(other.data->key);
}

}  // namespace Text
