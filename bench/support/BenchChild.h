#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Work measured as the first action of a fresh process: the benchmark program starts itself
// with "--child <name> <arguments>", the child sets itself up as the program's main() does
// (BenchRun), does the one action and prints its figures as the last line of its output.
namespace BenchChild {

using Action = std::function<int(const QStringList& arguments)>;

// Registers an action under its name; called at static initialisation, so the result is
// only there to be stored.
bool add(const char* name, Action action);

// Whether the command line starts the program as a child.
bool isAsked(int argc, char** argv);

// In main, once the application object exists: runs the action the command line names and
// gives its exit code; nothing when the program was not started as a child.
std::optional<int> runIfAsked(int argc, char** argv);

// In the parent: runs the action in a child process and gives the numbers of the last line
// it printed; empty when the child failed (its error output is passed on).
std::vector<double> run(const char* name, const QStringList& arguments);

// In the parent: the smallest first figure of `runs` children, each given the arguments;
// negative when a child failed.
double bestOf(int runs, const char* name, const QStringList& arguments);

// In the child: prints the figures as the last line.
void print(const std::vector<double>& figures);

}  // namespace BenchChild
