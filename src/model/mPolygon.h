#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "model/ContourObject.h"
#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/LandRightsRecords.h"
#include "model/XmlRecordWrites.h"
#include "model/mVnutrKontur.h"
#include "platform/xml/XmlDoc.h"

// A land parcel of a project, created through its project's cPolygons: its boundary,
// the keys of its land uses and of its document, its inner contours, the IN4 parcel
// record (section SR) and its ParcelInfo block in the project's XML document.
//
// The block is made on demand. ParcelInfo() gives it, building it the first time it is
// asked for; code that works on the XML (the XML reader and writer, editors bound to the
// XML, checks of the XML) asks for it only that way. Built, it takes the values of every
// record getter that copies into it (XmlRecordWrites), however it is reached; reading and
// writing IN4 never make it.
class mPolygon : public ContourObject, public LandRightsRecords {
public:
    qint32 o_Id = 1;
    // Read by the XML writer; the model never gives them an element.
    XmlElem LeaseInfo;
    XmlElem SubleaseInfo;
    // The parcel belongs to a document.
    bool Linked = false;
    // Key in the project's colPolygons; "-1" once released.
    QString Pol_ID;
    // Keys of the parcel's land uses, each stored under itself, in writing order.
    KeyedList<QString> ColUgodie;
    // The inner contours, each under its Vn_ID.
    KeyedList<std::shared_ptr<mVnutrKontur>> ColVn;
    // Key of the parcel's document.
    QString LinkDoc;
    // The last check of the parcel found an error.
    bool ErrObj = false;
    // The checks' flag of each error number n, at n - 1; ErrObj is set when any is.
    std::array<bool, 59> ErrFlags{};
    // Checks the IN4 fields and reports into the findings store; nothing while the
    // findings window is closed. Defined with the checks (src/checks).
    void SemantikTest();
    // Checks the object's XML blocks and reports into the findings store; nothing while
    // the findings window is closed. Defined with the checks (src/checks).
    void SemantikTestXML();
    // Number of the parcel's record in the base of exchange files.
    qint32 lId_iBase = 0;
    // Street type of the address (no IN4 record).
    QString StreetType;
    // The contour changed since its box was last computed.
    bool flagMod = false;
    bool mVisible = false;
    quint32 mColor = 0;
    bool mFilling = false;

    QString SC_NomUch;                // number of the parcel
    QString AD_AdressUch2_NasNaz;     // settlement
    QString AD_AdressUch4_PrNazva;    // street
    QString AD_AdressUch5_NomBud;     // building
    QString AD_AdressUch6_NomKv;      // flat
    QString TX_OpisUch;               // description of the parcel
    QString PF_KodUKFVZ;              // code of the form of ownership
    QString CM_Comment;               // comment
    QString TM_OcenkaDen1_Tip;        // valuation: type
    QString TM_OcenkaDen2_Data;       // valuation: date
    QString TM_OcenkaDen3_Stoim;      // valuation: value
    QString TM_OcenkaDen4_Pib;        // valuation: name of the valuer
    QString PV_UmovaStrokNad1_Rejim;  // regime (conditions) of the grant
    QString PV_UmovaStrokNad2_Termin; // term of the grant
    QString CV_CelevoeIsp;            // code of the designated purpose
    QString MP_SposViznKoordUzlov;    // how the vertex coordinates were determined
    double AS_PlosadUch = 0;          // area, hectares
    double PS_PerimetrUch = 0;        // perimeter, metres
    double MS_OhibkaPloshadiUch = 0;  // area error
    // Filled by the coordinate-catalogue and shapefile imports from the source file's name.
    QString MassiveName;
    QString ProektName;
    QString FileName;

    // With a project: draws the next object number, and ParcelInfo is made anew, in that
    // project's document, when next asked for. With none: only the link is dropped; the
    // number and the block stay.
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // --- The XML block ---
    // The parcel's ParcelInfo (detached in the project's document until a save places
    // it), built with its sections and the area the first time it is asked for; none
    // without a project.
    XmlElem ParcelInfo();
    // The block read from an exchange file takes the place of the parcel's; a block the
    // parcel held leaves the document.
    void setParcelInfo(XmlElem block);
    // The block when one has been built or read, else none; for code that only moves
    // blocks about and must not make them.
    XmlElem builtParcelInfo() const { return m_parcelInfo; }
    // The region and district of the project's KOATUU code and the parcel's settlement,
    // into the block's location (the project's first parcel carries them). A region or
    // district the block holds already is the file's or the user's and stays, unless the
    // code has changed since and the text names another place than the new code's.
    void writeLocationXml();
    // The block's region and district, as a file gave them, are those of this KOATUU code.
    void locationGivenFor(const QString& koatuu);

    // Releases the parcel's links before it is dropped: no blocks, no lists, no document,
    // no project, key "-1".
    void ClearPolygone();

    // The area less the areas of the inner contours (see ContourMeasure::netArea).
    double getSqkor() const;

    // IN4 records of section SR. SC, AD and AS also copy their values into ParcelInfo.
    void setSC_L(const In4Record::PartList& parts);
    QString SC_L();
    void setAD_L(const In4Record::PartList& parts);
    QString AD_L();
    // The text AD_L gives, without refreshing ParcelInfo.
    QString AD_Text() const;
    void setTX_L(const In4Record::PartList& parts);
    QString TX_L() const;
    void setPF_L(const In4Record::PartList& parts);
    QString PF_L() const;
    // The comment may hold commas, which the line parser cut at: its parts are joined back.
    void setCM_L(const In4Record::PartList& parts);
    QString CM_L() const;
    void setTM_L(const In4Record::PartList& parts);
    QString TM_L();
    void setPV_L(const In4Record::PartList& parts);
    QString PV_L() const;
    void setCV_L(const In4Record::PartList& parts);
    QString CV_L() const;
    void setLM_L(const In4Record::PartList& parts);
    QString LM_L();
    void setLS_L(const In4Record::PartList& parts);
    QString LS_L();
    // The decision date (part 4) is rebuilt as "dd.mm.yyyy" only from eight digits;
    // otherwise it is returned and kept without its dots.
    void setLE_L(const In4Record::PartList& parts);
    QString LE_L();
    void setSL_L(const In4Record::PartList& parts);
    QString SL_L();
    void setMO_L(const In4Record::PartList& parts);
    QString MO_L();
    void setMP_L(const In4Record::PartList& parts);
    QString MP_L() const;
    void setAS_L(const In4Record::PartList& parts);
    QString AS_L();
    // The text AS_L gives, without refreshing ParcelInfo.
    QString AS_Text() const;
    void setPS_L(const In4Record::PartList& parts);
    QString PS_L() const;
    void setMS_L(const In4Record::PartList& parts);
    QString MS_L() const;

    // The lease and sublease records hold some text.
    bool bLeaseInfo() const { return hasLE(); }
    bool bSubleaseInfo() const { return hasSL(); }

    // Builds a new empty ParcelInfo block in the project's document (detached) and
    // stores it; without a project the block stays as it was.
    void CreateXMLParcelInfo();
    // The children of each section of the block, built under the given section element.
    void CreateXMLParcelLocationInfo(XmlElem section);
    void CreateXMLCategoryPurposeInfo(XmlElem section);
    void CreateXMLOwnershipInfo(XmlElem section);
    void CreateXMLTechnicalDocumentationInfo(XmlElem section);
    void CreateXMLStateActInfo(XmlElem section);
    // An element of the project's document, appended to parent when there is one; no
    // element without a project.
    XmlElem cXMLelem(XmlElem parent, const QString& name);
    void CreateXMLNaturalPersonInfo(XmlElem parent);
    void CreateXMLLegalEntityInfo(XmlElem parent);
    void CreateXMLAdress(XmlElem parent);

    // --- A ParcelInfo read from an XML exchange file ---
    // Brings the block into the fourteen sections of the format, in their order: of each
    // section the block's first is kept, a missing one is made as a placeholder (with its
    // skeleton where it has one), every other child of the block is dropped. Sections are taken from
    // the block's own children only, never from elsewhere in the document.
    void korector();
    // The children of the parcel's "LegalModeInfo", shaped as an owner's.
    void CreateXMLLegalModeInfo(XmlElem section);
    // --- XML metric: the parcel's boundary in the save (see model/xml) ---
    // Appends the parcel's "Boundary" (and "Internals") to refParent.
    void CreateXMLBoundary(XmlElem refParent);
    // --- end XML metric ---

private:
    // The getters that copy into ParcelInfo; Location is the project's DS.
    enum class XmlRecord { SC, AD, AS, Location };
    // Copies the record's values into ParcelInfo when the block is there.
    void writeThrough(XmlRecord record);
    void writeRecord(XmlRecord record);
    void writeEveryRecord()
    {
        XmlRecordWrites::writeEvery<XmlRecord, XmlRecord::Location>([this](XmlRecord record) { writeRecord(record); });
    }
    void writeAddress();
    void writeLocation();
    void writeArea();
    void buildParcelMetricInfo(XmlElem section);

    XmlElem m_parcelInfo;
    // The KOATUU code the block's region and district were last given or written for.
    std::optional<QString> m_locationCode;

    // The sections of ParcelInfo in the format's order, with the builder of their
    // children (none: the section is empty). A new block has no "LegalModeInfo"; a
    // section that a read block lacks is made with its children, but "ParcelMetricInfo"
    // bare.
    struct ParcelSection {
        const char* name;
        void (mPolygon::*build)(XmlElem);
        bool inNewBlock;
        bool builtWhenMissing;
    };
    static const ParcelSection kParcelSections[14];
};
