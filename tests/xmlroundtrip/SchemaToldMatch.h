#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// What an XML save's schema warning ("Файл … не пройдёт проверку по схеме обменного файла:
// …") names, set against what xmllint finds missing or empty in the file it wrote
// (SchemaWants): each of xmllint's wants takes one object of an element told of the same
// field that lacks one of the children xmllint expects, or is empty where it finds the
// value empty.
namespace SchemaToldMatch {

inline const QString kFailsSchema = QStringLiteral(" не пройдёт проверку по схеме обменного файла: ");

struct Mismatch {
    // What xmllint finds that the warning does not name.
    std::vector<std::string> untold;
    // What the warning names that xmllint does not find.
    std::vector<std::string> unfounded;
};

// The items of the warning, one object's element and what it lacks each ("владелец
// «Петренко Петро»: NaturalPerson/Passport — нет PassportIssuedDate"); warnings: the
// save's, each a line of its own.
QStringList itemsOf(const QStringList& warnings);

// warnings: the save's, each a line of its own.
Mismatch of(const QStringList& warnings, const QByteArray& bytes);

// Whether the warning names the object among those whose element lacks what it lacks for
// want of a point of their boundary ("аренда «ТОВ Орендар»: Leases/LeaseInfo — нет
// Externals (нет ни одной точки границы)").
bool toldWithoutBoundary(const QStringList& warnings, const QString& object);

}  // namespace SchemaToldMatch
