#pragma once

#include <QString>
#include <array>

#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/ModelObject.h"
#include "platform/xml/XmlDoc.h"

// A document of a project (technical documentation, state act): the papers under which
// a group of parcels is granted to a group of owners. Created through its project's
// cDocuments; it has no project link. Parcels and owners are tied to it by key, both
// ways: their LinkDoc holds Doc_ID, its LinkPolygon and LinkOwner hold their keys.
//
// Records follow In4Record (TD_L() / setTD_L(parts)); none of them writes XML. The
// members are public; editors, imports and writers read and write them directly.
class mDocument : public ModelObject {
public:
    qint32 o_Id = 6;
    // Key in the project's colDocuments ("D_" and five digits).
    QString Doc_ID;
    // Keys of the document's parcels (Pol_ID) and owners (Vl_ID), each stored under
    // itself, in the order of linking: the IN4 writer walks them in this order, the first
    // owner heads a joined co-owner record and co-owners are found by position.
    KeyedList<QString> LinkPolygon;
    KeyedList<QString> LinkOwner;
    // Set by the document's checks when they report a finding.
    bool ErrObj = false;
    // The checks' flag of each error number n, at n - 1; ErrObj is set when any is.
    std::array<bool, 14> ErrFlags{};
    // Checks the IN4 fields and reports into the findings store; nothing while the
    // findings window is closed. Defined with the checks (src/checks).
    void SemantikTest();
    // Checks the object's XML blocks and reports into the findings store; nothing while
    // the findings window is closed. Defined with the checks (src/checks).
    void SemantikTestXML();
    // The parcel's "TechnicalDocumentationInfo" and "StateActInfo" elements, set by the
    // XML reader and read by the document's checks. They are sections of the parcel's
    // block, which the model never makes for the document: a project read from IN4 has
    // none here, and code that needs the sections asks the parcel for its block
    // (mPolygon::ParcelInfo()).
    XmlElem TechnicalDocumentationInfo;
    XmlElem StateActInfo;

    // FL: registration number of the technical documentation.
    QString FL_RegNomTechDoc;
    // PZ: basis of the grant (code, date, decision number, blank number).
    QString PZ_PidstNad1_Kod;
    QString PZ_PidstNad2_Data;
    QString PZ_PidstNad3_NomRih;
    QString PZ_PidstNad4_NomBl;
    // Further text of the basis, kept by the spreadsheet exchange (not IN4).
    QString PZ_Dop;
    // V1 to V10: free values of the parcel record, without record properties; the IN4
    // reader sets them and the IN4 writer writes the non-empty ones.
    QString V1;
    QString V2;
    QString V3;
    QString V4;
    QString V5;
    QString V6;
    QString V7;
    QString V8;
    QString V9;
    QString V10;
    // TD: technical documentation.
    QString TD_TipTechDok1_Tip;         // type
    QString TD_TipTechDok2_Data;        // date
    QString TD_TipTechDok3_PidprVikon;  // executing organisation
    QString TD_TipTechDok4_PIBVikonav;  // executor's name
    // GA: document of title (state act).
    QString GA_DocumNaPravo1_Vid;         // kind of document
    QString GA_DocumNaPravo2_SerNomBl;    // series and number of the blank
    QString GA_DocumNaPravo3_NomBookReg;  // number of the registration book
    QString GA_DocumNaPravo4_RegNom;      // registration number
    QString GA_DocumNaPravo5_DataReg;     // registration date

    // The free value V<number>, number from 1 to 10, for code that walks all ten;
    // another number fails with ModelError.
    QString& freeValue(int number);
    const QString& freeValue(int number) const;

    // --- IN4 records ------------------------------------------------------------------
    void setGA_L(const In4Record::PartList& parts);
    QString GA_L();
    void setTD_L(const In4Record::PartList& parts);
    QString TD_L();
    void setPZ_L(const In4Record::PartList& parts);
    QString PZ_L() const;
    void setFL_L(const In4Record::PartList& parts);
    QString FL_L() const;
};
