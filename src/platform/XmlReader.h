#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Walks through the tags of an XML text. It ends quietly where the text does, or where it stops being XML.
class XmlReader {
public:
    explicit XmlReader(std::string_view xml);
    ~XmlReader();

    /// Moves to the next tag. False at the end, and on reaching the closing tag of that name.
    bool Read(std::string_view untilClosingTag = {});
    bool IsOpeningTag(std::string_view name) const;
    /// The text inside the opening tag just read; moves to its closing tag.
    std::string ReadContent();

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};
