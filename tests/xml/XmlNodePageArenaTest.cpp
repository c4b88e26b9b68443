#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>
#include <vector>

#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlNodePageArena.h"

namespace {

constexpr size_t kPage = XmlNodePageArena::kPageSize;

bool present(const void* block)
{
    std::vector<unsigned char> flags(kPage / size_t(sysconf(_SC_PAGESIZE)));
    if (mincore(const_cast<void*>(block), kPage, flags.data()) != 0) return false;
    return std::all_of(flags.begin(), flags.end(), [](unsigned char each) { return each & 1; });
}

}  // namespace

// More pages than one region holds: each is whole and apart from the others (what is
// written to one is still there after all were written), present before anything touches
// it, and pages given back are handed out again; a block the arena never gave is not taken.
TEST(XmlNodePageArenaTest, PagesAcrossRegionsAreApartPresentAndReused)
{
    XmlNodePageArena arena;
    std::vector<size_t*> pages;
    for (int k = 0; k < 150; ++k) {
        auto* page = static_cast<size_t*>(arena.allocate());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(present(page)) << "page " << k;
        pages.push_back(page);
    }
    const size_t words = kPage / sizeof(size_t);
    for (size_t k = 0; k < pages.size(); ++k) std::fill(pages[k], pages[k] + words, k);
    for (size_t k = 0; k < pages.size(); ++k) {
        EXPECT_EQ(pages[k][0], k);
        EXPECT_EQ(pages[k][words - 1], k);
    }

    const std::set<size_t*> given(pages.begin(), pages.end());
    for (size_t* page : pages) EXPECT_TRUE(arena.release(page));
    size_t local = 0;
    EXPECT_FALSE(arena.release(&local));
    std::vector<char> elsewhere(kPage);
    EXPECT_FALSE(arena.release(elsewhere.data()));

    auto* again = static_cast<size_t*>(arena.allocate());
    EXPECT_TRUE(given.count(again)) << "a region emptied is kept for the next pages";
    EXPECT_TRUE(arena.release(again));
}

// A tree big enough to take many node pages is built, changed and dropped, and a second
// one after it reads back what was put in.
TEST(XmlNodePageArenaTest, BigTreesBuiltOneAfterAnotherKeepTheirContent)
{
    for (int round = 0; round < 2; ++round) {
        XmlDoc document;
        pugi::xml_document& tree = document.raw();
        pugi::xml_node root = tree.append_child("Root");
        for (int k = 0; k < 40000; ++k) root.append_child("Item").text().set(k + round);
        int expected = round;
        bool same = true;
        for (const pugi::xml_node item : root.children("Item")) same = same && item.text().as_int() == expected++;
        EXPECT_TRUE(same);
        EXPECT_EQ(expected, 40000 + round);
    }
}
