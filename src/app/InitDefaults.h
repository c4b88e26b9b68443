#pragma once

// The start procedure's fixed tables, kept in the application state.
namespace Init {

// The plan colours and the drawing defaults, the purpose-section letters and PO_Sartol on.
void SetDrawingDefaults();
// Section letters of the two-digit purpose divisions 1 to 19; element 0 stays empty.
void FillPurposeSections();

}  // namespace Init
