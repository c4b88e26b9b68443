#pragma once

#include <QFile>
#include <QString>

#include "platform/wordproc/OdtBlank.h"
#include "support/StreamedZip.h"
#include "support/WordPackage.h"

// Templates the document engines refuse, one of each kind, in either format: a file that is
// no package, a body nested deeper than the engine walks, a main part whose stated size
// passes the cap of a parsed part. Each comes with words of the reason the engine gives.
namespace RefusedTemplates {

struct Kind {
    const char* name;
    const char* reason;
    bool (*write)(const QString& path, bool docx);
};

inline bool writeNoPackage(const QString& path, bool)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("шаблон") > 0;
}

inline const QByteArray kWordHead =
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
inline const QByteArray kWriterHead =
    R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>)";

// The main part as its head, a unit repeated and its tail, made while it is packed.
inline bool writeMainPart(const QString& path, bool docx, const QByteArray& unit, qint64 repeat, const QByteArray& tail)
{
    if (docx)
        return StreamedZip::write(
            path,
            {{QStringLiteral("_rels/.rels"),
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
              R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
              R"(Target="word/document.xml"/></Relationships>)",
              {},
              0,
              {}},
             {QStringLiteral("word/document.xml"), kWordHead, unit, repeat, tail + "</w:body></w:document>"}});
    return StreamedZip::write(path, {{QStringLiteral("mimetype"), OdtBlank::kMimeType, {}, 0, {}},
                                     {QStringLiteral("content.xml"), kWriterHead, unit, repeat,
                                      tail + "</office:text></office:body></office:document-content>"}});
}

inline bool writeNested(const QString& path, bool docx)
{
    constexpr int kDepth = 100000;
    const QByteArray open = docx ? "<w:sdt><w:sdtContent>" : "<text:section>";
    const QByteArray close = docx ? QByteArray("</w:sdtContent></w:sdt>") : QByteArray("</text:section>");
    return writeMainPart(path, docx, open, kDepth, close.repeated(kDepth));
}

inline bool writeTooLarge(const QString& path, bool docx)
{
    return writeMainPart(path, docx, " ", qint64(80) << 20, {});
}

inline const Kind kKinds[] = {
    {"no package", "не является документом", &writeNoPackage},
    {"nested too deep", "вложена глубже", &writeNested},
    {"part too large", "слишком велика", &writeTooLarge},
};

}  // namespace RefusedTemplates
