// UV curves out of their surface's range, on the unit cube of typed planes
// (model tolerances 0.01 coincidence, 0.001 fit): the top face's plane cut
// back to u in [0, 0.9], so that the UV curves of its side u = 1 pass the
// range by 0.1; or the top face's UV curve of one side replaced by a cubic
// that stays inside while one control point sticks out by 0.08.
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"

#include "vuq_cleaner/face_surface_repair/UvRangeTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ax_CheckUvcShortSegment.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kCut = 0.9;

class UvcOutOfRangeTest : public healtest::HealBodyFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Top() const { return m_zCube.vFace.at(1); }

    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace) { return uvrangetest::SurfaceOf(pFace); }
    static std::array<double, 3> At(const NF_SURFACE* pz, double u, double v) { return uvrangetest::At(pz, u, v); }
    static int OutOfRange(AX_ELEMENT* pFace, double dBy = 1e-9) { return uvrangetest::OutOfRange(pFace, dBy); }

    // The top plane cut back to u in [0, kCut], its UV curves kept.
    void CutTop()
    {
        CleanCube();
        uvrangetest::CutInU(Top(), kCut);
        ASSERT_GT(OutOfRange(Top()), 0);
    }

    // The UV-curve computation leaves its gap records on the faces; made
    // beforehand, a step that changes nothing leaves the archive as it was.
    void ComputeUvCurves() const { ASSERT_EQ(0, ax_CreateUVCurveInBody(m_pzBody)); }

    // The UV curve of the top face that runs along the side of the given
    // corner points (in either sense).
    AX_ELEMENT* TopUvcAlong(const std::array<double, 2>& a, const std::array<double, 2>& b) const
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(Top(), AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                const NW_CURVE* pz = axtest::TwoDOf(pUvc);
                const double t0 = pz->knot[0], t1 = pz->knot[pz->mord + pz->ncpnt - 1];
                const std::array<double, 2> p = axtest::PointAt(pz, t0), q = axtest::PointAt(pz, t1);
                auto Near = [](const std::array<double, 2>& x, const std::array<double, 2>& y) {
                    return std::hypot(x[0] - y[0], x[1] - y[1]) < 1e-9;
                };
                if ((Near(p, a) && Near(q, b)) || (Near(p, b) && Near(q, a)))
                    return pUvc;
            }
        ADD_FAILURE() << "no UV curve along the side";
        return nullptr;
    }
};

// Cut back by 0.1 in u: the first amount, 1.5 times the excess, is sound,
// so the plane reaches 0.9 + 0.15 = 1.05 in its old units (1.05 of the
// cube's side, the face's side at x or y = 1 lies 0.05 inside); the UV
// curves are computed again on it, lie on their edges and in the range.
TEST_F(UvcOutOfRangeTest, SurfaceIsExtendedPastTheUvCurvesThatLeaveIt)
{
    for (const int iMode : {AX_UVC_RANGE_EXTEND, AX_UVC_RANGE_INSERT_KNOTS_AND_EXTEND}) {
        SCOPED_TRACE(iMode);
        CutTop();
        const NF_SURFACE* pzOld = SurfaceOf(Top());
        const std::array<double, 3> o = At(pzOld, 0, 0), e = At(pzOld, kCut, 0);
        ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRangeInBody(Body(), iMode));
        EXPECT_EQ(0, OutOfRange(Top()));
        EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(m_zCube, Top(), 1e-6));
        const NF_SURFACE* pzNew = SurfaceOf(Top());
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzNew, &u0, &u1, &v0, &v1));
        const std::array<double, 3> a = At(pzNew, u0, v0), b = At(pzNew, u1, v0), c = At(pzNew, u0, v1);
        // The start corner stays; the extended side is 1.05 long along the
        // old u, and the v side keeps its length 1.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(o[k], a[k], 1e-9);
            EXPECT_NEAR(o[k] + (e[k] - o[k]) * 1.05 / kCut, b[k], 1e-9);
        }
        EXPECT_NEAR(1.0, std::hypot(c[0] - a[0], c[1] - a[1], c[2] - a[2]), 1e-9);
        // The other faces were inside their ranges and stay as they were.
        for (size_t i = 0; i < m_zCube.vFace.size(); ++i)
            EXPECT_EQ(0, OutOfRange(m_zCube.vFace[i])) << i;
    }
}

// The per-face form computes the face's UV curves itself.
TEST_F(UvcOutOfRangeTest, FaceFormExtendsTheFaceAlone)
{
    CutTop();
    ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRange(Top(), AX_UVC_RANGE_EXTEND));
    EXPECT_EQ(0, OutOfRange(Top()));
    EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(m_zCube, Top(), 1e-6));
    EXPECT_EQ(1, ax_ExtendSurfWithUvcCptOutRange(nullptr, AX_UVC_RANGE_EXTEND));
}

// Mode 2: the cubic of five points along the side v = 1 stays below 0.99
// while its middle point sticks out by 0.08; knots inserted pull every
// control point inside without moving the curve, and the surface is not
// extended.
TEST_F(UvcOutOfRangeTest, KnotInsertionPullsControlPointsInsideWithoutMovingTheCurve)
{
    CleanCube();
    const NF_SURFACE* pzPlane = SurfaceOf(Top());
    const axtest::GeometrySnapshot zSurface = axtest::SnapSurface(pzPlane);
    AX_ELEMENT* pUvc = TopUvcAlong({0, 1}, {1, 1});
    ASSERT_NE(nullptr, pUvc);
    const double adCpnt[] = {0, 1, 0, 1, 0.2, 0.9, 0, 1, 0.5, 1.08, 0, 1, 0.8, 0.9, 0, 1, 1, 1, 0, 1};
    const double adKnot[] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 5, adCpnt, adKnot, 2, 0, &pz));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
    nwFreNbs(&pz);
    std::vector<std::array<double, 2>> vBefore;
    for (int i = 0; i <= 20; ++i)
        vBefore.push_back(axtest::PointAt(axtest::TwoDOf(pUvc), i / 20.0));
    for (size_t i = 1; i + 1 < vBefore.size(); ++i)
        ASSERT_LT(vBefore[i][1], 0.995);
    ASSERT_EQ(1, OutOfRange(Top()));

    ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRangeInBody(Body(), AX_UVC_RANGE_INSERT_KNOTS_AND_EXTEND));
    EXPECT_EQ(0, OutOfRange(Top()));
    const NW_CURVE* pzAfter = axtest::TwoDOf(pUvc);
    ASSERT_NE(nullptr, pzAfter);
    EXPECT_GT(pzAfter->ncpnt, 5);
    for (int i = 0; i <= 20; ++i) {
        const std::array<double, 2> p = axtest::PointAt(pzAfter, i / 20.0);
        EXPECT_NEAR(vBefore[i][0], p[0], 1e-9);
        EXPECT_NEAR(vBefore[i][1], p[1], 1e-9);
    }
    EXPECT_TRUE(axtest::SnapSurface(SurfaceOf(Top())) == zSurface);
}

// A side whose extension is refused: the plane's side u = 0.9 collapsed
// into a point has no direction to keep, so no amount is sound and the
// face keeps its surface.
TEST_F(UvcOutOfRangeTest, RefusedExtensionLeavesTheSurfaceAsItWas)
{
    CleanCube();
    const NF_SURFACE* pzOld = SurfaceOf(Top());
    const std::array<double, 3> c = At(pzOld, kCut, 0.5);
    uvrangetest::GiveBilinear(m_zCube.vTSur.at(1), {At(pzOld, 0, 0), At(pzOld, 0, 1), c, c}, kCut);
    const axtest::GeometrySnapshot zSurface = axtest::SnapSurface(SurfaceOf(Top()));
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(Top(), &pTSur));

    ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRange(Top(), AX_UVC_RANGE_EXTEND));
    AX_ELEMENT* pTSurAfter = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(Top(), &pTSurAfter));
    EXPECT_EQ(pTSur, pTSurAfter);
    EXPECT_TRUE(axtest::SnapSurface(SurfaceOf(Top())) == zSurface);
    erClear();
}

// Modes other than 1 and 2 leave every face alone (mode 0 computes no UV
// curves either); so does a forbid-change mark; and the clean cube keeps
// its archive under every mode and under the range move.
TEST_F(UvcOutOfRangeTest, OtherModesMarkedFacesAndACleanCubeAreLeftAlone)
{
    for (const int iMode : {0, 3}) {
        SCOPED_TRACE(iMode);
        CutTop();
        if (iMode != 0)
            ComputeUvCurves();
        const axtest::BrepArchiveBytes z = Archive();
        ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRangeInBody(Body(), iMode));
        EXPECT_TRUE(Archive() == z);
    }
    CutTop();
    ASSERT_EQ(0, ax_MarkForbidChangeFace(Top()));
    ComputeUvCurves();
    const axtest::BrepArchiveBytes zMarked = Archive();
    ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRangeInBody(Body(), AX_UVC_RANGE_EXTEND));
    EXPECT_TRUE(Archive() == zMarked);
    erClear();

    for (const int iMode : {AX_UVC_RANGE_EXTEND, AX_UVC_RANGE_INSERT_KNOTS_AND_EXTEND}) {
        SCOPED_TRACE(iMode);
        CleanCube();
        ComputeUvCurves();
        const axtest::BrepArchiveBytes z = Archive();
        ASSERT_EQ(0, ax_ExtendSurfWithUvcCptOutRangeInBody(Body(), iMode));
        EXPECT_TRUE(Archive() == z);
        ASSERT_EQ(0, ax_ModifyUvcIntoEffectiveRangeInBody(Body()));
        EXPECT_TRUE(Archive() == z);
    }
    EXPECT_EQ(1, ax_ExtendSurfWithUvcCptOutRangeInBody(nullptr, 1));
    EXPECT_EQ(1, ax_ModifyUvcIntoEffectiveRangeInBody(nullptr));
    erClear();
}

// The range move alone: a UV curve of the top face from (0.9, 0.95) to
// (0.1, 0.95) that leaves the range in its middle (a parabola with its
// middle control point at v = 1.1, reaching 1.025) keeps its ends and has
// the part outside replaced by a line on the side v = 1; the surface is
// not touched.
TEST_F(UvcOutOfRangeTest, RangeMoveBringsABowedUvCurveInside)
{
    CleanCube();
    const axtest::GeometrySnapshot zSurface = axtest::SnapSurface(SurfaceOf(Top()));
    AX_ELEMENT* pUvc = TopUvcAlong({0, 1}, {1, 1});
    ASSERT_NE(nullptr, pUvc);
    const double adCpnt[] = {0.9, 0.95, 0, 1, 0.5, 1.1, 0, 1, 0.1, 0.95, 0, 1};
    const double adKnot[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 2, 0, &pz));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
    nwFreNbs(&pz);
    ASSERT_EQ(1, OutOfRange(Top(), 1e-3));
    ASSERT_EQ(0, ax_ModifyUvcIntoEffectiveRangeInBody(Body()));
    EXPECT_EQ(0, OutOfRange(Top(), 1e-7));
    const NW_CURVE* pzAfter = axtest::TwoDOf(pUvc);
    ASSERT_NE(nullptr, pzAfter);
    const double t0 = pzAfter->knot[0], t1 = pzAfter->knot[pzAfter->mord + pzAfter->ncpnt - 1];
    const std::array<double, 2> a = axtest::PointAt(pzAfter, t0), b = axtest::PointAt(pzAfter, t1);
    EXPECT_NEAR(0.9, a[0], 1e-9);
    EXPECT_NEAR(0.95, a[1], 1e-9);
    EXPECT_NEAR(0.1, b[0], 1e-9);
    EXPECT_NEAR(0.95, b[1], 1e-9);
    EXPECT_NEAR(1.0, axtest::PointAt(pzAfter, 0.5 * (t0 + t1))[1], 1e-6);
    EXPECT_TRUE(axtest::SnapSurface(SurfaceOf(Top())) == zSurface);
}

// The span test of the knot insertion: the image of [0, 0.5] of the line
// from (0, 0) to (1, 0) on the unit top plane is 0.5 long.
TEST_F(UvcOutOfRangeTest, OneSpanIsShortAgainstItsLengthLimit)
{
    CleanCube();
    const double adCpnt[] = {0, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz));
    const struct {
        double dLimit, t0, t1;
        int bShort;
    } aCase[] = {{0.6, 0.0, 0.5, 1}, {0.4, 0.0, 0.5, 0}, {0.4, 0.5, 0.8, 1}, {0.2, 0.5, 0.8, 0}};
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const auto& c : aCase) {
        int b = -1;
        EXPECT_EQ(0, ax_CheckUvcShortSegmentFor1Seg(adTol, c.dLimit, pz, SurfaceOf(Top()), c.t0, c.t1, &b));
        EXPECT_EQ(c.bShort, b) << c.dLimit << " " << c.t0 << " " << c.t1;
    }
    int b = -1;
    EXPECT_EQ(99, ax_CheckUvcShortSegmentFor1Seg(adTol, 0.1, nullptr, SurfaceOf(Top()), 0, 1, &b));
    nwFreNbs(&pz);
    erClear();
}

}  // namespace
