#pragma once

// A test program holds the tests of several folders of tests/ (see tests/CMakeLists.txt);
// --area=<folder> runs only the tests written in that folder, narrowing any --gtest_filter
// given too. Call after InitGoogleTest, which has registered every test by then. Returns
// false, having said why, when the program holds no test of that folder; true without
// --area, which leaves the program running all it holds.
bool selectArea(int argc, char** argv);
