// Pole flags decided from the boundaries and the collapsed rows made one point.
#include "gr_geometry/routines/evaluation/gr_SetNbfPoleFlag2.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_MaintainDegenCpt.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

namespace {

using namespace grtest;

// Homogeneous control point (i, j).
const double* Cpt(const NF_SURFACE* pz, int i, int j)
{
    return pz->cpnt + (i + j * pz->ucpnt) * 4;
}

// 3 x 3 grid (i, j, 0) with weights w(i, j); rows given per case.
SurfacePtr Net3(const V4 (&a)[3][3])
{
    return GridSurface(3, 3, [&](int i, int j) { return a[i][j]; });
}

TEST(GrMaintainDegenCptTest, CollapsedRowsGoToTheMeanOfTheirOwnPointsAndKeepWeights)
{
    const V4 a[3][3] = {{{0, 0, 0, 1}, {0, 3, 0, 2}, {0, 6, 0, 1}},
                        {{1, 0, 0, 1}, {1, 1, 0, 1}, {1, 2, 0, 1}},
                        {{2, 0, 0, 1}, {2, 1, 3, 1}, {2, 2, 0, 1}}};
    SurfacePtr pz = Net3(a);
    int bChanged = -1;
    ASSERT_EQ(0, gr_MaintainDegenCpt(kTol3, 3, 0, nullptr, pz.get(), &bChanged));
    EXPECT_EQ(1, bChanged);
    // u start row: mean (0, 3, 0); weights 1, 2, 1 give (m, 1), (2m, 2), (m, 1).
    const double aWant0[3][4] = {{0, 3, 0, 1}, {0, 6, 0, 2}, {0, 3, 0, 1}};
    // u end row: mean (2, 1, 1).
    const double aWant2[3][4] = {{2, 1, 1, 1}, {2, 1, 1, 1}, {2, 1, 1, 1}};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(aWant0[j][k], Cpt(pz.get(), 0, j)[k]) << j << " " << k;
            EXPECT_DOUBLE_EQ(aWant2[j][k], Cpt(pz.get(), 2, j)[k]) << j << " " << k;
        }
    EXPECT_EQ(1.0, Cpt(pz.get(), 1, 1)[1]); // the middle row untouched
    int iU = -9, iV = -9;
    ASSERT_EQ(0, ac_GetNbfPoleFlag(pz.get(), 0, &iU));
    ASSERT_EQ(0, ac_GetNbfPoleFlag(pz.get(), 1, &iV));
    EXPECT_EQ(3, iU);
    EXPECT_EQ(0, iV);
}

TEST(GrMaintainDegenCptTest, MeansComeFromTheNetAsItWasAtTheCall)
{
    // u start and v start share corner (0, 0): the v-start mean must use
    // the corner's original place, not the one the u-start step gave it.
    const V4 a[3][3] = {{{0, 0, 0, 1}, {0, 3, 0, 1}, {0, 6, 0, 1}},
                        {{3, 0, 0, 1}, {1, 1, 0, 1}, {1, 2, 0, 1}},
                        {{6, 0, 0, 1}, {2, 1, 0, 1}, {2, 2, 0, 1}}};
    SurfacePtr pz = Net3(a);
    ASSERT_EQ(0, gr_MaintainDegenCpt(kTol3, 1, 1, pz.get()));
    // v start: mean of (0,0), (3,0), (6,0) = (3, 0); u start would give (0, 3).
    EXPECT_DOUBLE_EQ(3.0, Cpt(pz.get(), 0, 0)[0]);
    EXPECT_DOUBLE_EQ(0.0, Cpt(pz.get(), 0, 0)[1]);
    EXPECT_DOUBLE_EQ(0.0, Cpt(pz.get(), 0, 2)[0]);
    EXPECT_DOUBLE_EQ(3.0, Cpt(pz.get(), 0, 2)[1]);
}

TEST(GrMaintainDegenCptTest, ReferenceOfOtherCountsAndRefusedFlags)
{
    const V4 a[3][3] = {{{0, 0, 0, 1}, {0, 1, 0, 1}, {0, 2, 0, 1}},
                        {{1, 0, 0, 1}, {1, 1, 0, 1}, {1, 2, 0, 1}},
                        {{2, 0, 0, 1}, {2, 1, 0, 1}, {2, 2, 0, 1}}};
    SurfacePtr pz = Net3(a);
    // A 4 x 4 reference whose u-start row is (5, 0..3, 1): mean (5, 1.5, 1).
    SurfacePtr pzRef = GridSurface(4, 4, [](int i, int j) -> V4 { return {i == 0 ? 5.0 : i, double(j), 1.0, 1.0}; });
    int bChanged = 0;
    ASSERT_EQ(0, gr_MaintainDegenCpt(kTol3, 1, 0, pzRef.get(), pz.get(), &bChanged));
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(5.0, Cpt(pz.get(), 0, j)[0]);
        EXPECT_DOUBLE_EQ(1.5, Cpt(pz.get(), 0, j)[1]);
        EXPECT_DOUBLE_EQ(1.0, Cpt(pz.get(), 0, j)[2]);
    }
    // Both flags 0: nothing changes but the flags are stored.
    SurfacePtr pz2 = Net3(a);
    ASSERT_EQ(0, gr_MaintainDegenCpt(kTol3, 0, 0, nullptr, pz2.get(), &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(0, pz2->upolflg);
    // A flag outside -1 to 3 is refused and the surface left as it was.
    SurfacePtr pz3 = Net3(a);
    const int iBefore = pz3->upolflg;
    EXPECT_EQ(22, gr_MaintainDegenCpt(kTol3, 7, 0, nullptr, pz3.get(), &bChanged));
    EXPECT_EQ(23, gr_MaintainDegenCpt(kTol3, 0, -2, nullptr, pz3.get(), &bChanged));
    EXPECT_EQ(iBefore, pz3->upolflg);
}

TEST(GrSetNbfPoleFlag2Test, DecidesOnlyUndecidedFlagsAndCollapsesTheirRows)
{
    // u start row nearly one point (spread 1e-6, below the fitting tolerance).
    const auto Build = []() {
        return GridSurface(4, 4, [](int i, int j) -> V4 {
            if (i == 0)
                return {1e-6 * j, 0.0, 0.0, 1.0};
            return {double(i), double(j), 0.0, 1.0};
        });
    };
    SurfacePtr pz = Build();
    ASSERT_EQ(-1, pz->upolflg);
    ASSERT_EQ(0, gr_SetNbfPoleFlag(kTol3, pz.get()));
    EXPECT_EQ(1, pz->upolflg);
    EXPECT_EQ(0, pz->vpolflg);
    for (int j = 0; j < 4; ++j)
        EXPECT_DOUBLE_EQ(1.5e-6, Cpt(pz.get(), 0, j)[0]) << j;

    // Flags already set (0 and 1) leave the spread row as it is.
    SurfacePtr pzSet = Build();
    ASSERT_EQ(0, ac_SetNbfPoleFlag(pzSet.get(), 0, 0));
    ASSERT_EQ(0, ac_SetNbfPoleFlag(pzSet.get(), 1, 1));
    ASSERT_EQ(0, gr_SetNbfPoleFlag2(kTol3, -1.0, pzSet.get()));
    EXPECT_EQ(3e-6, Cpt(pzSet.get(), 0, 3)[0]);
    EXPECT_EQ(0, pzSet->upolflg);
    EXPECT_EQ(1, pzSet->vpolflg);
    EXPECT_NE(0, gr_SetNbfPoleFlag(kTol3, nullptr));
}

} // namespace
