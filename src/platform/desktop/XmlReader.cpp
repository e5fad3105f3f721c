/*
 * Steps through XML from tag to tag, with Qt's stream reader keeping the position between calls.
 */
#include "platform/XmlReader.h"

#include <QXmlStreamReader>

#include "platform/desktop/QtText.h"

struct XmlReader::Stream : QXmlStreamReader {
    using QXmlStreamReader::QXmlStreamReader;
};

// Trimmed because an XML declaration is an error after leading white space.
XmlReader::XmlReader(std::string_view xml)
    : stream(std::make_unique<Stream>(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())).trimmed())) {}

XmlReader::~XmlReader() = default;

bool XmlReader::Read(std::string_view untilClosingTag) {
    while (!stream->atEnd()) {
        stream->readNext();
        if (stream->isStartElement()) {
            return true;
        }
        if (stream->isEndElement()) {
            // False only at the awaited closing tag; other closing tags give true, so callers
            // check with IsOpeningTag. Malformed XML ends the loop like the end of the text.
            return stream->qualifiedName() != ToQt(untilClosingTag);
        }
    }
    return false;
}

bool XmlReader::IsOpeningTag(std::string_view name) const {
    return stream->isStartElement() && stream->qualifiedName() == ToQt(name);
}

std::string XmlReader::ReadContent() {
    return stream->readElementText(QXmlStreamReader::SkipChildElements).toStdString();
}
