#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_topology/seam_pole/ax_JudgeUvcDirection.h"
#include "vuq_topology/seam_pole/ax_RemoveVeryShortEdgeInFace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

std::vector<int> FlagsOf(AX_ELEMENT* pFace)
{
    std::vector<int> v;
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int i = 99;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &i));
            v.push_back(i);
        }
    return v;
}

void ClearFlags(AX_ELEMENT* pFace)
{
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC))
            ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, 0));
}

// Both vertex uses of an edge dropped, the vertices left alone.
void DropVertices(AX_ELEMENT* pEdge)
{
    for (bool bStart : {true, false}) {
        AX_ELEMENT* pVxe = nullptr;
        ASSERT_EQ(0, bStart ? ax_GetEdgeStartVtxEdg(pEdge, &pVxe) : ax_GetEdgeEndVtxEdg(pEdge, &pVxe));
        ASSERT_EQ(0, ax_dlvxeg2(&pVxe, 0));
    }
}

class UvcConnectionTest : public BrepCubeFixture {};

// Cleared direction flags come back from the shared vertices, in every
// face of the cube; nothing else changes.
TEST_F(UvcConnectionTest, ClearedFlagsComeBackFromVertices)
{
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        const std::vector<int> vWant = FlagsOf(pFace);
        ClearFlags(pFace);
        int32_t lMax = -1;
        EXPECT_EQ(0, ax_CompleteUvcConnectionInFace2(pFace, &lMax));
        EXPECT_EQ(vWant, FlagsOf(pFace));
        EXPECT_EQ(-1, lMax);  // no vertex was needed
    }
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(8, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
}

// A face whose edges have no vertices gets one shared vertex at each
// joint, numbered from the body's largest vertex id, at the corners.
TEST_F(UvcConnectionTest, EdgesWithoutVerticesGetSharedOnes)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zBox = AddCube(zBuilder, {0, 0, 0}, 2.0, BREP_CUBE_TOP);  // v5 v6 v7 v8 at z = 2
    AX_ELEMENT* pFace = zBox.vFace[0];
    const std::vector<int> vWant = FlagsOf(pFace);
    for (int i = 4; i < 8; ++i)
        DropVertices(zBox.vEdge[i]);
    ClearFlags(pFace);
    int32_t lMax = -1;
    ASSERT_EQ(0, ax_CompleteUvcConnectionInFace2(pFace, &lMax));
    EXPECT_EQ(12, lMax);  // the 8 corners stay as isolated vertices
    EXPECT_EQ(vWant, FlagsOf(pFace));
    const double adCorner[4][3] = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    for (int i = 0; i < 4; ++i) {
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(zBox.vEdge[4 + i], &pStart, &pEnd));
        ASSERT_NE(nullptr, pStart);
        ASSERT_NE(nullptr, pEnd);
        AX_ELEMENT* pNextStart = nullptr;
        ASSERT_EQ(0, ax_GetEdgeStartVertex(zBox.vEdge[4 + (i + 1) % 4], &pNextStart));
        EXPECT_EQ(pEnd, pNextStart) << "joint after edge " << 5 + i;
        double ad[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(pStart, ad));
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(adCorner[i][k], ad[k]);
        EXPECT_GE(BrepIdOf(pStart), 9);
        EXPECT_LE(BrepIdOf(pStart), 12);
    }
    EXPECT_EQ(12, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

// Two consecutive edges whose ends miss each other by a small gap (no
// shared vertex) are decided by the gap and joined by one vertex.
TEST_F(UvcConnectionTest, SmallGapIsJoinedByOneVertex)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* b2 = zBuilder.AddVertex({1, 1e-4, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* pAB = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* pBC = zBuilder.AddLineEdge(c, b2);  // runs against the loop
    AX_ELEMENT* pCA = zBuilder.AddLineEdge(c, a);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, {{pAB, 1}, {pBC, -1}, {pCA, 1}});
    DropVertices(pAB);
    DropVertices(pBC);
    DropVertices(pCA);
    ClearFlags(pFace);
    int32_t lMax = 100;
    ASSERT_EQ(0, ax_CompleteUvcConnectionInFace2(pFace, &lMax));
    EXPECT_EQ(103, lMax);
    EXPECT_EQ(std::vector<int>({1, -1, 1}), FlagsOf(pFace));
    AX_ELEMENT* pEndAB = nullptr;
    AX_ELEMENT* pEndBC = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(pAB, &pEndAB));
    ASSERT_EQ(0, ax_GetEdgeEndVertex(pBC, &pEndBC));
    ASSERT_NE(nullptr, pEndAB);
    EXPECT_EQ(pEndAB, pEndBC);
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
}

TEST_F(UvcConnectionTest, OneUvcLoopAndBadArguments)
{
    EXPECT_EQ(1, ax_CompleteUvcConnectionInFace2(nullptr, nullptr));
    EXPECT_EQ(11, ax_CheckUvcDirectionSimple(nullptr));
    EXPECT_EQ(0, ax_CompleteUvcConnectionInFace(m_zCube.vFace[0]));
}

// Undecided UV curves on an open surface run along their edges; a loop
// with nothing undecided is left alone.
TEST_F(UvcConnectionTest, JudgementOnAnOpenSurface)
{
    double adTol[3] = {1e-4, 1e-12, 1e-3};
    AX_ELEMENT* pLoop = BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).front();
    const std::vector<int> vBefore = FlagsOf(m_zCube.vFace[0]);
    EXPECT_EQ(0, ax_JudgeUvcDirection(adTol, pLoop));
    EXPECT_EQ(vBefore, FlagsOf(m_zCube.vFace[0]));
    ClearFlags(m_zCube.vFace[0]);
    EXPECT_EQ(0, ax_JudgeUvcDirection(adTol, pLoop));
    EXPECT_EQ(std::vector<int>(4, 1), FlagsOf(m_zCube.vFace[0]));
}

// Edges shorter than the fitting tolerance (0.001) go, their vertices
// merged; longer ones stay.
struct ShortEdgeCase {
    const char* acName;
    double dLength;
    int nEdgeAfter;
};

class ShortEdgeTest : public BrepBodyFixture, public ::testing::WithParamInterface<ShortEdgeCase> {};

TEST_P(ShortEdgeTest, RemovedBelowTheFittingTolerance)
{
    const ShortEdgeCase& z = GetParam();
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* d = zBuilder.AddVertex({0, 1, 0});
    AX_ELEMENT* e = zBuilder.AddVertex({0, z.dLength, 0});
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(
        nullptr, {{zBuilder.AddLineEdge(a, b), 1}, {zBuilder.AddLineEdge(b, c), 1}, {zBuilder.AddLineEdge(c, d), 1},
                  {zBuilder.AddLineEdge(d, e), 1}, {zBuilder.AddLineEdge(e, a), 1}});
    ASSERT_EQ(0, ax_RemoveVeryShortEdgeInFace(pFace));
    EXPECT_EQ(z.nEdgeAfter, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(z.nEdgeAfter, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(static_cast<size_t>(z.nEdgeAfter), FlagsOf(pFace).size());
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortEdgeTest,
                         ::testing::Values(ShortEdgeCase{"Shorter", 0.0005, 4}, ShortEdgeCase{"Longer", 0.002, 5}),
                         [](const ::testing::TestParamInfo<ShortEdgeCase>& info) {
                             return std::string(info.param.acName);
                         });

// An inner loop of two edges shorter than the fitting tolerance goes as a
// whole: the first removal merges its vertices, the second empties the
// loop, which goes with it; the walk passes over what has gone and the
// face keeps its outer loop.
TEST_F(ShortEdgeTest, TinyInnerLoopGoesAsAWhole)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* d = zBuilder.AddVertex({0, 1, 0});
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(
        nullptr, {{zBuilder.AddLineEdge(a, b), 1}, {zBuilder.AddLineEdge(b, c), 1}, {zBuilder.AddLineEdge(c, d), 1},
                  {zBuilder.AddLineEdge(d, a), 1}});
    AX_ELEMENT* f = zBuilder.AddVertex({0.5, 0.5, 0});
    AX_ELEMENT* g = zBuilder.AddVertex({0.5005, 0.5, 0});
    zBuilder.AddLoop(pFace, {{zBuilder.AddLineEdge(f, g), 1}, {zBuilder.AddLineEdge(g, f), 1}}, 1);
    ASSERT_EQ(2u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
    ASSERT_EQ(0, ax_RemoveVeryShortEdgeInFace(pFace));
    EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
    EXPECT_EQ(4, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
}

} // namespace
