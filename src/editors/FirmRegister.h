#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The register of executor firms: the program's one document domFirms with its Firm
// elements, read from "SpravFirms.xml" in the folder "Template" of the user's data
// folder. The program folder is never written: when the user has no register yet, the
// empty one shipped beside the program is copied there first. The program's instance is
// app().firmRegister().
class FirmRegister {
public:
    // A Firm as the firm lists show it: its position among all Firm elements (from 0)
    // and the text of its first CompanyName, untrimmed.
    struct Entry {
        int position;
        QString companyName;
    };

    FirmRegister();
    ~FirmRegister();

    // The register's file, seeded from the shipped copy when it is not there.
    static QString path();

    // A new document replaces domFirms and the file is loaded into it; false when the
    // file cannot be read or is not XML (domFirms then holds no tree).
    bool load();
    XmlDoc& domFirms() { return *m_doc; }
    const XmlDoc& domFirms() const { return *m_doc; }

    // Every element named "Firm", at any depth, in document order.
    std::vector<XmlElem> firms() const;
    // The Firms that have a CompanyName; the others are left out, their positions too.
    std::vector<Entry> companyNames() const;

private:
    std::unique_ptr<XmlDoc> m_doc;
};
