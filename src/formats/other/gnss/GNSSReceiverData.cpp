/*
 * Holds one reading of a LandXML export. `read` clears the record, decodes and cleans the file
 * text, and parses it with pugixml. It then fills the record from the document and reads the point
 * list beside it. `arrSetups` and `setupCount` hand the setups to the summary and the report.
 */
#include "formats/other/gnss/GNSSReceiverData.h"

#include <QFile>
#include <pugixml.hpp>

#include "formats/other/gnss/GNSSLandXmlText.h"
#include "formats/other/gnss/GNSSRecordFill.h"

namespace {

std::optional<GNSSLandXmlText::Cleaned> cleanedText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<QString> text = GNSSLandXmlText::decode(file.readAll());
    return text ? GNSSLandXmlText::LoadClearXML(*text) : std::nullopt;
}

}  // namespace

QString GNSSReceiverData::sidePath(const QString& path, const QString& extension)
{
    // Drops the last four characters whatever they are: "a.xml" gives "a" plus the extension. A
    // path shorter than four characters gives the extension alone.
    return path.left(std::max<qsizetype>(path.size() - 4, 0)) + extension;
}

GNSSReceiverData::ReadOutcome GNSSReceiverData::read(const QString& path)
{
    structGNSS = {};
    fileNameXML = path;
    const std::optional<GNSSLandXmlText::Cleaned> cleaned = cleanedText(path);
    if (!cleaned) return ReadOutcome::Unparsable;
    flagHeadCut = cleaned->flagHeadCut;
    pugi::xml_document document;
    const QByteArray utf8 = cleaned->text.toUtf8();
    if (!document.load_buffer(utf8.constData(), std::size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8))
        return ReadOutcome::Unparsable;
    structGNSS = GNSSRecordFill::zapolnitStructuru(document);
    // A missing point list still counts as Loaded. Only a point list that exists but cannot be
    // opened clears the record again.
    if (txt.ReadTXT_GNSS(sidePath(path, QStringLiteral(".txt"))) != GNSSPointList::Outcome::Unreadable)
        return ReadOutcome::Loaded;
    structGNSS = {};
    return ReadOutcome::Unparsable;
}

const std::vector<GNSSSetup>& GNSSReceiverData::arrSetups() const
{
    static const std::vector<GNSSSetup> none;
    // The static empty vector lets the method return a reference when no survey was read.
    return structGNSS.surveys.empty() ? none : structGNSS.surveys.back().setups;
}

std::size_t GNSSReceiverData::setupCount() const
{
    std::size_t count = 0;
    for (const GNSSSurvey& survey : structGNSS.surveys) count += survey.setups.size();
    return count;
}
