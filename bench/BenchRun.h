#pragma once

// The main of every benchmark program, shared by the headless ones and those of windows.
namespace BenchRun {

// Before the application object: a child's action is the first work of a fresh process of the
// program, so the child sets itself up as the program's main() does before its own first work
// (the heap). The parent is left as it is.
void setUpAsTheProgram(int argc, char** argv);

// Once the application object exists: the child's action the command line names, or the
// benchmarks it names. Asked for JSON on standard output (--benchmark_format=json), the program
// prints nothing else there: what the benchmarks print themselves (each pair's figures, the
// ratio against its goal) goes to standard error. The exit code.
int main(int argc, char** argv);

}  // namespace BenchRun
