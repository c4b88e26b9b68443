/*
 * Writes and reads minimal Word packages. write stores a content-types part, a package
 * relationship pointing at word/document.xml, and that document wrapping the given body XML.
 * paragraphs builds such a body from plain texts, one run per paragraph. paragraphTexts opens a
 * package and returns the plain text of each body paragraph.
 */
#include "support/WordPackage.h"

#include <pugixml.hpp>

#include "platform/wordproc/DocxText.h"
#include "platform/wordproc/ZipPackage.h"

namespace WordPackage {

namespace {

const char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";

const char kRelationships[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
    R"(Target="word/document.xml"/></Relationships>)";

QByteArray escaped(const QString& text)
{
    // Escapes markup characters, so a text holding < or & stays a single text node.
    return text.toHtmlEscaped().toUtf8();
}

}  // namespace

bool write(const QString& path, const QByteArray& bodyXml)
{
    ZipPackage package;
    package.setData(QStringLiteral("[Content_Types].xml"), kContentTypes);
    package.setData(QStringLiteral("_rels/.rels"), kRelationships);
    package.setData(QStringLiteral("word/document.xml"),
                    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
                        bodyXml + "</w:body></w:document>");
    return package.save(path);
}

QByteArray paragraphs(const QStringList& texts)
{
    QByteArray xml;
    // xml:space="preserve" keeps the leading and trailing spaces of each text.
    for (const QString& text : texts) xml += R"(<w:p><w:r><w:t xml:space="preserve">)" + escaped(text) + "</w:t></w:r></w:p>";
    return xml;
}

QStringList paragraphTexts(const QString& docx)
{
    ZipPackage package;
    pugi::xml_document xml;
    // A package that does not load, a missing document part or XML that does not parse all give an
    // empty list, the same as a document without paragraphs.
    if (!package.load(docx)) return {};
    const QByteArray* main = package.data(QStringLiteral("word/document.xml"));
    if (!main || !xml.load_buffer(main->constData(), std::size_t(main->size()))) return {};
    QStringList texts;
    DocxText::forEachParagraph(xml.document_element().child("w:body"),
                               [&](pugi::xml_node paragraph) { texts << DocxText::plainText(paragraph); });
    return texts;
}

}  // namespace WordPackage
