// The analytic and closed edges and faces on factory bodies: a cube whose
// curves and surfaces are given analytic forms, and the full cylinder face
// whose loop runs along its seam between two closed circles.
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Fixture for the four checks. Its helpers set form codes straight on the geometry an element
// holds and read the records back by check id, so a test can compare plain lists of elements.
class AnalyticClosedTest : public cktest::CheckItemFixture {
protected:
    // The related element of each record of the id, in record order.
    std::vector<AX_ELEMENT*> Recorded(int32_t iId)
    {
        std::vector<AX_ELEMENT*> v;
        // Each finding is expected to name exactly one element. A record with another count fails
        // the expectation but does not stop the loop, and an empty one is skipped so that vRel[0]
        // is not read out of range.
        for (const std::vector<AX_ELEMENT*>& vRel : Related(iId)) {
            EXPECT_EQ(1u, vRel.size());
            if (!vRel.empty())
                v.push_back(vRel[0]);
        }
        return v;
    }
    // The ASSERT macros need a void function. A failure here leaves this helper only, and the
    // calling test goes on.
    static void SetCurveType(AX_ELEMENT* pzEdge, int iType)
    {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        ASSERT_EQ(0, ac_SetNbcType(pz, iType));
    }
    static void SetSurfaceType(AX_ELEMENT* pzFace, int iType)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, iType));
    }
    // Calls the four body walks directly instead of through ck_CheckAllInBody, so no check switch
    // has to be set first.
    void CheckAll()
    {
        EXPECT_EQ(0, ck_CheckEdgeAnalyticInBody(m_pzBody));
        EXPECT_EQ(0, ck_CheckFaceAnalyticInBody(m_pzBody));
        EXPECT_EQ(0, ck_CheckEdgeClosedInBody(m_pzBody));
        EXPECT_EQ(0, ck_CheckFaceClosedInBody(m_pzBody));
    }
};

TEST_F(AnalyticClosedTest, CleanBoxRecordsNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    // The untouched cube is the baseline: with no record here, the records of the next test come
    // from the forms it sets.
    CheckAll();
    for (int32_t iId : {AX_CHECK_EDGE_ANALYTIC, AX_CHECK_FACE_ANALYTIC, AX_CHECK_EDGE_CLOSED, AX_CHECK_FACE_CLOSED})
        EXPECT_TRUE(Recorded(iId).empty()) << iId;
}

// Forms other than plain NURBS and -1 are recorded on edges used by faces
// and on faces, and logged by name.
TEST_F(AnalyticClosedTest, AnalyticFormsAreRecordedAndLogged)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    // The wire edge gets form 1, which is recorded on a face's edge (see vEdge[2]), so only its
    // lack of UV curves keeps it out.
    AX_ELEMENT* pzWire = b.AddLineEdge(b.AddVertex({5, 5, 5}), b.AddVertex({6, 5, 5}));
    // Code 2 is logged as Polyline and code 1 as Line. Code -1 must give no record, and 7 has no
    // name in the log writer, which brings out its fallback text.
    SetCurveType(z.vEdge[0], 2);
    SetCurveType(z.vEdge[1], -1);
    SetCurveType(z.vEdge[2], 1);
    SetCurveType(z.vEdge[3], 7);
    SetCurveType(pzWire, 1);
    // A degenerate edge is passed over whatever its form.
    SetCurveType(z.vEdge[4], 3);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(z.vEdge[4], &pzCurve));
    // The flag sits on the curve element, not on the edge or the geometry, hence the detour
    // through ax_GetEdgeCurve.
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    // Of the three faces, codes 1 (Plane) and 4 (Sphere) count as analytic and -1 does not.
    SetSurfaceType(z.vFace[0], 1);
    SetSurfaceType(z.vFace[1], -1);
    SetSurfaceType(z.vFace[2], 4);

    // Starting from -1 shows that the test writes 0 itself when it finds nothing.
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeAnalytic(pzWire, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckEdgeAnalytic(z.vEdge[0], &bFound));
    EXPECT_EQ(1, bFound);
    // bFound still holds 1 from the edge before, so the 0 expected here proves that the flag is
    // reset on each call.
    EXPECT_EQ(0, ck_CheckEdgeAnalytic(z.vEdge[1], &bFound));
    EXPECT_EQ(0, bFound);
    // A null flag pointer is allowed, and the record must still be made, as the list of faces
    // below confirms.
    EXPECT_EQ(0, ck_CheckFaceAnalytic(z.vFace[0], nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vEdge[0]}), Recorded(AX_CHECK_EDGE_ANALYTIC));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vFace[0]}), Recorded(AX_CHECK_FACE_ANALYTIC));

    // The rest through the check run.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_ANALYTIC, 1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_ANALYTIC, 1));
    // The closed-edge check is switched on as well, to show that analytic forms alone do not make
    // an edge closed.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_CLOSED, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));

    // vEdge[0] appears twice because the run adds its own record to the one left by the direct
    // call. vEdge[1] (-1), vEdge[4] (degenerate) and the wire edge stay absent.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vEdge[0], z.vEdge[0], z.vEdge[2], z.vEdge[3]}),
              Recorded(AX_CHECK_EDGE_ANALYTIC));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.vFace[0], z.vFace[0], z.vFace[2]}), Recorded(AX_CHECK_FACE_ANALYTIC));
    EXPECT_TRUE(Recorded(AX_CHECK_EDGE_CLOSED).empty());
    // One line is expected for each record, so the text of vEdge[0] is repeated just as its
    // records are.
    const std::string e0 = "   Edge ID[" + Id(z.vEdge[0]) + "], type[Polyline]\n";
    EXPECT_EQ(e0 + e0 + "   Edge ID[" + Id(z.vEdge[2]) + "], type[Line]\n" + "   Edge ID[" + Id(z.vEdge[3]) +
                  "], type[Unknown type (internal error)]\n",
              Log(AX_CHECK_EDGE_ANALYTIC));
    const std::string f0 = "   Face ID[" + Id(z.vFace[0]) + "], Surface type[Plane]\n";
    EXPECT_EQ(f0 + f0 + "   Face ID[" + Id(z.vFace[2]) + "], Surface type[Sphere]\n", Log(AX_CHECK_FACE_ANALYTIC));
}

// The circles close on their vertices and the cylinder face runs along its
// seam; the seam edge and two vertices that only coincide are not closed.
TEST_F(AnalyticClosedTest, ClosedEdgesAndFacesAreRecordedAndLogged)
{
    axtest::BrepBodyBuilder b = Builder();
    const fptest::SeamCylinder z = fptest::AddSeamCylinder(b, 2.0);
    // Two separate vertices at one point: their positions agree but they are different elements.
    // The closed test goes by the identity of the vertices, so this edge must pass.
    AX_ELEMENT* pzTouching = b.AddLineEdge(b.AddVertex({5, 5, 5}), b.AddVertex({5, 5, 5}));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_CLOSED, 1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_CLOSED, 1));

    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));

    // Only the two circles are listed: neither the seam edge nor the touching edge may show up in
    // the run.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.pBottom, z.pTop}), Recorded(AX_CHECK_EDGE_CLOSED));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.pFace}), Recorded(AX_CHECK_FACE_CLOSED));
    EXPECT_EQ("   Edge ID[" + Id(z.pBottom) + "]\n   Edge ID[" + Id(z.pTop) + "]\n", Log(AX_CHECK_EDGE_CLOSED));
    EXPECT_EQ("    Face ID[" + Id(z.pFace) + "]\n", Log(AX_CHECK_FACE_CLOSED));
    int bFound = -1;
    // The two negative cases are also asked directly, so that a 0 return with flag 0 tells
    // "tested, not closed" from a failure.
    EXPECT_EQ(0, ck_CheckEdgeClosed(pzTouching, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckEdgeClosed(z.pSeam, &bFound));
    EXPECT_EQ(0, bFound);
    // Both arguments are null and the code is 1, so the missing stream is reported ahead of the
    // unreadable record, which would give 11.
    EXPECT_EQ(1, ck_WriteLogEdgeClosed(nullptr, nullptr));
}

// A part of the same cylinder, between 90 and 180 degrees, does not reach
// round it; a planar face is on an open surface.
TEST_F(AnalyticClosedTest, FacesNotAlongTheSeamAreNotClosed)
{
    axtest::BrepBodyBuilder b = Builder();
    const double r = 2.0;
    // The corners lie at 90 degrees (0, r) and 180 degrees (-r, 0), at heights 0 and 1, and are
    // numbered in the order the loop visits them.
    AX_ELEMENT* v1 = b.AddVertex({0, r, 0});
    AX_ELEMENT* v2 = b.AddVertex({-r, 0, 0});
    AX_ELEMENT* v3 = b.AddVertex({-r, 0, 1});
    AX_ELEMENT* v4 = b.AddVertex({0, r, 1});
    AX_ELEMENT* pzBottom = b.AddLineEdge(v1, v2);
    AX_ELEMENT* pzTop = b.AddLineEdge(v3, v4);
    // The line edges are given arcs in place of their straight curves. The top arc runs from 180
    // back to 90 degrees because its edge goes from v3 to v4.
    fptest::SetEdgeCurve(pzBottom, geotest::Arc({0, 0, 0}, r, M_PI / 2, M_PI, 1));
    fptest::SetEdgeCurve(pzTop, geotest::Arc({0, 0, 1}, r, M_PI, M_PI / 2, 1));
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    // The surface is the full cylinder, closed in u, so the face can only be passed over because
    // of its loop. u is the angle over 360: 90 degrees gives 0.25 and 180 gives 0.5, so no UV
    // curve reaches the boundaries u = 0 or u = 1.
    AX_ELEMENT* pzPart = fptest::AddFaceOnSurface(b, pzShell, geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                                                  {{pzBottom, 1, {0.25, 0}, {0.5, 0}, 1},
                                                   {b.AddLineEdge(v2, v3), 1, {0.5, 0}, {0.5, 1}, 0},
                                                   {pzTop, 1, {0.5, 1}, {0.25, 1}, 2},
                                                   {b.AddLineEdge(v4, v1), 1, {0.25, 1}, {0.25, 0}, 0}});
    const axtest::BrepHandles zCube = axtest::AddCube(b, {5, 5, 5});
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckFaceClosed(pzPart, &bFound));
    EXPECT_EQ(0, bFound);
    // The cube's face covers the other way out: its surface is not closed in either direction.
    EXPECT_EQ(0, ck_CheckFaceClosed(zCube.vFace[0], &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Recorded(AX_CHECK_FACE_CLOSED).empty());
}

} // namespace
