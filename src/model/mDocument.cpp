#include "model/mDocument.h"

void mDocument::setFL_L(const In4Record::PartList&) {}
void mDocument::setTD_L(const In4Record::PartList&) {}
void mDocument::setGA_L(const In4Record::PartList&) {}
