#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "editors/FirmFields.h"
#include "platform/xml/XmlDoc.h"

// The register of executor firms: the program's one document domFirms with its Firm
// elements, read from "SpravFirms.xml" in the folder "Template" of the user's data
// folder. The program folder is never written: when the user has no register yet, the
// empty one shipped beside the program is copied there first. The program's instance is
// firmRegister(); the register window and the quarter editor's firm list share it.
//
// A Firm's position is its index among all Firm elements in document order; its name
// (the first CompanyName inside it) is its only key, and several Firms may share one.
// Each part of a Firm is the first element of its name anywhere inside the Firm, so
// Firms written by hand or by older versions are read wherever they hold a value; only
// a new Firm gets the full tree. A Firm without CompanyName is never listed nor matched.
//
// A register file that cannot be read is set aside under a dated name (the user is told)
// and the shipped empty one seeded in its place. A register that did not load is never
// written: a save then changes nothing on disk and says so. Files are written whole
// through the write helper, in UTF-8; when a write fails the old file stays as it was,
// the register in memory goes back to it and the change says why.
class FirmRegister {
public:
    // A Firm as the firm lists show it: its position among all Firm elements (from 0)
    // and the text of its first CompanyName, untrimmed.
    struct Entry {
        int position;
        QString companyName;
    };

    // What a save or a delete did to the register.
    struct Change {
        enum class Kind { None, Updated, Appended, Removed };
        Kind kind = Kind::None;
        // The updated or appended Firm's position and its name as stored.
        int position = -1;
        QString storedName;
        // Set when the file could not be written (the kind is then None), with the reason.
        QString writeError;
    };

    FirmRegister();
    ~FirmRegister();

    // The register's file, seeded from the shipped copy when it is not there.
    static QString path();

    // A new document replaces domFirms and the file is loaded into it; false when the
    // file cannot be read or is not XML (domFirms then holds no tree).
    bool load();
    bool isLoaded() const { return m_loaded; }
    XmlDoc& domFirms() { return *m_doc; }
    const XmlDoc& domFirms() const { return *m_doc; }

    // Every element named "Firm", at any depth, in document order.
    std::vector<XmlElem> firms() const;
    int count() const { return int(firms().size()); }
    // The Firms that have a CompanyName; the others are left out, their positions too.
    std::vector<Entry> companyNames() const;

    // The position a loading selects: the last Firm whose trimmed name is the trimmed
    // company; 0 when none is.
    int positionOf(const QString& company) const;
    // The values of the first Firm whose name is exactly shown; nothing when none is.
    std::optional<FirmFields> firmNamed(const QString& shown) const;
    // The values a Firm holds; a part it lacks gives an empty value.
    static FirmFields read(XmlElem firm);

    // Stores an entry: the first Firm of the same trimmed name is updated, else a new Firm
    // of the trimmed name is appended (a blank name only to a register without Firms);
    // the file is then written and post-processed.
    Change save(const QString& name, const FirmFields& fields);
    // Removes the Firm at the position and writes the file; nothing for a position that
    // holds none (a register that did not load says so). No post-processing follows.
    Change remove(int position);

private:
    // Why the file could not be loaded; empty when it was.
    QString loadFrom(const QString& file);
    static Change notLoaded();
    Change append(const QString& name, const FirmFields& fields);
    void write(Change& change);
    void takeBackUnwritten(Change& change);
    // Why the file could not be written; empty when it was.
    QString saveFile() const;

    std::unique_ptr<XmlDoc> m_doc;
    QString m_path;
    bool m_loaded = false;
};

// The register of executor firms (domFirms), made on first use; kept while the application state
// lives.
FirmRegister& firmRegister();
