#include "model/mIOfile.h"

#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/xml/LoadingXML.h"

mIOfile::mIOfile()
    : m_loadingIn4(std::make_unique<class LoadingIn4>())
    , m_savingIn4(std::make_unique<class SavingIn4>())
    , m_loadingXml(std::make_unique<class LoadingXML>())
{
}

// Let go in the order the holder documents: the writer before the reader.
mIOfile::~mIOfile()
{
    m_savingIn4.reset();
    m_loadingIn4.reset();
    m_loadingXml.reset();
}
