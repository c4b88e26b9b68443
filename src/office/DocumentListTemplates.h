#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class XmlDoc;

// The named sets of documents a technical documentation lists, kept in the template file:
// a root "template" with one "templ" child per set, holding its "name" and then one "Kod" per
// chosen document code, in list order. Two sets may share a name; a set's name is the text
// of its first child, and a set without children has none.
//
// Each operation reads the file afresh; one that changes it writes the whole document back
// through the write helper (a failed write leaves the old file whole). A file that cannot
// be read is never written.
class DocumentListTemplates {
public:
    // What a store or a removal did to the file.
    struct Write {
        enum class Result { NotLoaded, Written, Failed };
        Result result = Result::NotLoaded;
        // Why the file could not be written.
        QString error;
    };

    explicit DocumentListTemplates(QString path);

    // "DocumentListTmp.xml" in the user's folder "Template", seeded from the shipped one,
    // which holds the empty root. A user's file that cannot be read is set aside under a
    // dated name (the user is told) and seeded afresh.
    static QString userFile();
    const QString& path() const { return m_path; }

    // The names of the sets in file order; nothing when the file cannot be read.
    std::optional<QStringList> names() const;
    // The codes of every set of that name, in file order; nothing when the file cannot be
    // read.
    std::optional<QStringList> codesOf(const QString& name) const;
    // Every set of that name gets the name and the codes anew, in its place; when none has
    // it, a new set is appended to the root.
    Write save(const QString& name, const QStringList& codes) const;
    // Removes every set of that name; the file is written even when none has it.
    Write remove(const QString& name) const;

private:
    bool load(XmlDoc& doc) const;
    // Why the file at path cannot be read into doc; empty when it was.
    static QString loadInto(XmlDoc& doc, const QString& path);
    Write write(const XmlDoc& doc) const;

    QString m_path;
};
