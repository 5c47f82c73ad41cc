// Extension of a face's surface to a shell and the lengths it measures, on
// planar faces of the body: the unit square at the origin (on the plane of
// [-4.5, 5.5]^2 at z = 0, its edges along +x, +y, -x, -y) and squares and
// polygons beside it. Model tolerance 0 is 0.01.
#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"

#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

class ExtendSurfaceToShellTest : public fetest::FaceExtensionFixture {
protected:
    // The corners of the face surface's parameter range in space.
    std::array<std::array<double, 3>, 2> Corners(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = const_cast<NF_SURFACE*>(fptest::SurfaceOf(pFace));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        std::array<std::array<double, 3>, 2> a{};
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pz, a[0].data(), nullptr, nullptr));
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u1, v1, pz, a[1].data(), nullptr, nullptr));
        return a;
    }
    void ExpectCorners(AX_ELEMENT* pFace, double x0, double y0, double x1, double y1)
    {
        const auto a = Corners(pFace);
        EXPECT_NEAR(x0, std::min(a[0][0], a[1][0]), 1e-6);
        EXPECT_NEAR(y0, std::min(a[0][1], a[1][1]), 1e-6);
        EXPECT_NEAR(x1, std::max(a[0][0], a[1][0]), 1e-6);
        EXPECT_NEAR(y1, std::max(a[0][1], a[1][1]), 1e-6);
    }
    // The test planes are free-form records; the plane branch needs the form.
    void MarkPlane(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, 1));
    }
    // The largest x of a fresh unit square's surface grown on all sides by
    // dLength through the all-direction extension.
    double GrownMaxX(double dLength)
    {
        const SquareFace z = Square({0, 0, 0}, 1.0, false);
        EXPECT_EQ(0, ax_ExtendUnderlyingSurfaceOfFaceEnough(m_adTol, z.pFace, dLength, 0, 1, 1, 0));
        const auto a = Corners(z.pFace);
        return std::max(a[0][0], a[1][0]);
    }
    AX_ELEMENT* Uvc(AX_ELEMENT* pEdge, AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeUvcCorresponding2Face(pEdge, pFace, &p));
        return p;
    }
    // The quarter of the radius-2 cylinder about the z axis from angle 0 to
    // 90 degrees and height 0 to 1, its surface no larger than the face;
    // edges bottom, side at 90 degrees, top, side at 0 degrees.
    struct CylinderFace {
        AX_ELEMENT* pFace = nullptr;
        std::vector<AX_ELEMENT*> vEdge;
    };
    CylinderFace QuarterCylinder()
    {
        CylinderFace z;
        AX_ELEMENT* v1 = Vertex(OnCylinder(0, 0));
        AX_ELEMENT* v2 = Vertex(OnCylinder(M_PI / 2, 0));
        AX_ELEMENT* v3 = Vertex(OnCylinder(M_PI / 2, 1));
        AX_ELEMENT* v4 = Vertex(OnCylinder(0, 1));
        z.vEdge = {Edge(v1, v2, CylinderArc(0, M_PI / 2, 0)), Edge(v2, v3), Edge(v3, v4, CylinderArc(M_PI / 2, 0, 1)),
                   Edge(v4, v1)};
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        z.pFace = fptest::AddFaceOnSurface(*m_pzBuilder, pShell, geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1),
                                           {{z.vEdge[0], 1, {0, 0}, {1, 0}, 1},
                                            {z.vEdge[1], 1, {1, 0}, {1, 1}, 4},
                                            {z.vEdge[2], 1, {1, 1}, {0, 1}, 2},
                                            {z.vEdge[3], 1, {0, 1}, {0, 0}, 3}});
        return z;
    }
    // The extent of a cylinder face's surface from its four corners: the
    // angles about the z axis (degrees), the heights and the radius.
    struct CylinderExtent {
        double dAngle0 = 0, dAngle1 = 0, dZ0 = 0, dZ1 = 0, dRadius0 = 0, dRadius1 = 0;
    };
    CylinderExtent ExtentOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = const_cast<NF_SURFACE*>(fptest::SurfaceOf(pFace));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        CylinderExtent z{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
        for (double u : {u0, u1})
            for (double v : {v0, v1}) {
                double p[3];
                EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u, v, pz, p, nullptr, nullptr));
                const double a = std::atan2(p[1], p[0]) * 180.0 / M_PI, r = std::hypot(p[0], p[1]);
                z.dAngle0 = std::min(z.dAngle0, a);
                z.dAngle1 = std::max(z.dAngle1, a);
                z.dZ0 = std::min(z.dZ0, p[2]);
                z.dZ1 = std::max(z.dZ1, p[2]);
                z.dRadius0 = std::min(z.dRadius0, r);
                z.dRadius1 = std::max(z.dRadius1, r);
            }
        return z;
    }
    void ExpectCylinder(AX_ELEMENT* pFace, double dTop)
    {
        const CylinderExtent z = ExtentOf(pFace);
        EXPECT_NEAR(0.0, z.dAngle0, 1e-6);
        EXPECT_NEAR(90.0, z.dAngle1, 1e-6);
        EXPECT_NEAR(0.0, z.dZ0, 1e-6);
        EXPECT_NEAR(dTop, z.dZ1, 1e-6);
        EXPECT_NEAR(kR, z.dRadius0, 1e-9);
        EXPECT_NEAR(kR, z.dRadius1, 1e-9);
    }
};

TEST_F(ExtendSurfaceToShellTest, CurveDistanceBeyondTheSurface)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const struct {
        const char* acName;
        std::array<double, 3> a, b;
        double dDist;
    } azCase[] = {
        {"inside", {0.2, 0.2, 0}, {0.8, 0.6, 0}, -1.0},
        {"past u = 1", {0.5, 0.5, 0}, {1.5, 0.5, 0}, 0.5},
        {"past v = 0, raised", {0.5, 0.5, 1}, {0.5, -0.25, 1}, 0.25},
        {"past a corner", {0.5, 0.5, 0}, {1.25, 1.5, 0}, 0.5},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr pzLine = geotest::Line(c.a, c.b);
        double d = 7.0;
        ASSERT_EQ(0, ax_GetCurveDistOutOfSurface(m_adTol, pzLine.get(), pzPlane.get(), &d));
        EXPECT_NEAR(c.dDist, d, 1e-9);
    }
    QrvErrorLogScope zLog;
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(99, ax_GetCurveDistOutOfSurface(m_adTol, pzLine.get(), pzPlane.get(), nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetCurveDistOutOfSurface", "pdDist != 0"));
}

// A plane face is covered first (the far square's loop passes x = 5.5 by
// 3.5, so that side moves out by 1.5 x 3.5) and then grown at all four
// sides by 5 x model tolerance 0.
TEST_F(ExtendSurfaceToShellTest, PlaneIsCoveredAndGrown)
{
    const SquareFace zFace = Square({0, 0, 0}, 1.0, false);
    const SquareFace zFar = Square({8, 0, 0}, 1.0, false);
    AX_ELEMENT* apShell[1] = {zFar.pFace};
    for (int bAll : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "all directions " << bAll);
        const SquareFace z = Square({0, 0, 0}, 1.0, false);
        MarkPlane(z.pFace);
        ASSERT_EQ(0, ax_ExtendSurfaceToShell(z.pFace, 1, &z.vEdge[1], 1, apShell, 0.0, bAll, 1, 0));
        ExpectCorners(z.pFace, -4.55, -4.55, 5.5 + 5.25 + 0.05, 5.55);
    }
    MarkPlane(zFace.pFace);
    int bEnough = -1;
    ASSERT_EQ(0, ax_ExtendUnderlyingSurfaceEachDirectionEnough(zFace.pFace, 2,
                                                               std::vector<AX_ELEMENT*>{zFace.vEdge[1], zFace.vEdge[1]}
                                                                   .data(),
                                                               1, apShell, 1, &bEnough));
    EXPECT_EQ(1, bEnough);
}

TEST_F(ExtendSurfaceToShellTest, LengthChoosesTheBranch)
{
    const SquareFace zFar = Square({8, 0, 0}, 1.0, false);
    const struct {
        const char* acName;
        double dLength;
        int bAll;
        int nShell;
        int iRc;
        double dGrow;  // the all-direction growth expected, 0 none
        double dMaxX;  // else the largest x of the surface, 0 unchanged
        const char* acRecord;
    } azCase[] = {
        {"enough mode, no shell: nothing", 0.0, 1, 0, 0, 0.0, 0.0, nullptr},
        {"negative length is enough mode", -1.0, 1, 0, 0, 0.0, 0.0, nullptr},
        {"the fixed length from model tolerance 0 on", 0.01, 1, 1, 0, 0.01, 0.0, nullptr},
        {"enough mode on a free-form surface: 1.5 x the overhang 3.5", 0.0, 1, 1, 0, 5.25, 0.0, nullptr},
        {"fixed length beyond the edge x = 1: 4.5 there already, 1 more", 5.5, 0, 1, 0, 0.0, 6.5, nullptr},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const SquareFace z = Square({0, 0, 0}, 1.0, false);
        const NF_SURFACE* pzBefore = fptest::SurfaceOf(z.pFace);
        EXPECT_EQ(c.iRc, ax_ExtendSurfaceToShell(z.pFace, 1, &z.vEdge[1], c.nShell, &zFar.pFace, c.dLength, c.bAll,
                                                 1, 0));
        const auto a = Corners(z.pFace);
        if (c.dGrow != 0.0) {
            EXPECT_NEAR(GrownMaxX(c.dGrow), std::max(a[0][0], a[1][0]), 1e-6);
        } else if (c.dMaxX != 0.0) {
            ExpectCorners(z.pFace, -4.5, -4.5, c.dMaxX, 5.5);
        } else {
            EXPECT_EQ(pzBefore, fptest::SurfaceOf(z.pFace));
        }
        if (c.acRecord != nullptr) {
            EXPECT_TRUE(zLog.Has("ax_ExtendSurfaceToShell", c.acRecord));
        }
        erClear();
    }
    EXPECT_EQ(99, ax_ExtendSurfaceToShell(nullptr, 0, nullptr, 0, nullptr, 1.0, 1, 1, 1));
    erClear();
}

// The quarter cylinder grows past its top edge only. A square at z = 3
// over the face's angles overhangs the top by 2 everywhere, so the enough
// modes ask for 1.5 x 2 = 3 and the top moves to z = 4; a fixed length
// moves it by that length. The bottom, the angles and the radius stay.
TEST_F(ExtendSurfaceToShellTest, CylinderGrowsPastOneEdgeOnly)
{
    const SquareFace zAbove = Square({1, 1, 3}, 1.0, false);
    const struct {
        const char* acName;
        double dLength;
        int nShell;
        double dTop;
    } azCase[] = {
        {"enough for the shell above", 0.0, 1, 4.0},
        {"a fixed length", 2.5, 0, 3.5},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const CylinderFace z = QuarterCylinder();
        ASSERT_EQ(0, ax_ExtendSurfaceToShell(z.pFace, 1, &z.vEdge[2], c.nShell, &zAbove.pFace, c.dLength, 0, 1, 0));
        ExpectCylinder(z.pFace, c.dTop);
    }
}

// Each direction on its own: past the top edge the square above is
// reached and the flag says enough; past the bottom edge nothing may grow
// towards it, the surface stays and the flag says not enough.
TEST_F(ExtendSurfaceToShellTest, CylinderEachDirectionTellsWhetherEnough)
{
    const SquareFace zAbove = Square({1, 1, 3}, 1.0, false);
    const struct {
        const char* acName;
        int iEdge;
        int bEnough;
        double dTop;
    } azCase[] = {
        {"past the top", 2, 1, 4.0},
        {"past the bottom", 0, 0, 1.0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const CylinderFace z = QuarterCylinder();
        int bEnough = -1;
        ASSERT_EQ(0, ax_ExtendUnderlyingSurfaceEachDirectionEnough(z.pFace, 1, &z.vEdge[static_cast<size_t>(c.iEdge)],
                                                                   1, &zAbove.pFace, 1, &bEnough));
        EXPECT_EQ(c.bEnough, bEnough);
        ExpectCylinder(z.pFace, c.dTop);
        erClear();
    }
}

// The length from the square's edge x = 1 (samples at its two ends) to UV
// curves of other faces: gap to the edge samples plus what the point pair
// asks for.
TEST_F(ExtendSurfaceToShellTest, LengthToUvcsOfOtherFaces)
{
    const double t10 = std::tan(10.0 * M_PI / 180.0);
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    // In the plane: foot on the target, height 0, so the gap of 2 alone.
    const SquareFace zBeside = Square({3, 0, 0}, 1.0, false);
    // Parallel one up: 20 x the straight distance 1, plus the gap 2.
    const SquareFace zAbove = Square({3, 0, 1}, 1.0, false);
    // The far edge x = 4 of a face tilted by 10 degrees: height tan 10,
    // so height / tan 10 = 1, plus the gap 3.
    const PolygonFace zTilted = Polygon({{3, 0, 0}, {4, 0, t10}, {4, 1, t10}, {3, 1, 0}});
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vUvc;
        double dLength;
    } azCase[] = {
        {"no UV curves", {}, -1.0},
        {"beside in the plane", {Uvc(zBeside.vEdge[3], zBeside.pFace)}, 2.0},
        {"parallel above", {Uvc(zAbove.vEdge[3], zAbove.pFace)}, 22.0},
        {"tilted", {Uvc(zTilted.vEdge[1], zTilted.pFace)}, 4.0},
        {"the largest of several", {Uvc(zBeside.vEdge[3], zBeside.pFace), Uvc(zTilted.vEdge[1], zTilted.pFace)}, 4.0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        double d = 7.0;
        ASSERT_EQ(0, ax_GetExtendSurfaceLengthToUvcs(z.pFace, 1, &z.vEdge[1], static_cast<int>(c.vUvc.size()),
                                                     c.vUvc.data(), &d));
        EXPECT_NEAR(c.dLength, d, 1e-6);
    }
}

// The rough samples of a UV curve: one per Greville point of the edge
// curve, with the face's (u, v) and the unit normal.
TEST_F(ExtendSurfaceToShellTest, RoughSamplesOfAUvCurve)
{
    const SquareFace z = Square({0, 0, 0}, 1.0, false);
    AX_ROUGH_SAMPLE_POINTS v(3);
    ASSERT_EQ(0, ax_GetSamplePointsOnEdgesRough(m_adTol, z.pFace, 2, &z.vEdge[0], &v));
    ASSERT_EQ(4u, v.size());
    const double adWant[4][2] = {{0, 0}, {1, 0}, {1, 0}, {1, 1}};
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(adWant[i][0], v[i].adPoint[0], 1e-9) << i;
        EXPECT_NEAR(adWant[i][1], v[i].adPoint[1], 1e-9) << i;
        EXPECT_NEAR((adWant[i][0] + 4.5) / 10.0, v[i].adUv[0], 1e-9) << i;
        EXPECT_NEAR(1.0, std::fabs(v[i].adNormal[2]), 1e-9) << i;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetSamplePointsOnUvcRough(m_adTol, Uvc(z.vEdge[0], z.pFace), nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetSamplePointsOnUvcRough", "pvzPoint != 0"));
}

} // namespace
