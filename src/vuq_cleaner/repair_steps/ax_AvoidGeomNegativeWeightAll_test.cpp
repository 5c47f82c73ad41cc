#include "vuq_cleaner/repair_steps/ax_AvoidGeomNegativeWeightAll.h"
#include "vuq_cleaner/repair_steps/ax_MarkGeomNegativeWeightAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace axtest;

std::vector<std::string> g_vLines;

int Collect(int, int, const char* ac)
{
    g_vLines.emplace_back(ac);
    return 1;
}

class NegativeWeightTest : public BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        g_vLines.clear();
        m_pfOld = ax_SetMessageCallback(Collect);
    }
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfOld);
        BrepCubeFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge[i]; }

    // The edge's curve becomes a rational cubic between the edge's ends,
    // its inner points off the line in different directions (no conic, no
    // line: plain NURBS), the second point with weight w.
    void GiveWeightedCurve(AX_ELEMENT* pEdge, double w)
    {
        NW_CURVE* pzOld = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzOld));
        double a[3], b[3];
        for (int k = 0; k < 3; ++k)
            a[k] = pzOld->cpnt[k], b[k] = pzOld->cpnt[(pzOld->ncpnt - 1) * (pzOld->ratflg ? 4 : 3) + k];
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        const double adOff[4][3] = {{0, 0, 0}, {0.1, 0.2, 0.05}, {-0.05, 0.1, 0.2}, {0, 0, 0}};
        std::vector<double> vd;
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 3; ++k)
                vd.push_back(a[k] + i / 3.0 * (b[k] - a[k]) + adOff[i][k]);
            vd.push_back(1.0);
        }
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, 4, vd.data(), adKnot, 3, 1, &pz));
        pz->type = NW_TYPE_GENERAL;
        for (int k = 0; k < 3; ++k)
            pz->cpnt[4 + k] *= w;
        pz->cpnt[7] = w;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
        nwFreNbs(&pz);
        NW_CURVE* pzNew = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzNew));
        ASSERT_EQ(0, ac_SetNbcType(pzNew, NW_TYPE_GENERAL));
    }
    bool EdgeBad(AX_ELEMENT* pEdge, double dLimit)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        int bBad = -1;
        EXPECT_EQ(0, st_HasCurveWeightBelow(dLimit, pz, &bBad));
        return bBad == 1;
    }
    // Face 0's plane becomes a biquadratic net over the same parameters,
    // its middle point lifted off the plane with weight w.
    void GiveWeightedSurface(double w)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pz));
        double c[2][2][4];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, i * (pz->ucpnt - 1), j * (pz->vcpnt - 1), c[i][j]));
        std::vector<double> vd;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const double s = 0.5 * i, t = 0.5 * j;
                for (int k = 0; k < 3; ++k)
                    vd.push_back((1 - s) * (1 - t) * c[0][0][k] + (1 - s) * t * c[0][1][k] + s * (1 - t) * c[1][0][k] +
                                 s * t * c[1][1][k] + (i == 1 && j == 1 ? 0.05 : 0.0));
                vd.push_back(1.0);
            }
        const double adKnot[6] = {pz->uknot[0], pz->uknot[0], pz->uknot[0], pz->uknot[pz->ucpnt + 1],
                                  pz->uknot[pz->ucpnt + 1], pz->uknot[pz->ucpnt + 1]};
        const double adVKnot[6] = {pz->vknot[0], pz->vknot[0], pz->vknot[0], pz->vknot[pz->vcpnt + 1],
                                   pz->vknot[pz->vcpnt + 1], pz->vknot[pz->vcpnt + 1]};
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vd.data(), adKnot, adVKnot, &pzNew));
        double p[4];
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pzNew, 1, 1, p));
        for (double& d : p)
            d *= w;
        ASSERT_EQ(0, ac_SetNbfCntrolPoint(pzNew, 1, 1, p));
        ASSERT_EQ(0, ac_SetNbfType(pzNew, NF_TYPE_GENERAL));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pzNew, 0, 1));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pzNew, 1, 1));
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(m_zCube.vTSur[0], &pSurface));
        ASSERT_EQ(0, ax_UpdateSurfGeometry(pSurface, pzNew));
        nfFreNbf(&pzNew);
    }
    // Face 0's plane over u in [0, 2] (biquadratic in u at its Greville
    // points, linear in v), so that the face covers only u in [0, 1]; the
    // last u row, which acts on u in [1, 2] alone, gets weight w.
    void GiveBadSurfaceOutsideTheFace(double w)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pz));
        ASSERT_EQ(2, pz->ucpnt);
        double c[2][2][4];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, c[i][j]));
        const double u0 = pz->uknot[0], u1 = pz->uknot[3];
        const double adG[4] = {0, 0.5, 1.5, 2};
        std::vector<double> vd;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 3; ++k)
                    vd.push_back(c[0][j][k] + adG[i] * (c[1][j][k] - c[0][j][k]));
                vd.push_back(1.0);
            }
        const double du = u1 - u0;
        const double adU[7] = {u0, u0, u0, u0 + du, u0 + 2 * du, u0 + 2 * du, u0 + 2 * du};
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, nfStNURB(3, 2, 4, 2, vd.data(), adU, pz->vknot, &pzNew));
        for (int j = 0; j < 2; ++j) {
            double p[4];
            ASSERT_EQ(0, ac_GetNbfCntrolPoint(pzNew, 3, j, p));
            for (double& d : p)
                d *= w;
            ASSERT_EQ(0, ac_SetNbfCntrolPoint(pzNew, 3, j, p));
        }
        ASSERT_EQ(0, ac_SetNbfType(pzNew, NF_TYPE_GENERAL));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pzNew, 0, 1));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pzNew, 1, 0));
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(m_zCube.vTSur[0], &pSurface));
        ASSERT_EQ(0, ax_UpdateSurfGeometry(pSurface, pzNew));
        nfFreNbf(&pzNew);
    }
    size_t Lines(const std::string& strPart) const
    {
        size_t n = 0;
        for (const std::string& s : g_vLines)
            n += s.find(strPart) != std::string::npos;
        return n;
    }
    AX_MESSAGE_CALLBACK m_pfOld = nullptr;
};

// The weight tests: the avoidance counts w < tol2 (zero included), the
// marking only w < 0.
TEST_F(NegativeWeightTest, WeightTestsTable)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_GT(adTol[1], 0.0);
    struct Case {
        double w;
        bool bAvoid, bMark;
    } const aCase[] = {{1.0, false, false}, {0.0, true, false}, {-0.5, true, true}, {0.5 * adTol[1], true, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.w);
        GiveWeightedCurve(Edge(0), c.w);
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(0), &pz));
        int bBad = -1;
        ASSERT_EQ(0, st_CheckCurveNegativeWeight(adTol, pz, &bBad));
        EXPECT_EQ(c.bAvoid, bBad == 1);
        EXPECT_EQ(c.bMark, EdgeBad(Edge(0), 0.0));
    }
    // A plain 3D curve has no weights: its z coordinates are not read as
    // weights.
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(1), &pzLine));
    ASSERT_EQ(0, pzLine->ratflg);
    EXPECT_FALSE(EdgeBad(Edge(1), 2.0));
}

// A clean body keeps its archive under both steps, and no line is shown.
TEST_F(NegativeWeightTest, CleanBodyArchiveUnchanged)
{
    const BrepArchiveBytes vBefore = BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_AvoidGeomNegativeWeightInBody(Body()));
    EXPECT_EQ(0, ax_MarkGeomNegativeWeightInBody(Body()));
    EXPECT_EQ(vBefore, BodyArchive(m_pzBody));
    EXPECT_EQ(0u, Lines("weight"));
}

// Every bad edge gets exactly one status line; the edge with weight -0.5
// is approximated into a good curve with the OK line. A zero weight is
// treated too (the approximation may refuse the point at infinity; then
// the NG line).
TEST_F(NegativeWeightTest, BadEdgeCurvesAreApproximated)
{
    for (double w : {0.0, -0.5}) {
        SCOPED_TRACE(w);
        g_vLines.clear();
        GiveWeightedCurve(Edge(0), w);
        EXPECT_EQ(0, st_AvoidCurveNegativeWeight(Edge(0)));
        erClear();
        EXPECT_EQ(1u, Lines("edge[1] : "));
        if (w < 0 || Lines(" : OK : ") == 1) {
            EXPECT_EQ(1u, Lines("edge[1] : OK : negative weight is eleminated by approximation."));
            EXPECT_FALSE(EdgeBad(Edge(0), 1e-300));
        } else {
            EXPECT_EQ(1u, Lines("edge[1] : NG : negative weight remains because approximation failed."));
        }
        EXPECT_EQ(1u, g_vLines.size());
    }
}

// The marking: an edge with weight -0.5 and a trimmed surface with a
// negative weight are marked (types 55 and 57), a zero weight is not;
// nothing else changes.
TEST_F(NegativeWeightTest, MarkingMarksNegativeWeightsOnly)
{
    GiveWeightedCurve(Edge(0), -0.5);
    GiveWeightedCurve(Edge(1), 0.0);
    GiveWeightedSurface(-0.5);
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(0), &pz));
    const GeometrySnapshot zEdge = SnapCurve(pz);
    EXPECT_EQ(0, ax_MarkGeomNegativeWeightInBody(Body()));
    EXPECT_EQ(1u, MarksOf(Edge(0), AX_ATTR_EDGE_NEGATIVE_WEIGHT).size());
    EXPECT_TRUE(MarksOf(Edge(1), AX_ATTR_EDGE_NEGATIVE_WEIGHT).empty());
    EXPECT_EQ(1u, MarksOf(m_zCube.vTSur[0], AX_ATTR_TSUR_NEGATIVE_WEIGHT).size());
    EXPECT_TRUE(MarksOf(m_zCube.vTSur[1], AX_ATTR_TSUR_NEGATIVE_WEIGHT).empty());
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(0), &pz));
    EXPECT_EQ(zEdge, SnapCurve(pz));
}

// A face whose surface has a negative weight is made good by one of the
// remedies and reports it, or reports NG; either way one line and 0.
TEST_F(NegativeWeightTest, BadFaceSurfaceIsRemedied)
{
    GiveWeightedSurface(-0.5);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bBad = 0;
    ASSERT_EQ(0, st_CheckSurfaceNegativeWeight(adTol, m_zCube.vFace[0], &bBad));
    ASSERT_EQ(1, bBad);
    EXPECT_EQ(0, st_AvoidSurfaceNegativeWeight(m_zCube.vFace[0]));
    erClear();
    // The recalculation shows messages of its own; one line is the report.
    ASSERT_EQ(1u, Lines("face[1], tsur["));
    ASSERT_EQ(0, st_CheckSurfaceNegativeWeight(adTol, m_zCube.vFace[0], &bBad));
    if (bBad)
        EXPECT_EQ(1u, Lines(" : NG : negative weight remains"));
    else
        EXPECT_EQ(1u, Lines(" : OK : negative weight is eleminated by "));
}

// A bad weight outside the face's range is removed by trimming, which is
// reported; the approximations are not tried.
TEST_F(NegativeWeightTest, TrimmingRemovesAWeightOutsideTheFace)
{
    GiveBadSurfaceOutsideTheFace(-0.5);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bBad = 0;
    ASSERT_EQ(0, st_CheckSurfaceNegativeWeight(adTol, m_zCube.vFace[0], &bBad));
    ASSERT_EQ(1, bBad);
    EXPECT_EQ(0, st_AvoidSurfaceNegativeWeight(m_zCube.vFace[0]));
    erClear();
    ASSERT_EQ(0, st_CheckSurfaceNegativeWeight(adTol, m_zCube.vFace[0], &bBad));
    EXPECT_EQ(0, bBad);
    ASSERT_EQ(1u, g_vLines.size());
    EXPECT_EQ(1u, Lines(" : OK : negative weight is eleminated by trimming")) << g_vLines[0];
}

// The healing steps follow their switch and flag bit.
TEST_F(NegativeWeightTest, HealingStepsFollowTheirConditions)
{
    GiveWeightedCurve(Edge(0), -0.5);
    ax_SetSwitch(AX_SW_AVOID_GEOM_NEGATIVE_WEIGHT, 0);
    EXPECT_EQ(0, Exec_AvoidGeomNegativeWeightAll(HealStepTarget{10, Body()}));
    EXPECT_TRUE(EdgeBad(Edge(0), 0.0));
    ax_SetSwitchExtendErrorInfo(ax_GetModel(), 64);
    EXPECT_EQ(0, Exec_MarkGeomNegativeWeightAll(HealStepTarget{10, Body()}));
    EXPECT_TRUE(MarksOf(Edge(0), AX_ATTR_EDGE_NEGATIVE_WEIGHT).empty());
    ax_SetSwitchExtendErrorInfo(ax_GetModel(), 128 | 64);
    EXPECT_EQ(0, Exec_MarkGeomNegativeWeightAll(HealStepTarget{AX_HEAL_TARGET_MODEL, Body()}));
    EXPECT_EQ(1u, MarksOf(Edge(0), AX_ATTR_EDGE_NEGATIVE_WEIGHT).size());
    ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
    g_vLines.clear();
    ax_SetSwitch(AX_SW_AVOID_GEOM_NEGATIVE_WEIGHT, 1);
    EXPECT_EQ(0, Exec_AvoidGeomNegativeWeightAll(HealStepTarget{10, Body()}));
    ax_SetSwitch(AX_SW_AVOID_GEOM_NEGATIVE_WEIGHT, 0);
    erClear();
    EXPECT_EQ(1u, Lines("edge[1] : "));
}

// A UV curve's 2D curve along its old side, of order 3 with its middle
// point of weight -0.5.
void GiveNegative2D(AX_ELEMENT* pUvc)
{
    NW_CURVE* pzOld = TwoDOf(pUvc);
    ASSERT_NE(nullptr, pzOld);
    const double t0 = pzOld->knot[0], t1 = pzOld->knot[pzOld->mord + pzOld->ncpnt - 1];
    const std::array<double, 2> a = PointAt(pzOld, t0), b = PointAt(pzOld, t1);
    const double adCpnt[12] = {a[0], a[1], 0, 1, 0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0, 1, b[0], b[1], 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 2, 1, &pz));
    // The constructor refuses such a weight: it is written into the record.
    int32_t n = 0;
    ASSERT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &n));
    ASSERT_EQ(3, n);
    pz->cpnt[n + n - 1] = -0.5;
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
    nwFreNbs(&pz);
}

// The 2D curve of a UV curve on a face marked forbid-change stays, however
// bad its weights: removed, it would be left to a computation that passes
// such faces over. The edge's UV curve on the other face loses it.
TEST_F(NegativeWeightTest, UvCurveOfAForbiddenFaceKeepsIts2DCurve)
{
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(Edge(0));
    ASSERT_EQ(2u, vUvc.size());
    for (AX_ELEMENT* pUvc : vUvc)
        GiveNegative2D(pUvc);
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(vUvc[0], &pFace));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, AX_FORBID_TYPE_PLAIN));
    EXPECT_EQ(0, st_AvoidCurveNegativeWeight(Edge(0)));
    erClear();
    EXPECT_NE(nullptr, TwoDOf(vUvc[0]));
    EXPECT_EQ(nullptr, TwoDOf(vUvc[1]));
}

// A trimmed surface shared with a face marked forbid-change keeps its
// surface: the approximations would change the marked face too. The face
// that cannot be trimmed (finished already) is recalculated on a surface of
// its own and says so.
TEST_F(NegativeWeightTest, SurfaceSharedWithAForbiddenFaceIsNotApproximated)
{
    GiveWeightedSurface(-0.5);
    AX_ELEMENT* pTSur = m_zCube.vTSur[0];
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_zCube.vFace[0], 2));
    ASSERT_EQ(0, ax_ReplaceFaceTSur(m_zCube.vFace[1], pTSur, 1));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_zCube.vFace[1], AX_FORBID_TYPE_PLAIN));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    const GeometrySnapshot zBefore = SnapSurface(pz);
    EXPECT_EQ(0, st_AvoidSurfaceNegativeWeight(m_zCube.vFace[0]));
    erClear();
    AX_ELEMENT* pOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_zCube.vFace[1], &pOwn));
    ASSERT_EQ(pTSur, pOwn);
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_EQ(zBefore, SnapSurface(pz));
    ASSERT_EQ(0, ax_GetFaceTSur(m_zCube.vFace[0], &pOwn));
    EXPECT_NE(pTSur, pOwn);
    EXPECT_EQ(1u, Lines(" : OK : negative weight is eleminated by recalculating"));
}

}  // namespace
