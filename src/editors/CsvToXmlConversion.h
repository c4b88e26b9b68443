#pragma once

#include <QString>
#include <QStringList>

// The work of the dictionary converter window (frmCSVToXML): the rows of a CSV dictionary
// of the folder "Base" (title "Name", key "TER_CODE_Koatu", the district dictionary's
// columns) appended as items (Key, then Title) to the XML dictionary of the same name in
// the user's folder "Template". Items already there stay, so a second run appends the
// rows again. No message is shown.
class CsvToXmlConversion {
public:
    // Both steps for the dictionary name the user typed. The name must be a bare file
    // name (no "/", "\" or ".."), else nothing is read or written.
    void Convert(const QString& name);

    // Reads the source into keys and titles, replacing what they held; false when the
    // source cannot be read (then nothing may be written). Reading stops at the first row
    // that lacks one of the two columns.
    bool ReadCsvSpr(const QString& name);
    // Appends one item per row read to "XmlDictionary/Items" of the target and saves it in
    // place, then runs the XML post-processor on it. A target that is missing or not
    // well-formed is not written; one without "XmlDictionary/Items" is saved unchanged.
    bool WriteReestrXML(const QString& name) const;

    static bool isBareName(const QString& name);
    static QString sourcePath(const QString& name);
    static QString targetPath(const QString& name);

    const QStringList& keys() const { return m_keys; }
    const QStringList& titles() const { return m_titles; }

private:
    QStringList m_keys;
    QStringList m_titles;
};
