/*
 * Both hostile documents are written with StreamedZip. Each entry is a head, a unit repeated a
 * given number of times, and a tail, packed as it is made. They are then opened with the engine's
 * own DocxDocument or OdtDocument, and the error text is returned.
 */
#include "support/LargeDocuments.h"

#include <QDir>

#include "platform/wordproc/DocxDocument.h"
#include "platform/wordproc/OdtBlank.h"
#include "platform/wordproc/OdtDocument.h"
#include "support/StreamedZip.h"

namespace LargeDocuments {

const QByteArray kOdtContentHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>)";
const QByteArray kOdtContentTail = "</office:text></office:body></office:document-content>";

QStringList writeStatedBeyondTheCap(const QString& folder)
{
    // This makes 80 << 20 one-space units, 83886080 blanks, in each text part.
    constexpr qint64 kBlanks = 80LL << 20;
    const QString docx = QDir(folder).filePath(QStringLiteral("big.docx"));
    const QString odt = QDir(folder).filePath(QStringLiteral("big.odt"));
    // The .docx holds just enough to reach word/document.xml: a content-types stub, the package
    // relationship, and the body with the blanks inside. The .odt holds its mimetype as the first
    // entry and a content part of the same shape.
    const bool written =
        StreamedZip::write(
            docx,
            {{QStringLiteral("[Content_Types].xml"), "<Types/>", {}, 0, {}},
             {QStringLiteral("_rels/.rels"),
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
              R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
              R"(Target="word/document.xml"/></Relationships>)",
              {},
              0,
              {}},
             {QStringLiteral("word/document.xml"),
              R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)", " ",
              kBlanks, "</w:body></w:document>"}}) &&
        StreamedZip::write(odt, {{QStringLiteral("mimetype"), OdtBlank::kMimeType, {}, 0, {}},
                                 {QStringLiteral("content.xml"), kOdtContentHead, " ", kBlanks, kOdtContentTail}});
    // Because of &&, the .odt is not written when the .docx fails, and the result is then empty.
    return written ? QStringList{docx, odt} : QStringList{};
}

QString refusalOfOpening(const QString& path)
{
    // Any name not ending in .docx is opened as an OpenDocument text.
    if (path.endsWith(QLatin1String(".docx"))) {
        DocxDocument docx;
        return docx.open(path) ? QString() : docx.lastError();
    }
    OdtDocument odt;
    return odt.open(path) ? QString() : odt.lastError();
}

}  // namespace LargeDocuments
