#include "vuq_cleaner/representation_fix/ax_RecalcUvc.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUv3d.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace axtest;

// A 3D curve of the order through the control points (x, y, z), clamped
// over [0, 1] without interior knots.
NW_CURVE* Curve3D(int iOrder, const std::vector<std::array<double, 3>>& vP)
{
    std::vector<double> vdCpnt, vdKnot(iOrder, 0.0);
    for (const auto& p : vP)
        vdCpnt.insert(vdCpnt.end(), {p[0], p[1], p[2], 1.0});
    vdKnot.insert(vdKnot.end(), iOrder, 1.0);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vP.size()), vdCpnt.data(), vdKnot.data(), 3, 0, &pz));
    return pz;
}

class ResetBadUvcTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 0.01));
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(m_zCube.vEdge[0], &m_pUvc));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static bool Has2D(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
        return iStatus != 0 && pz != nullptr;
    }
    // The UV curve's 2D curve becomes a cubic through the given u values at
    // v = 0.5 over the knots.
    void Give2D(const std::vector<double>& vdU, const std::vector<double>& vdKnot)
    {
        std::vector<double> vdCpnt;
        for (double u : vdU)
            vdCpnt.insert(vdCpnt.end(), {u, 0.5, 0.0, 1.0});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, static_cast<int>(vdU.size()), vdCpnt.data(), vdKnot.data(), 2, 0, &pz));
        ASSERT_EQ(0, ax_AttachUvcGeometry(m_pUvc, pz, 1));
        nwFreNbs(&pz);
    }
    int CountWith2D() const
    {
        int n = 0;
        for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
            int nUvc = 0;
            AX_ELEMENT** pp = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllUvc(pEdge, &nUvc, &pp));
            for (int i = 0; i < nUvc; ++i)
                n += Has2D(pp[i]) ? 1 : 0;
            void* p = pp;
            ax_free(&p);
        }
        return n;
    }
    // The first edge, (0,0,0) to (1,0,0) on the faces z = 0 and y = 0,
    // gets the curve without its UV curves losing their UV geometry.
    void BendEdge(NW_CURVE* pzCurve)
    {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_zCube.vEdge[0], &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pzCurve));
        nwFreNbs(&pzCurve);
    }
    // The largest distance of the first edge's control points from its line.
    double EdgeOffLine() const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pz));
        double d = 0.0;
        for (int i = 0; pz != nullptr && i < pz->ncpnt; ++i) {
            const double* q = pz->cpnt + 4 * i;
            d = std::max(d, std::hypot(q[1] / q[3], q[2] / q[3]));
        }
        return d;
    }
    // The UV curve's stored UV-3D curve becomes the given one.
    static void PlantUv3d(AX_ELEMENT* pUvc, NW_CURVE* pzCurve)
    {
        AX_ELEMENT* pGeom = nullptr;
        ASSERT_EQ(0, ax_GetUvcGeom(pUvc, &pGeom));
        ASSERT_EQ(0, ax_UpdateUvg3DGeometry(pGeom, pzCurve));
        nwFreNbs(&pzCurve);
    }
    static bool HasUv3d(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE *pz2D = nullptr, *pz3D = nullptr;
        EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pz3D));
        return pz3D != nullptr;
    }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pUvc = nullptr;
};

TEST_F(ResetBadUvcTest, FlagsChooseTheTests)
{
    struct Case {
        const char* acName;
        std::vector<double> vdU, vdKnot;
        int iFlags;
        bool bKept;
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double t = 0.5 * adTol[1];
    const Case aCase[] = {
        // A multiple knot is no span: Bezier form and a C0 joint stay.
        {"double knot, tiny spans", {0.1, 0.3, 0.5, 0.6, 0.8}, {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1}, 0x20, true},
        {"triple knot, tiny spans", {0.1, 0.2, 0.3, 0.5, 0.6, 0.7, 0.8}, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1},
         0x20, true},
        {"span below the parameter tolerance, tiny spans", {0.1, 0.2, 0.3, 0.5, 0.6, 0.8},
         {0, 0, 0, 0, 0.5, 0.5 + t, 1, 1, 1, 1}, 0x20, false},
        {"simple knot, tiny spans", {0.1, 0.3, 0.5, 0.8}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x20, true},
        {"double knot, unused bit only", {0.1, 0.3, 0.5, 0.6, 0.8}, {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1}, 0x80, true},
        {"just beyond u = 1, within the UV tolerance", {0.5, 0.7, 0.9, 1.005}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x01, true},
        {"beyond u = 1 by more", {0.5, 0.7, 0.9, 1.02}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x01, false},
        {"beyond, tiny spans only", {0.5, 0.7, 0.9, 1.02}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x20, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Give2D(c.vdU, c.vdKnot);
        EXPECT_EQ(0, st_ScanBody(Body(), c.iFlags));
        EXPECT_EQ(c.bKept, Has2D(m_pUvc));
    }
}

TEST_F(ResetBadUvcTest, RemoveAllAndTheLightRecalculation)
{
    const int nAll = CountWith2D();
    ASSERT_EQ(24, nAll);
    // Mode 1 with no pre-process fit tolerance only cleans the pole curves:
    // the UV geometry stays.
    ASSERT_EQ(0, ax_SetModelTolFitPreProcess(m_pzModel, -1.0));
    // A trimmed surface whose cleaning fails is logged and passed over.
    EXPECT_EQ(0, ax_RecalcUvcInBody(Body(), 1, 1));
    EXPECT_EQ(nAll, CountWith2D());
    EXPECT_EQ(0, st_ScanBody(Body(), 0x02));
    EXPECT_EQ(0, CountWith2D());
}

// The tests that measure the UV curve's 3D image, on a cube whose first
// edge or its first UV curve is spoilt in one way. Tolerance 0 is 0.01, so
// the 3D limits are 0.1.
TEST_F(ResetBadUvcTest, ImageTestsRemoveTheUvCurveOrRepairTheEdge)
{
    enum Spoil { NONE, UV_INTO_FACE, EDGE_BENT, UV3D_ASTRAY, UV3D_FRESH };
    enum Outcome { UNTOUCHED, UV_REMOVED, EDGE_REPAIRED, EDGE_LEFT_BENT };
    struct Case {
        const char* acName;
        Spoil eSpoil;
        int iFlags;
        Outcome eOutcome;
    };
    const Case aCase[] = {
        {"clean cube, all image tests", NONE, 0x04 | 0x08 | 0x10 | 0x40, UNTOUCHED},
        {"UV curve across its face, against the 3D curve", UV_INTO_FACE, 0x08, UV_REMOVED},
        {"UV curve across its face, terminals", UV_INTO_FACE, 0x10, UV_REMOVED},
        // The edge's curve lies on this UV curve's surface: the edge pass
        // keeps both.
        {"UV curve across its face, bad edges", UV_INTO_FACE, 0x40, UNTOUCHED},
        // Both UV curves image the straight edge and meet its vertices.
        {"bent edge, against the 3D curve", EDGE_BENT, 0x08, EDGE_REPAIRED},
        {"bent edge, bad edges", EDGE_BENT, 0x40, EDGE_REPAIRED},
        {"bent edge, unused bit", EDGE_BENT, 0x80, EDGE_LEFT_BENT},
        {"bent edge, tiny spans only", EDGE_BENT, 0x20, EDGE_LEFT_BENT},
        {"UV-3D curve astray, against the UV-3D curve", UV3D_ASTRAY, 0x04, UV_REMOVED},
        {"UV-3D curve astray, against the 3D curve", UV3D_ASTRAY, 0x08, UNTOUCHED},
        {"fresh UV-3D curve, against the UV-3D curve", UV3D_FRESH, 0x04, UNTOUCHED},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(m_zCube.vEdge[0], &m_pUvc));
        switch (c.eSpoil) {
        case NONE: break;
        case UV_INTO_FACE: Give2D({0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}, {0, 0, 0, 0, 1, 1, 1, 1}); break;
        case EDGE_BENT: BendEdge(Curve3D(3, {{0, 0, 0}, {0.5, -0.4, -0.4}, {1, 0, 0}})); break;
        case UV3D_ASTRAY: PlantUv3d(m_pUvc, Curve3D(2, {{0, 0.5, 0.5}, {1, 0.5, 0.5}})); break;
        case UV3D_FRESH: ASSERT_EQ(0, ax_PrepareUV3D(m_pUvc)); ASSERT_TRUE(HasUv3d(m_pUvc)); break;
        }
        const int nBefore = CountWith2D();
        EXPECT_EQ(0, st_ScanBody(Body(), c.iFlags));
        switch (c.eOutcome) {
        case UNTOUCHED:
            EXPECT_EQ(nBefore, CountWith2D());
            EXPECT_LT(EdgeOffLine(), 1e-9);
            break;
        case UV_REMOVED:
            EXPECT_FALSE(Has2D(m_pUvc));
            EXPECT_EQ(nBefore - 1, CountWith2D());
            EXPECT_LT(EdgeOffLine(), 1e-9);
            break;
        case EDGE_REPAIRED:
            // The new curve makes the edge's UV geometry stale.
            EXPECT_LT(EdgeOffLine(), 1e-6);
            EXPECT_EQ(nBefore - 2, CountWith2D());
            break;
        case EDGE_LEFT_BENT:
            EXPECT_GT(EdgeOffLine(), 0.3);
            EXPECT_EQ(nBefore, CountWith2D());
            break;
        }
    }
}

// A stored UV-3D curve off its UV curve by k x the distance tolerance:
// kept with a warning above 0.02, removed above 0.05; when the warning
// comes with a UV-3D gap between the edge's two UV curves above 0.9 x
// model tolerance 11, the second pass removes it above 0.02.
TEST_F(ResetBadUvcTest, DriftedUv3dCurves)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        const char* acName;
        double k;
        double dTol11;  // 0: not set
        bool bKept, bWarn;
    };
    const Case aCase[] = {
        {"close", 0.01, 0.0, true, false},
        {"warned", 0.03, 0.0, true, true},
        {"too far", 0.06, 0.0, false, false},
        {"warned, small gap limit", 0.03, 0.02 * adTol[2], false, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, c.dTol11));
        const double d = c.k * adTol[2];
        AX_ELEMENT* pEdge = m_zCube.vEdge[0];
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(pEdge, &m_pUvc));
        PlantUv3d(m_pUvc, Curve3D(2, {{0, 0, d}, {1, 0, d}}));
        int bWarn = 0;
        EXPECT_EQ(0, st_ResetBadUv3d(m_pUvc, 0.05, &bWarn));
        EXPECT_EQ(c.bWarn, bWarn != 0);
        EXPECT_EQ(c.k <= 0.05, HasUv3d(m_pUvc));
        // The edge pass: the first pass, then the second where the gap asks.
        PlantUv3d(m_pUvc, Curve3D(2, {{0, 0, d}, {1, 0, d}}));
        EXPECT_EQ(0, st_ResetBadUv3dInEdge(pEdge));
        EXPECT_EQ(c.bKept, HasUv3d(m_pUvc));
        EXPECT_TRUE(Has2D(m_pUvc));
    }
}

// On a cube marked forbid-change, with a bent edge and a UV curve across
// its face, every test that would remove 2D geometry or repair an edge
// answers -100 for the UV curve, and the body forms (the scan and the
// full recalculation) walk on with 0: edge curves, surfaces and all UV
// geometry come out as they went in.
TEST_F(ResetBadUvcTest, ForbidChangeElementsKeepTheirUvCurvesAndEdges)
{
    BendEdge(Curve3D(3, {{0, 0, 0}, {0.5, -0.4, -0.4}, {1, 0, 0}}));
    Give2D({0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}, {0, 0, 0, 0, 1, 1, 1, 1});
    MarkAllForbidChange(m_zCube);
    auto TwoD = [this] {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(m_pUvc, &iStatus, &pz));
        return SnapCurve(pz);
    };
    struct Case {
        const char* acName;
        std::function<int()> fnElement, fnBody;
    } const aCase[] = {
        {"remove all", [&] { return st_ResetBadUvc(m_pUvc, 0x02); }, [&] { return st_ScanBody(Body(), 0x02); }},
        {"terminals", [&] { return st_ResetBadUvc(m_pUvc, 0x10); }, [&] { return st_ScanBody(Body(), 0x10); }},
        {"against the 3D curve", [&] { return st_ResetBadUvc(m_pUvc, 0x08); },
         [&] { return st_ScanBody(Body(), 0x08); }},
        {"bad edges", [&] { return st_ResetBadEdge(m_pUvc); }, [&] { return st_ScanBody(Body(), 0x40); }},
        {"full recalculation", [&] { return st_ResetBadUvc(m_pUvc, 0x02); },
         [&] { return ax_RecalcUvcInBody(Body(), 2, 0); }},
    };
    const int nAll = CountWith2D();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
        const GeometrySnapshot zUv = TwoD();
        EXPECT_EQ(-100, c.fnElement());
        EXPECT_EQ(0, c.fnBody());
        EXPECT_TRUE(vBefore == SnapAll(m_zCube));
        EXPECT_TRUE(zUv == TwoD());
        EXPECT_EQ(nAll, CountWith2D());
        EXPECT_GT(EdgeOffLine(), 0.3);
    }
}

// A UV-3D curve far enough off to be removed stays, record and all, when
// the edge is marked forbid-change: each pass answers -100 and the body
// walk goes on with 0.
TEST_F(ResetBadUvcTest, ForbidChangeEdgesKeepTheirUv3dCurves)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    const double d = 0.06 * adTol[2];
    PlantUv3d(m_pUvc, Curve3D(2, {{0, 0, d}, {1, 0, d}}));
    MarkAllForbidChange(m_zCube);
    auto Uv3d = [this] {
        int iStatus = 0;
        NW_CURVE *pz2D = nullptr, *pz3D = nullptr;
        EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(m_pUvc, &iStatus, &pz2D, &pz3D));
        return SnapCurve(pz3D);
    };
    struct Case {
        const char* acName;
        std::function<int()> fn;
        int iWant;
    } const aCase[] = {
        {"UV curve", [&] { return st_ResetBadUv3d(m_pUvc, 0.05, nullptr); }, -100},
        {"edge", [&] { return st_ResetBadUv3dInEdge(pEdge); }, -100},
        {"body", [&] { return ax_ResetBadUv3dInBody(Body()); }, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const GeometrySnapshot zBefore = Uv3d();
        ASSERT_NE(nullptr, zBefore.pRecord);
        EXPECT_EQ(c.iWant, c.fn());
        EXPECT_TRUE(zBefore == Uv3d());
    }
}

}  // namespace
