// Extension of a face's surface beyond its edges, on the unit square at the
// origin (on the plane of [-4.5, 5.5]^2 at z = 0, parameters over [0, 1],
// its edges along +x, +y, -x, -y, a square hole at its centre) and on the
// quarter of the radius-2 cylinder about the z axis between 0 and 90
// degrees, heights 0 to 1, whose surface is no larger than the face and
// whose UV curves carry the boundary flags 1 (bottom), 4, 2 (top), 3.
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"

#include "vuq_simplify/extension_bridge/ax_ModifySurface4Extension.h"
#include "vuq_simplify/extension_bridge/sp_CheckBoundary4Extension.h"
#include "vuq_simplify/extension_bridge/SurfaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Box = std::array<double, 4>;  // x min, y min, x max, y max

class ExtendSurfaceOutOfEdgesTest : public setest::SurfaceExtensionFixture {
protected:
    void SetUp() override
    {
        setest::SurfaceExtensionFixture::SetUp();
        m_zSquare = Square({0, 0, 0}, 1.0, true);
        m_zCylinder = QuarterCylinder();
    }
    std::vector<AX_ELEMENT*> Uvcs(const SquareFace& z, const std::vector<int>& viEdge)
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : viEdge) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_GetEdgeUvcCorresponding2Face(z.vEdge.at(static_cast<size_t>(i)), z.pFace, &p));
            v.push_back(p);
        }
        return v;
    }
    static NF_SURFACE* Geometry(AX_ELEMENT* pFace) { return const_cast<NF_SURFACE*>(fptest::SurfaceOf(pFace)); }
    static AX_ELEMENT* SurfaceElement(AX_ELEMENT* pFace)
    {
        AX_ELEMENT *pTSur = nullptr, *pSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        return pSurface;
    }
    // The x-y box of a planar surface's corners.
    Box BoxOf(NF_SURFACE* pz)
    {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        Box a{1e9, 1e9, -1e9, -1e9};
        for (double u : {u0, u1})
            for (double v : {v0, v1}) {
                double p[3];
                EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u, v, pz, p, nullptr, nullptr));
                a = {std::min(a[0], p[0]), std::min(a[1], p[1]), std::max(a[2], p[0]), std::max(a[3], p[1])};
            }
        return a;
    }
    void ExpectBox(const Box& want, const Box& got)
    {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(want[static_cast<size_t>(k)], got[static_cast<size_t>(k)], 1e-6) << k;
    }

    SquareFace m_zSquare, m_zCylinder;
};

// Sides 1 u min (x = -4.5), 2 u max, 3 v min, 4 v max; the square's
// curves carry no boundary flag and are analysed, the cylinder's are read
// from their flags.
TEST_F(ExtendSurfaceOutOfEdgesTest, BoundaryCheckOpensTheSidesTheCurvesFace)
{
    const struct {
        const char* acName;
        bool bCylinder;
        std::vector<int> viEdge;
        std::array<int, 4> aiSide;
        Box adBox;  // u min, u max, v min, v max of the curves
    } azCase[] = {
        {"bottom edge, u rising", false, {0}, {0, 0, 1, 0}, {0.45, 0.55, 0.45, 0.45}},
        {"right edge, v rising", false, {1}, {0, 1, 0, 0}, {0.55, 0.55, 0.45, 0.55}},
        {"top edge, u falling", false, {2}, {0, 0, 0, 1}, {0.45, 0.55, 0.55, 0.55}},
        {"left edge, v falling", false, {3}, {1, 0, 0, 0}, {0.45, 0.45, 0.45, 0.55}},
        {"bottom and top: both v sides", false, {0, 2}, {0, 0, 1, 1}, {0.45, 0.55, 0.45, 0.55}},
        {"bottom and left: their two sides", false, {0, 3}, {1, 0, 1, 0}, {0.45, 0.55, 0.45, 0.55}},
        {"the hole's edges: nothing", false, {4, 5, 6, 7}, {0, 0, 0, 0}, {0.475, 0.525, 0.475, 0.525}},
        {"no curves: every side, the box inverted", false, {}, {1, 1, 1, 1}, {1, 0, 1, 0}},
        {"boundary flag 4 leaves side 2", true, {1}, {0, 1, 0, 0}, {1, 1, 0, 1}},
        {"boundary flag 1 leaves side 3", true, {0}, {0, 0, 1, 0}, {0, 1, 0, 0}},
        {"boundary flag 2 leaves side 4", true, {2}, {0, 0, 0, 1}, {0, 1, 1, 1}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const SquareFace& z = c.bCylinder ? m_zCylinder : m_zSquare;
        const std::vector<AX_ELEMENT*> vUvc = Uvcs(z, c.viEdge);
        int aiSide[4] = {7, 7, 7, 7};
        Box a{};
        ASSERT_EQ(0, sp_CheckBoundary4Extension(m_adTol, m_adTol[2], Geometry(z.pFace), static_cast<int>(vUvc.size()),
                                                vUvc.data(), aiSide, &a[0], &a[1], &a[2], &a[3]));
        EXPECT_EQ(c.aiSide, (std::array<int, 4>{aiSide[0], aiSide[1], aiSide[2], aiSide[3]}));
        ExpectBox(c.adBox, a);
    }
}

TEST_F(ExtendSurfaceOutOfEdgesTest, BoundaryCheckRefusals)
{
    // The sphere's v ends are poles: never extended.
    geotest::SurfacePtr pzSphere = seamtest::FullSphere(1.0);
    int aiSide[4] = {7, 7, 7, 7};
    ASSERT_EQ(0, sp_CheckBoundary4Extension(m_adTol, m_adTol[2], pzSphere.get(), 0, nullptr, aiSide, nullptr, nullptr,
                                            nullptr, nullptr));
    EXPECT_EQ((std::array<int, 4>{1, 1, 0, 0}), (std::array<int, 4>{aiSide[0], aiSide[1], aiSide[2], aiSide[3]}));

    // The square's edge lies 1 below a plane at z = 1: -1 without a record.
    geotest::SurfacePtr pzRaised = geotest::Plane({-4.5, -4.5, 1}, {10, 0, 0}, {0, 10, 0});
    std::vector<AX_ELEMENT*> vUvc = Uvcs(m_zSquare, {1});
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(-1, sp_CheckBoundary4Extension(m_adTol, m_adTol[2], pzRaised.get(), 1, vUvc.data(), aiSide, nullptr,
                                                 nullptr, nullptr, nullptr));
        EXPECT_FALSE(zLog.Has("sp_CheckBoundary4Extension", ""));
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_CheckBoundary4Extension(m_adTol, m_adTol[2], pzRaised.get(), 1, vUvc.data(), nullptr, nullptr,
                                            nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("sp_CheckBoundary4Extension", "NULL pointer"));
    erClear();
}

// The square's right edge x = 1 with 4.5 of plane beyond it: only what the
// distance asks for beyond that is added, at that side only.
TEST_F(ExtendSurfaceOutOfEdgesTest, GrowsBySideBeyondWhatIsThere)
{
    const Box adPlane{-4.5, -4.5, 5.5, 5.5};
    const struct {
        const char* acName;
        bool bByEdges;
        std::vector<int> viEdge;
        double dLength;
        std::array<int, 4> aiMask;
        bool bExtended;
        Box adBox;
    } azCase[] = {
        {"by UV curve: 1 more at x", false, {1}, 5.5, {0, 0, 0, 0}, true, {-4.5, -4.5, 6.5, 5.5}},
        {"by edge: the same", true, {1}, 5.5, {0, 0, 0, 0}, true, {-4.5, -4.5, 6.5, 5.5}},
        {"bottom and left: two sides", false, {0, 3}, 6.0, {0, 0, 0, 0}, true, {-6.0, -6.0, 5.5, 5.5}},
        {"the margin is enough", true, {1}, 4.5, {0, 0, 0, 0}, false, adPlane},
        {"the side masked", false, {1}, 5.5, {0, 1, 0, 0}, false, adPlane},
        {"the hole's edges", false, {4, 5, 6, 7}, 20.0, {0, 0, 0, 0}, false, adPlane},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const SquareFace z = Square({0, 0, 0}, 1.0, true);
        NF_SURFACE* pzOut = nullptr;
        int iRc = 0;
        if (c.bByEdges) {
            std::vector<AX_ELEMENT*> vEdge;
            for (int i : c.viEdge)
                vEdge.push_back(z.vEdge[static_cast<size_t>(i)]);
            iRc = sp_ExtendSurfaceOutOfEdges(m_adTol, m_adTol[2], z.pFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                             c.dLength, 1, 0, &pzOut);
        } else {
            const std::vector<AX_ELEMENT*> vUvc = Uvcs(z, c.viEdge);
            iRc = sp_ExtendSurfaceOufOfUvcs3(m_adTol, m_adTol[2], z.pFace, static_cast<int>(vUvc.size()), vUvc.data(),
                                             c.dLength, 1, 0, 1, c.aiMask.data(), &pzOut);
        }
        ASSERT_EQ(0, iRc);
        geotest::SurfacePtr zOut(pzOut);
        EXPECT_EQ(c.bExtended, zOut != nullptr);
        ExpectBox(c.adBox, zOut ? BoxOf(zOut.get()) : adPlane);
        // Not in place: the face keeps its plane.
        ExpectBox(adPlane, BoxOf(Geometry(z.pFace)));
    }
}

// The extended quarter cylinder is a cylinder still: its kind stays, the
// form of the quarter goes, and attaching derives the form anew.
TEST_F(ExtendSurfaceOutOfEdgesTest, ExtensionKeepsTheKindAndDropsTheForm)
{
    NF_SURFACE* pzOwn = Geometry(m_zCylinder.pFace);
    ASSERT_EQ(0, ac_SetNbfType(pzOwn, 2));
    ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzOwn));
    void* pForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfAnalytic(pzOwn, &pForm));
    ASSERT_NE(nullptr, pForm);
    const std::vector<AX_ELEMENT*> vUvc = Uvcs(m_zCylinder, {1});
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, sp_ExtendSurfaceOufOfUvcs(m_adTol, m_adTol[2], m_zCylinder.pFace, 1, vUvc.data(), 1.0, 1, 0, &pzOut));
    geotest::SurfacePtr zOut(pzOut);
    ASSERT_NE(nullptr, zOut);
    int iKind = -9;
    ASSERT_EQ(0, ac_GetNbfType(zOut.get(), &iKind));
    EXPECT_EQ(2, iKind);
    pForm = nullptr;
    EXPECT_EQ(-1, ac_GetNbfAnalytic(zOut.get(), &pForm));
    EXPECT_EQ(nullptr, pForm);
    EXPECT_EQ(0, gm_AttachAnalyticSurface(m_adTol, zOut.get()));
    EXPECT_EQ(0, ac_GetNbfAnalytic(zOut.get(), &pForm));
    EXPECT_NE(nullptr, pForm);
    erClear();
}

// In place the face's surface is replaced, the face marked untrimmed and
// its UV curves made anew on the new surface; with nothing to extend the
// surface element keeps its geometry.
TEST_F(ExtendSurfaceOutOfEdgesTest, InPlaceReplacesTheFaceSurface)
{
    int iTrim = -1;
    ASSERT_EQ(0, sp_ExtendSurfaceOutOfEdges(m_adTol, m_adTol[2], m_zCylinder.pFace, 1, &m_zCylinder.vEdge[1], 1.0,
                                            1, 1, nullptr));
    ASSERT_EQ(0, ax_GetFaceTrimStatus(m_zCylinder.pFace, &iTrim));
    EXPECT_EQ(0, iTrim);
    // The side at 90 degrees moved on along the circle by the arc 1.
    NF_SURFACE* pz = Geometry(m_zCylinder.pFace);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    double adEnd[3], adStart[3];
    ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pz, adStart, nullptr, nullptr));
    ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u1, v1, pz, adEnd, nullptr, nullptr));
    EXPECT_NEAR(0.0, std::atan2(adStart[1], adStart[0]), 1e-6);
    EXPECT_NEAR(M_PI / 2 + 1.0 / kR, std::atan2(adEnd[1], adEnd[0]), 1e-3);
    EXPECT_NEAR(1.0, adEnd[2], 1e-9);
    // The top edge's UV curve is on the new surface, with its 2D curve.
    AX_ELEMENT* pUvc = Uvcs(m_zCylinder, {2}).at(0);
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    EXPECT_NE(nullptr, pz2D);

    const NF_SURFACE* pzBefore = fptest::SurfaceOf(m_zSquare.pFace);
    std::vector<AX_ELEMENT*> vUvc = Uvcs(m_zSquare, {1});
    ASSERT_EQ(0, ac_SetNbfType(Geometry(m_zSquare.pFace), 1));
    ASSERT_EQ(0, sp_ExtendSurfaceOufOfUvcs2(m_adTol, m_adTol[2], m_zSquare.pFace, 1, vUvc.data(), 1.0, 1, 1, 0,
                                            nullptr));
    EXPECT_EQ(pzBefore, fptest::SurfaceOf(m_zSquare.pFace));
}

TEST_F(ExtendSurfaceOutOfEdgesTest, Refusals)
{
    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vUvc = Uvcs(m_zSquare, {1});
    NF_SURFACE* pzOut = reinterpret_cast<NF_SURFACE*>(&vUvc);
    EXPECT_EQ(99, sp_ExtendSurfaceOufOfUvcs3(m_adTol, m_adTol[2], nullptr, 1, vUvc.data(), 1.0, 1, 0, 0, nullptr,
                                             &pzOut));
    EXPECT_EQ(99, sp_ExtendSurfaceOutOfEdges(m_adTol, m_adTol[2], m_zSquare.pFace, 1, nullptr, 1.0, 1, 0, &pzOut));
    EXPECT_EQ(reinterpret_cast<NF_SURFACE*>(&vUvc), pzOut) << "not written on failure";
    erClear();
}

// Past the face's outer loop on every side: the square has 4.5 of plane
// beyond each of its edges.
TEST_F(ExtendSurfaceOutOfEdgesTest, MarginExtensionAroundTheFace)
{
    const struct {
        const char* acName;
        double dLength;
        int bAtLeast;
        Box adBox;
    } azCase[] = {
        {"1 more everywhere", 5.5, 0, {-5.5, -5.5, 6.5, 6.5}},
        {"the margin is enough", 4.0, 0, {-4.5, -4.5, 5.5, 5.5}},
        {"at least: the margin again", 1.0, 1, {-9.0, -9.0, 10.0, 10.0}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const SquareFace z = Square({0, 0, 0}, 1.0, false);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, sp_CalculateExtexndedSurfaceOfFace2(m_adTol, z.pFace, c.dLength, 1, 1, c.bAtLeast, 1, &pzOut));
        geotest::SurfacePtr zOut(pzOut);
        ASSERT_NE(nullptr, zOut);
        ExpectBox(c.adBox, BoxOf(zOut.get()));
        ExpectBox({-4.5, -4.5, 5.5, 5.5}, BoxOf(Geometry(z.pFace)));
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_CalculateExtexndedSurfaceOfFace(m_adTol, m_zSquare.pFace, 1.0, 1, nullptr));
    EXPECT_TRUE(zLog.Has("sp_CalculateExtexndedSurfaceOfFace", "NULL pointer"));
    erClear();
}

// The margin query prepares the face's own surface in place; a rational
// free-form cylinder made analytic is parameterised anew, so the face's UV
// curves must follow it: every UV curve's 2D curve, mapped through the new
// surface, still lands on its edge.
TEST_F(ExtendSurfaceOutOfEdgesTest, MarginQueryKeepsTheUvCurvesOnTheModifiedSurface)
{
    QrvSwitchScope zSwitch;
    ax_SetSwitch(AX_SW_KEEP_G1_CONTINUITY, 0);
    ASSERT_EQ(0, ac_SetNbfType(Geometry(m_zCylinder.pFace), -1));
    const NF_SURFACE* pzBefore = fptest::SurfaceOf(m_zCylinder.pFace);
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, sp_CalculateExtexndedSurfaceOfFace2(m_adTol, m_zCylinder.pFace, 0.5, 1, 0, 0, 1, &pzOut));
    geotest::SurfacePtr zOut(pzOut);
    ASSERT_NE(pzBefore, fptest::SurfaceOf(m_zCylinder.pFace)) << "the surface was not prepared in place";
    NF_SURFACE* pzSurface = Geometry(m_zCylinder.pFace);
    for (AX_ELEMENT* pUvc : Uvcs(m_zCylinder, {0, 1, 2, 3})) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NW_CURVE* pz3D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
        ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D));
        ASSERT_NE(nullptr, pz2D);
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pz2D, &t0, &t1));
        for (double f : {0.0, 0.5, 1.0}) {
            double uv[3] = {0, 0, 0}, p[3];
            ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + f * (t1 - t0), pz2D, uv, nullptr, nullptr));
            ASSERT_EQ(0, ax_sfvect(m_adTol, 0, uv[0], uv[1], pzSurface, p, nullptr, nullptr));
            // On the radius-2 cylinder between heights 0 and 1, at an edge.
            EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-3);
            const double a = std::atan2(p[1], p[0]);
            const bool bOnEdge = std::fabs(p[2]) < 1e-3 || std::fabs(p[2] - 1) < 1e-3 || std::fabs(a) < 1e-3 ||
                                 std::fabs(a - M_PI / 2) < 1e-3;
            EXPECT_TRUE(bOnEdge) << p[0] << " " << p[1] << " " << p[2];
        }
        (void)pz3D;
    }
}

// While G1 continuity must be kept the rational cylinder is not taken for
// an analytic one before its extension but made non-rational.
TEST_F(ExtendSurfaceOutOfEdgesTest, KeepingG1ContinuityKeepsTheAnalyticFormOut)
{
    for (int iKeep : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "KEEP_G1_CONTINUITY " << iKeep);
        QrvSwitchScope zSwitch;
        ax_SetSwitch(AX_SW_KEEP_G1_CONTINUITY, iKeep);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, sp_ExtendSurfaceOutOfEdges(m_adTol, m_adTol[2], m_zCylinder.pFace, 1, &m_zCylinder.vEdge[2], 1.0,
                                                1, 0, &pzOut));
        geotest::SurfacePtr zOut(pzOut);
        ASSERT_NE(nullptr, zOut);
        int iU = 0, iV = 0;
        ASSERT_EQ(0, gm_CheckNbfRational(m_adTol, zOut.get(), &iU, &iV));
        EXPECT_EQ(iKeep == 0, iU || iV);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0, p[3];
        ASSERT_EQ(0, gm_GetSurfParamRange(zOut.get(), &u0, &u1, &v0, &v1));
        ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u1, v1, zOut.get(), p, nullptr, nullptr));
        // The free-form extension may reach a little farther.
        EXPECT_GE(p[2], 2.0 - 1e-6) << "the top moved up by 1";
        EXPECT_LT(p[2], 2.2);
    }
}

// A rational free-form surface becomes an analytic one when allowed, else
// a non-rational approximation; an analytic surface stays.
TEST_F(ExtendSurfaceOutOfEdgesTest, ModificationForExtension)
{
    AX_ELEMENT* pSurface = SurfaceElement(m_zCylinder.pFace);
    const struct {
        const char* acName;
        int iKindBefore;
        int bApprox;
        int bModified;
        int iKindAfter;
        int bRational;
    } azCase[] = {
        {"free-form, analytic allowed: a cylinder", -1, 1, 1, 2, 1},
        {"free-form, analytic kept out: non-rational", -1, 0, 1, -1, 0},
        {"analytic already: left alone", 2, 1, 0, 0, 0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ac_SetNbfType(Geometry(m_zCylinder.pFace), c.iKindBefore));
        int bModified = -1;
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, ax_ModifySurface4Extension(m_adTol, pSurface, c.bApprox, 0, &bModified, &pzOut));
        geotest::SurfacePtr zOut(pzOut);
        EXPECT_EQ(c.bModified, bModified);
        ASSERT_EQ(c.bModified != 0, zOut != nullptr);
        if (!zOut)
            continue;
        int iKind = 0, iU = 0, iV = 0;
        ASSERT_EQ(0, ac_GetNbfType(zOut.get(), &iKind));
        EXPECT_EQ(c.iKindAfter, iKind);
        ASSERT_EQ(0, gm_CheckNbfRational(m_adTol, zOut.get(), &iU, &iV));
        EXPECT_EQ(c.bRational, iU || iV ? 1 : 0);
        // Either way the same quarter cylinder.
        for (double t : {0.0, 0.3, 1.0}) {
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0, p[3];
            ASSERT_EQ(0, gm_GetSurfParamRange(zOut.get(), &u0, &u1, &v0, &v1));
            ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u0 + t * (u1 - u0), v0 + t * (v1 - v0), zOut.get(), p, nullptr, nullptr));
            EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-3);
        }
    }
}

} // namespace
