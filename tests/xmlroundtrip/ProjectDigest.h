#pragma once

#include <QString>
#include <QStringList>
#include <string>

class mDocument;
class mProj;

// Texts of what an exchange file carries of a project's objects, one entry per object,
// so that a project read back can be compared with the one that was saved.
namespace ProjectDigest {

QStringList parcels(const mProj& project);
QStringList owners(const mProj& project);
QStringList landUses(const mProj& project);
QStringList adjacentParcels(const mProj& project);
// The quarter's description: KOATUU code, zone, quarter, area unit, coordinate and
// height systems, the two regional heads.
QStringList quarter(const mProj& project);
// The document's basis and executor. The drafting date and the documentation's book
// number are not written from the document: the file keeps what the editor put there.
QStringList document(const mDocument& document);
QStringList basis(const mDocument& document);
// The entries for a test message.
std::string shown(const QStringList& objects);

}  // namespace ProjectDigest
