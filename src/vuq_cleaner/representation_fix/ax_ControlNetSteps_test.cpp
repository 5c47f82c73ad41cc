#include "vuq_cleaner/representation_fix/ax_AvoidCptConcentratedAll.h"
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"
#include "vuq_cleaner/representation_fix/ax_ImproveBezierParamAll.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// A polyline (0,0,0) (0.2,0,0) (1,0,0) (1.2,0,0) whose middle leg, 2/3 of
// the length, runs over a span of width w.
NW_CURVE* FastPolyline(double w)
{
    const double adCpnt[16] = {0, 0, 0, 1, 0.2, 0, 0, 1, 1, 0, 0, 1, 1.2, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0.5, 0.5 + w, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pz));
    return pz;
}

class ControlNetStepTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    double m_adTol[3];
};

// Bad when a span narrower than s L / f carries a chord c with c / w > f / s:
// the middle leg (c = 0.8 of L = 1.2) is too fast on a span of 0.5 s L / f,
// not on one of 2 s L / f, and a plain cubic is never bad.
TEST_F(ControlNetStepTest, TooFastSpansAreFound)
{
    const double f = m_adTol[0], s = m_adTol[1], L = 1.2;
    struct Case {
        const char* acName;
        double w;
        bool bBad;
    } const aCase[] = {{"narrow span", 0.5 * s * L / f, true}, {"wide span", 2.0 * s * L / f, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = FastPolyline(c.w);
        int bBad = -1;
        EXPECT_EQ(0, st_CheckCurve(m_adTol, pz, L, &bBad));
        EXPECT_EQ(c.bBad ? 1 : 0, bBad);
        nwFreNbs(&pz);
    }
    EXPECT_EQ(1, st_CheckCurve(m_adTol, nullptr, L, nullptr));
}

// A zero fine or parameter tolerance gives no speed limit to measure
// against: no curve is called bad, however fast its spans.
TEST_F(ControlNetStepTest, ZeroTolerancesFindNoFastSpan)
{
    const double s = m_adTol[1], f = m_adTol[0], L = 1.2;
    const double aadTol[][3] = {{0.0, s, m_adTol[2]}, {f, 0.0, m_adTol[2]}, {0.0, 0.0, m_adTol[2]}};
    for (const auto& adTol : aadTol) {
        SCOPED_TRACE(adTol[0]);
        SCOPED_TRACE(adTol[1]);
        NW_CURVE* pz = FastPolyline(0.5 * s * L / f);
        int bBad = -1;
        EXPECT_EQ(0, st_CheckCurve(adTol, pz, L, &bBad));
        EXPECT_EQ(0, bBad);
        nwFreNbs(&pz);
    }
}

// Every per-element function of these steps answers -100 for an element
// marked forbid-change and leaves its geometry record in place, even where
// it would repair it: the fast polyline here.
TEST_F(ControlNetStepTest, ForbidChangeElementsAreLeftAlone)
{
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_zCube.vEdge[0], &pzCurve));
    NW_CURVE* pzFast = FastPolyline(0.5 * m_adTol[1] * 1.2 / m_adTol[0]);
    ASSERT_EQ(0, ax_UpdateCurveGeometry(pzCurve, pzFast));
    nwFreNbs(&pzFast);
    for (AX_ELEMENT* pzFace : m_zCube.vFace)
        ASSERT_EQ(0, ax_MarkForbidChangeFace(pzFace));
    ASSERT_EQ(0, ax_MarkForbidChangeEdge(m_zCube.vEdge[0]));
    NW_CURVE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(pzCurve, &pzBefore));
    NF_SURFACE* pzSurfBefore = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pzSurfBefore));
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pzTSur = m_zCube.vTSur[0];
    EXPECT_EQ(-100, st_CheckOneEdge(pzEdge));
    EXPECT_EQ(-100, st_AvoidSmallKnotGapOfCurve(pzEdge));
    EXPECT_EQ(-100, st_MakeCrvC0(pzEdge, 0));
    EXPECT_EQ(-100, st_AvoidSmallKnotGapOfSurface(pzTSur));
    EXPECT_EQ(-100, st_MakeOneSrfC0(pzTSur));
    EXPECT_EQ(-100, st_MapOneFaceToOneSrf(pzTSur));
    EXPECT_EQ(0, ax_AvoidCurveTooBadInBody(Body()));
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(pzCurve, &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter);
    NF_SURFACE* pzSurfAfter = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzSurfAfter));
    EXPECT_EQ(pzSurfBefore, pzSurfAfter);
}

// The fast polyline on an edge is rebuilt in Bezier form over even spans;
// the walk goes on over the other edges and reports 0.
TEST_F(ControlNetStepTest, AFastEdgeIsRebuiltAndTheWalkGoesOn)
{
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_zCube.vEdge[0], &pCurve));
    NW_CURVE* pzFast = FastPolyline(0.5 * m_adTol[1] * 1.2 / m_adTol[0]);
    ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pzFast));
    nwFreNbs(&pzFast);
    EXPECT_EQ(0, ax_AvoidCurveTooBadInBody(Body()));
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(pCurve, &pz));
    int bBad = -1;
    EXPECT_EQ(0, st_CheckCurve(m_adTol, pz, 1.2, &bBad));
    EXPECT_EQ(0, bBad);
    // The same straight run from 0 to 1.2, without a span that narrow.
    const double* q = pz->cpnt + 4 * (pz->ncpnt - 1);
    EXPECT_NEAR(0.0, pz->cpnt[0] / pz->cpnt[3], 1e-9);
    EXPECT_NEAR(1.2, q[0] / q[3], 1e-9);
    for (int i = 0; i + 1 < pz->ncpnt + pz->mord; ++i)
        if (pz->knot[i + 1] > pz->knot[i]) {
            EXPECT_GT(pz->knot[i + 1] - pz->knot[i], 1e-6);
        }
}

// A trimmed surface with one face keeps it.
TEST_F(ControlNetStepTest, ATrimmedSurfaceWithOneFaceIsLeftAlone)
{
    static int s_n;
    auto Count = [this] {
        s_n = 0;
        EXPECT_EQ(0, ax_DoForAll(Body(), AX_LIST_BODY_TSUR, [](AX_ELEMENT*) { return ++s_n, 0; }, 0));
        return s_n;
    };
    const int nBefore = Count();
    EXPECT_EQ(0, ax_MapOneFaceToOneSrfInBody(Body()));
    EXPECT_EQ(nBefore, Count());
}

// Curve modes other than 1 and 2 are refused; switch values other than 1
// to 3 run nothing, so the body's curves stay as they are.
TEST_F(ControlNetStepTest, ConcentratedPointModes)
{
    const AX_CPT_CONCENTRATED zBadMode{1, 3};
    EXPECT_EQ(2, st_AvoidCurveWithCptConcentrated(m_zCube.vEdge[0], reinterpret_cast<int64_t>(&zBadMode)));
    EXPECT_EQ(1, st_AvoidCurveWithCptConcentrated(m_zCube.vEdge[0], 0));
    NW_CURVE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzBefore));
    EXPECT_EQ(0, ax_AvoidCptConcentratedInBody(Body(), 4, 0));
    EXPECT_EQ(0, ax_AvoidCptConcentratedInBody(Body(), 2, 0));
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter) << "a straight edge has no crowded points";
}

// The plane of the trimmed surface again, with the u knots 0.5 and 0.5 + w
// put in (the net at the knots, so the parameterisation stays).
NF_SURFACE* PlaneWithSpan(const NF_SURFACE* pzPlane, double w)
{
    auto Corner = [pzPlane](int i, int j) { return pzPlane->cpnt + 4 * (i * pzPlane->vcpnt + j); };
    const double adU[4] = {0.0, 0.5, 0.5 + w, 1.0};
    std::vector<double> vdCpnt;
    for (double u : adU)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 4; ++k)
                vdCpnt.push_back((1.0 - u) * Corner(0, j)[k] + u * Corner(1, j)[k]);
    const double adUKnot[6] = {0, 0, 0.5, 0.5 + w, 1, 1}, adVKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 4, 2, vdCpnt.data(), adUKnot, adVKnot, &pz));
    return pz;
}

// The small patches go first, with the distance tolerance raised to model
// tolerance 7; plain planes and lines are left as they are, whether or not
// they are in Bezier form.
TEST_F(ControlNetStepTest, ImproveBezierParamRemovesSmallPatchesFirst)
{
    struct Case {
        const char* acName;
        double w, dTol7;
        int nPoints;  // u points afterwards; 0 the plane untouched
    };
    const Case aCase[] = {
        {"no span put in", -1.0, 0.0, 0},
        {"tiny span", 1e-5, 0.0, 2},
        {"span above the distance tolerance", 0.005, 0.0, 4},
        {"span below model tolerance 7", 0.005, 0.01, 2},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 7, c.dTol7));
        AX_ELEMENT* pzTSur = m_zCube.vTSur[0];
        AX_ELEMENT* pzSurface = nullptr;
        NF_SURFACE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzPlane));
        if (c.w > 0.0) {
            NF_SURFACE* pzNew = PlaneWithSpan(pzPlane, c.w);
            ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(pzSurface, pzNew));
            nfFreNbf(&pzNew);
        }
        NF_SURFACE* pzBefore = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzBefore));
        NW_CURVE* pzEdgeBefore = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzEdgeBefore));
        EXPECT_EQ(0, ax_ImproveBezierParamInBody(Body()));
        NF_SURFACE* pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzAfter));
        if (c.nPoints == 0)
            EXPECT_EQ(pzBefore, pzAfter);
        else
            EXPECT_EQ(c.nPoints, pzAfter->ucpnt);
        NW_CURVE* pzEdgeAfter = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzEdgeAfter));
        EXPECT_EQ(pzEdgeBefore, pzEdgeAfter);
    }
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 7, 0.0));
}

// The polyline (0,0,0) (0.5,0.1,0) (0.5 + e,0.1,0) (1,0,0) of the first edge
// over the knots 0, 0.2, 0.8, 1 (Bezier form, the knots not following the
// legs): a leg e long in the middle.
NW_CURVE* PolylineWithLeg(double e)
{
    const double adCpnt[16] = {0, 0, 0, 1, 0.5, 0.1, 0, 1, 0.5 + e, 0.1, 0, 1, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0.2, 0.8, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pz));
    return pz;
}

// The step on an edge with a leg far below the distance tolerance: the
// short-segment pass takes the leg out, and the curve keeps its corners
// and vertices. With a leg of 0.3 nothing is short, and the curve pass
// puts the knots of the Bezier form at the legs' shares of the length. A
// forbid-change edge comes out of the passes as it went in.
TEST_F(ControlNetStepTest, ImproveBezierParamRemovesShortLegsAndResetsKnots)
{
    struct Case {
        const char* acName;
        double e;
        bool bMarked;
        int nPoints;  // control points afterwards; 0 the curve untouched
    };
    const Case aCase[] = {
        {"short leg", 1e-3 * m_adTol[2], false, 3},
        {"long legs", 0.3, false, 4},
        {"long legs, forbid-change", 0.3, true, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
        NW_CURVE* pzFirst = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzFirst));
        ASSERT_NEAR(1.0, pzFirst->cpnt[4 * (pzFirst->ncpnt - 1)], 1e-12);
        NW_CURVE* pz = PolylineWithLeg(c.e);
        ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pzEdge, pz));
        nwFreNbs(&pz);
        if (c.bMarked)
            MarkAllForbidChange(m_zCube);
        NW_CURVE* pzBefore = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzBefore));
        const GeometrySnapshot zBefore = SnapCurve(pzBefore);
        EXPECT_EQ(0, ax_ImproveBezierParamInBody(Body()));
        NW_CURVE* pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzAfter));
        if (c.nPoints == 0) {
            EXPECT_TRUE(zBefore == SnapCurve(pzAfter));
            continue;
        }
        ASSERT_NE(nullptr, pzAfter);
        EXPECT_EQ(c.nPoints, pzAfter->ncpnt);
        // The corners stay where they were, the short leg's two within e.
        const double* q = pzAfter->cpnt;
        const int n = pzAfter->ncpnt;
        EXPECT_NEAR(0.0, std::hypot(q[0], q[1], q[2]), 1e-12);
        EXPECT_NEAR(0.0, std::hypot(q[4 * (n - 1)] - 1.0, q[4 * (n - 1) + 1], q[4 * (n - 1) + 2]), 1e-12);
        for (int i = 1; i + 1 < n; ++i)
            EXPECT_LE(std::hypot(q[4 * i] - 0.5, q[4 * i + 1] - 0.1, q[4 * i + 2]), c.e + 1e-12);
        // Knots at the legs' shares of the length.
        if (c.nPoints == 4) {
            const double a = std::hypot(0.5, 0.1), b = c.e, d = std::hypot(0.5 - c.e, 0.1);
            const double t0 = pzAfter->knot[1], t1 = pzAfter->knot[n];
            EXPECT_NEAR(a / (a + b + d), (pzAfter->knot[2] - t0) / (t1 - t0), 1e-9);
            EXPECT_NEAR((a + b) / (a + b + d), (pzAfter->knot[3] - t0) / (t1 - t0), 1e-9);
        }
    }
}

// An edge whose short segments are not removed is logged and passed over:
// the step goes on to the other passes and edges and reports 0.
TEST_F(ControlNetStepTest, ImproveBezierParamGoesOnPastAnEdgeItCannotRepair)
{
    const double adCpnt[16] = {0, 0, 0, 1, 0.5, 0.2, 0, 1, 0.5001, 0.2, 0, 1, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0.4, 0.6, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pz));
    ASSERT_EQ(0, ax_ReplaceEdgeGeometry(m_zCube.vEdge[0], pz));
    nwFreNbs(&pz);
    std::vector<NW_CURVE*> vBefore;
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge) {
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        vBefore.push_back(pz);
    }
    EXPECT_EQ(0, ax_ImproveBezierParamInBody(Body()));
    EXPECT_EQ(0, ax_ImproveBezierParamAll());
    for (std::size_t i = 1; i < vBefore.size(); ++i) {
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[i], &pz));
        EXPECT_EQ(vBefore[i], pz);
    }
}

}  // namespace
