#include "model/mIOfile.h"

#include "formats/in4/SavingIn4.h"

mIOfile::mIOfile()
    : m_savingIn4(std::make_unique<class SavingIn4>())
{
}

mIOfile::~mIOfile()
{
    m_savingIn4.reset();
}
