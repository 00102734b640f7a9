/*
 * Checks that a HandleTable refuses handles it never issued, handles from another table, and
 * handles whose slot was removed and then reused, and that Remove hands back the stored value.
 */
#include "platform/base/HandleTable.h"

#include <gtest/gtest.h>

namespace win {
namespace {

TEST(HandleTable, StaleAndForeignHandlesAreRefused) {
    HandleTable<int> a(1), b(2);
    uintptr_t h = a.Add(std::make_unique<int>(7));
    ASSERT_NE(h, 0u);
    EXPECT_EQ(*a.Find(h), 7);
    EXPECT_EQ(b.Find(h), nullptr) << "a handle of another table";
    // h + 4 is a value close to a real handle that the table never gave out.
    EXPECT_EQ(a.Find(h + 4), nullptr);
    EXPECT_EQ(a.Find(0), nullptr);
    EXPECT_EQ(a.Find(1), nullptr);

    auto owned = a.Remove(h);
    EXPECT_EQ(*owned, 7);
    EXPECT_EQ(a.Find(h), nullptr) << "stale after removal";
    uintptr_t reused = a.Add(std::make_unique<int>(8));
    EXPECT_NE(reused, h) << "the slot is reused with a new generation";
    EXPECT_EQ(a.Find(h), nullptr);
    EXPECT_EQ(*a.Find(reused), 8);
    EXPECT_EQ(a.Remove(h), nullptr);
}

} // namespace
} // namespace win
