// Constraint curve records and point tables: copies that fail clean, the
// concatenation of per-curve tables, and the C0 points of lines lifted off
// the plane z = 0 on [0, 1] and on a range that does not start at 0, and
// on a plane whose own range is not the unit square.
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"
#include "vuq_geometry/interface/fitting/st_CreateAllC0ConstraintPointTable.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/construction/nfChgKnt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::Point3;

// The same two records serve each step in turn: first without curves, then with curves but no
// surfaces, so the copy functions can be driven into their failure codes one after another before
// a copy is allowed to succeed.
TEST(ConstraintCurveRecords, CopiesFailCleanAndInitFreeAreSafe)
{
    EXPECT_EQ(0, gm_InitConstraintCurve(nullptr));
    EXPECT_EQ(0, gm_FreeConstraintCurve(nullptr));
    GM_CONSTRAINT_CURVE az[2];
    for (auto& z : az) {
        gm_InitConstraintCurve(&z);
        EXPECT_EQ(GM_CONSTRAINT_TYPE_UNSET, z.type);
    }
    // The output pointer starts at az[0] as a marker. A copy function that wrote to its output on
    // an early return or a failure would move it, which the comparisons with &az[0] detect.
    GM_CONSTRAINT_CURVE* pzOut = reinterpret_cast<GM_CONSTRAINT_CURVE*>(&az[0]);
    EXPECT_EQ(0, st_CopyC0ConstraintCurves(0, nullptr, &pzOut));
    EXPECT_EQ(&az[0], pzOut);
    // No curve: 11; curves but no surface for G1: 12; the output untouched.
    EXPECT_EQ(11, st_CopyC0ConstraintCurves(2, az, &pzOut));
    // release() hands the curve to the record, so from here gm_FreeConstraintCurve has to free it
    // and no smart pointer does.
    az[0].curve = geotest::Line({0, 0, 0}, {1, 0, 0}, 0, 1).release();
    az[1].curve = geotest::Line({1, 0, 0}, {1, 1, 0}, 0, 1).release();
    az[0].type = 2;
    EXPECT_EQ(12, st_CopyG1ConstraintCurves(2, az, &pzOut));
    EXPECT_EQ(&az[0], pzOut);
    ASSERT_EQ(0, st_CopyC0ConstraintCurves(2, az, &pzOut));
    ASSERT_NE(&az[0], pzOut);
    EXPECT_NE(az[0].curve, pzOut[0].curve);
    EXPECT_EQ(2, pzOut[0].type);
    EXPECT_EQ(nullptr, pzOut[0].surface);
    for (int i = 0; i < 2; ++i) {
        // A copied array is freed in two steps: the contents of each record first, then the array
        // itself through ax_free, because it came from ax_calloc.
        gm_FreeConstraintCurve(&pzOut[i]);
        EXPECT_EQ(0, gm_FreeConstraintCurve(&az[i]));
        EXPECT_EQ(nullptr, az[i].curve);
    }
    void* pv = pzOut;
    ax_free(&pv);
}

TEST(ConstraintPointTables, ConcatenationKeepsFlagsOrderAndLargestValue)
{
    GM_C0_CONSTRAINT_POINT a[2] = {}, b[1] = {};
    gm_SetConstraintFlag(&a[0].flags, GM_CPT_FLAG_CURVE_END, true);
    gm_SetConstraintFlag(&a[1].flags, GM_CPT_FLAG_CURVE_END, true);
    gm_SetConstraintFlag(&b[0].flags, GM_CPT_FLAG_CURVE_END, true);
    // This gap is larger than either table's largest value, yet no case expects 7 as the maximum:
    // the concatenation compares the tables' stored maxima and does not scan the points.
    a[1].gap = 7.0;
    struct Case {
        const char* name;
        double gapA, gapB;
        double largest, u;
    };
    // The maximum starts at 0 and is raised on a strict comparison. With 0 and 0 nothing raises
    // it, so u stays 0 instead of becoming 1; with 0.3 and 0.3 the second table does not replace
    // the first, so u stays 1.
    for (const Case& c : {Case{"all zero", 0, 0, 0, 0}, Case{"second larger", 0.1, 0.3, 0.3, 2},
                          Case{"tie keeps first", 0.3, 0.3, 0.3, 1}}) {
        SCOPED_TRACE(c.name);
        // The tables point at the stack arrays a and b, so they must not be cleared. Only the
        // concatenated table z owns allocated points.
        const GM_C0_CONSTRAINT_POINT_TABLE az[2] = {{2, c.gapA, {1, 1}, a}, {1, c.gapB, {2, 2}, b}};
        GM_C0_CONSTRAINT_POINT_TABLE z;
        ASSERT_EQ(0, st_InitializeC0ConstraintPointTable(&z));
        ASSERT_EQ(0, st_ConcatinateC0ConstraintPointTables(2, az, &z));
        ASSERT_EQ(3, z.count);
        EXPECT_EQ(7.0, z.points[1].gap);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(gm_IsConstraintFlagSet(z.points[i].flags, GM_CPT_FLAG_CURVE_END));
        EXPECT_EQ(c.largest, z.largestGap);
        EXPECT_EQ(c.u, z.largestUv[0]);
        EXPECT_EQ(0, st_ClearC0ConstraintPointTable(&z));
        EXPECT_EQ(nullptr, z.points);
    }
    EXPECT_EQ(1, st_ClearC0ConstraintPointTable(nullptr));
    EXPECT_EQ(1, st_ClearConstraintPointTable(nullptr));
    EXPECT_EQ(1, st_ClearG1SamplingDataCache(nullptr));
    // Setting the duplicate-end flag fills the bits 0x00F00000 and leaves the low bit alone.
    // Clearing the far-gap flag then makes the point clean again, so the two flags have to share
    // those bits.
    uint32_t u = 0x1u;
    gm_SetConstraintFlag(&u, GM_CPT_FLAG_DUPLICATE_END, true);
    EXPECT_EQ(0x00F00001u, u);
    EXPECT_FALSE(gm_IsConstraintPointClean(u));
    gm_SetConstraintFlag(&u, GM_CPT_FLAG_FAR_GAP, false);
    EXPECT_TRUE(gm_IsConstraintPointClean(u));
}

class C0Points : public fittest::FittingModelFixture {};

TEST_F(C0Points, LiftedLinesGiveTheirHeightAsGapAndFlagTheirEnds)
{
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    // The second range, 3 to 8, catches code that assumes that curve parameters start at 0 or span
    // a length of 1.
    for (const auto& r : {std::array<double, 2>{0, 1}, std::array<double, 2>{3, 8}}) {
        SCOPED_TRACE(r[0]);
        // Given head to head: the alignment reverses the second.
        GM_CONSTRAINT_CURVE az[2];
        for (auto& z : az)
            gm_InitConstraintCurve(&z);
        az[0].curve = geotest::Line({1, 1, 0.1}, {3, 1, 0.1}, r[0], r[1]).release();
        az[1].curve = geotest::Line({3, 3, 0.2}, {3, 1, 0.2}, r[0], r[1]).release();
        ASSERT_EQ(0, st_AlignDirectionOfC0ConstraintCurves(m_adTol, 2, az));
        // One slot per curve, kept outside the trial loop: the first trial fills it and the second
        // reads its parameters back. The result table is cleared after each trial, the slots only
        // after both.
        GR_GAP_TABLE azSlot[2];
        for (auto& z : azSlot)
            gm_InitializeGapTable(&z);
        GM_C0_CONSTRAINT_POINT_TABLE zAll;
        st_InitializeC0ConstraintPointTable(&zAll);
        for (int iTrial = 0; iTrial < 2; ++iTrial) {
            ASSERT_EQ(0, st_CreateAllC0ConstraintPointTable(m_adTol, 0.01, pPlane.get(), 2, az, azSlot, &zAll));
            ASSERT_GE(zAll.count, 4);
            EXPECT_GT(azSlot[0].count, 0);
            EXPECT_NEAR(0.2, zAll.largestGap, 1e-9);
            int nEnds = 0;
            for (int i = 0; i < zAll.count; ++i) {
                const GM_C0_CONSTRAINT_POINT& p = zAll.points[i];
                nEnds += gm_IsConstraintFlagSet(p.flags, GM_CPT_FLAG_CURVE_END) ? 1 : 0;
                // On the plane z = 0 the foot lies straight below the sample, so the gap equals
                // the height. The plane is 4 by 4 over the unit square, so x = 3 gives u = 0.75.
                EXPECT_NEAR(p.point[2], p.gap, 1e-9);
                EXPECT_NEAR(p.point[0] / 4, p.uv[0], 1e-7);
                EXPECT_NEAR(p.point[1] / 4, p.uv[1], 1e-7);
            }
            // Two curves with two flagged end samples each.
            EXPECT_EQ(4, nEnds);
            // The chain runs (1,1) -> (3,1) -> (3,3) after the alignment.
            const GM_C0_CONSTRAINT_POINT& zLast = zAll.points[zAll.count - 1];
            // Without the reversal the second line would end at (3, 1) and y would be 1 here.
            EXPECT_NEAR(3.0, zLast.point[1], 1e-9);
            st_ClearC0ConstraintPointTable(&zAll);
        }
        for (auto& z : azSlot)
            gm_FreeGapTable(&z);
        for (auto& z : az)
            gm_FreeConstraintCurve(&z);
    }
    // Left uninitialised on purpose: with no curves the function initialises the output itself and
    // accepts null curve and slot arrays. With one curve the null surface gives 20.
    GM_C0_CONSTRAINT_POINT_TABLE z;
    EXPECT_EQ(0, st_CreateAllC0ConstraintPointTable(m_adTol, 0.01, pPlane.get(), 0, nullptr, nullptr, &z));
    EXPECT_EQ(0, z.count);
    EXPECT_EQ(20, st_CreateAllC0ConstraintPointTable(m_adTol, 0.01, nullptr, 1, nullptr, nullptr, &z));
}

// The projection takes [0, 1]^2 only: a plane moved onto [2, 4] x [-1, 1]
// must give the same gaps, its (u, v) the unit ones mapped, the ends exact.
TEST_F(C0Points, PlaneOnAnotherRangeGivesMappedUvAndTheSameGaps)
{
    geotest::SurfacePtr pUnit = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    geotest::SurfacePtr pMoved = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    ASSERT_EQ(0, nfChgKnt(m_adTol, pMoved.get(), 2.0, 4.0, -1.0, 1.0));
    // Maps a unit (u, v) to the moved range, for example (0.5, 0.25) to (3, -0.5).
    const auto ToMoved = [](const double* a, double* b) {
        b[0] = 2.0 + 2.0 * a[0];
        b[1] = -1.0 + 2.0 * a[1];
    };
    // The second curve runs to the plane's corner (4, 4): (u, v) = (4, 1).
    GM_CONSTRAINT_CURVE az[2];
    for (auto& z : az)
        gm_InitConstraintCurve(&z);
    az[0].curve = geotest::Line({1, 1, 0.1}, {3, 1, 0.1}, 0, 1).release();
    az[1].curve = geotest::Line({3, 1, 0.2}, {4, 4, 0.2}, 0, 1).release();
    // The single-curve pass uses the distance tolerance 0.02, which is the value the all-curves
    // function starts from, 2 times 0.01.
    for (bool bAll : {true, false}) {
        SCOPED_TRACE(bAll ? "all curves" : "one curve");
        // Each surface gets its own set of slots, so neither run can re-project samples taken on
        // the other surface.
        GR_GAP_TABLE azSlot[2][2];
        for (auto& a : azSlot)
            for (auto& z : a)
                gm_InitializeGapTable(&z);
        // A second trial re-projects the slot's samples.
        for (int iTrial = 0; iTrial < 2; ++iTrial) {
            GM_C0_CONSTRAINT_POINT_TABLE azt[2];
            NF_SURFACE* const apz[2] = {pUnit.get(), pMoved.get()};
            for (int s = 0; s < 2; ++s) {
                st_InitializeC0ConstraintPointTable(&azt[s]);
                if (bAll)
                    ASSERT_EQ(0, st_CreateAllC0ConstraintPointTable(m_adTol, 0.01, apz[s], 2, az, azSlot[s], &azt[s]));
                else
                    ASSERT_EQ(0, st_CreateC0ConstraintPointTableForOneCurve(m_adTol, apz[s], &az[1], 0.02,
                                                                            &azSlot[s][1], &azt[s]));
            }
            ASSERT_GE(azt[0].count, 2);
            // The loop below compares the two tables index by index, which needs equal counts.
            ASSERT_EQ(azt[0].count, azt[1].count);
            EXPECT_NEAR(azt[0].largestGap, azt[1].largestGap, 1e-12);
            double adUv[2];
            ToMoved(azt[0].largestUv, adUv);
            EXPECT_NEAR(adUv[0], azt[1].largestUv[0], 1e-12);
            EXPECT_NEAR(adUv[1], azt[1].largestUv[1], 1e-12);
            for (int i = 0; i < azt[0].count; ++i) {
                const GM_C0_CONSTRAINT_POINT &p = azt[0].points[i], &q = azt[1].points[i];
                EXPECT_NEAR(p.gap, q.gap, 1e-12);
                EXPECT_EQ(p.flags, q.flags);
                ToMoved(p.uv, adUv);
                EXPECT_NEAR(adUv[0], q.uv[0], 1e-12);
                EXPECT_NEAR(adUv[1], q.uv[1], 1e-12);
                // Checks (u, v) against the geometry and not just against the other table: the
                // curve point (3, 1) has to give (3.5, -0.5).
                EXPECT_NEAR(2.0 + q.point[0] / 2, q.uv[0], 1e-7);
                EXPECT_NEAR(-1.0 + q.point[1] / 2, q.uv[1], 1e-7);
                EXPECT_GE(q.uv[0], 2.0);
                EXPECT_LE(q.uv[0], 4.0);
                EXPECT_LE(q.uv[1], 1.0);
            }
            const GM_C0_CONSTRAINT_POINT& zEnd = azt[1].points[azt[1].count - 1];
            // Compared exactly, because a rounding error in the mapping could push the corner just
            // outside the surface's range.
            EXPECT_EQ(4.0, zEnd.uv[0]);
            EXPECT_EQ(1.0, zEnd.uv[1]);
            for (auto& z : azt)
                st_ClearC0ConstraintPointTable(&z);
        }
        for (auto& a : azSlot)
            for (auto& z : a)
                gm_FreeGapTable(&z);
    }
    for (auto& z : az)
        gm_FreeConstraintCurve(&z);
}

} // namespace
