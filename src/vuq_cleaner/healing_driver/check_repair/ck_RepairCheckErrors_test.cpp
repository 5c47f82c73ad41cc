// The repairs of single check errors on factory bodies with the planted
// defect a check records and the repair removes: a sliver chamfer (checks
// 101, 171, 139), a tiny edge at a cube corner (100), an edge used by three
// faces (103), a loop whose direction flags no longer chain (104), a cusp
// parameter on a cube edge (114), a crease line across a cube face (115).
// Volumes, counts and widths are worked by hand; every repair leaves the
// record of another check and the clean cube alone, and puts back the
// tolerances it set from a threshold.
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairEdgeErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFromCheckError.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairSurfaceErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckRecordTestSupport.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using checkrepairtest::PairText;
using checkrepairtest::PlantRecord;
using degentest::P3;

class CheckErrorRepairTest : public degentest::DegenerateRepairFixture {
protected:
    void SetUp() override
    {
        DegenerateRepairFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    void TearDown() override
    {
        ck_InitControlData2(1);
        DegenerateRepairFixture::TearDown();
    }
    double Tolerance(int i) const
    {
        double d = -1.0;
        EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &d));
        return d;
    }
};

// Every repair leaves a record of another check alone (-1, nothing pushed,
// the cube as it was) and takes a null record for one whose type cannot be
// read (11, one record).
TEST_F(CheckErrorRepairTest, OtherChecksRecordsAreLeftAlone)
{
    const std::vector<std::pair<const char*, int (*)(AX_ELEMENT*)>> vRepair = {
        {"ck_RepairCurveShort", ck_RepairCurveShort},
        {"ck_RepairFaceSmall", ck_RepairFaceSmall},
        {"ck_RepairEdgeManyFaces", ck_RepairEdgeManyFaces},
        {"ck_RepairEdgeBadDir", ck_RepairEdgeBadDir},
        {"ck_RepairEdgeSurfaceGap", ck_RepairEdgeSurfaceGap},
        {"ck_RepairUVCurveGap", ck_RepairUVCurveGap},
        {"ck_RepairEdgeTerminalGap", ck_RepairEdgeTerminalGap},
        {"ck_RepairLoopSelfIntersect", ck_RepairLoopSelfIntersect},
        {"ck_RepairSurfaceSelfIntersect", ck_RepairSurfaceSelfIntersect},
        {"ck_RepairCurveCusp", ck_RepairCurveCusp},
        {"ck_RepairSurfaceCrease", ck_RepairSurfaceCrease},
        {"ck_RepairCurveShortSeg", ck_RepairCurveShortSeg},
        {"ck_RepairSurfaceNarrowPatch", ck_RepairSurfaceNarrowPatch},
        {"ck_RepairFacesAcuteConnection", ck_RepairFacesAcuteConnection},
        {"ck_RepairCurveMinCurvatureRadius", ck_RepairCurveMinCurvatureRadius},
        {"ck_RepairSurfaceSmall", ck_RepairSurfaceSmall},
        {"ck_RepairSurfaceMinCurvatureRadius", ck_RepairSurfaceMinCurvatureRadius},
        {"ck_RepairFacesG1Con", ck_RepairFacesG1Con},
        {"ck_RepairFacesG2Con", ck_RepairFacesG2Con},
        {"ck_RepairFaceSmallArea", ck_RepairFaceSmallArea},
    };
    AX_ELEMENT* pzFree = PlantRecord(AX_CHECK_EDGE_FREE, {m_zCube.vEdge[0]});
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (const auto& z : vRepair) {
        SCOPED_TRACE(z.first);
        EXPECT_EQ(-1, z.second(pzFree));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(11, z.second(nullptr));
        EXPECT_EQ(1, TakeErrors());
        EXPECT_TRUE(vBefore == Archive());
    }
}

// The chamfer of leg 0.02 is a face 0.02 sqrt(2) = 0.0283 wide. Model
// tolerance 6 is the width under which a face counts as degenerate: the
// narrow-face and narrow-surface repairs set it to the threshold, the
// tiny-face repair to the square root of its area threshold. Removed, the
// prism is the box (6 faces, closed, volume 1000); kept, it has 7 faces and
// volume 1000 - 5 c^2. Model tolerance 6 is 0.01 again afterwards; a
// negative area is refused.
TEST_F(CheckErrorRepairTest, NarrowFacesGoUnderTheThresholdWidth)
{
    struct Case {
        const char* acName;
        int iCheck;
        double dThreshold;
        int iRc;
        bool bRemoved;
    };
    const Case azCase[] = {
        {"narrow 0.05", AX_CHECK_FACE_SMALL, 0.05, 0, true},
        {"narrow 0.02", AX_CHECK_FACE_SMALL, 0.02, 0, false},
        {"tiny 0.0009 (width 0.03)", AX_CHECK_FACE_SMALL_AREA, 0.0009, 0, true},
        {"tiny 0.0004 (width 0.02)", AX_CHECK_FACE_SMALL_AREA, 0.0004, 0, false},
        {"tiny -1", AX_CHECK_FACE_SMALL_AREA, -1.0, 22, false},
        {"narrow surface 0.05", AX_CHECK_SURFACE_SMALL, 0.05, 0, true},
        {"narrow surface 0.02", AX_CHECK_SURFACE_SMALL, 0.02, 0, false},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const degentest::Prism z = ChamferPrism(0.02);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.01));
        axtest::CheckThresholdScope zThreshold(c.iCheck, c.dThreshold);
        int iRc = -9;
        if (c.iCheck == AX_CHECK_SURFACE_SMALL) {
            AX_ELEMENT* pTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(z.Chamfer(), &pTSur));
            iRc = ck_RepairSurfaceSmall(PlantRecord(c.iCheck, {pTSur}));
        } else {
            AX_ELEMENT* pzRecord = PlantRecord(c.iCheck, {z.Chamfer()});
            iRc = c.iCheck == AX_CHECK_FACE_SMALL ? ck_RepairFaceSmall(pzRecord) : ck_RepairFaceSmallArea(pzRecord);
        }
        EXPECT_EQ(c.iRc, iRc);
        EXPECT_EQ(c.iRc == 0 ? 0 : 1, TakeErrors());
        EXPECT_DOUBLE_EQ(0.01, Tolerance(6));
        EXPECT_EQ(c.bRemoved ? 6 : 7, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(c.bRemoved ? 1000.0 : 1000.0 - 5 * 0.02 * 0.02, ConvexVolume(), 1e-6);
    }
}

// The edge from the corner (0, 0, 0) to (0.005, 0, 0) is short under a
// threshold of 0.01 and goes, its vertices merged: the unit cube (8
// vertices, 12 edges, closed, volume 1). Under 0.002 it stays. Model
// tolerance 5 (which reads as at least tolerance 0, here both 0.001) is
// back at 0.001 either way.
TEST_F(CheckErrorRepairTest, TinyEdgeGoesUnderTheThreshold)
{
    for (const double dThreshold : {0.01, 0.002}) {
        SCOPED_TRACE(dThreshold);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::SplitCube z = degentest::AddSplitCornerCube(b, 0.005, false);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.001));
        axtest::CheckThresholdScope zThreshold(AX_CHECK_CURVE_SHORT, dThreshold);
        EXPECT_EQ(0, ck_RepairCurveShort(PlantRecord(AX_CHECK_CURVE_SHORT, {z.Corner()})));
        TakeErrors();
        EXPECT_DOUBLE_EQ(0.001, Tolerance(5));
        const bool bRemoved = dThreshold > 0.005;
        EXPECT_EQ(bRemoved ? 8 : 9, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(bRemoved ? 12 : 13, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, ConvexVolume(), 1e-6);
    }
}

// Three triangles on the edge A (0, 0, 0) - B (1, 0, 0), towards
// (0, 1, 0), (0, -1, 0) and (0, 0, 1): the over-used edge gives way to one
// edge per UV curve, each of them free; the 7 edges become 9.
TEST_F(CheckErrorRepairTest, OverUsedEdgeIsUnstitched)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pB = b.AddVertex({1, 0, 0});
    AX_ELEMENT* apTip[3] = {b.AddVertex({0, 1, 0}), b.AddVertex({0, -1, 0}), b.AddVertex({0, 0, 1})};
    AX_ELEMENT* pAB = b.AddLineEdge(pA, pB);
    for (AX_ELEMENT* pTip : apTip)
        b.AddPlanarFace(nullptr, {{pAB, 1}, {b.AddLineEdge(pB, pTip), 1}, {b.AddLineEdge(pTip, pA), 1}});
    ASSERT_EQ(3u, axtest::BrepListOf(pAB, AX_LIST_EDGE_UVC).size());
    EXPECT_EQ(0, ck_RepairEdgeManyFaces(PlantRecord(AX_CHECK_EDGE_MANY_FACES, {pAB})));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(9, Count(AX_LIST_BODY_EDGE));
    int nOnAB = 0;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
        const P3 a = degentest::VertexPoint(p0), c = degentest::VertexPoint(p1);
        if (a[1] == 0 && a[2] == 0 && c[1] == 0 && c[2] == 0) {
            ++nOnAB;
            EXPECT_EQ(1u, axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size());
        }
    }
    EXPECT_EQ(3, nOnAB);
}

// A UV curve of the cube's bottom loop with its direction flag turned: the
// loop no longer chains and the shell check fails. The bad-direction repair
// works the flags out again from the loop: the shell is closed again and
// the volume 1.
TEST_F(CheckErrorRepairTest, BadEdgeDirectionInALoopIsMended)
{
    AX_ELEMENT* pUvc = axtest::BrepListOf(m_zCube.vLoop[0], AX_LIST_LOOP_UVC).at(1);
    int iFlag = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, -iFlag));
    ASSERT_FALSE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, ck_RepairEdgeBadDir(PlantRecord(AX_CHECK_EDGE_BAD_DIR, {pUvc})));
    EXPECT_EQ(0, TakeErrors());
    int iAfter = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iAfter));
    EXPECT_EQ(iFlag, iAfter);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
}

// The cube's edge 0, from (0, 0, 0) to (1, 0, 0), carried as a line of
// two spans that meet at 1/2, with a cusp record there: the edge is broken
// into its two spans, each a line of its own; a vertex stands at
// (0.5, 0, 0), 9 vertices and 13 edges, closed, volume 1. A record without
// cusp parameters changes nothing.
TEST_F(CheckErrorRepairTest, CuspRecordBreaksTheEdge)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    {
        const double adCpnt[12] = {0, 0, 0, 1, 0.5, 0, 0, 1, 1, 0, 0, 1};
        const double adKnot[5] = {0, 0, 0.5, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 3, adCpnt, adKnot, 3, 0, &pz));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
        nwFreNbs(&pz);
    }
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ck_RepairCurveCusp(PlantRecord(AX_CHECK_CURVE_CUSP, {pEdge})));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));

    EXPECT_EQ(0, ck_RepairCurveCusp(PlantRecord(AX_CHECK_CURVE_CUSP, {pEdge}, {PairText(0.5, 30.0)})));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(9, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(13, Count(AX_LIST_BODY_EDGE));
    int nAtMiddle = 0;
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
        const P3 p = degentest::VertexPoint(pVertex);
        nAtMiddle += std::fabs(p[0] - 0.5) < 1e-12 && p[1] == 0 && p[2] == 0 ? 1 : 0;
    }
    EXPECT_EQ(1, nAtMiddle);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
}

// A crease at u = 1/2 across the cube's bottom face: the face is broken
// there into two rectangles, 7 faces, 10 vertices, 15 edges, closed,
// volume 1.
TEST_F(CheckErrorRepairTest, CreaseRecordBreaksTheFace)
{
    EXPECT_EQ(0, ck_RepairSurfaceCrease(
                     PlantRecord(AX_CHECK_SURFACE_CREASE, {m_zCube.vTSur[0]}, {"    1    0", PairText(0.5, 20.0)})));
    TakeErrors();
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(10, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(15, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
}

// The crease repair approximates the broken surface found again in the
// record's own body. With the search over all bodies (switch
// CHECK_ALL_INDEX) a look-up by id alone meets the first body of the
// model: here another cube, whose trimmed surfaces have the same ids and
// whose first one carries a flat cubic net of 51 x 10 points, which the
// approximation would thin. That net stays as it was.
TEST_F(CheckErrorRepairTest, CreaseRecordIsRepairedInItsOwnBody)
{
    QrvSwitchScope zSwitches;
    ax_SetSwitch(AX_SW_APPROXIMATE_SRF, 1);
    ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, 1);
    AX_ELEMENT* const pzFirstTSur = m_zCube.vTSur[0];
    {
        // The plane (u, v, 0) itself as a dense net.
        const geotest::SurfacePtr pNet = geotest::DensePlaneNet();
        ASSERT_NE(nullptr, pNet);
        ASSERT_EQ(0, ax_UpdateTSurGeometry(pzFirstTSur, pNet.get()));
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzFirstTSur, &pz));
        pz->type = NF_TYPE_GENERAL;
    }
    const std::vector<axtest::GeometrySnapshot> vFirst = axtest::SnapAll(m_zCube);
    const axtest::BrepHandles zFirst = m_zCube;
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    EXPECT_EQ(0, ck_RepairSurfaceCrease(
                     PlantRecord(AX_CHECK_SURFACE_CREASE, {zCube.vTSur[0]}, {"    1    0", PairText(0.5, 20.0)})));
    TakeErrors();
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzFirstTSur, &pz));
    EXPECT_EQ(51, pz->ucpnt);
    EXPECT_TRUE(vFirst == axtest::SnapAll(zFirst));
}

// On the clean cube's straight edges and flat faces the repairs find
// nothing to change. The radii of curvature that the checks 136 and 145
// set for their repairs are the model's own again afterwards.
TEST_F(CheckErrorRepairTest, CleanCubeIsLeftAndRadiiComeBack)
{
    _AX_MODEL* pzModel = ax_GetModel();
    ax_SetModelMinCurvatureRadiusCrv(pzModel, 0.5);
    ax_SetModelMinCurvatureRadiusSrf(pzModel, 0.7);
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pTSur = m_zCube.vTSur[0];
    struct Case {
        const char* acName;
        std::function<int()> fn;
    };
    const std::vector<Case> vCase = {
        {"136", [&] { return ck_RepairCurveMinCurvatureRadius(PlantRecord(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, {pEdge})); }},
        {"145",
         [&] { return ck_RepairSurfaceMinCurvatureRadius(PlantRecord(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, {pTSur})); }},
        {"119", [&] { return ck_RepairSurfaceNarrowPatch(PlantRecord(AX_CHECK_SURFACE_NARROW_PATCH, {pTSur})); }},
        {"129", [&] { return ck_RepairFacesAcuteConnection(PlantRecord(AX_CHECK_FACES_ACUTE_CONNECTION, {pEdge})); }},
    };
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(0, c.fn());
        EXPECT_EQ(0, TakeErrors());
        EXPECT_DOUBLE_EQ(0.5, ax_GetModelMinCurvatureRadiusCrv(pzModel));
        EXPECT_DOUBLE_EQ(0.7, ax_GetModelMinCurvatureRadiusSrf(pzModel));
    }
    EXPECT_EQ(0, ck_RepairSurfaceSelfIntersect(PlantRecord(AX_CHECK_SURFACE_SELF_INTERSECT, {pTSur})));
    TakeErrors();
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
    ax_SetModelMinCurvatureRadiusCrv(pzModel, -1.0);
    ax_SetModelMinCurvatureRadiusSrf(pzModel, -1.0);
}

}  // namespace
