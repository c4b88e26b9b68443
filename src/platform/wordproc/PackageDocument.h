#pragma once

#include <QString>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include "platform/wordproc/PlaceholderMatcher.h"
#include "platform/wordproc/ZipPackage.h"

// What the .docx and .odt documents share: the package, its XML parts parsed on first use,
// the file the document came from or was last saved to, and saving. Parts that were not
// changed are written back byte for byte. XML parts are parsed without DTDs or entities
// (pugixml knows neither) and with whitespace-only text kept, since a run of blanks in a
// document's text is content. The package's caps (ZipPackage) bound what is unpacked.
class PackageDocument {
public:
    virtual ~PackageDocument();
    PackageDocument(const PackageDocument&) = delete;
    PackageDocument& operator=(const PackageDocument&) = delete;

    // The file name without its folder, and the full path.
    QString fileName() const;
    QString fullName() const { return m_fullName; }
    // Writes the document to `path` (a temporary file, then replaced) and makes it the
    // document's file; false with lastError() when it cannot be written.
    bool saveAs(const QString& path);
    const QString& lastError() const { return m_lastError; }

    // Replaces the placeholders found in the main text (body paragraphs and table cells; not
    // headers, footers, frames, text boxes or notes) by their values, also where a placeholder
    // is split over several runs or spans of one paragraph, in one pass over the text (see
    // PlaceholderMatcher). A value is plain text and takes the formatting of its placeholder's
    // first character; an empty value deletes. Returns the number of placeholders replaced.
    virtual int replace(const PlaceholderMatcher& placeholders) = 0;
    // The same for one placeholder.
    int replaceAll(const QString& placeholder, const QString& value);

protected:
    PackageDocument() = default;
    // Reads the package; false with lastError().
    bool loadPackage(const QString& path);
    void setFullName(const QString& path);
    // Drops every part, for a document made anew.
    void clearPackage();
    // The parsed part, or null when the package has no such part or it is not XML, or when
    // its elements nest deeper than the engine walks (lastError() then says so).
    pugi::xml_document* part(const QString& name);
    // A part made anew (a new document's parts); it replaces any held under the name.
    pugi::xml_document& newPart(const QString& name);
    void markChanged(const QString& name) { m_changed[name] = true; }
    bool fail(const QString& error);
    ZipPackage& package() { return m_package; }

private:
    ZipPackage m_package;
    std::map<QString, std::unique_ptr<pugi::xml_document>> m_parts;
    std::map<QString, bool> m_changed;
    QString m_fullName;
    QString m_lastError;
};
