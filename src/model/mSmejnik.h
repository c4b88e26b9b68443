#pragma once

#include <QString>
#include <array>
#include <memory>

#include "model/ContourObject.h"
#include "model/In4Record.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlElementHelpers.h"

// An adjacent parcel: a stretch of boundary (an open line) shared with a neighbouring
// holding, and the neighbour's description; created through its project's cSmejnik.
// The name is the transliterated "суміжник".
//
// Its AdjacentUnitInfo block is made on demand: AdjacentUnitInfo() gives it, building it
// the first time it is asked for; code that works on the XML (the XML reader and writer,
// editors bound to the XML, checks of the XML) asks for it only that way. Reading and
// writing IN4 never make it.
class mSmejnik : public ContourObject {
public:
    // Key in the project's colSmejnik.
    QString Smj_ID;
    // Flags the adjacent-parcel editor sets while it lists the line's points.
    bool Otr1 = false;
    bool Otr2 = false;
    // Error flag of the adjacent parcel's checks.
    bool ErrObj = false;
    // The checks' flag of each error number n, at n - 1; ErrObj is set when any is.
    std::array<bool, 3> ErrFlags{};
    // Checks the IN4 fields and reports into the findings store; nothing while the
    // findings window is closed. Defined with the checks (src/checks).
    void SemantikTest();
    // Checks the object's XML blocks and reports into the findings store; nothing while
    // the findings window is closed. Defined with the checks (src/checks).
    void SemantikTestXML();
    // The neighbouring owner is a legal entity (false: a natural person).
    bool urlico = false;
    // The neighbour's tax number or entity code, and its name as written into the XML.
    QString SMjkod;
    QString SMjNamePib;
    qint32 o_Id = 3;
    quint32 mColor = 0;
    // IN4 NB record NM: the adjacent owner's name or a description of the land.
    QString NM_PibVlasn;

    // Links the adjacent parcel: with a project it draws the next object number, and
    // AdjacentUnitInfo is made anew, in that project's document, when next asked for;
    // with none it only drops the link.
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // --- The XML block ---
    // The neighbour's block (detached in the project's document until a save places it),
    // built empty the first time it is asked for; none without a project.
    XmlElem AdjacentUnitInfo();
    // The block read from an exchange file takes the place of the adjacent parcel's; a
    // block it held leaves the document.
    void setAdjacentUnitInfo(XmlElem block);
    // The block when one has been built or read, else none; for code that only moves
    // blocks about and must not make them.
    XmlElem builtAdjacentUnitInfo() const { return m_adjacentUnitInfo; }

    // The name may hold commas, which the line parser cut at: the parts are joined back
    // with "," so that writing and reading back give the same text.
    void setNM_L(const In4Record::PartList& parts);
    QString NM_L() const;

    // Builds the empty AdjacentUnitInfo block in the project's document (detached) and
    // stores it; nothing without a project.
    void CreateXMLAdjacentUnitInfo();
    // An element of the project's document appended to parent; no element without a
    // parent or a project.
    XmlElem cXMLelem(XmlElem parent, const QString& name);
    // The neighbour's person, entity and address shapes, built under parent.
    void CreateXMLNaturalPersonInfo(XmlElem parent);
    void CreateXMLLegalEntityInfo(XmlElem parent);
    void CreateXMLAdress(XmlElem parent);

    // --- XML metric: the adjacent line's boundary in the save (see model/xml) ---
    // Appends "Lines" and "Closed" to refParent ("AdjacentBoundary").
    void CreateXMLBoundary(XmlElem refParent);
    // Length of the line in metres on the rounded coordinates; 0 without a project.
    double DlinaSmej() const;
    // --- end XML metric ---

private:
    XmlElem m_adjacentUnitInfo;
};
