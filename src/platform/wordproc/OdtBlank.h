#pragma once

// The parts of a new, empty OpenDocument text: an A4 page with margins of 2 cm, Liberation
// Serif of 12 points in Ukrainian, one empty paragraph.
namespace OdtBlank {

extern const char* const kMimeType;
extern const char* const kManifest;
extern const char* const kStyles;
extern const char* const kContent;

}  // namespace OdtBlank
