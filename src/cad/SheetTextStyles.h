#pragma once

// The three text styles of a sheet.
namespace mdlAcadFunction {

// Whether the system is of the Windows NT family, which chose typefaces over font files
// for the styles. Every system this program runs on counts as one.
bool IsWinNT();
// Adds "Печатный" (Arial), "Наклонный" (Arial italic) and "Рукописный" (Times New Roman
// italic) to acadDoc in this order, makes "Рукописный" the active style and regenerates.
// Each step that fails is skipped; nothing is reported.
void InitTextStyles();

}  // namespace mdlAcadFunction
