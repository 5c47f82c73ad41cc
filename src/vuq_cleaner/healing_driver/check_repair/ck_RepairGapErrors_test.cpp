// The gap repairs of the check-driven healing on the factory cube with a
// planted gap, and the loop repair on a bow tie that the loop check finds:
// an upright edge moved off both its faces (checks 105 and 106), the same
// edge slid along itself so that its curve's ends miss its vertices (107),
// a bottom edge lifted off the bottom face and refitted by surface fitting
// (the body-level repair of 105), and a loop whose edges cross (111).
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairEdgeErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairGapInBodyByFitting.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckRecordTestSupport.h"
#include "vuq_cleaner/healing_driver/check_repair/st_HealErrorSteps.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"
#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using checkrepairtest::PlantRecord;
using checkrepairtest::RecordCount;
using healtest::P3;

// Fitting tolerance 0.02, which raises model tolerance 0 to 0.04: the
// planted gaps are small ones.
class GapRepairTest : public healtest::HealBodyFixture {
protected:
    void SetUp() override
    {
        HealBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.02));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ck_InitControlData2(1));
        ax_ClearAllSwitch();
        erClear();
    }
    void TearDown() override
    {
        ck_InitControlData2(1);
        ax_ClearAllSwitch();
        erClear();
        HealBodyFixture::TearDown();
    }
    AX_ELEMENT* BodyElement() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
};

// The upright edge at the origin moved by (0.03, 0.04, 0), 0.03 and 0.04
// off its faces x = 0 and y = 0: the record of either gap check brings it
// back onto both planes; the corners stay, the shell stays closed and the
// volume 1.
TEST_F(GapRepairTest, EdgeOffItsFacesIsHealedOntoThem)
{
    for (const bool bUvCurveGap : {false, true}) {
        SCOPED_TRACE(bUvCurveGap ? "106" : "105");
        Cube();
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        std::vector<P3> vCorner;
        for (AX_ELEMENT* p : m_zCube.vVertex)
            vCorner.push_back(At(p));
        Drift(pEdge, {0.03, 0.04, 0.0});
        ASSERT_NEAR(0.04, SurfaceGap(pEdge), 1e-9);
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepFacesOfEdge(pEdge);
        ASSERT_EQ(2u, vFace.size());
        const int iRc = bUvCurveGap
                            ? ck_RepairUVCurveGap(PlantRecord(AX_CHECK_UV_CURVE_GAP, {pEdge, vFace[0], vFace[1]}))
                            : ck_RepairEdgeSurfaceGap(PlantRecord(AX_CHECK_EDGE_SURFACE_GAP, {vFace[0], pEdge}));
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(0, TakeErrors());
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
        for (size_t i = 0; i < vCorner.size(); ++i)
            EXPECT_LT(healtest::Dist(vCorner[i].data(), At(m_zCube.vVertex[i]).data()), 1e-12) << i;
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::ConvexVolume(BodyElement()), 1e-9);
    }
}

// The same edge slid up by 0.03 along itself: still on both planes, but its
// curve ends 0.03 from each of its vertices. The record at the corner
// (0, 0, 0) fits the ends of every edge there to their vertices; the corner
// stays where its three planes meet.
TEST_F(GapRepairTest, CurveEndsAreFittedToTheirVertex)
{
    Cube();
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    AX_ELEMENT* pCorner = m_zCube.vVertex[0];
    ASSERT_EQ((P3{0, 0, 0}), At(pCorner));
    Drift(pEdge, {0.0, 0.0, 0.03});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    ASSERT_NEAR(0.03, EndGap(pEdge, pz), 1e-12);
    EXPECT_EQ(0, ck_RepairEdgeTerminalGap(PlantRecord(AX_CHECK_EDGE_TERMINAL_GAP, {pCorner, pEdge})));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    EXPECT_LT(EndGap(pEdge, pz), 1e-9);
    EXPECT_LT(healtest::Dist(At(pCorner).data(), P3{0, 0, 0}.data()), 1e-12);
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The faces of the gap records, each once in the order met: both faces of
// a check-106 record, the face of a check-105 record.
TEST_F(GapRepairTest, ErrorFacesAreCollectedOnce)
{
    Cube();
    AX_ELEMENT* pE0 = m_zCube.vEdge[0];
    AX_ELEMENT* pE8 = m_zCube.vEdge[8];
    const std::vector<AX_ELEMENT*> vF0 = axtest::BrepFacesOfEdge(pE0), vF8 = axtest::BrepFacesOfEdge(pE8);
    PlantRecord(AX_CHECK_UV_CURVE_GAP, {pE0, vF0[0], vF0[1]});
    PlantRecord(AX_CHECK_UV_CURVE_GAP, {pE0, vF0[1], vF0[0]});
    PlantRecord(AX_CHECK_UV_CURVE_GAP, {pE8, vF8[0], vF8[1]});
    PlantRecord(AX_CHECK_EDGE_SURFACE_GAP, {vF8[1], pE8});
    PlantRecord(AX_CHECK_EDGE_SURFACE_GAP, {vF8[1], pE8});
    struct Case {
        int iCheck;
        std::vector<AX_ELEMENT*> vFace;
    };
    std::vector<AX_ELEMENT*> v106 = {vF0[0], vF0[1]};
    for (AX_ELEMENT* p : vF8)
        if (std::find(v106.begin(), v106.end(), p) == v106.end())
            v106.push_back(p);
    for (const Case& c : {Case{AX_CHECK_UV_CURVE_GAP, v106}, Case{AX_CHECK_EDGE_SURFACE_GAP, {vF8[1]}}}) {
        SCOPED_TRACE(c.iCheck);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, st_CollectErrorFace(BodyElement(), c.iCheck, &n, &apz));
        EXPECT_EQ(c.vFace, std::vector<AX_ELEMENT*>(apz, apz + n));
        void* pv = apz;
        ax_free(&pv);
    }
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(1, st_CollectErrorFace(BodyElement(), AX_CHECK_CURVE_SHORT, &n, &apz));
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(1, TakeErrors());
}

// The bottom edge from (0, 0, 0) to (1, 0, 0) lifted by 0.005 off the
// bottom plane (model tolerance 0 is 0.01 here, the fitting tolerance
// 0.001): the body-level repair refits the bottom face's surface to its
// edges, so that the edge lies on it within the fitting tolerance, and the
// shell stays closed. On a clean cube the same record changes nothing.
TEST_F(GapRepairTest, LiftedEdgeIsReachedBySurfaceFitting)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
    ASSERT_EQ(0, ax_GetTol(m_adTol));
    for (const double dLift : {0.0, 0.005}) {
        SCOPED_TRACE(dLift);
        Cube();
        AX_ELEMENT* pEdge = m_zCube.vEdge[0];
        if (dLift > 0.0)
            Drift(pEdge, {0.0, 0.0, dLift});
        ASSERT_NEAR(dLift, SurfaceGap(pEdge), 1e-9);
        PlantRecord(AX_CHECK_EDGE_SURFACE_GAP, {m_zCube.vFace[0], pEdge});
        MeasureHealMarks();
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, ck_RepairEdgeSurfaceGapInBodyByFitting(BodyElement(), 0));
        TakeErrors();
        if (dLift == 0.0) {
            EXPECT_TRUE(vBefore == Archive());
        }
        EXPECT_LT(SurfaceGap(pEdge), 0.001);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    }
}

// The bow tie (0, 0)-(10, 10)-(10, 0)-(0, 10) on the plane face: check 111
// records the crossing of its edges 0 and 2 at (5, 5); the loop repair row
// divides the face there into its two triangles of area 25 and deletes the
// record.
class LoopRepairTest : public illegaltest::IllegalFaceFixture {
protected:
    void SetUp() override
    {
        IllegalFaceFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        ax_ClearAllSwitch();
    }
    void TearDown() override
    {
        ck_InitControlData2(1);
        ax_ClearAllSwitch();
        IllegalFaceFixture::TearDown();
    }
};

TEST_F(LoopRepairTest, CrossingLoopFoundByTheCheckIsDivided)
{
    NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
             {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    AX_ELEMENT* pLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    unsigned bFound = 0;
    ASSERT_EQ(0, ck_CheckLoopSelfIntersect(pLoop, 1e-6, &bFound));
    ASSERT_EQ(1u, bFound);
    ASSERT_EQ(1, RecordCount(pBody, AX_CHECK_LOOP_SELF_INTERSECT));
    const checkrepairtest::CheckOnScope zOn(AX_CHECK_LOOP_SELF_INTERSECT);
    // Row 12 of the repair steps.
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, g_apfHealErrorRepairStep[11](pBody));
    EXPECT_EQ(0, RecordCount(pBody, AX_CHECK_LOOP_SELF_INTERSECT));
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(pBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(2u, vFace.size());
    for (AX_ELEMENT* pFace : vFace)
        EXPECT_NEAR(25.0, FaceArea(pFace) * 50.0, 1e-6);
}

}  // namespace
