#pragma once

#include "platform/xml/XmlDoc.h"

class mProj;

// The single fields of an exchange file that the save writes from the project: service
// data, the executor, the zone and quarter numbers and the measurement units. Each
// finds its elements by a query of the whole document; an element the document lacks is
// left unwritten unless said otherwise.
namespace ExchangeFieldsSave {

// FileDate (today by the clock of the project's context), Software and SoftwareVersion
// (by its options and version), and the
// FileGUID: the project's when it has one, else the document's, else a new one; the
// project keeps it for every later save.
void writeServiceInfo(XmlDoc& doc, mProj& project);

// Firm and executor's name from the project's first document; nothing without one. The
// name's parts stay as the file gave them while they give the document's name.
void writeExecutor(XmlDoc& doc, const mProj& project);

// The zone number in the schema's form "KOATUU:zone", the quarter number, and KOATUU
// (first in "CadastralZoneInfo") only when the setting xmlKoatuu asks for it without
// flag1051.
void writeZoneAndQuarter(XmlDoc& doc, const mProj& project);
// With flag1051 the quarter's boundary is replaced by a copy of the parcel's as the save
// writes it (its lines named as the save numbers them), so that saving again gives the
// same file; a parcel without its outline leaves the quarter without one.
void copyParcelOutlineToQuarter(XmlDoc& doc, const mProj& project);

// The coordinate and height systems the quarter's codes name, where the document names
// another one, and the two regional heads' names the project holds, where their parts
// give another name: what the project holds reaches the file whether or not an editor
// wrote it there.
void writeQuarterDescription(XmlDoc& doc, const mProj& project);

// Length in metres ("M", created when missing) and every area's unit from the
// quarter's unit of area, which becomes "га" when empty.
void writeUnits(XmlDoc& doc, mProj& project);

}  // namespace ExchangeFieldsSave
