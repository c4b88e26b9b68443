#pragma once

class CadApplication;
class WaitWindow;
struct CadReferences;

// Attaching to the CAD: the references are cleared and filled from the host, the program's
// selection set "SelS" is made, and the ready flag of the attached CAD is set.
//
// AutoCAD: connects to a CAD with an open drawing and never opens one. nanoCAD: asks the
// host for a new empty drawing, which a host that cannot make one refuses. Both show the
// wait window while they work and remove it before they return; a failure leaves the
// references as far as they got and both ready flags off.
namespace CadAttach {

enum class Flavour { AutoCad, NanoCad };

bool attach(Flavour flavour, CadApplication& host, CadReferences& references, WaitWindow& wait);

}  // namespace CadAttach
