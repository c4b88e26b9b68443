#pragma once

#include <QString>
#include <array>
#include <memory>

#include "model/In4Record.h"
#include "model/ModelObject.h"
#include "platform/xml/XmlDoc.h"

class mProj;
class XmlChildCursor;

// An owner or land user of the parcels of a document, created through its project's
// cOwners. Whether it is a natural person or a legal entity is held in its
// ProprietorInfo element: the first "Authentication" holds a "NaturalPerson" or a
// "LegalEntity" (until the block is built, the owner keeps the kind it will get). The
// IN4 codes decide which: a filled KU makes a legal entity, a filled KF with an empty KU
// a natural person. Every record getter that writes XML first brings the kind in line
// with them, so the getters may be read in any order, any number of times, and leave
// the XML as one reading leaves it.
//
// Records follow In4Record: getter NM_L(), setter setNM_L(parts). The getters copy
// their values into ProprietorInfo (never failing because of the XML). The members are
// public; editors and imports read and write them directly.
//
// The blocks are made on demand. ProprietorInfo() and LegalModeInfo() give them,
// building each the first time it is asked for; code that works on the XML (the XML
// reader and writer, editors bound to the XML, checks of the XML) asks for them only that
// way. Built, it takes the values of every getter that copies into it (XmlRecordWrites),
// however it is reached; reading and writing IN4 never make it.
class mOwner : public ModelObject {
public:
    // Attached to a document (set by the IN4 reader and the co-owner splitting); the
    // automatic linking attaches only owners for which it is false.
    bool Linked = false;
    // Key in the project's colOwners ("O_" and five digits).
    QString Vl_ID;
    // Doc_ID of the owner's document.
    QString LinkDoc;
    // Set by the owner's checks when they report a finding.
    bool ErrObj = false;
    // The checks' flag of each error number n, at n - 1; ErrObj is set when any is.
    std::array<bool, 26> ErrFlags{};
    // Checks the IN4 fields and reports into the findings store; nothing while the
    // findings window is closed. Defined with the checks (src/checks).
    void SemantikTest();
    // Checks the object's XML blocks and reports into the findings store; nothing while
    // the findings window is closed. Defined with the checks (src/checks).
    void SemantikTestXML();

    // NM: surname, first name and patronymic of a person, or the name of an entity.
    QString NM_PibVlasn;
    // The name in the genitive and the dative case, for generated documents (not IN4).
    QString NM_rad;
    QString NM_dat;
    // VP: share of the right (free text such as a fraction).
    QString VP_PravVlasnDola;
    // AU: the owner's address.
    QString AU_AdressVlasn1_KodStrani;   // country code
    QString AU_AdressVlasn2_Index;       // postal code
    QString AU_AdressVlasn3_Oblast;      // region, without the word "область"
    QString AU_AdressVlasn4_Raion;       // district without "район", or a city ("м. ...")
    QString AU_AdressVlasn51_SeloNazva;  // settlement
    QString AU_AdressVlasn61_PrNazva;    // street
    QString AU_AdressVlasn7_NomBud;      // building
    QString AU_AdressVlasn8_NomKorp;     // block (korpus)
    QString AU_AdressVlasn9_NomKv;       // flat, without "кв."
    // Whether the exchange files name the region and the district with their words
    // ("область", "район") after the members' texts: as the file read gave them (see
    // setOblastAsWritten), and so for an owner made here.
    bool AU_OblastWithWord = true;
    bool AU_RaionWithWord = true;
    // KZ: owner category code of the statistical form 6-zem.
    QString KZ_KodVlasnF6Zem;
    // EV: the owner's payment privilege; the three dates are held as dd.mm.yy.
    QString EV_PilgiOpl1_Tip;
    QString EV_PilgiOpl2_DataReg;
    QString EV_PilgiOpl3_NomReg;
    QString EV_PilgiOpl4_Realiz;
    QString EV_PilgiOpl5_Procent;
    QString EV_PilgiOpl6_DataBegin;
    QString EV_PilgiOpl7_DataEnd;
    // KF: tax number of a natural person.
    QString KF_INKfizOsobi;
    // KU: identification code (EDRPOU) of a legal entity.
    QString KU_INKUredOsobi;
    // PP: identity document: issuing country, type code, series and number (blank between).
    QString PP_Pasport1_KodStrani;
    QString PP_Pasport2_TipDoc;
    QString PP_Pasport3_SeriaNom;
    // PZ of the parcel record: the basis on which the owner acquired the right. Each text
    // may hold one entry per acquisition document, joined by "|".
    QString PZO_PidstNad1_Kod;
    // The XML document-kind codes of the bases; the XML writer prefers them to part 1.
    QString PZO_PidstNad_KodXML;
    QString PZO_PidstNad2_Data;
    QString PZO_PidstNad3_NomRih;
    QString PZO_PidstNad4_NomBl;
    // The approving authority of each basis (not IN4).
    QString PZO_Dop;
    // Set by the spreadsheet import; LinkedFileName names the parcel file the automatic
    // linking matches.
    QString MassiveName;
    QString ProektName;
    QString LinkedFileName;

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    // Stores the link; ProprietorInfo is made anew, in that project's document, when next
    // asked for (a natural person until KU is set); the former block is dropped. With a
    // project LegalModeInfo is made anew as well.
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // --- The XML blocks ---
    // The owner's "ProprietorInfo" (detached in the project's document until a save
    // places it), built the first time it is asked for; none without a project.
    XmlElem ProprietorInfo();
    // ProprietorInfo after every record getter has run, as a save writes it; a block not
    // built yet is built after them, with what they leave.
    XmlElem refreshedProprietorInfo();
    // The owner's "LegalModeInfo", built empty the first time it is asked for; none
    // without a project.
    XmlElem LegalModeInfo();
    // Blocks read from an exchange file take the place of the owner's; a block the owner
    // held leaves the document. A legal mode may be none, and several owners may share
    // one.
    void setProprietorInfo(XmlElem block);
    void setLegalModeInfo(XmlElem block);
    // ProprietorInfo when it has been built or read, else none; for code that only
    // moves blocks about and must not make them.
    XmlElem builtProprietorInfo() const { return m_proprietorInfo; }
    // LegalModeInfo likewise: the one read or built, else none.
    XmlElem builtLegalModeInfo() const { return linkProj() ? m_legalModeInfo : XmlElem(); }

    // --- IN4 records ------------------------------------------------------------------
    void setNM_L(const In4Record::PartList& parts);
    QString NM_L();
    // The text NM_L gives, without touching ProprietorInfo.
    QString NM_Text() const;
    void setVP_L(const In4Record::PartList& parts);
    QString VP_L();
    void setAU_L(const In4Record::PartList& parts);
    QString AU_L();
    // The region and the district as an exchange file writes them: the member takes the
    // text without its word and the owner keeps whether the word was there, so that no
    // word is added that the file did not have. Co-owners' values joined by "|" are kept
    // whole, for the co-owner split to share out.
    void setOblastAsWritten(const QString& written);
    void setRaionAsWritten(const QString& written);
    QString oblastAsWritten() const;
    QString raionAsWritten() const;
    void setKZ_L(const In4Record::PartList& parts);
    QString KZ_L();
    void setEV_L(const In4Record::PartList& parts);
    QString EV_L();
    // A non-empty tax number makes the owner a natural person, unless KU is filled.
    void setKF_L(const In4Record::PartList& parts);
    QString KF_L();
    // A non-empty code makes the owner a legal entity.
    void setKU_L(const In4Record::PartList& parts);
    QString KU_L();
    void setPP_L(const In4Record::PartList& parts);
    QString PP_L();
    // The basis record (IN4 code PZ of the parcel record); writes no XML.
    void setPZO_L(const In4Record::PartList& parts);
    QString PZO_L() const;

    // --- XML block builders -----------------------------------------------------------
    // All build in the document of the owner's own project and build nothing without one.
    // Empties the first "Authentication" of ProprietorInfo and builds a natural person
    // (true) or a legal entity (false) in it; earlier identity data there is lost. Before
    // the block is built, the kind is kept for it.
    void CreateXMLUriOrFiz(bool naturalPerson);
    // Fills the owner's "LegalModeInfo" element: type, duration, grantee and grantor,
    // the last two each with a natural person and a legal entity.
    void CreateXMLLegalModeInfo(XmlElem legalModeInfo);
    void CreateXMLNaturalPersonInfo(XmlElem parent);
    void CreateXMLLegalEntityInfo(XmlElem parent);
    void CreateXMLAdress(XmlElem parent);
    // An element of the owner's project document, appended to parent when it is set.
    XmlElem cXMLelem(XmlElem parent, const QString& name);
    bool clearXMLchild(XmlElem node);

private:
    // The getters that copy into ProprietorInfo.
    enum class XmlRecord { NM, VP, AU, KZ, EV, KF, KU, PP };

    // ProprietorInfo while the project that owns its document is alive, else none.
    XmlElem block() const;
    XmlElem find(const QString& path) const;
    void write(const QString& path, const QString& value) const;
    bool isLegalEntity() const;
    bool isNaturalPerson() const;
    // Turns the first "Authentication" into what KU and KF call for, when it is not that
    // already: a legal entity for a filled KU, a natural person for a filled KF alone.
    void settleKind();
    // Settles the kind, then copies the record's values into ProprietorInfo when the
    // block is there.
    void writeThrough(XmlRecord record);
    void writeRecord(XmlRecord record);
    void runRecordGetters();
    void buildProprietorInfo(const QString& heldPassportType);
    void appendNaturalPerson(XmlChildCursor& parent, const QString& passportType) const;
    void appendLegalEntity(XmlChildCursor& parent) const;
    void appendAddress(XmlChildCursor& parent) const;
    void writeName() const;
    void writeShare();
    void writeAddress() const;
    void writePrivilege() const;
    void appendPrivilege(XmlChildCursor& parent) const;
    QString privilegeDateForXml() const;
    void writeTaxNumber() const;
    void writeLegalCode();
    void writePassport() const;
    QString citizenship() const;
    void ensureEdrpou();

    std::weak_ptr<mProj> m_linkProj;
    XmlElem m_proprietorInfo;
    XmlElem m_legalModeInfo;
    // The kind ProprietorInfo gets when it is built.
    bool m_legalEntity = false;
};
