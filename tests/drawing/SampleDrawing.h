#pragma once

#include <memory>

class CadDocument;

// A small drawing with something of every kind the engine writes: layers with colours,
// lineweights, one off and one locked; a linetype; two styles; a closed polyline with
// extended data in Cyrillic (one text past the format's 255 bytes); a line, a circle,
// texts with a field code in their z (one centred, one with a character beyond
// Windows-1251) and a hatch whose boundary was erased. Texts are measured at half a
// height per character, so the file does not depend on the installed fonts.
std::shared_ptr<CadDocument> makeSampleDrawing();
