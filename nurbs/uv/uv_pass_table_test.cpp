// The passing-point table block: slots of one size, a zero-filled block,
// and refusals of bad counts and outputs.
#include "nurbs/uv/uv_pass_table.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

namespace {

using namespace evaltest;

class UvPassTable : public EvalTest {};

TEST_F(UvPassTable, PassTableIsOneZeroFilledBlockOfSlots)
{
    UV_PASS_TABLE* pz = nullptr;
    ASSERT_EQ(0, uvAlcPassTable(1, &pz));
    ASSERT_NE(nullptr, pz);
    // One point still has its header slot; the point follows it.
    EXPECT_EQ(0, pz->npnt);
    EXPECT_EQ(nullptr, pz->srfp);
    UV_PASS_POINT* p = uvPassPoint(pz, 0);
    EXPECT_EQ(reinterpret_cast<char*>(pz) + sizeof(UV_PASS_SLOT), reinterpret_cast<char*>(p));
    EXPECT_EQ(0.0, p->t);
    EXPECT_EQ(0, p->partkind);
    p->gap_saved = -1;
    p->partkind = UV_PART_IN_END;
    // uvPassPoint works out the slot address alone and never looks at npnt, so point 0 could be
    // written while the count was still 0.
    pz->npnt = 1;
    EXPECT_EQ(UV_PART_IN_END, uvPassPoint(pz, 0)->partkind);
    uvFrePassTable(&pz);
    EXPECT_EQ(nullptr, pz);
    // The first release emptied the pointer, so the second finds nothing to free; neither this nor
    // a null address counts as an error.
    uvFrePassTable(&pz);
    uvFrePassTable(nullptr);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvPassTable, PassTableRefusesBadCountsAndOutputs)
{
    struct Case {
        const char* name;
        int64_t n;
        bool bPreset;
        int code;
    };
    // The sum is taken in 64 bits, since INT32_MAX + 5 does not fit an int; the result lies past
    // the limit of INT32_MAX - 1.
    const Case aCase[] = {
        {"negative count", -1, false, 2},
        {"count past int32", int64_t(INT32_MAX) + 5, false, 2},
        {"output not empty", 3, true, 1},
    };
    for (const Case& c : aCase) {
        erClear();
        // A slot on the stack makes the output non-empty; the refused call must leave the pointer
        // as it was.
        UV_PASS_SLOT zDummy{};
        UV_PASS_TABLE* pz = c.bPreset ? &zDummy.head : nullptr;
        EXPECT_EQ(c.code, uvAlcPassTable(c.n, &pz)) << c.name;
        EXPECT_EQ(c.bPreset ? &zDummy.head : nullptr, pz) << c.name;
        EXPECT_EQ("uvAlcPassTable", TopError().name) << c.name;
    }
    EXPECT_EQ(1, uvAlcPassTable(3, nullptr));
    erClear();
}

} // namespace
