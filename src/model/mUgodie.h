#pragma once

#include <QString>
#include <array>
#include <memory>

#include "model/ContourObject.h"
#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/LandRightsRecords.h"
#include "model/XmlRecordWrites.h"
#include "model/mVnutrKontur.h"
#include "platform/xml/XmlDoc.h"

// A land use, lease, sublease or restriction inside a parcel (StrOpis tells which),
// created through its project's cUgodies. The name is the transliterated "угіддя".
//
// Its four blocks, one per kind, are made on demand. LandParcelInfo(), RestrictionInfo(),
// LeaseInfo() and SubleaseInfo() give them, building the missing ones the first time a
// missing one is asked for (a block there is comes alone); code that works on the XML (the
// XML reader and writer, editors bound to the XML, checks of the XML) asks for them only
// that way. Built, they take the values of every record getter that copies into them
// (XmlRecordWrites), however they are reached; reading and writing IN4 never make them.
class mUgodie : public ContourObject, public LandRightsRecords {
public:
    // The kinds StrOpis holds.
    static const QString kLandUse;     // "Угодье"
    static const QString kLease;       // "Оренда"
    static const QString kSublease;    // "Суборенда"
    static const QString kRestriction; // "Ограничение"

    // The land use belongs to a parcel.
    bool Linked = false;
    // Key in the project's colUgodies.
    QString Ug_ID;
    // Key of the parcel it belongs to.
    QString LinkPol;
    // The last check of the land use found an error.
    bool ErrObj = false;
    // The checks' flag of each error number n, at n - 1; ErrObj is set when any is.
    std::array<bool, 46> ErrFlags{};
    // Checks the IN4 fields and reports into the findings store; nothing while the
    // findings window is closed. Defined with the checks (src/checks).
    void SemantikTest();
    // Checks the object's XML blocks and reports into the findings store; nothing while
    // the findings window is closed. Defined with the checks (src/checks).
    void SemantikTestXML();
    qint32 o_Id = 2;
    // The kind: one of the four above, or empty while an IN4 read has not decided it.
    QString StrOpis;
    // The inner contours, each under its Vn_ID.
    KeyedList<std::shared_ptr<mVnutrKontur>> ColVn;
    bool flagMod = false;
    bool mVisible = false;
    quint32 mColor = 0;
    bool mFilling = false;

    qint16 CI_IdUg = 0;            // identifier of the land use
    QString LC_NomBudKv;           // number (cadastral code) of the land use
    QString CN_KodUgF6Zem;         // land-use code by the statistical form 6-zem
    QString CN_KodUgKVZU;          // land-use code by the KVZU classification (no IN4 record)
    double AL_PlosadUg = 0;        // area, hectares
    double PL_PerimetrUg = 0;      // perimeter, metres
    double ML_OhibkaPloshadiUg = 0;  // area error
    // Filled by the coordinate-catalogue import from the source file's name.
    QString MassiveName;
    QString FileName;
    QString LinkedFileName;

    // With a project: draws the next object number. Always drops the four blocks; they
    // are made anew, in the project's document, when next asked for (none without a
    // project).
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // --- The XML blocks ---
    // The blocks of the four kinds (detached in the project's document until a save
    // places them); none without a project.
    XmlElem LeaseInfo();
    XmlElem SubleaseInfo();
    XmlElem RestrictionInfo();
    XmlElem LandParcelInfo();
    // A block read from an exchange file takes the place of the land use's of its kind;
    // a block the land use held there leaves the document.
    void setLeaseInfo(XmlElem block);
    void setSubleaseInfo(XmlElem block);
    void setRestrictionInfo(XmlElem block);
    void setLandParcelInfo(XmlElem block);
    // The four blocks as far as they have been built or read, for code that only moves
    // blocks about and must not make them.
    std::array<XmlElem, 4> builtBlocks() const;

    // The area less the areas of the inner contours (see ContourMeasure::netArea).
    double getSqkor() const;

    // IN4 records of section CL. CI fails with ModelError, naming the value, when it is
    // not a number that rounds into -32768..32767.
    void setCI_L(const In4Record::PartList& parts);
    qint16 CI_L() const;
    void setLC_L(const In4Record::PartList& parts);
    QString LC_L();
    // The IN4 text carries the form 6-zem code; LandCode gets the KVZU code when the
    // setting flagUgKVZU is on; the code of the other classification when the chosen
    // one is empty.
    void setCN_L(const In4Record::PartList& parts);
    QString CN_L();
    void setAL_L(const In4Record::PartList& parts);
    QString AL_L();
    // The text AL_L gives, without refreshing the blocks.
    QString AL_Text() const;
    void setPL_L(const In4Record::PartList& parts);
    QString PL_L();
    void setML_L(const In4Record::PartList& parts);
    QString ML_L() const;
    void setLM_L(const In4Record::PartList& parts);
    QString LM_L();
    // The date parts of LS, LE, SL and MO are taken only as ten characters ("dd.mm.yyyy").
    // The getters of LS, LE and SL write their dates into the blocks as "yyyy-mm-dd"; the
    // members are then left without their dots, and the next call gives the same text.
    void setLS_L(const In4Record::PartList& parts);
    QString LS_L();
    void setLE_L(const In4Record::PartList& parts);
    QString LE_L();
    void setSL_L(const In4Record::PartList& parts);
    QString SL_L();
    void setMO_L(const In4Record::PartList& parts);
    QString MO_L();

    // Kind tests: each holds when StrOpis is already its kind, or when a part of its
    // records holds text, and then sets StrOpis to its kind (restriction: LS or LM;
    // lease: LE; sublease: SL). bLandParcelInfo runs the three in that order unless the
    // kind is a land use, and holds (making the kind a land use) when none of them does.
    bool bRestrictionInfo();
    bool bLeaseInfo();
    bool bSubleaseInfo();
    bool bLandParcelInfo();

    // Builds the four empty blocks in the project's document (detached) and stores them.
    void CreateXMLUgInfo();
    void CreateXMLLeaseInfo(XmlElem block);
    void CreateXMLSubleaseInfo(XmlElem block);
    void CreateXMLRestrictionInfo(XmlElem block);
    void CreateXMLLandParcelInfo(XmlElem block);
    // An element of the project's document, appended to parent when there is one; no
    // element without a project.
    XmlElem cXMLelem(XmlElem parent, const QString& name);
    void CreateXMLNaturalPersonInfo(XmlElem parent);
    void CreateXMLLegalEntityInfo(XmlElem parent);
    void CreateXMLAdress(XmlElem parent);

    // --- XML metric: the land use's boundary in the save (see model/xml) ---
    // Appends the land use's "Boundary" (and "Internals") to refParent.
    void CreateXMLBoundary(XmlElem refParent);
    // --- end XML metric ---

private:
    // The getters that copy into the blocks.
    enum class XmlRecord { LC, CN, AL, PL, LS, LE, SL };
    // The block of a kind, after the missing blocks are built.
    XmlElem ensured(XmlElem& block);
    void buildMissing();
    void adopt(XmlElem& held, XmlElem block);
    bool allBuilt() const;
    bool anyBuilt() const;
    // Copies the record's values into the blocks there are; the dates of LS, LE and SL
    // lose their dots either way.
    void writeRecord(XmlRecord record);
    void writeEveryRecord()
    {
        XmlRecordWrites::writeEvery<XmlRecord, XmlRecord::SL>([this](XmlRecord record) { writeRecord(record); });
    }
    void writeArea();
    void writeLandCode();
    QString landCode() const;
    void writeRestriction();
    void writeTerm();
    // The text at path in the restriction's block.
    QString restrictionText(const char* path) const;
    // The term as the IN4 record carries it (RestrictionTerm).
    QString in4Term() const;
    void writeLease();
    void writeSublease();
    bool holdsKind(const QString& kind, bool recordsFilled);
    void writeTenant(XmlElem block, const QString& holderPath, const QString& name, const QString& code);
    XmlElem tenantOfKind(XmlElem holder, bool person);

    // The blocks in the order they are built, each with its builder.
    struct BlockKind {
        XmlElem mUgodie::*block;
        const char* name;
        void (mUgodie::*build)(XmlElem);
    };
    static const BlockKind kBlockKinds[4];
    // The kind's block, empty, when there is none yet.
    void build(const BlockKind& kind);

    XmlElem m_leaseInfo;
    XmlElem m_subleaseInfo;
    XmlElem m_restrictionInfo;
    XmlElem m_landParcelInfo;
};
