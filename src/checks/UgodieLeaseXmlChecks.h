#pragma once

#include "checks/XmlCheckRule.h"

// The lease and sublease checks of a land use, each on its own block.
namespace UgodieLeaseXmlChecks {

void lease(const XmlCheckTarget& lease);
void sublease(const XmlCheckTarget& sublease);

}  // namespace UgodieLeaseXmlChecks
