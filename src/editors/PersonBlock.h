#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "editors/EditedValues.h"
#include "platform/xml/XmlDoc.h"

// What the editors show of an address: the country as its code, the region and the
// district as their names without the words "область" and "район".
struct AddressValues {
    QString country;
    QString zip;
    QString region;
    QString district;
    QString settlement;
    QString street;
    QString building;
    QString block;
    QString buildingUnit;

    bool operator==(const AddressValues&) const = default;
};

// What the editors show of a natural person's citizenship (a code) and identity
// document; the issue date as the date box takes it (see PersonBlock::dateForBox).
struct PassportValues {
    QString citizenship;
    QString documentType;
    QString series;
    QString number;
    QString issuedDate;
    QString authority;

    bool operator==(const PassportValues&) const = default;
};

// A natural person or a legal entity as the editors show it: the full name or the
// entity's name, the tax number or the EDRPOU code, the address and the passport.
struct PersonValues {
    QString name;
    QString code;
    AddressValues address;
    PassportValues passport;

    bool operator==(const PersonValues&) const = default;
};

// The model's builders of the two branches: each appends an empty NaturalPerson or
// LegalEntity, with all its children, to a holder (mSmejnik, mUgodie, ...).
struct PersonShapes {
    std::function<void(XmlElem holder)> naturalPerson;
    std::function<void(XmlElem holder)> legalEntity;
};

// The NaturalPerson and LegalEntity blocks (with their Address) that owners, lessees,
// beneficiaries, grantees, delivery persons and neighbours are held in, read into and
// written from the values the editors show. Paths are looked up inside the element
// given (SemXml). Reading fills only what the block holds: a missing element leaves its
// value as the caller had it. Writing sets only elements that exist; a missing one is
// not made and its value is dropped. Given what the editor showed, writing sets only the
// values that differ from it.
namespace PersonBlock {

// --- The rules of the parts ---------------------------------------------------------
struct NameParts {
    QString lastName;
    QString firstName;
    QString middleName;
};
// The name rule: the text is trimmed and cut at every single blank (two blanks make an
// empty word); word 1 the last name, word 2 the first, word 3 and every later non-empty
// word, one blank apart, the middle name.
NameParts splitName(const QString& text);
// A region or district name as shown: without its word where the word goes back as it
// stood ("Сумська область" shows "Сумська"), else as stored, trimmed ("Сумська обл.").
QString placeShown(const QString& stored, const QString& word);
// As stored: the shown name without the word, trimmed, then one blank and the word unless
// the name says its kind already ("обл.", "р-н", a city), so no word is ever doubled;
// nothing for a blank name, which keeps the stored one.
std::optional<QString> placeStored(const QString& shown, const QString& word);
// A stored date "yyyy-mm-dd" as the date box takes it (the eight digits ddmmyyyy); a
// stored text of another form is handed over as it stands, so it is not lost.
QString dateForBox(const QString& stored);
// The date box's text as stored ("" for an empty box); nothing when the text is no
// date, so the stored date stays.
std::optional<QString> dateForXml(const QString& boxText);

// --- Reading --------------------------------------------------------------------------
// The full name from FullName: the trimmed last name, then the first and the middle
// name each after one blank when not blank.
void readFullName(XmlElem fullName, QString& name);
// Name, tax number, passport and citizenship of a NaturalPerson.
void readNaturalPerson(XmlElem person, PersonValues& values);
// Name (trimmed) and EDRPOU of a LegalEntity.
void readLegalEntity(XmlElem entity, PersonValues& values);
void readAddress(XmlElem address, AddressValues& values);

// --- Writing --------------------------------------------------------------------------
// The name rule into FullName's three parts.
void writeFullName(XmlElem fullName, const QString& name);
// Name (when FullName exists), tax number as typed, passport (when Passport exists:
// series and number trimmed, the date converted) and citizenship.
void writeNaturalPerson(XmlElem person, const Edited<PersonValues>& values);
// Name trimmed, EDRPOU as typed.
void writeLegalEntity(XmlElem entity, const Edited<PersonValues>& values);
// Country and the texts as given; region and district by placeStored.
void writeAddress(XmlElem address, const Edited<AddressValues>& values);

// The chosen branch under holder, made by the model's builder when missing.
XmlElem chooseBranch(XmlElem holder, bool legalEntity, const PersonShapes& shapes);
// Removes the branch not chosen, with its passport and address.
void dropOtherBranch(XmlElem holder, bool legalEntity);

}  // namespace PersonBlock
