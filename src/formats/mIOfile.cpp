/*
 * Builds the single holder of the format readers and writers and tears it down. The constructor
 * creates the IN4 and XML readers and writers, gives the IN4 writer the XML writer, then creates
 * the shapefile reader and the coordinate-catalogue reader and writer. The Excel and CSV readers
 * are not created here. The destructor releases the members in a fixed order of its own.
 */
#include "formats/mIOfile.h"

#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/LoadingZvk.h"
#include "formats/other/SavingZvk.h"
#include "formats/xml/LoadingXML.h"
#include "formats/xml/SavingXML.h"

mIOfile::mIOfile()
    : m_loadingIn4(std::make_unique<class LoadingIn4>())
    , m_savingIn4(std::make_unique<class SavingIn4>())
    , m_loadingXml(std::make_unique<class LoadingXML>())
    , m_savingXml(std::make_unique<class SavingXML>())
{
    // The IN4 writer keeps only a raw pointer to the XML writer, so the XML writer must outlive
    // it; the destructor releases the XML writer last.
    m_savingIn4->setXmlWriter(m_savingXml.get());
    m_loadingShp = std::make_unique<class LoadingShp>();
    m_loadingZvk = std::make_unique<class LoadingZvk>();
    m_savingZvk = std::make_unique<class SavingZvk>();
}

// Let go in the order the holder documents: the IN4 writer before the reader, the XML
// writer last.
mIOfile::~mIOfile()
{
    // The explicit resets fix the release order; without them members would go in reverse
    // declaration order.
    m_loadingShp.reset();
    m_savingZvk.reset();
    m_loadExcel.reset();
    m_loadingCsv.reset();
    m_savingIn4.reset();
    m_loadingZvk.reset();
    m_loadingIn4.reset();
    m_loadingXml.reset();
    m_savingXml.reset();
}
