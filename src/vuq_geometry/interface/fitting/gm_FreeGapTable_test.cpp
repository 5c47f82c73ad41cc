// Freeing gap tables: a table emptied by its producer still gives back the
// arrays it owns; a filled table is emptied; a null table is refused.
#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

template <class T>
T* Block(size_t n)
{
    void* p = nullptr;
    EXPECT_EQ(ax_calloc(n, sizeof(T), &p), 0);
    return static_cast<T*>(p);
}

void Fill(GR_GAP_TABLE* pz, int32_t nCount, size_t nAlloc)
{
    gm_InitializeGapTable(pz);
    pz->count = nCount;
    pz->tags = Block<int32_t>(nAlloc);
    pz->params = Block<double>(nAlloc);
    pz->slot3 = Block<double>(3 * nAlloc);
    pz->uvs = Block<double>(2 * nAlloc);
    pz->slot5 = Block<double>(3 * nAlloc);
    pz->slot6 = Block<double>(nAlloc);
    pz->largestGap = 0.5;
}

void ExpectEmpty(const GR_GAP_TABLE& z)
{
    EXPECT_EQ(z.count, 0);
    EXPECT_EQ(z.tags, nullptr);
    EXPECT_EQ(z.params, nullptr);
    EXPECT_EQ(z.slot3, nullptr);
    EXPECT_EQ(z.uvs, nullptr);
    EXPECT_EQ(z.slot5, nullptr);
    EXPECT_EQ(z.slot6, nullptr);
    EXPECT_EQ(z.largestGap, 0.0);
}

TEST(GapTableFree, EmptiesTablesWithAndWithoutPoints)
{
    // {count, points allocated}: a table whose producer kept no point of
    // the four it allocated for, and a table with its four points.
    const struct {
        int32_t count;
        size_t alloc;
    } aCase[] = {{0, 4}, {4, 4}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.count);
        GR_GAP_TABLE z;
        Fill(&z, c.count, c.alloc);
        EXPECT_EQ(gm_FreeGapTable(&z), 0);
        ExpectEmpty(z);
        // Freeing an emptied table again is harmless.
        EXPECT_EQ(gm_FreeGapTable(&z), 0);
        ExpectEmpty(z);
    }
}

TEST(GapTableFree, RefusesNullTable)
{
    EXPECT_EQ(gm_FreeGapTable(nullptr), 1);
}

} // namespace
