// Knot removal from surfaces, checked against the input at dense samples.
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"

#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double TOL[3] = {1e-7, 1e-14, 1e-6};
const sapxt::Range2 UNIT{0, 1, 0, 1};

struct InsertCase {
    const char* acName;
    std::vector<double> vUValue;
    std::vector<int32_t> vUCount;
    std::vector<double> vVValue;
    std::vector<int32_t> vVCount;
};

class RemoveSurfaceKnotsTest : public ::testing::TestWithParam<InsertCase> {};

// Knots inserted into a bicubic dome go again, direction by direction; its
// own knot (u = 0.35, a real C2 joint) stays, and the surface is the same
// at 32 x 32 parameters.
TEST_P(RemoveSurfaceKnotsTest, InsertedKnotsGoAndTheSurfaceStays)
{
    const InsertCase& c = GetParam();
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    grh::SurfaceHolder zDome, zU, zDense;
    zDome.p = sapxt::MakeDome(UNIT);
    NF_SURFACE* pzIn = zDome.p;
    if (!c.vUValue.empty()) {
        ASSERT_EQ(0, nfInsNts(&zTol, 0, int32_t(c.vUValue.size()), c.vUValue.data(), c.vUCount.data(), pzIn, &zU.p));
        pzIn = zU.p;
    }
    if (!c.vVValue.empty()) {
        ASSERT_EQ(0, nfInsNts(&zTol, 1, int32_t(c.vVValue.size()), c.vVValue.data(), c.vVCount.data(), pzIn,
                              &zDense.p));
        pzIn = zDense.p;
    }
    int nU = -1, nV = -1;
    grh::SurfaceHolder zOut;
    ASSERT_EQ(0, ax_RemoveKnotsFromSurface(TOL, pzIn, &nU, &nV, &zOut.p));
    int nUIns = 0, nVIns = 0;
    for (int32_t k : c.vUCount)
        nUIns += k;
    for (int32_t k : c.vVCount)
        nVIns += k;
    EXPECT_EQ(nUIns, nU);
    EXPECT_EQ(nVIns, nV);
    ASSERT_NE(nullptr, zOut.p);
    EXPECT_EQ(zDome.p->ucpnt, zOut.p->ucpnt);
    EXPECT_EQ(zDome.p->vcpnt, zOut.p->vcpnt);
    EXPECT_LT(sapxt::MaxGap(pzIn, UNIT, zOut.p, UNIT, 31), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(
    Insertions, RemoveSurfaceKnotsTest,
    ::testing::Values(InsertCase{"Both", {0.2, 0.6}, {1, 2}, {0.25, 0.5}, {2, 1}},
                      InsertCase{"VOnly", {}, {}, {0.3, 0.8}, {3, 1}},
                      InsertCase{"UOnlyFull", {0.7}, {3}, {}, {}}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.acName); });

// Order 2 in u over three points per row, v linear: the middle u knot goes
// only when the middle point of every row lies on its chord.
TEST(RemoveKnotsFromSurface, OneBentRowKeepsTheKnot)
{
    for (double dBend : {0.0, 1e-3}) {
        SCOPED_TRACE(dBend);
        grh::SurfaceHolder z, zOut;
        z.p = sapxt::MakeSurface(
            2, 2, 3, 4,
            [dBend](int i, int j, double* a) {
                a[0] = i;
                a[1] = j;
                a[2] = 0.5 * i + 0.1 * j + ((i == 1 && j == 2) ? dBend : 0.0);
            },
            {0, 0, 0.5, 1, 1}, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}, UNIT);
        int nU = -1;
        ASSERT_EQ(0, ax_RemoveUKnotsFromSurface(TOL, z.p, &nU, &zOut.p));
        EXPECT_EQ(dBend == 0.0 ? 1 : 0, nU);
        EXPECT_EQ(dBend == 0.0, zOut.p != nullptr);
        // The v knots are real corners of the bent row only.
        grh::SurfaceHolder zV;
        int nV = -1;
        ASSERT_EQ(0, ax_RemoveVKnotsFromSurface(TOL, z.p, &nV, &zV.p));
        EXPECT_EQ(dBend == 0.0 ? 2 : 0, nV);
        if (zV.p != nullptr) {
            EXPECT_EQ(2, zV.p->vcpnt);
            EXPECT_LT(sapxt::MaxGap(z.p, UNIT, zV.p, UNIT, 31), 1e-12);
        }
    }
}

// Noise below the tolerance on a knot-refined dome: what goes stays within
// the summed bound (fifteen distance tolerances) at 32 x 32 samples.
TEST(RemoveKnotsFromSurface, PerturbedNetStaysWithinTheAllowance)
{
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    grh::SurfaceHolder zDome, zU, zDense, zOut;
    zDome.p = sapxt::MakeDome(UNIT);
    const double adU[] = {0.1, 0.2, 0.5, 0.6, 0.8}, adV[] = {0.2, 0.4, 0.6, 0.8};
    const int32_t anU[] = {1, 1, 2, 1, 1}, anV[] = {1, 2, 1, 1};
    ASSERT_EQ(0, nfInsNts(&zTol, 0, 5, adU, anU, zDome.p, &zU.p));
    ASSERT_EQ(0, nfInsNts(&zTol, 1, 4, adV, anV, zU.p, &zDense.p));
    const int n = zDense.p->ucpnt * zDense.p->vcpnt;
    for (int k = 0; k < n; ++k)
        zDense.p->cpnt[4 * k + 2] += 0.4 * TOL[2] * ((k * 5) % 7 - 3) / 3.0;
    int nU = 0, nV = 0;
    ASSERT_EQ(0, ax_RemoveKnotsFromSurface(TOL, zDense.p, &nU, &nV, &zOut.p));
    EXPECT_GT(nU + nV, 0);
    ASSERT_NE(nullptr, zOut.p);
    EXPECT_LT(sapxt::MaxGap(zDense.p, UNIT, zOut.p, UNIT, 31), 15.0 * TOL[2]);
}

TEST(RemoveKnotsFromSurface, BezierPatchAndBadArguments)
{
    grh::SurfaceHolder z;
    z.p = sapxt::MakeSurface(
        3, 3, 3, 3, [](int i, int j, double* a) { a[0] = i, a[1] = j, a[2] = i * j; }, {0, 0, 0, 1, 1, 1},
        {0, 0, 0, 1, 1, 1}, UNIT);
    int nU = -1, nV = -1;
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromSurface(TOL, z.p, &nU, &nV, &pzOut));
    EXPECT_EQ(0, nU);
    EXPECT_EQ(0, nV);
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(1, ax_RemoveKnotsFromSurface(TOL, z.p, nullptr, &nV, &pzOut));
    NF_SURFACE* pzBusy = z.p;
    EXPECT_EQ(2, ax_RemoveUKnotsFromSurface(TOL, z.p, &nU, &pzBusy));
    EXPECT_EQ(2, ax_RemoveVKnotsFromSurface(TOL, z.p, &nV, &pzBusy));
    EXPECT_EQ(11, ax_RemoveKnotsFromSurface(TOL, nullptr, &nU, &nV, &pzOut));
    erClear();
}

} // namespace
