// Boundary flags of UV curves: the flag each side of a face gets from its
// 3D curve and, the same, from its precise 2D curve; what an earlier
// decision keeps; partial flags between whole neighbours; seam uses.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckIfCurveIsSeam.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using uvtest::P3;

class BoundaryFlagTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The rectangle [0, 10] x [0, h] on the plane x = 10 u, y = 10 v (u, v
    // over [0, 1]), counter-clockwise from the origin: bottom, right, top,
    // left.
    void NewRectangle(double h)
    {
        const P3 a = {0, 0, 0}, b = {10, 0, 0}, c = {10, h, 0}, d = {0, h, 0};
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
                 {3, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }

    std::vector<AX_ELEMENT*> Uvcs() const { return UvcsOf(m_vLoop.at(0)); }

    std::vector<int> Flags() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : Uvcs()) {
            int i = -9;
            EXPECT_EQ(0, ax_GetUvcBndFlag(p, &i));
            v.push_back(i);
        }
        return v;
    }

    void SetFlags(const std::vector<int>& v)
    {
        const std::vector<AX_ELEMENT*> vUvc = Uvcs();
        ASSERT_EQ(v.size(), vUvc.size());
        for (size_t i = 0; i < v.size(); ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[i], v[i]));
    }

    double m_adTol[3] = {0, 0, 0};
};

// Decided from the edges' 3D curves (the UV curves have no 2D geometry).
TEST_F(BoundaryFlagTest, SidesOfAPlaneFaceFrom3DCurves)
{
    NewRectangle(5.0);
    SetFlags({-1, -1, -1, -1});
    ASSERT_EQ(0, ax_SetBoundaryFlagToFace(m_adTol, m_pFace));
    // The bottom covers v-min, the sides cover half of u-max and u-min,
    // the top is inside.
    EXPECT_EQ((std::vector<int>{1, 14, 0, 13}), Flags());
}

// The precise 2D curves give the same flags as the 3D curves, and a 2D
// curve on a side ends up exactly on it.
TEST_F(BoundaryFlagTest, TwoDimensionalPathAgreesWithTheThreeDimensionalOne)
{
    NewRectangle(10.0);
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], m_pFace));
    ASSERT_TRUE(HasUv(m_pFace));
    SetFlags({-1, -1, -1, -1});
    ASSERT_EQ(0, ax_SetBoundaryFlagToFace(m_adTol, m_pFace));
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), Flags());
    const std::vector<AX_ELEMENT*> v = Uvcs();
    // v-min, u-max, v-max, u-min: the fixed coordinate of each side.
    const int aiCoord[4] = {1, 0, 1, 0};
    const double adValue[4] = {0.0, 1.0, 1.0, 0.0};
    for (size_t i = 0; i < v.size(); ++i) {
        const NW_CURVE* pz = Curve2DOf(v[i]);
        ASSERT_NE(nullptr, pz);
        for (double f : {0.0, 0.37, 1.0}) {
            const double t = pz->knot[pz->mord - 1] + f * (pz->knot[pz->ncpnt] - pz->knot[pz->mord - 1]);
            EXPECT_DOUBLE_EQ(adValue[i], PointOf(pz, t)[aiCoord[i]]) << "side " << i;
        }
    }
}

// The seam line of a cylinder lies on both u sides of a surface closed in
// u: a seam (6); the circles cover the v sides.
TEST_F(BoundaryFlagTest, CylinderSeamFrom3DCurve)
{
    NewCylinderFace(1.0, 2.0);
    SetFlags({-1, -1, -1, -1});
    ASSERT_EQ(0, ax_SetBoundaryFlagToLoop(m_adTol, m_vLoop.at(0)));
    EXPECT_EQ((std::vector<int>{1, 6, 2, 6}), Flags());
}

// A cylinder face whose seam line lies 0.02 off the seam in space: inside
// the surface at the distance tolerance, on the seam at a model tolerance 5
// that is larger than that gap (model tolerance 5 reads at least model
// tolerance 0, below the gap here).
struct RecheckCase {
    const char* acName;
    double dTol5;
    int iWant;
};

class SeamRecheckTest : public BoundaryFlagTest, public ::testing::WithParamInterface<RecheckCase> {};

TEST_P(SeamRecheckTest, SeamLineOffTheSeam)
{
    const double e = 0.02;
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &dTol0));
    ASSERT_LT(m_adTol[2], e);
    ASSERT_LT(dTol0, e);
    const P3 a = {std::cos(e), std::sin(e), 0}, b = {std::cos(e), std::sin(e), 2};
    NewFace(uvtest::FullCylinder(1.0, 2.0), {{1, 0, 0}, {1, 0, 2}},
            {{0, 0, uvtest::Circle(1.0, 0)}, {0, 1, uvtest::Line(a, b)}, {1, 1, uvtest::Circle(1.0, 2)}},
            {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 5, GetParam().dTol5));
    AX_ELEMENT* p = Uvcs().at(1);
    ASSERT_EQ(0, ax_SetUvcBndFlag(p, -1));
    ASSERT_EQ(0, ax_SetBoundaryFlagToUVCrv(m_adTol, p));
    int i = -9;
    ASSERT_EQ(0, ax_GetUvcBndFlag(p, &i));
    EXPECT_EQ(GetParam().iWant, i);
}

INSTANTIATE_TEST_SUITE_P(Tolerance5, SeamRecheckTest,
                         ::testing::Values(RecheckCase{"LargerToleranceFindsTheSeam", 0.05, 6},
                                           RecheckCase{"SmallerToleranceKeepsItInside", 1e-4, 0}),
                         [](const ::testing::TestParamInfo<RecheckCase>& info) {
                             return std::string(info.param.acName);
                         });

// A flag decided before: what it becomes on one UV curve.
struct KeptCase {
    const char* acName;
    bool bCylinder;
    int iUvc, iFlag, iSwitch;
    int iWant;
};

class KeptFlagTest : public BoundaryFlagTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptFlagTest, OneUvc)
{
    const KeptCase& z = GetParam();
    if (z.bCylinder)
        NewCylinderFace(1.0, 2.0);
    else
        NewRectangle(5.0);
    ax_SetSwitch(AX_SW_NO_PRT_BND_CHK_ORG, z.iSwitch);
    AX_ELEMENT* p = Uvcs().at(z.iUvc);
    ASSERT_EQ(0, ax_SetUvcBndFlag(p, z.iFlag));
    ASSERT_EQ(0, ax_SetBoundaryFlagToUVCrv(m_adTol, p));
    int i = -9;
    ASSERT_EQ(0, ax_GetUvcBndFlag(p, &i));
    EXPECT_EQ(z.iWant, i);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, KeptFlagTest,
    ::testing::Values(
        // Switch 0: a side flag, right or wrong, is never changed.
        KeptCase{"WholeKeptAlthoughHalf", false, 1, 4, 0, 4},
        KeptCase{"NoneKept", false, 0, 0, 1, 0},
        // Switch 1: re-graded by the ends of the 3D curve.
        KeptCase{"WholeBecomesPartWithSwitch", false, 1, 4, 1, 14},
        KeptCase{"PartBecomesWholeWithSwitch", false, 0, 11, 1, 1},
        // A seam flag holds while the surface is closed that way, even on
        // the wrong curve; on a plane it is decided anew.
        KeptCase{"SeamOnClosedSurfaceKept", true, 0, 6, 0, 6},
        KeptCase{"SeamOnOpenSurfaceDecidedAgain", false, 0, 5, 0, 1}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.acName); });

// Partial flags promoted by their neighbours in the loop.
struct PromoteCase {
    const char* acName;
    std::vector<int> vBefore, vAfter;
};

class PromotionTest : public BoundaryFlagTest, public ::testing::WithParamInterface<PromoteCase> {};

TEST_P(PromotionTest, Loop)
{
    NewRectangle(5.0);
    SetFlags(GetParam().vBefore);
    ASSERT_EQ(0, ax_SetBoundaryFlagToLoop(m_adTol, m_vLoop.at(0)));
    EXPECT_EQ(GetParam().vAfter, Flags());
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, PromotionTest,
    ::testing::Values(PromoteCase{"PartVBetweenUSidesBecomesWhole", {11, 4, 0, 13}, {1, 4, 0, 13}},
                      PromoteCase{"PartVBetweenSameUSideStays", {11, 3, 0, 3}, {11, 3, 0, 3}},
                      PromoteCase{"PartUBetweenVSidesBecomesWhole", {14, 1, 0, 12}, {4, 1, 0, 12}},
                      PromoteCase{"PartVMaxBetweenUSides", {12, 3, 0, 14}, {2, 3, 0, 14}},
                      PromoteCase{"NeighbourOnNoSide", {11, 4, 0, 0}, {11, 4, 0, 0}}),
    [](const ::testing::TestParamInfo<PromoteCase>& info) { return std::string(info.param.acName); });

// The pole edge of a half sphere keeps whatever flag it holds.
TEST_F(BoundaryFlagTest, DegenerateUvcKeepsItsFlag)
{
    NewHalfSphereFace(1.0);
    AX_ELEMENT* p = Uvcs().at(2);
    for (int iFlag : {-1, 0, 7, 12}) {
        ASSERT_EQ(0, ax_SetUvcBndFlag(p, iFlag));
        ASSERT_EQ(0, ax_SetBoundaryFlagToUVCrv(m_adTol, p));
        int i = -9;
        ASSERT_EQ(0, ax_GetUvcBndFlag(p, &i));
        EXPECT_EQ(iFlag, i);
    }
}

// Recomputing an edge resets its UV curves first.
TEST_F(BoundaryFlagTest, EdgeIsDecidedAnew)
{
    NewRectangle(5.0);
    SetFlags({4, 4, 4, 4});
    ASSERT_EQ(0, ax_SetBoundaryFlagToEdge(m_adTol, m_vEdge.at(0)));
    EXPECT_EQ((std::vector<int>{1, 4, 4, 4}), Flags());
}

TEST_F(BoundaryFlagTest, SeamIndexTableOfCylinderLoopListsTheSeamTwice)
{
    NewCylinderFace(1.0, 2.0);
    int n = -1;
    int32_t* ai = nullptr;
    ASSERT_EQ(0, ax_CreateSeamIndexTable(m_vLoop.at(0), &n, &ai));
    int32_t iSeam = 0, iBottom = 0;
    ASSERT_EQ(0, ax_getidx(m_vEdge.at(1), &iSeam));
    ASSERT_EQ(0, ax_getidx(m_vEdge.at(0), &iBottom));
    ASSERT_EQ(2, n);
    ASSERT_NE(nullptr, ai);
    EXPECT_EQ(iSeam, ai[0]);
    EXPECT_EQ(iSeam, ai[1]);
    int bFound = -1;
    EXPECT_EQ(0, ax_CheckSeamID(iSeam, n, ai, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0, ax_CheckSeamID(iBottom, n, ai, &bFound));
    EXPECT_EQ(0, bFound);
    void* p = ai;
    ax_free(&p);

    // Near-boundary test: the seam line lies on the u sides.
    AX_ELEMENT** apEdge = nullptr;
    ASSERT_EQ(0, ax_CollectSeamEdgesInLoop(m_vLoop.at(0), 0, 1, &n, &apEdge));
    EXPECT_EQ(2, n);
    ASSERT_NE(nullptr, apEdge);
    EXPECT_EQ(m_vEdge.at(1), apEdge[0]);
    p = apEdge;
    ax_free(&p);
}

TEST_F(BoundaryFlagTest, LoopWithoutSeamGivesAnEmptyTable)
{
    NewRectangle(5.0);
    int n = -1;
    int32_t* ai = reinterpret_cast<int32_t*>(this);
    ASSERT_EQ(0, ax_CreateSeamIndexTable(m_vLoop.at(0), &n, &ai));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ai);
    int bFound = -1;
    EXPECT_EQ(0, ax_CheckSeamID(7, 0, nullptr, &bFound));
    EXPECT_EQ(0, bFound);
}

// Seam uses: the seam edge of a cylinder is used twice, apart; the
// circles once; and a cylinder has no pole, so consecutive uses are no seam.
TEST_F(BoundaryFlagTest, SeamTestOfUvcs)
{
    NewCylinderFace(1.0, 2.0);
    std::vector<int> v;
    for (AX_ELEMENT* p : Uvcs()) {
        int b = -1;
        ASSERT_EQ(0, ax_CheckIfCurveIsSeam(p, 0, 0, &b));
        v.push_back(b);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), v);
    int bAllowed = -1;
    ASSERT_EQ(0, ax_CheckIfConsecutiveSeamIsAllowed(m_vLoop.at(0), &bAllowed));
    EXPECT_EQ(0, bAllowed);
}

// A half sphere has a pole: consecutive seam uses are allowed there; its
// pole edge is never a seam.
TEST_F(BoundaryFlagTest, PoleAllowsConsecutiveSeams)
{
    NewHalfSphereFace(1.0);
    int bAllowed = -1;
    ASSERT_EQ(0, ax_CheckIfConsecutiveSeamIsAllowed(m_vLoop.at(0), 0, &bAllowed));
    EXPECT_EQ(1, bAllowed);
    int b = -1;
    ASSERT_EQ(0, ax_CheckIfCurveIsSeam(Uvcs().at(2), 1, 0, &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, ax_CheckIfCurveIsSeam(Uvcs().at(1), 0, 0, &b));
    EXPECT_EQ(1, b);
}

TEST_F(BoundaryFlagTest, NullArguments)
{
    EXPECT_EQ(1, ax_SetBoundaryFlagToUVCrv(m_adTol, nullptr));
    EXPECT_EQ(1, ax_CheckBoundaryFullPart(m_adTol, nullptr, nullptr));
    EXPECT_EQ(1, ax_CollectSeamEdgesInLoop(nullptr, 0, 0, nullptr, nullptr));
    EXPECT_EQ(1, ax_CheckIfCurveIsSeam(nullptr, 0, 0, nullptr));
}

} // namespace
