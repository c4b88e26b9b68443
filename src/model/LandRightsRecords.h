#pragma once

#include <QString>
#include <QStringList>

#include "model/In4Record.h"

// The IN4 records of rights on land that a parcel and a land use both carry: LM (right
// of limited use), LS (restriction of the owner's rights), LE (lease), SL (sublease) and
// MO (mortgage). Both classes hold the same members; they differ in a few parts, which
// the owning class chooses through the options below.
class LandRightsRecords {
public:
    // LM, right of limited use (servitude).
    QString LM_PravObmKor1_KodServ;   // code of the servitude
    QString LM_PravObmKor2_TerminD;   // term of validity
    QString LM_PravObmKor3_PidstVst;  // basis on which it was established
    QString LM_PravObmKor4_DataReg;   // date of registration
    QString LM_PravObmKor5_regNomD;   // registration number of the document
    QString LM_PravObmKor6_Ink;       // identification code
    QString LM_PravObmKor7_Stoim;     // value
    // LS, restriction of the owner's rights.
    QString LS_ObmPravVlas1_Kod;        // code of the restriction
    QString LS_ObmPravVlas2_PidstVst;   // basis of the restriction
    QString LS_ObmPravVlas3_Termin;     // term
    QString LS_ObmPravVlas4_DataReg;    // date of registration
    QString LS_ObmPravVlas5_RegNomDoc;  // registration number of the document
    QString LS_ObmPravVlas6_Ink;        // identification code
    // LE, lease.
    QString LE_Or1_PIB;        // name of the lessee
    QString LE_Or2_Ink;        // identification code of the lessee
    QString LE_Or3_OrganRih;   // body that decided on the lease
    QString LE_Or4_DataDoc;    // date of the decision
    QString LE_Or5_NomDoc;     // number of the decision
    QString LE_Or6_DataReg;    // date of registration
    QString LE_Or7_RegNomD;    // registration number
    QString LE_Or8_EdIzmer;    // unit of the leased area
    QString LE_Or9_PlosIzm;    // leased area in that unit
    QString LE_Or10_OplDen;    // rent in money
    QString LE_Or11_OplNatur;  // rent in kind
    QString LE_Or12_OplOtrab;  // rent in labour
    QString LE_Or13_OplDR;     // other rent
    // SL, sublease.
    QString SL_SubOr1_PIB;       // name of the sublessee
    QString SL_SubOr2_Ink;       // identification code of the sublessee
    QString SL_SubOr3_DataReg;   // date of registration
    QString SL_SubOr4_RegNomD;   // registration number
    QString SL_SubOr5_EdIzmer;   // unit of the subleased area
    QString SL_SubOr6_PlosIzm;   // subleased area in that unit
    QString SL_SubOr7_OplDen;    // rent in money
    QString SL_SubOr8_OplNatur;  // rent in kind
    QString SL_SubOr9_OplOtrab;  // rent in labour
    QString SL_SubOr10_OplDR;    // other rent
    // MO, mortgage.
    QString MO_Zastava1_InkBank;    // identification code of the mortgagee bank
    QString MO_Zastava2_DataReg;    // date of registration
    QString MO_Zastava3_RegNom;     // registration number
    QString MO_Zastava4_SummaZast;  // sum of the mortgage

    // Any part of the record holds text (blanks count).
    bool hasLM() const;
    bool hasLS() const;
    bool hasLE() const;
    bool hasSL() const;

protected:
    // Which date parts a setter takes: any text, or only a text of exactly ten characters
    // (a date written "dd.mm.yyyy"); a date part of another length leaves its member.
    enum class DateTaking { Any, TenCharsOnly };
    // How the lease getter treats the decision date: as every date part, or rebuilt only
    // from exactly eight digits (otherwise kept without its dots).
    enum class DecisionDate { Plain, EightDigitsOnly };

    LandRightsRecords() = default;
    ~LandRightsRecords() = default;

    void setLM(const In4Record::PartList& parts);
    QString LM();
    void setLS(const In4Record::PartList& parts, DateTaking dates);
    // With the term (part 3) as the record carries it.
    QString LS(const QString& term);
    void setLE(const In4Record::PartList& parts, DateTaking dates);
    QString LE(DecisionDate decisionDate);
    void setSL(const In4Record::PartList& parts, DateTaking dates);
    QString SL();
    void setMO(const In4Record::PartList& parts, DateTaking dates);
    QString MO();
};
