#pragma once

#include <functional>

// Measurements made as the first work of a process of their own: the benchmark program starts
// itself again with "--fresh=<name>:<argument>" and reads the seconds the child prints. The
// child does nothing before but set itself up (its application object, and what the
// measurement prepares untimed), so its heap, caches and pages are those a user's first
// action meets, not those left by earlier runs.
namespace FreshProcess {

// Prepares what it needs, times the action alone and returns its seconds; negative when the
// action failed.
using Measure = std::function<double(int argument)>;

// Makes a measurement known under a name; a benchmark file keeps one at namespace scope.
struct Registration {
    Registration(const char* name, Measure measure);
};

// Called by main once the application object exists: when the program was started as a
// child, runs the measurement, prints its seconds and returns true with the exit code.
bool runAsChild(int argc, char** argv, int& exitCode);

// The seconds of the measurement in a new child process; negative when the child failed.
double seconds(const char* name, int argument);

// The best of `runs` such children.
double bestOf(int runs, const char* name, int argument);

}  // namespace FreshProcess
