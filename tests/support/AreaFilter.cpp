#include "support/AreaFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string areaArgument(int argc, char** argv)
{
    constexpr std::string_view flag = "--area=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(flag)) return std::string(argument.substr(flag.size()));
    }
    return {};
}

// The file of a test, as the compiler named it: absolute, or relative to the build folder.
bool writtenInArea(const testing::TestInfo& test, const std::string& area)
{
    std::string file = test.file();
    for (char& c : file) {
        if (c == '\\') c = '/';
    }
    const std::string folder = "tests/" + area + "/";
    for (auto at = file.find(folder); at != std::string::npos; at = file.find(folder, at + 1)) {
        if (at == 0 || file[at - 1] == '/') return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ":") + name;
    return list;
}

}  // namespace

bool selectArea(int argc, char** argv)
{
    const std::string area = areaArgument(argc, argv);
    if (area.empty()) return true;
    std::vector<std::string> inside;
    std::vector<std::string> outside;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string name = std::string(test.test_suite_name()) + "." + test.name();
            (writtenInArea(test, area) ? inside : outside).push_back(name);
        }
    }
    if (inside.empty()) {
        std::cerr << "No test of tests/" << area << " is in this program.\n";
        return false;
    }
    // Two folders' tests of one name would both run under either folder.
    std::sort(outside.begin(), outside.end());
    for (const std::string& name : inside) {
        if (std::binary_search(outside.begin(), outside.end(), name)) {
            std::cerr << name << " is the name of a test in tests/" << area << " and in another folder.\n";
            return false;
        }
    }
    // The given filter keeps its meaning; the other folders' tests join its exclusions.
    const std::string given = GTEST_FLAG_GET(filter);
    if (given == "*") {
        GTEST_FLAG_SET(filter, joined(inside));
    } else {
        const bool excludes = given.find('-') != std::string::npos;
        GTEST_FLAG_SET(filter, given + (excludes ? ":" : "-") + joined(outside));
    }
    return true;
}
