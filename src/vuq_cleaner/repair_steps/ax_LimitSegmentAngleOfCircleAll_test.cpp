/*
 * Checks the circle segment step on a cube whose first edges are given arcs. The fixture sets the
 * library count to 3, so arcs start with segments of up to 120 degrees and a rebuild under a
 * higher count can be measured. Snapshots of the NURBS data and the curve's modification number
 * show whether an edge was touched. The cases cover accepted and refused counts, a stale circle
 * form, a protected edge, the switch and a model without bodies.
 */
#include "vuq_cleaner/repair_steps/ax_LimitSegmentAngleOfCircleAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// The centre lies off the origin in all three coordinates, so a rebuild that lost the position
// would miss the radius or height checks.
const double kRadius = 2.0;
const double kCentre[3] = {1.0, -1.0, 0.5};

// The edge's NURBS data as plain numbers: order, knots, control points.
std::vector<double> Snapshot(AX_ELEMENT* pEdge)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    // The type goes into slot 0, which lets a test change the expected type without touching the
    // rest of the snapshot.
    std::vector<double> v{double(pz->type), double(pz->mord), double(pz->ncpnt)};
    // A NURBS curve has order plus control point count knots: order 3 with 7 points gives 10.
    v.insert(v.end(), pz->knot, pz->knot + pz->mord + pz->ncpnt);
    // A rational curve stores a weight with each point, so a 3D one takes 4 numbers per point
    // instead of 3.
    const int nPer = pz->ratflg ? pz->dim + 1 : pz->dim;
    v.insert(v.end(), pz->cpnt, pz->cpnt + nPer * pz->ncpnt);
    return v;
}

// The modification number reveals a write even when the data written equal the old data, which a
// snapshot alone would miss.
int ModifyNum(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* pCurve = nullptr;
    EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    int n = -1;
    EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &n));
    return n;
}

class LimitSegmentAngleOfCircleTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        // The count in force is saved before it is changed, because the setting belongs to the
        // library and would otherwise carry over into other tests.
        ASSERT_EQ(0, nwGetCirMaxNumSeg(&m_iCountBefore));
        ASSERT_EQ(0, nwSetCirMaxNumSeg(3));
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ax_SetSwitch(AX_SW_MAX_SEG_CIR, 0);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_MAX_SEG_CIR, 0);
        nwSetCirMaxNumSeg(m_iCountBefore);
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge[i]; }

    // An arc of the given sweep built with the current count (3: segments
    // of up to 120 degrees) as the edge's curve, typed circle or general.
    void GiveArc(AX_ELEMENT* pEdge, double dSweep, int iType)
    {
        NW_CIRCLE z{};
        z.type = NW_TYPE_CIRCLE;
        const double adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
        for (int k = 0; k < 3; ++k)
            z.origin[k] = kCentre[k], z.u_vec[k] = adU[k], z.v_vec[k] = adV[k];
        z.rad = kRadius, z.bgnang = 0.0, z.endang = dSweep;
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, gm_CnvCircleToNURB(&z, &pz));
        // The type is set after the conversion, so a general arc has the same net as a circle and
        // differs in its type code alone.
        ASSERT_EQ(0, ac_SetNbcType(pz, iType));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
        // The test still owns the curve it built after the update, and frees it here.
        nwFreNbs(&pz);
    }

    // Every knot span of the edge's curve spans at most dMax radians of a
    // circle about the centre, and dense samples stay on the circle.
    void ExpectSegmentsWithin(AX_ELEMENT* pEdge, double dMax, double dSweep)
    {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        EXPECT_EQ(NW_TYPE_CIRCLE, pz->type);
        const ZB_TOL zTol{1e-7, 1e-14, 1e-4};
        double dTotal = 0.0;
        // The spans of the curve's domain run from knot order - 1 to knot ncpnt. With order 3 and
        // 7 points, i goes from 2 to 6 and the last end is knot 7.
        for (int i = pz->mord - 1; i < pz->ncpnt; ++i) {
            const double a = pz->knot[i], b = pz->knot[i + 1];
            // Repeated knots give spans of zero length, which hold no arc; the angle loop below
            // would count such a span as a full turn.
            if (b - a < 1e-12)
                continue;
            double adP[2][3];
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, a, pz, adP[0], nullptr, nullptr));
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, b, pz, adP[1], nullptr, nullptr));
            double dA0 = std::atan2(adP[0][1] - kCentre[1], adP[0][0] - kCentre[0]);
            double dA1 = std::atan2(adP[1][1] - kCentre[1], adP[1][0] - kCentre[0]);
            double dSpan = dA1 - dA0;
            // atan2 jumps by a full turn at 180 degrees. A span from 120 to 240 degrees reads as
            // 120 and -120, a difference of -240, and one added turn gives the true 120.
            while (dSpan <= 0)
                dSpan += 2 * M_PI;
            EXPECT_LE(dSpan, dMax + 1e-9) << "span " << i;
            dTotal += dSpan;
            // End points alone would not show wrong weights or inner control points, so the inside
            // of each span is sampled too.
            for (int k = 0; k <= 16; ++k) {
                double adQ[3];
                ASSERT_EQ(0, nwGtPtVc(&zTol, 0, a + (b - a) * k / 16, pz, adQ, nullptr, nullptr));
                EXPECT_NEAR(kRadius, std::hypot(adQ[0] - kCentre[0], adQ[1] - kCentre[1]), 1e-9);
                EXPECT_NEAR(kCentre[2], adQ[2], 1e-12);
            }
        }
        // The spans must add up to the whole sweep, or an arc cut short would pass the limit on
        // each span.
        EXPECT_NEAR(dSweep, dTotal, 1e-9);
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    int m_iCountBefore = 0;
};

// Circle edges are rebuilt with shorter segments; line edges and a circle
// already turned into plain NURBS keep their data and modification number.
TEST_F(LimitSegmentAngleOfCircleTest, CircleEdgesAreRebuiltOthersKept)
{
    // The count limits the angle of a segment, not the number of segments in an arc. A count of 8
    // allows 45 degrees, so the quarter arc needs at least two segments; 12 allows 30 degrees, so
    // the arc of 1 radian, about 57 degrees, also needs at least two. 99 is the highest count
    // accepted.
    struct Case {
        int iCount;
        double dSweep;
    } const aCase[] = {{4, 2 * M_PI}, {6, 2 * M_PI}, {8, M_PI / 2}, {12, 1.0}, {99, 2 * M_PI}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iCount);
        // Setting the count again makes each starting arc independent of what the case before left
        // in force.
        ASSERT_EQ(0, nwSetCirMaxNumSeg(3));
        GiveArc(Edge(0), c.dSweep, NW_TYPE_CIRCLE);
        // This edge has the shape of a circle but the general type, which shows that the type code
        // decides and not the shape.
        GiveArc(Edge(1), c.dSweep, NW_TYPE_GENERAL);
        std::vector<std::vector<double>> vKept;
        std::vector<int> vMod;
        for (int i = 1; i < 12; ++i)
            vKept.push_back(Snapshot(Edge(i))), vMod.push_back(ModifyNum(Edge(i)));
        EXPECT_EQ(0, ax_LimitSegmentAngleOfCircleInBody(Body(), c.iCount));
        ExpectSegmentsWithin(Edge(0), 2 * M_PI / c.iCount, c.dSweep);
        for (int i = 1; i < 12; ++i) {
            EXPECT_EQ(vKept[i - 1], Snapshot(Edge(i))) << "edge " << i;
            EXPECT_EQ(vMod[i - 1], ModifyNum(Edge(i))) << "edge " << i;
        }
        // The body function must have put back the 3 that was in force before the call, not left
        // the count of the case.
        int n = 0;
        ASSERT_EQ(0, nwGetCirMaxNumSeg(&n));
        EXPECT_EQ(3, n);
    }
}

// Counts the library refuses: no edge changes, 12, the count in force stays.
TEST_F(LimitSegmentAngleOfCircleTest, RefusedCountsChangeNothing)
{
    // 1 and 100 lie just outside the accepted range of 2 to 99; the others lie further out on both
    // sides.
    for (int iCount : {1, 0, -4, 100, 250}) {
        SCOPED_TRACE(iCount);
        GiveArc(Edge(0), 2 * M_PI, NW_TYPE_CIRCLE);
        const std::vector<double> vBefore = Snapshot(Edge(0));
        const int iMod = ModifyNum(Edge(0));
        EXPECT_EQ(12, ax_LimitSegmentAngleOfCircleInBody(Body(), iCount));
        // Entries from the refused call are cleared so that they do not pile up over the cases.
        erClear();
        EXPECT_EQ(vBefore, Snapshot(Edge(0)));
        EXPECT_EQ(iMod, ModifyNum(Edge(0)));
        int n = 0;
        ASSERT_EQ(0, nwGetCirMaxNumSeg(&n));
        EXPECT_EQ(3, n);
    }
    // The null body is found before the count is looked at, so an acceptable count still gives 1.
    EXPECT_EQ(1, ax_LimitSegmentAngleOfCircleInBody(nullptr, 4));
    erClear();
}

// A circle whose NURBS data no longer follow a circle (stretched in x, its
// stale form still attached) loses the circle type and keeps its net.
TEST_F(LimitSegmentAngleOfCircleTest, StaleCircleLosesItsTypeAndKeepsItsNet)
{
    GiveArc(Edge(0), 2 * M_PI, NW_TYPE_CIRCLE);
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(0), &pz));
    // The form is attached while the net is still a circle, so that the stretch below leaves it
    // out of date.
    ASSERT_EQ(0, gm_AttachAnalyticCurve(std::array<double, 3>{1e-4, 1e-8, 1e-3}.data(), pz));
    void* pForm = nullptr;
    ASSERT_EQ(0, ac_GetNbcAnalytic(pz, &pForm));
    const int nPer = pz->ratflg ? pz->dim + 1 : pz->dim;
    // Scaling only the first coordinate of each point turns the circle of radius 2 into an ellipse
    // with half axes 3 and 2, which no circle form can follow.
    for (int i = 0; i < pz->ncpnt; ++i)
        pz->cpnt[nPer * i] *= 1.5;
    // The snapshot is taken after the stretch, and only its type slot is altered: any other
    // difference after the call is a failure.
    std::vector<double> vNet = Snapshot(Edge(0));
    vNet[0] = NW_TYPE_GENERAL;
    EXPECT_EQ(23, st_LimitSegmentAngleOfCircle(Edge(0)));
    erClear();
    EXPECT_EQ(vNet, Snapshot(Edge(0)));
}

// A forbid-change circle edge is passed over with -100 and no record.
TEST_F(LimitSegmentAngleOfCircleTest, ForbidChangeEdgeIsPassedOverSilently)
{
    GiveArc(Edge(0), 2 * M_PI, NW_TYPE_CIRCLE);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(Edge(0), AX_FORBID_TYPE_PLAIN));
    const std::vector<double> vBefore = Snapshot(Edge(0));
    // The error stack is emptied first, so that the entry count read below belongs to the edge
    // call alone.
    erClear();
    // The edge function is called directly here, so the test itself puts a higher count in force;
    // without the mark the edge would be rebuilt.
    ASSERT_EQ(0, nwSetCirMaxNumSeg(8));
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_LimitSegmentAngleOfCircle(Edge(0)));
    int32_t nEntry = -1;
    ASSERT_EQ(0, erGetNum(&nEntry));
    EXPECT_EQ(0, nEntry);
    // Through the walk the same protected edge gives 0, since its code does not count as a
    // failure.
    EXPECT_EQ(0, ax_LimitSegmentAngleOfCircleInBody(Body(), 8));
    EXPECT_EQ(vBefore, Snapshot(Edge(0)));
}

// The healing step: off while the switch is 0; otherwise the model or the
// body entry by the target's kind, each rebuilding the circle.
TEST_F(LimitSegmentAngleOfCircleTest, HealingStepFollowsSwitchAndTarget)
{
    // Kind 10 stands for a target that is not the whole model, so the step takes the body entry.
    // Each kind is tried with the switch at 0 and at a usable count.
    struct Case {
        int iSwitch;
        int32_t iKind;
        bool bRebuilt;
    } const aCase[] = {{0, AX_HEAL_TARGET_MODEL, false}, {0, 10, false}, {4, AX_HEAL_TARGET_MODEL, true},
                       {6, 10, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iSwitch * 100 + c.iKind);
        ASSERT_EQ(0, nwSetCirMaxNumSeg(3));
        GiveArc(Edge(0), 2 * M_PI, NW_TYPE_CIRCLE);
        const std::vector<double> vBefore = Snapshot(Edge(0));
        ax_SetSwitch(AX_SW_MAX_SEG_CIR, c.iSwitch);
        EXPECT_EQ(0, Exec_LimitSegmentAngleOfCircleAll(HealStepTarget{c.iKind, Body()}));
        if (c.bRebuilt)
            ExpectSegmentsWithin(Edge(0), 2 * M_PI / c.iSwitch, 2 * M_PI);
        else
            EXPECT_EQ(vBefore, Snapshot(Edge(0)));
        // The count is checked in the switched-off cases as well, where it must never have been
        // changed.
        int n = 0;
        ASSERT_EQ(0, nwGetCirMaxNumSeg(&n));
        EXPECT_EQ(3, n);
    }
}

// Without bodies the model entry does nothing and succeeds.
class LimitSegmentAngleOfCircleEmptyModelTest : public BrepBodyFixture {};

TEST_F(LimitSegmentAngleOfCircleEmptyModelTest, NoBodiesNoChange)
{
    int nBefore = 0, nAfter = 0;
    ASSERT_EQ(0, nwGetCirMaxNumSeg(&nBefore));
    EXPECT_EQ(0, ax_LimitSegmentAngleOfCircleAll(4));
    // A body would refuse a count of 1 with code 12; with no body to visit, the count is not
    // looked at and the result is still 0.
    EXPECT_EQ(0, ax_LimitSegmentAngleOfCircleAll(1));
    ASSERT_EQ(0, nwGetCirMaxNumSeg(&nAfter));
    EXPECT_EQ(nBefore, nAfter);
}

}  // namespace
