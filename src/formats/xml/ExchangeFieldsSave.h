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

// Firm and executor's name from the project's first document; nothing without one.
void writeExecutor(XmlDoc& doc, const mProj& project);

// KOATUU (created first in "CadastralZoneInfo" when missing; removed with the project's
// setting flag1051, which instead numbers the zone by it), zone and quarter numbers. With
// flag1051 the quarter's boundary is replaced by a copy of the parcel's.
void writeZoneAndQuarter(XmlDoc& doc, const mProj& project);

// Length in metres ("M", created when missing) and every area's unit from the
// quarter's unit of area, which becomes "га" when empty.
void writeUnits(XmlDoc& doc, mProj& project);

}  // namespace ExchangeFieldsSave
