/*
 * Stores a table entry's document and name; changed reports an edit through the document's touch.
 */
#include "platform/drawing/CadTableRecord.h"

#include "platform/drawing/CadDocument.h"

CadTableRecord::CadTableRecord(CadDocument& document, const QString& name) : m_document(&document), m_name(name) {}

void CadTableRecord::changed()
{
    m_document->touch();
}
