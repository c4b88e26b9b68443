#pragma once

// The resident memory of the running benchmark (Linux /proc), to tell what a piece of work
// takes at its peak.
namespace ResidentMemory {

// Hands freed memory back to the system and starts a new peak at the present resident
// size; returns that size in bytes (the earlier peak where the system refuses the reset).
double startPeak();
// The highest resident size in bytes since the peak was started.
double peak();

}  // namespace ResidentMemory
