// Boundary flags of an edge's UV curves decided again after a vertex move,
// on the plane x = 10 u, y = 10 v over the unit square: the square face's
// u-min edge is put where the move left it.
#include "vuq_uv/range_gap/ax_RepairEdgeBoundary.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <string>

namespace {

struct RepairCase {
    const char* acName;
    double dx, dz;       // where the u-min edge went
    int iFlag;           // its UV curve's flag before
    bool bGapMarked;     // gap mark 1 before
    bool bMoved;         // a vertex of the edge has a status
    int iWantFlag;
    bool bWantGap;       // gap mark 1 after
    bool bWant2D;        // the 2D curve survives
};

class RepairEdgeBoundaryTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairEdgeBoundaryTest, UMinEdge)
{
    const RepairCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    NewFace(pzPlane.release(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
            {{0, 1, uvtest::Line({0, 0, 0}, {10, 0, 0})},
             {1, 2, uvtest::Line({10, 0, 0}, {10, 10, 0})},
             {2, 3, uvtest::Line({10, 10, 0}, {0, 10, 0})},
             {3, 0, uvtest::Line({z.dx, 10, z.dz}, {z.dx, 0, z.dz})}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    AX_ELEMENT* pEdge = m_vEdge[3];
    AX_ELEMENT* pUvc = UvcsOf(m_vLoop[0])[3];
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, z.iFlag));
    if (z.bGapMarked) {
        ASSERT_EQ(0, ax_SetGapUvc(pUvc, AX_GAP_FOUND, nullptr));
    }
    const double ad[8] = {0, 1, 0, 1, 0, 0, 0, 1}, adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 2, 0, &pz2D));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz2D, 2));
    nwFreNbs(&pz2D);
    if (z.bMoved) {
        AX_ELEMENT* pVertex = nullptr;
        ASSERT_EQ(0, ax_GetEdgeEndVertex(pEdge, &pVertex));
        ASSERT_EQ(0, ax_SetVertexStatus(pVertex, 1));
    }
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_RepairEdgeBoundary(adTol, pEdge));
    int iFlag = -9, bExist = 0, iGap = -9;
    ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iGap));
    EXPECT_EQ(z.iWantFlag, iFlag);
    EXPECT_EQ(z.bWantGap, bExist != 0 && iGap == AX_GAP_FOUND);
    EXPECT_EQ(z.bWant2D, Curve2DOf(pUvc) != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RepairEdgeBoundaryTest,
    ::testing::Values(RepairCase{"NoVertexMovedChangesNothing", 1, 0, 3, false, false, 3, false, true},
                      RepairCase{"StillOnTheSideKeepsItsFlag", 0, 0, 3, false, true, 3, false, false},
                      RepairCase{"OffTheSideOnTheSurfaceIsDecidedAgain", 1, 0, 3, false, true, 0, false, false},
                      RepairCase{"OffTheSurfaceIsAGap", 0, 1, 3, false, true, 3, true, false},
                      RepairCase{"KnownGapIsNotSampled", 1, 0, 3, true, true, 3, true, false},
                      RepairCase{"PartFlagIsAlwaysDecidedAgain", 0, 0, 13, false, true, 3, false, false},
                      RepairCase{"InteriorFlagIsAlwaysDecidedAgain", 0, 0, 0, false, true, 3, false, false}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.acName); });

} // namespace

namespace {

// An edge curve that cannot be evaluated at its start (a zero weight there)
// makes every check and decision fail: the flags stay as they were and no
// gap is marked.
class RepairFailureTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RepairFailureTest, FlagStays)
{
    const int iFlag = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    const double ad[8] = {0, 10, 0, 1, 0, 0, 0, 1}, adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pzBad = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 3, 1, &pzBad));
    pzBad->cpnt[3] = 0.0;
    NewFace(pzPlane.release(), {{0, 10, 0}, {0, 0, 0}}, {{0, 1, pzBad}}, {{{0, 1}}});
    AX_ELEMENT* pUvc = UvcsOf(m_vLoop[0])[0];
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, iFlag));
    AX_ELEMENT* pVertex = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge[0], &pVertex));
    ASSERT_EQ(0, ax_SetVertexStatus(pVertex, 1));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ax_RepairEdgeBoundary(adTol, m_vEdge[0]);
    int iNow = -9, bExist = 0, iGap = -9;
    ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iNow));
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iGap));
    EXPECT_EQ(iFlag, iNow);
    EXPECT_FALSE(bExist != 0 && iGap == AX_GAP_FOUND);
}

INSTANTIATE_TEST_SUITE_P(Flags, RepairFailureTest, ::testing::Values(3, 13, 0));

} // namespace
