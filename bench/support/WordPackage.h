#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small Word documents made in a test or a benchmark: a package with the content types, the
// package's relationship to the main part and the main part holding the body given.
namespace WordPackage {

// The body's XML goes between <w:body> and </w:body>; the prefix "w" is bound. False when
// the file cannot be written.
bool write(const QString& path, const QByteArray& bodyXml);

// One paragraph of one run per text.
QByteArray paragraphs(const QStringList& texts);

// The texts of the main part's paragraphs of a saved document, as they read; empty when the
// package or its main part cannot be read.
QStringList paragraphTexts(const QString& docx);

}  // namespace WordPackage
