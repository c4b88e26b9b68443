#pragma once

#include "model/In4Record.h"

// Stand-in IN4 records for classes whose records are not complete yet: the setter keeps
// the parts as given, the getter joins them by the common rules. Each use is replaced by
// the class's own record when the class is completed.
#define SARTOL_IN4_TEXT_RECORD_STANDIN(code)                                              \
    void set##code##_L(const In4Record::PartList& parts) { m_standIn##code = parts; }     \
    QString code##_L() const { return In4Record::joinParts(m_standIn##code); }            \
    In4Record::PartList m_standIn##code;

#define SARTOL_IN4_NUMBER_RECORD_STANDIN(code, format)                                    \
    void set##code##_L(const In4Record::PartList& parts)                                  \
    {                                                                                     \
        In4Record::setNumber(parts, 0, m_standIn##code);                                  \
    }                                                                                     \
    QString code##_L() const { return In4Record::format(m_standIn##code); }               \
    double m_standIn##code = 0;
