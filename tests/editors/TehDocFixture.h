/*
 * Provides a fixture over the real panel's documentation editor. The first parcel gets a technical
 * documentation block and a state act built from XML pieces, and a document is linked to it both
 * ways. Tests drive the editor with read and write as the tree does, and type and read controls
 * whatever their kind. They then check the parcel's XML, including the order of the documentation
 * block's children.
 */
#pragma once

#include <QTreeWidget>
#include <string>

#include "ParcelEditorFixture.h"
#include "editors/gui/frmTehDoc.h"
#include "model/mDocument.h"

// The documentation editor of the real panel over one document whose first parcel holds
// a technical documentation and a state act; the tests call the editor as the tree does.
class TehDocFixture : public ParcelEditorFixture {
public:
    // The block has an empty DraftingDate, three DocumentList entries where 'zz9' is unlike the
    // two numeric codes, a filled Expertise, ApprovalInfo and an approval act date.
    static constexpr const char* kDocumentation =
        "<TechnicalDocumentationInfo><DocumentationType>020</DocumentationType><DraftingDate></DraftingDate>"
        "<RegistrationData><BookNumber>11</BookNumber><RegistrationDate>2011-01-05</RegistrationDate>"
        "<RegistrationAuthority>Відділ</RegistrationAuthority></RegistrationData>"
        "<DocumentList>001</DocumentList><DocumentList>002</DocumentList><DocumentList>zz9</DocumentList>"
        "<Expertise><ExpertiseRequired>1</ExpertiseRequired><Expertise\xD0\x90uthority>Орган</Expertise\xD0\x90uthority>"
        "<ExpertOpinion>2</ExpertOpinion><ExpertiseDate>2012-02-03</ExpertiseDate><ExpertiseNumber>7</ExpertiseNumber>"
        "</Expertise><ApprovalInfo><ApprovalAuthority>Рада</ApprovalAuthority><ApprovalDate>2010-03-04</ApprovalDate>"
        "<ApprovalNumber>44</ApprovalNumber><ApprovalDocument>Рішення</ApprovalDocument></ApprovalInfo>"
        "<ApprovalActDate>2010-04-01</ApprovalActDate></TechnicalDocumentationInfo>";
    // The head ends with RegistrationPersonInfo left open, so the signers given to stateAct land
    // inside it.
    static constexpr const char* kStateActHead =
        "<StateActInfo><StateActType>1</StateActType><StateActForm><Series>ЯЯ</Series><Number>123456</Number>"
        "</StateActForm><StateActRegistrationInfo><RegistrationBookNumber>5</RegistrationBookNumber>"
        "<SectionNumber>2</SectionNumber><RegistrationNumber>77</RegistrationNumber>"
        "<RegistrationDate>2010-05-06</RegistrationDate><RegistrationPersonInfo>";
    // Two signers, each matched with a position, with some values padded by blanks.
    static constexpr const char* kTwoSigners =
        "<SignedByName><LastName>A</LastName><FirstName> B </FirstName><MiddleName>C</MiddleName></SignedByName>"
        "<SignedByName><LastName>D</LastName><FirstName>E</FirstName><MiddleName>F</MiddleName></SignedByName>"
        "<SignedByPosition> голова </SignedByPosition><SignedByPosition>секретар</SignedByPosition>";
    // Closes RegistrationPersonInfo and StateActRegistrationInfo and adds DeliveryDate, leaving
    // StateActInfo open for the delivery person and the entitlement.
    static constexpr const char* kStateActTail =
        "<RegisteredBy><LastName>Реєстр</LastName><FirstName>Іван</FirstName><MiddleName>Іванович</MiddleName>"
        "</RegisteredBy><RegisteredByPosition>реєстратор</RegisteredByPosition></RegistrationPersonInfo>"
        "</StateActRegistrationInfo><DeliveryDate>2010-05-06</DeliveryDate>";
    // A natural person as the delivery person, with every passport and address part filled in and
    // a tax number padded by blanks.
    static constexpr const char* kNaturalDelivery =
        "<DeliveryPerson><NaturalPerson><FullName><LastName>Коваль</LastName><FirstName>Петро</FirstName>"
        "<MiddleName>Іванович</MiddleName></FullName><TaxNumber> 1234567890 </TaxNumber><Citizenship>804</Citizenship>"
        "<Passport><DocumentType>паспорт</DocumentType><PassportNumber>123456</PassportNumber>"
        "<PassportIssuedDate>2001-02-03</PassportIssuedDate><IssuanceAuthority>РВ</IssuanceAuthority>"
        "<PassportSeries>АБ</PassportSeries></Passport><Address><Country>804</Country><ZIP>01001</ZIP>"
        "<Region>Київська область</Region><District>Фастівський район</District><Settlement>Фастів</Settlement>"
        "<Street>Миру</Street><Building>1</Building><Block>2</Block><BuildingUnit>3</BuildingUnit></Address>"
        "<AdditionalInfoBlock><AdditionalInfo>примітка</AdditionalInfo></AdditionalInfoBlock></NaturalPerson>"
        "</DeliveryPerson>";
    // The entitlement document is the last piece, and it closes StateActInfo.
    static constexpr const char* kEntitlement =
        "<EntitlementDocument><Document>1</Document><DocumentDate>2009-09-09</DocumentDate>"
        "<DocumentNumber>N9</DocumentNumber><ApprovalAuthority>Рада</ApprovalAuthority></EntitlementDocument>"
        "</StateActInfo>";

    // The pieces only balance in the order head, signers, tail, delivery, entitlement, and a test
    // can swap the signers or the delivery person while keeping the rest.
    static std::string stateAct(const std::string& signers = kTwoSigners, const std::string& delivery = kNaturalDelivery)
    {
        return kStateActHead + signers + kStateActTail + delivery + kEntitlement;
    }
    // The documentation and the state act follow each other as two sibling elements with no common
    // root.
    static std::string fullInfo() { return kDocumentation + stateAct(); }

protected:

    // The base SetUp must run first, because it provides the parcel, the project and the panel
    // that the steps below use.
    void SetUp() override
    {
        ParcelEditorFixture::SetUp();
        giveInfo(*parcel, fullInfo().c_str());
        document = addDocument(*parcel);
        // qobject_cast gives null if the panel's documentation form is not a frmTehDoc, and the
        // assert stops the test there.
        editor = qobject_cast<frmTehDoc*>(panel->form(AttributePanel::Editor::TehDoc));
        ASSERT_NE(editor, nullptr);
    }

    // The link goes both ways: the document's LinkPolygon keys the parcel's id to itself, and the
    // parcel's LinkDoc points back at the document. Some members match the state act XML, such as
    // 'ЯЯ 123456' against its series and number, 77, and 06.05.2010 against 2010-05-06. The book
    // number 9 differs from the act's 5.
    std::shared_ptr<mDocument> addDocument(mPolygon& first)
    {
        auto added = project->colDocuments.Add();
        added->LinkPolygon.Add(first.Pol_ID, first.Pol_ID);
        first.LinkDoc = added->Doc_ID;
        added->FL_RegNomTechDoc = QStringLiteral("FL-1");
        added->TD_TipTechDok2_Data = QStringLiteral("12.03.2010");
        added->GA_DocumNaPravo2_SerNomBl = QStringLiteral("ЯЯ 123456");
        added->GA_DocumNaPravo3_NomBookReg = QStringLiteral("9");
        added->GA_DocumNaPravo4_RegNom = QStringLiteral("77");
        added->GA_DocumNaPravo5_DataReg = QStringLiteral("06.05.2010");
        return added;
    }

    // Calls the editor as the tree does, with selMode false unless a test asks for the group mode.
    void read(bool selMode = false) { editor->ReadSemDoc(*document, selMode); }
    void write(bool selMode = false) { editor->WriteSemDoc(*document, selMode); }

    // Finds a control by object name in the documentation form of the panel.
    template <class Control>
    Control* at(const QString& name)
    {
        return inForm<Control>(AttributePanel::Editor::TehDoc, name);
    }
    // List, date and multi-line controls are read through their own Text, and any other name must
    // belong to a QLineEdit because of the unchecked cast.
    QString shown(const char* name)
    {
        QWidget* control = at<QWidget>(QString::fromUtf8(name));
        if (auto* list = qobject_cast<jTComboD*>(control)) return list->Text();
        if (auto* date = qobject_cast<MaskEdBox*>(control)) return date->Text();
        if (auto* lines = qobject_cast<MultiLineBox*>(control)) return lines->Text();
        return static_cast<QLineEdit*>(control)->text();
    }
    // There is no branch for jTComboD, so lists must be set through their own control, and every
    // other name must be a QLineEdit.
    void type(const char* name, const QString& text)
    {
        QWidget* control = at<QWidget>(QString::fromUtf8(name));
        if (auto* date = qobject_cast<MaskEdBox*>(control)) date->setText(text);
        else if (auto* lines = qobject_cast<MultiLineBox*>(control)) lines->setText(text);
        else static_cast<QLineEdit*>(control)->setText(text);
    }
    QTreeWidget* documentList() { return at<QTreeWidget>(QStringLiteral("lstVDocumentList")); }
    // Collects column 0 of each top-level row, in the order the list shows them.
    QStringList listCodes()
    {
        QStringList codes;
        for (int row = 0; row < documentList()->topLevelItemCount(); ++row) codes << documentList()->topLevelItem(row)->text(0);
        return codes;
    }

    QString xmlOf(mPolygon& target, const char* path) { return xml(target, path); }
    // The names of the children of the parcel's TechnicalDocumentationInfo, texts of the
    // document list in brackets.
    static QString documentationChildren(mPolygon& target)
    {
        QStringList names;
        // Children are visited in document order, so the result also checks where each element was
        // written, for example '[001]' for a DocumentList entry.
        for (const pugi::xml_node child : SemXml::find(target.ParcelInfo(), QStringLiteral("TechnicalDocumentationInfo")).children()) {
            const QString name = QString::fromUtf8(child.name());
            names << (name == u"DocumentList" ? QStringLiteral("[%1]").arg(XmlOps::text(child)) : name);
        }
        return names.join(u',');
    }

    // Set in SetUp, and the assert there stops the test if it is null.
    frmTehDoc* editor = nullptr;
    std::shared_ptr<mDocument> document;
};
