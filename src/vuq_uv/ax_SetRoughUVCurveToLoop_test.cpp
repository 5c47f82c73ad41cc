// Rough UV curves: polylines through the surface parameters of the edge
// curves' control points, joined around the loop, seams flagged.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetRoughUVCurveToLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::P3;

class RoughUvTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The rectangle [2, 8] x [1, 4] on the plane x = 10 u, y = 10 v.
    void NewRectangle()
    {
        const P3 a = {2, 1, 0}, b = {8, 1, 0}, c = {8, 4, 0}, d = {2, 4, 0};
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {3, 2, uvtest::Line(d, c)},
                 {0, 3, uvtest::Line(a, d)}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    }

    std::vector<int> Statuses() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0))) {
            int i = -9;
            EXPECT_EQ(0, ax_GetUvcGeomStatus(p, &i));
            v.push_back(i);
        }
        return v;
    }

    std::vector<int> Flags() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0))) {
            int i = -9;
            EXPECT_EQ(0, ax_GetUvcBndFlag(p, &i));
            v.push_back(i);
        }
        return v;
    }

    double m_adTol[3] = {0, 0, 0};
};

// A line maps onto the two parameter points of its ends, knots 0, 0, 1, 1,
// and runs like its edge also where the loop runs against it.
TEST_F(RoughUvTest, LinesOfAPlaneBecomeTheirParameterSegments)
{
    NewRectangle();
    ASSERT_EQ(0, ax_stlpru(m_vLoop.at(0)));
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2}), Statuses());
    const double aadWant[4][4] = {{0.2, 0.1, 0.8, 0.1}, {0.8, 0.1, 0.8, 0.4}, {0.2, 0.4, 0.8, 0.4}, {0.2, 0.1, 0.2, 0.4}};
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    for (size_t i = 0; i < v.size(); ++i) {
        const NW_CURVE* pz = Curve2DOf(v[i]);
        ASSERT_NE(nullptr, pz);
        ASSERT_EQ(2, pz->ncpnt);
        EXPECT_EQ(2, pz->mord);
        const auto a = StartOf(pz), b = EndOf(pz);
        EXPECT_NEAR(aadWant[i][0], a[0], 1e-9) << i;
        EXPECT_NEAR(aadWant[i][1], a[1], 1e-9) << i;
        EXPECT_NEAR(aadWant[i][2], b[0], 1e-9) << i;
        EXPECT_NEAR(aadWant[i][3], b[1], 1e-9) << i;
        EXPECT_DOUBLE_EQ(0.0, pz->knot[0]);
        EXPECT_DOUBLE_EQ(1.0, pz->knot[3]);
    }
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-9);
}

// The loop's vertices get their gap marks from the new curves: the UV
// point of the corner, on the plane; none while the model skips them.
TEST_F(RoughUvTest, VerticesGetGapMarksUnlessSkipped)
{
    for (int bSkip : {0, 1}) {
        NewRectangle();
        ax_SetModelFlagToSkipSavingVSGap(ax_GetModel(), bSkip);
        ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0)));
        ax_SetModelFlagToSkipSavingVSGap(ax_GetModel(), 0);
        // Corners (2, 1), (8, 1), (8, 4), (2, 4) at the loop-starts.
        const double aadUv[4][2] = {{0.2, 0.1}, {0.8, 0.1}, {0.2, 0.4}, {0.2, 0.1}};
        const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
        for (size_t i = 0; i < v.size(); ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzVertex = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(v[i], &pzEdge));
            ASSERT_EQ(0, ax_GetEdgeStartVertex(pzEdge, &pzVertex));
            int bFound = -1;
            double dGap = -1.0, adUv[2] = {-1, -1};
            ASSERT_EQ(0, ax_GetVertexSurfGap(pzVertex, m_pFace, &bFound, &dGap, adUv));
            EXPECT_EQ(bSkip == 0 ? 1 : 0, bFound) << i;
            if (bSkip == 0) {
                EXPECT_NEAR(0.0, dGap, 1e-9);
                EXPECT_NEAR(aadUv[i][0], adUv[0], 1e-9) << i;
                EXPECT_NEAR(aadUv[i][1], adUv[1], 1e-9) << i;
            }
        }
    }
}

// The rectangle on a NURBS plane x = 10 u, y = 10 v whose u knots hold a
// span of 1e-6 at the start (0.00001 long in space): the cleaning pass
// removes that small patch from the surface before the rough curves are
// made on it; without cleaning the surface keeps it. The rough curves are
// made either way.
TEST_F(RoughUvTest, CleaningRemovesSmallPatchesFirst)
{
    for (int bCleaning : {1, 0}) {
        SCOPED_TRACE(bCleaning);
        const double t = 1e-6;
        std::vector<rectest::PatchPoint> v;
        for (const double u : {0.0, t, 1.0})
            for (const double w : {0.0, 1.0})
                v.push_back({10 * u, 10 * w, 0.0, 1.0});
        const P3 a = {2, 1, 0}, b = {8, 1, 0}, c = {8, 4, 0}, d = {2, 4, 0};
        NewFace(rectest::MakePatchSurface(2, 2, 3, 2, v, {0, 0, t, 1, 1}, {0, 0, 1, 1}, 0, 0, 0, 0, 0, -1),
                {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {3, 2, uvtest::Line(d, c)},
                 {0, 3, uvtest::Line(a, d)}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0), bCleaning)) << readtest::ErrorText();
        const NF_SURFACE* pz =
            axtest::BrepObjectOf<mox::KxmBrepFace>(m_pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
        EXPECT_EQ(bCleaning != 0 ? 2 : 3, pz->ucpnt);
        EXPECT_EQ((std::vector<int>{2, 2, 2, 2}), Statuses());
        const NW_CURVE* pzBottom = Curve2DOf(UvcsOf(m_vLoop.at(0)).at(0));
        ASSERT_NE(nullptr, pzBottom);
        EXPECT_NEAR(0.2, StartOf(pzBottom)[0], 1e-9);
        EXPECT_NEAR(0.8, EndOf(pzBottom)[0], 1e-9);
    }
}

// UV curves that have 2D geometry are left as they are.
TEST_F(RoughUvTest, PreciseCurvesAreKept)
{
    NewRectangle();
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], m_pFace));
    std::vector<const NW_CURVE*> vBefore;
    for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0)))
        vBefore.push_back(Curve2DOf(p));
    ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0)));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), Statuses());
    std::vector<const NW_CURVE*> vAfter;
    for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0)))
        vAfter.push_back(Curve2DOf(p));
    EXPECT_EQ(vBefore, vAfter);
}

// On a cylinder the circles run once round (their ends a period apart),
// each rough curve steps on from the point before it, and the seam uses go
// onto the seam line their loop comes from: up at u-max after the bottom
// circle (14), down at u-min after the top one (13), so the loop closes.
TEST_F(RoughUvTest, CylinderLoopClosesOnBothSeamLines)
{
    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0)));
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2}), Statuses());
    const std::vector<int> vFlag = Flags();
    EXPECT_EQ(14, vFlag[1]);
    EXPECT_EQ(13, vFlag[3]);
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    const double dPeriod = 2 * uvtest::PI;
    for (size_t i : {0u, 2u}) {
        const NW_CURVE* pz = Curve2DOf(v[i]);
        ASSERT_NE(nullptr, pz);
        EXPECT_NEAR(dPeriod, std::fabs(EndOf(pz)[0] - StartOf(pz)[0]), 1e-3) << i;
        for (int k = 1; k < pz->ncpnt; ++k) {
            double a[4], b[4];
            ASSERT_EQ(0, nwGetXYZW(pz, k - 1, a));
            ASSERT_EQ(0, nwGetXYZW(pz, k, b));
            EXPECT_NEAR(dPeriod / 8, std::fabs(b[0] - a[0]), 1e-3) << i << " " << k;
        }
    }
    // The seam curves lie exactly on the range's sides.
    EXPECT_DOUBLE_EQ(dPeriod, StartOf(Curve2DOf(v[1]))[0]);
    EXPECT_DOUBLE_EQ(dPeriod, EndOf(Curve2DOf(v[1]))[0]);
    EXPECT_DOUBLE_EQ(0.0, StartOf(Curve2DOf(v[3]))[0]);
    EXPECT_DOUBLE_EQ(0.0, EndOf(Curve2DOf(v[3]))[0]);
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-3);
}

// A seam use whose flag names a u side keeps it and is not moved.
TEST_F(RoughUvTest, SeamOnAUSideKeepsItsFlag)
{
    NewCylinderFace(1.0, 2.0);
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(0, ax_SetUvcBndFlag(v[1], 4));
    ASSERT_EQ(0, ax_SetUvcBndFlag(v[3], 13));
    ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0)));
    const std::vector<int> vFlag = Flags();
    EXPECT_EQ(4, vFlag[1]);
    EXPECT_EQ(13, vFlag[3]);
}

// The pole edge of a half sphere lies between the two uses of the
// meridian: they go onto their seam lines first, then the pole gets the
// segment that joins them.
TEST_F(RoughUvTest, DegenerateEdgeBetweenSeamsGetsItsSegmentAfterThem)
{
    NewHalfSphereFace(1.0);
    ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0)));
    EXPECT_EQ((std::vector<int>{2, 2, 1, 2}), Statuses());
    const std::vector<int> vFlag = Flags();
    EXPECT_EQ(14, vFlag[1]);
    EXPECT_EQ(13, vFlag[3]);
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    const auto a = EndOf(Curve2DOf(v[1])), b = StartOf(Curve2DOf(v[2]));
    const auto c = EndOf(Curve2DOf(v[2])), d = EndOf(Curve2DOf(v[3]));  // v[3] runs against its edge
    EXPECT_NEAR(a[0], b[0], 1e-9);
    EXPECT_NEAR(a[1], b[1], 1e-9);
    EXPECT_NEAR(d[0], c[0], 1e-9);
    EXPECT_NEAR(d[1], c[1], 1e-9);
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-3);
}

// Meridian uses flagged as u sides are no seams to place: the pole gets its
// segment at once.
TEST_F(RoughUvTest, DegenerateEdgeGetsTheSegmentBetweenItsNeighbours)
{
    NewHalfSphereFace(1.0);
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(0, ax_SetUvcBndFlag(v[1], 13));
    ASSERT_EQ(0, ax_SetUvcBndFlag(v[3], 14));
    ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(m_adTol, m_vLoop.at(0)));
    EXPECT_EQ((std::vector<int>{2, 2, 1, 2}), Statuses());
    const auto a = EndOf(Curve2DOf(v[1])), b = StartOf(Curve2DOf(v[2]));
    const auto c = EndOf(Curve2DOf(v[2])), d = EndOf(Curve2DOf(v[3]));  // v[3] runs against its edge
    EXPECT_NEAR(a[0], b[0], 1e-9);
    EXPECT_NEAR(a[1], b[1], 1e-9);
    EXPECT_NEAR(d[0], c[0], 1e-9);
    EXPECT_NEAR(d[1], c[1], 1e-9);
}

// The rough curves of a face, and its box from them.
TEST_F(RoughUvTest, RoughCurvesOfAFace)
{
    NewRectangle();
    ASSERT_EQ(0, ax_CreateRoughUVCurveOnFace(m_adTol, m_pFace));
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2}), Statuses());
}

TEST_F(RoughUvTest, NullLoop)
{
    EXPECT_EQ(1, ax_SetRoughUVCurveToLoop(m_adTol, nullptr));
}

} // namespace
