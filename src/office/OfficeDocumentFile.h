#pragma once

#include <QString>
#include <memory>

class PackageDocument;

// What the Word and Writer stand-ins share about the files they hand out.
namespace OfficeDocumentFile {

// Asks for the document: an existing one to open, or (with `save`) one to name anew. The
// last path taken is proposed and becomes `lastPath`. Empty when the user cancels.
QString choose(const QString& title, const QString& filter, bool save, QString& lastPath);

// Tells the user why the document at `path` cannot be read.
void reportUnreadable(const QString& path, const QString& reason);

// Whether there is a file at `path`; a missing one is reported as unreadable ("файл не
// найден"), so a mistyped name never stands for an empty document.
bool isThere(const QString& path);

// The document at `path` read; null when there is no such file or it cannot be read (the
// user is told which file and why).
template <class Document>
std::unique_ptr<Document> openExisting(const QString& path)
{
    if (!isThere(path)) return nullptr;
    auto document = std::make_unique<Document>();
    if (document->open(path)) return document;
    reportUnreadable(path, document->lastError());
    return nullptr;
}

// Tells the user why the file at `path` cannot be written.
void reportUnwritable(const QString& path, const QString& reason);

// Saves the document to `path`, which becomes its file; a failed save is reported with the
// file and the reason. False then.
bool saveAs(PackageDocument& document, const QString& path);

// Saves the document to `path` and shows it with the desktop's application; a failed save
// is reported with the file and the reason, and nothing is shown. False then.
bool saveAndShow(PackageDocument& document, const QString& path);

}  // namespace OfficeDocumentFile
