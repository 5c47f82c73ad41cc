// Trimming a face's base surface: the surface after the trim stands for the
// face's UV box (with its margins) of the old one, the UV curves still map
// onto their edges, and the trim and finish statuses decide whether a face
// is trimmed again.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_trmsrf.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using uvtest::PI;

const double kR = 2.0, kH = 4.0;
const ZB_TOL kTol = {1e-9, 1e-18, 1e-9};

std::array<double, 3> At(const NF_SURFACE* pz, double u, double v)
{
    std::array<double, 3> p = {0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

double Gap(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

class TrimBaseSurfaceTest : public uvtest::UvFaceFixture {
protected:
    // The quarter of the cylinder of radius 2 and height 4 between the
    // angles 90 and 180 degrees and the heights 1 and 2, counter-clockwise
    // in (angle, height); its UV curves come from its edges.
    void NewQuarterFace()
    {
        const uvtest::P3 a = {0, kR, 1}, b = {-kR, 0, 1}, c = {-kR, 0, 2}, d = {0, kR, 2};
        NewFace(uvtest::FullCylinder(kR, kH), {a, b, c, d},
                {{0, 1, geotest::Arc({0, 0, 1}, kR, PI / 2, PI, 1).release()},
                 {1, 2, uvtest::Line(b, c)},
                 {3, 2, geotest::Arc({0, 0, 2}, kR, PI / 2, PI, 1).release()},
                 {0, 3, uvtest::Line(a, d)}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    }
    const NF_SURFACE* Surface() const
    {
        return axtest::BrepObjectOf<mox::KxmBrepFace>(m_pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    AX_ELEMENT* TSur() const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(m_pFace, &p));
        return p;
    }
    int TrimStatus() const
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetFaceTrimStatus(m_pFace, &i));
        return i;
    }
    std::vector<AX_ELEMENT*> Uvcs() const { return UvcsOf(m_vLoop.at(0)); }
    // The new surface over its own range stands for the box of the old.
    static void ExpectStandsFor(const NF_SURFACE* pzNew, const NF_SURFACE* pzOld, const std::array<double, 4>& box)
    {
        double r[4];
        ASSERT_EQ(0, gm_GetSurfParamRange(pzNew, &r[0], &r[1], &r[2], &r[3]));
        for (double f : {0.0, 0.3, 1.0})
            for (double g : {0.0, 0.6, 1.0}) {
                const auto pNew = At(pzNew, r[0] + f * (r[1] - r[0]), r[2] + g * (r[3] - r[2]));
                const auto pOld = At(pzOld, box[0] + f * (box[1] - box[0]), box[2] + g * (box[3] - box[2]));
                EXPECT_LT(Gap(pNew, pOld), 1e-6) << "at (" << f << ", " << g << ")";
            }
    }
    // Every UV curve in the surface's range and on its edge.
    void ExpectUvcsOnEdges(const NF_SURFACE* pz)
    {
        double r[4];
        ASSERT_EQ(0, gm_GetSurfParamRange(pz, &r[0], &r[1], &r[2], &r[3]));
        for (AX_ELEMENT* pUvc : Uvcs()) {
            const NW_CURVE* pz2D = Curve2DOf(pUvc);
            ASSERT_NE(nullptr, pz2D);
            for (int i = 0; i <= 16; ++i) {
                const double t = pz2D->knot[pz2D->mord - 1] +
                                 (pz2D->knot[pz2D->ncpnt] - pz2D->knot[pz2D->mord - 1]) * i / 16.0;
                const auto uv = PointOf(pz2D, t);
                EXPECT_GE(uv[0], r[0] - 1e-9);
                EXPECT_LE(uv[0], r[1] + 1e-9);
                EXPECT_GE(uv[1], r[2] - 1e-9);
                EXPECT_LE(uv[1], r[3] + 1e-9);
            }
            const double d = MaxImageGap(pUvc, pz);
            EXPECT_GE(d, 0.0);
            EXPECT_LE(d, 1e-3);
        }
    }
};

// With margins (mode 1): the closed angle gets 3 % of the face's angle on
// both sides, the open height the parameter step of 0.5 in space (an
// eighth of the height range). The surface is open afterwards.
TEST_F(TrimBaseSurfaceTest, QuarterFaceOnFullCylinderGetsItsBoxWithMargins)
{
    NewQuarterFace();
    NF_SURFACE* pzOld = uvtest::FullCylinder(kR, kH);
    const double m = 0.03 * (PI / 2);
    const std::array<double, 4> box = {PI / 2 - m, PI + m, 0.5, 2.5};
    ASSERT_EQ(0, ax_trmsrf(m_pFace));
    ExpectStandsFor(Surface(), pzOld, box);
    ExpectUvcsOnEdges(Surface());
    EXPECT_EQ(0, Surface()->uclsflg);
    EXPECT_EQ(1, TrimStatus());
    nfFreNbf(&pzOld);
}

// Without margins (mode 0) the box is the face's own; the face is finished
// (status 2) and the UV curves on no boundary are undecided again, since
// they now lie on the surface's sides.
TEST_F(TrimBaseSurfaceTest, ModeZeroTrimsToTheFaceAndFinishesIt)
{
    NewQuarterFace();
    NF_SURFACE* pzOld = uvtest::FullCylinder(kR, kH);
    ASSERT_EQ(0, ax_trmsrf2(m_pFace, AX_TRMSRF_MODE_FINISH));
    ExpectStandsFor(Surface(), pzOld, {PI / 2, PI, 1.0, 2.0});
    ExpectUvcsOnEdges(Surface());
    EXPECT_EQ(AX_TRIM_STATUS_FINISHED, TrimStatus());
    for (AX_ELEMENT* pUvc : Uvcs()) {
        int iFlag = 9;
        ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
        EXPECT_NE(0, iFlag);
    }
    // The sides now found on the surface's range, whole.
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_SetBoundaryFlagToFace(adTol, m_pFace));
    std::vector<int> vFlag;
    for (AX_ELEMENT* pUvc : Uvcs()) {
        int iFlag = 9;
        ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
        vFlag.push_back(iFlag);
    }
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), vFlag);
    nfFreNbf(&pzOld);
}

struct StatusCase {
    const char* acName;
    int iTrimStatus, iCreateStatus, iMode;
    bool bTrimmed;
};

class TrimStatusTest : public TrimBaseSurfaceTest, public ::testing::WithParamInterface<StatusCase> {};

// Whether the face moves onto a new trimmed surface.
TEST_P(TrimStatusTest, DecidesWhetherTheFaceIsTrimmed)
{
    const StatusCase& z = GetParam();
    NewQuarterFace();
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pFace, z.iTrimStatus));
    ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, z.iCreateStatus));
    AX_ELEMENT* pBefore = TSur();
    ASSERT_EQ(0, ax_trmsrf2(m_pFace, z.iMode));
    EXPECT_EQ(z.bTrimmed, TSur() != pBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, TrimStatusTest,
    ::testing::Values(StatusCase{"UntrimmedWithMargin", 0, 1, 1, true},
                      StatusCase{"TrimmedWithMarginIsLeft", 1, 1, 1, false},
                      StatusCase{"TrimmedWithModelMarginIsLeft", 1, 1, 2, false},
                      StatusCase{"TrimmedIsTrimmedAgainInModeZero", 1, 1, 0, true},
                      StatusCase{"FinishedIsLeftInModeZero", 2, 1, 0, false},
                      StatusCase{"FinishedIsLeftWithMargin", 2, 1, 1, false},
                      StatusCase{"NeverTrimCreateStatus", 0, 3, 0, false}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.acName); });

TEST_F(TrimBaseSurfaceTest, NullFace)
{
    EXPECT_EQ(1, ax_trmsrf(nullptr));
}

// The net x = 10 u (u knots 0, 0.4, 0.5, 1 of order 2), y = 10 v.
NF_SURFACE* KnottedPlane()
{
    std::vector<double> v;
    for (double x : {0.0, 4.0, 5.0, 10.0})  // u
        for (double y : {0.0, 10.0})        // v fastest
            v.insert(v.end(), {x, y, 0.0, 1.0});
    const double adU[6] = {0, 0, 0.4, 0.5, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 4, 2, v.data(), adU, adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return pz;
}

struct SideCase {
    const char* acName;
    int iSide;
    double dValue, dNarrow;
    int iWantRc;
    double dWant;
};

class NarrowPatchTest : public ::testing::TestWithParam<SideCase> {};

// Iso lines of the plane lie |dx| apart: a side closer than the narrow width
// to the next knot inside the box moves outward.
TEST_P(NarrowPatchTest, OneSide)
{
    const SideCase& z = GetParam();
    NF_SURFACE* pz = KnottedPlane();
    ASSERT_NE(nullptr, pz);
    ASSERT_NEAR(4.5, At(pz, 0.45, 0.0)[0], 1e-12);
    const double adTol[3] = {1e-4, 1e-12, 1e-3};
    double dOut = -1.0;
    EXPECT_EQ(z.iWantRc, st_ModifyTrimParameter4OneBoundary(adTol, z.dNarrow, pz, z.iSide, z.dValue, &dOut));
    EXPECT_NEAR(z.dWant, dOut, 1e-12);
    nfFreNbf(&pz);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, NarrowPatchTest,
    ::testing::Values(SideCase{"WideEnoughIsKept", 1, 0.05, 1.0, 0, 0.05},
                      SideCase{"MinSideMovesOntoInteriorKnot", 1, 0.45, 1.0, 0, 0.4},
                      SideCase{"MinSideHalvesTowardsTheStart", 1, 0.05, 3.6, 0, 0.025},
                      SideCase{"GivesUpAfterFiveHalvings", 1, 0.05, 5.0, -2, 0.05},
                      SideCase{"MaxSideMovesOntoInteriorKnot", 2, 0.45, 1.0, 0, 0.5},
                      SideCase{"MaxSideHalvesTowardsTheEnd", 2, 0.55, 1.0, 0, 0.775},
                      SideCase{"OnAKnotIsNeverMoved", 1, 0.4, 5.0, 0, 0.4},
                      SideCase{"PracticallyOnTheInnerKnotIsKept", 1, 0.49995, 1.0, 0, 0.49995}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.acName); });

// With the model's default narrow width (-1) the box stays as it is.
TEST(NarrowPatchDefaultTest, DefaultWidthKeepsTheBox)
{
    const double adTol[3] = {1e-4, 1e-12, 1e-3}, adIn[4] = {0.1, 0.2, 0.3, 0.4};
    double adOut[4] = {0, 0, 0, 0};
    EXPECT_EQ(0, st_ModifyTrimParameter(adTol, nullptr, adIn, adOut));
    EXPECT_TRUE(std::equal(adIn, adIn + 4, adOut));
}

} // namespace
