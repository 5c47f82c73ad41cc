// Repair of edges whose curve crosses itself, on a factory cube of side 4
// whose front bottom edge runs from (0, 0, 0) to (4, 0, 0) over [0, 1]. The
// cube's UV curves lie on whole sides of their planes, so unless a case
// clears their boundary flags the projection is never tried.
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairCurveSelfIntersect.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class RepairCurveSelfIntTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 4.0);
        m_pEdge = m_zCube.vEdge.at(0);
        ASSERT_EQ(0, ck_InitCheckEnvironment());
        m_bThreshold = ck_GetThresholdDouble(AX_CHECK_CURVE_SELF_INT, &m_dThreshold) == 0;
        ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_CURVE_SELF_INT, 0.01));
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_CURVE, 0);
        if (m_bThreshold)
            ck_SetThresholdDouble(AX_CHECK_CURVE_SELF_INT, m_dThreshold);
        axtest::BrepBodyFixture::TearDown();
    }
    int EdgeCount() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE); }
    bool HasVertexAt(double x, double y, double z, double dTol = 1e-9) const
    {
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            double p[3] = {0, 0, 0};
            if (ax_GetVertexGeometry(pVertex, p) == 0 &&
                std::fabs(p[0] - x) + std::fabs(p[1] - y) + std::fabs(p[2] - z) < dTol)
                return true;
        }
        return false;
    }
    AX_ELEMENT* Record(const std::vector<double>& vPair) const
    {
        AX_ELEMENT* pAttr = nullptr;
        EXPECT_EQ(0, ck_SetErrorCurveSelfInt(m_pEdge, static_cast<int>(vPair.size() / 2), vPair.data(), &pAttr));
        return pAttr;
    }
    // The edge's curve becomes the cubic of (x, z) control points (0, 0),
    // (6, 2), (-2, 2), (4, 0) in the front plane: it keeps its ends and
    // makes one loop. z = 6t(1 - t) and x(t) + x(1 - t) = 4, so it crosses
    // itself where x = 2 off t = 1/2: 7t^2 - 7t + 1 = 0, t = (7 -+ sqrt 21)
    // / 14, at the point (2, 0, 6/7).
    void MakeLoopCurve()
    {
        const double ad[16] = {0, 0, 0, 1, 6, 0, 2, 1, -2, 0, 2, 1, 4, 0, 0, 1};
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, 4, ad, adKnot, 3, 0, &pz));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_pEdge, &pCurve));
        EXPECT_EQ(0, ax_ReplaceCurveGeometry2(pCurve, pz, 0));
        nwFreNbs(&pz);
        // The replacement clears the boundary flags; keep the edge on its
        // sides so that only the breaking is tried.
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(m_pEdge, AX_LIST_EDGE_UVC))
            ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 13));
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_ELEMENT* m_pEdge = nullptr;
    double m_dThreshold = 0.0;
    bool m_bThreshold = false;
};

TEST_F(RepairCurveSelfIntTest, RecordOfAnotherCheckIsNotTouched)
{
    AX_ELEMENT* pUvc = axtest::BrepListOf(m_pEdge, AX_LIST_EDGE_UVC).at(0);
    AX_ELEMENT* pAttr = nullptr;
    const double ad[2] = {0.25, 0.75};
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersect(pUvc, pUvc, 1, ad, &pAttr));
    EXPECT_EQ(-1, ck_RepairCurveSelfIntersect(pAttr));
    EXPECT_EQ(12, EdgeCount());
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ck_RepairCurveSelfIntersect(nullptr));
}

// The pair (p, q) of a record breaks the edge at both; pairs whose points
// lie within the breaking tolerance (model tolerance 5 = 0.01, a parameter
// step of 0.0025) of the ends leave it whole unless bit 4 of switch 164
// asks for the middle of the span.
TEST_F(RepairCurveSelfIntTest, EdgeIsBrokenAtTheRecordedParameters)
{
    struct Case {
        const char* acName;
        std::vector<double> vPair;
        int iSwitch164;
        int nNewEdge;
        std::vector<std::array<double, 3>> vNewVertex;
    };
    const Case aCase[] = {
        {"both parameters of one crossing", {0.25, 0.75}, 0, 2, {{1, 0, 0}, {3, 0, 0}}},
        {"two crossings sharing a parameter", {0.25, 0.5, 0.5, 0.75}, 0, 3, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"crossing at the ends, whole edge kept", {0.0001, 0.9999}, 0, 0, {}},
        {"crossing at the ends, broken at the middle", {0.0001, 0.9999}, 1 | AX_DIVIDE_SELFINT_AT_MIDDLE, 1,
         {{2, 0, 0}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_CURVE, c.iSwitch164);
        AX_ELEMENT* pAttr = Record(c.vPair);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ck_RepairCurveSelfIntersect(pAttr));
        EXPECT_EQ(12 + c.nNewEdge, EdgeCount());
        for (const auto& p : c.vNewVertex)
            EXPECT_TRUE(HasVertexAt(p[0], p[1], p[2])) << p[0] << " " << p[1] << " " << p[2];
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // An edge left whole keeps the 2D curves of its UV curves.
        if (c.nNewEdge == 0)
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(m_pEdge, AX_LIST_EDGE_UVC)) {
                int iKind = 0;
                NW_CURVE* pz2D = nullptr;
                EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iKind, &pz2D));
                EXPECT_NE(nullptr, pz2D);
            }
    }
}

// With the boundary flags of the edge's UV curves cleared the edge may be
// moved onto a face: the straight edge projects onto itself, free of
// crossings, and is taken as it is instead of being broken.
TEST_F(RepairCurveSelfIntTest, CurveFreeOfCrossingsOnAFaceIsProjected)
{
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(m_pEdge, AX_LIST_EDGE_UVC))
        ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 0));
    AX_ELEMENT* pAttr = Record({0.25, 0.75});
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ck_RepairCurveSelfIntersect(pAttr));
    EXPECT_EQ(12, EdgeCount());
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_pEdge, &pz));
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
    for (double t : {t0, 0.5 * (t0 + t1), t1}) {
        double p[3] = {0, 0, 0};
        ZB_TOL zTol{1e-4, 1e-12, 1e-3};
        ASSERT_EQ(0, ap_GtPtVc(&zTol, 0, t, pz, p, nullptr, nullptr));
        EXPECT_NEAR(0.0, p[1], 1e-6);
        EXPECT_NEAR(0.0, p[2], 1e-6);
    }
}

// The check finds the loop of a real curve and records it; the repair
// breaks the edge at the crossing into two pieces from the cube's corners,
// which are clean, and the loop between them, whose ends meet. That piece
// cannot be broken at its record any more (both parameters lie at its
// ends), so it stays unless bit 4 of switch 164 breaks it at its middle.
TEST_F(RepairCurveSelfIntTest, CheckedLoopIsBrokenAtItsCrossing)
{
    const struct {
        int iSwitch164;
        int nNewEdge;
        int nStillCrossing;
    } aCase[] = {{1, 2, 1}, {1 | AX_DIVIDE_SELFINT_AT_MIDDLE, 3, 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iSwitch164);
        TearDown();
        SetUp();
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_CURVE, c.iSwitch164);
        MakeLoopCurve();
        int bFound = 0;
        ASSERT_EQ(0, ck_CheckCurveSelfInt(m_pEdge, 0.01, &bFound));
        ASSERT_EQ(1, bFound);
        int nAttr = 0;
        AX_ELEMENT** apAttr = nullptr;
        ASSERT_EQ(0, ax_GetElmRelatedAttribute(m_pEdge, AX_CHECK_CURVE_SELF_INT, &nAttr, &apAttr));
        ASSERT_EQ(1, nAttr);
        AX_ELEMENT* pAttr = apAttr[0];
        ax_free(reinterpret_cast<void**>(&apAttr));
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ck_RepairCurveSelfIntersect(pAttr));
        EXPECT_EQ(12 + c.nNewEdge, EdgeCount());
        EXPECT_TRUE(HasVertexAt(2.0, 0.0, 6.0 / 7.0, 1e-4));
        int nStillCrossing = 0;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            int bCross = 0;
            EXPECT_EQ(0, ck_CheckCurveSelfInt(pEdge, 0.01, &bCross));
            nStillCrossing += bCross;
        }
        EXPECT_EQ(c.nStillCrossing, nStillCrossing);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

}  // namespace
