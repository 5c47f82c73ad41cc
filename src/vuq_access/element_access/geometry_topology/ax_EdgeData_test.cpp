// The edge accessors on the cube: its curve, vertices and uses, the faces and
// loops reached through its uv-curves (a seam use, a use in no loop and a
// loop of no face included), its name, numbers and the layer on its curve.
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_list/ax_VertexEdgeUse.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::ArrayOf;
using axtest::BrepListOf;
using axtest::FreeBlock;
using Handles = std::vector<AX_ELEMENT*>;

// Reads and changes one edge of a cube built by the base fixture, and checks what the edge
// accessors report. The tests share the fixture's cube handles m_zCube, the body m_pzBody and the
// error log m_zLog. Tests that need an unusual topology first call AddSecondUse or build a wire
// edge, then repeat the same queries, so the differences in count, order and return code come from
// that one change.
class EdgeDataTest : public axtest::BrepAccessFixture {
protected:
    // e1 runs v1 -> v2 and bounds the bottom (face 1) and the front (face 3).
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[0]; }

    // A second use of e1 on the bottom's trimmed surface; in the bottom's
    // loop with bInLoop, else in no loop.
    AX_ELEMENT* AddSecondUse(bool bInLoop)
    {
        // The builder works on the fixture's own body, so the new uv-curve joins the existing edge
        // and trimmed surface and not a copy of them.
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        const auto pzTSur = axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0]);
        AX_ELEMENT* pUvc = zBuilder.AddUvc(pzTSur, Edge(), 1, 0, {0.0, 0.0}, {1.0, 0.0});
        // Without this step the uv-curve hangs on the edge and the trimmed surface but leads to no
        // loop, and so to no face; the face walk ends with 4 on such a use.
        if (bInLoop) {
            EXPECT_EQ(0, ax_PushBack(pUvc, m_zCube.vLoop[0], AX_LIST_LOOP_UVC));
        }
        return pUvc;
    }
};

TEST_F(EdgeDataTest, FacesAndLoopsFollowTheUvCurvesInTheEdgesOrder)
{
    // Starting at -1 shows a call that returns 0 but leaves the count unwritten.
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllFace(Edge(), &n, &apz));
    EXPECT_EQ((Handles{m_zCube.vFace[0], m_zCube.vFace[2]}), ArrayOf(n, apz));
    // The array belongs to the caller. It is freed before apz is reused, because the next call
    // overwrites the pointer and the block would leak.
    FreeBlock(&apz);
    ASSERT_EQ(0, ax_GetEdgeAllLoop(Edge(), &n, &apz));
    EXPECT_EQ((Handles{m_zCube.vLoop[0], m_zCube.vLoop[2]}), ArrayOf(n, apz));
    FreeBlock(&apz);
    ASSERT_EQ(0, ax_GetEdgeAllUvc(Edge(), &n, &apz));
    EXPECT_EQ(BrepListOf(Edge(), AX_LIST_EDGE_UVC), ArrayOf(n, apz));
    FreeBlock(&apz);
    // The count and the first use are compared with the same list that the full query returned, so
    // the three ways of asking must agree.
    ASSERT_EQ(0, ax_GetEdgeNumUvc(Edge(), &n));
    EXPECT_EQ(2, n);
    AX_ELEMENT* pFirst = nullptr;
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(Edge(), &pFirst));
    EXPECT_EQ(BrepListOf(Edge(), AX_LIST_EDGE_UVC)[0], pFirst);
    // The count alone.
    ASSERT_EQ(0, ax_GetEdgeAllFace(Edge(), &n, nullptr));
    EXPECT_EQ(2, n);
}

TEST_F(EdgeDataTest, ASeamUseGivesItsFaceAndLoopTwice)
{
    // Joined to the bottom's loop, the added use comes third in the edge's list after the bottom
    // and front uses. Entries are given per use and not made unique: three uses give bottom,
    // front, bottom. A caller that wants distinct faces has to drop the repeats itself.
    AddSecondUse(true);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllFace(Edge(), &n, &apz));
    EXPECT_EQ((Handles{m_zCube.vFace[0], m_zCube.vFace[2], m_zCube.vFace[0]}), ArrayOf(n, apz));
    FreeBlock(&apz);
    ASSERT_EQ(0, ax_GetEdgeAllLoop(Edge(), &n, &apz));
    EXPECT_EQ((Handles{m_zCube.vLoop[0], m_zCube.vLoop[2], m_zCube.vLoop[0]}), ArrayOf(n, apz));
    FreeBlock(&apz);
}

// A use in no loop stops the walk with 4; the faces found stay counted and
// the array is the caller's.
TEST_F(EdgeDataTest, AUseInNoLoopEndsTheFaceWalkWithTheFacesFoundSoFar)
{
    AddSecondUse(false);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The call fails, yet both outputs are valid: n is 2 and apz holds a block to free. A caller
    // that returns early on a nonzero code without freeing would leak it.
    EXPECT_EQ(4, ax_GetEdgeAllFace(Edge(), &n, &apz));
    EXPECT_TRUE(m_zLog.Has("ax_GetEdgeAllFace", "ax_GetUvcFace Error"));
    ASSERT_NE(nullptr, apz);
    EXPECT_EQ((Handles{m_zCube.vFace[0], m_zCube.vFace[2]}), ArrayOf(n, apz));
    // Reading slot 2 is allowed because the array has room for the three uses of the edge, not
    // just for the two faces found.
    EXPECT_EQ(nullptr, apz[2]) << "slots beyond the count stay null";
    FreeBlock(&apz);
}

// Unlike a use in no loop, a loop without a face is no error: the face walk passes over it and
// returns 0. The loop walk still lists it, so here the two counts differ, 2 faces against 3 loops
// for the same three uses.
TEST_F(EdgeDataTest, AUseWhoseLoopHasNoFaceIsSkipped)
{
    AX_ELEMENT* pUvc = AddSecondUse(false);
    mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop;
    ASSERT_EQ(0, ax_AllocateLoop(&pzLoop));
    // The fixture holds the loop as well, since no face lists it and pzLoop ends with this
    // function while the uv-curve still refers to the loop.
    m_vpzKeep.push_back(pzLoop);
    ASSERT_EQ(0, ax_PushBack(pUvc, axtest::BrepHandleOf(pzLoop), AX_LIST_LOOP_UVC));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllFace(Edge(), &n, &apz));
    EXPECT_EQ((Handles{m_zCube.vFace[0], m_zCube.vFace[2]}), ArrayOf(n, apz));
    FreeBlock(&apz);
    ASSERT_EQ(0, ax_GetEdgeAllLoop(Edge(), &n, &apz));
    EXPECT_EQ((Handles{m_zCube.vLoop[0], m_zCube.vLoop[2], axtest::BrepHandleOf(pzLoop)}), ArrayOf(n, apz));
    FreeBlock(&apz);
    int fEmpty = 0;
    // Takes the uv-curve out of the foreign loop again, so that the body and the loop outside it
    // are no longer linked when the fixture is torn down.
    ASSERT_EQ(0, ax_RemoveFromList(pUvc, AX_LIST_LOOP_UVC, &fEmpty));
}

TEST_F(EdgeDataTest, AnEdgeWithoutUsesHasNoFacesAndANullArray)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // A line edge between two existing corners gets no uv-curve, so its list of uses is empty.
    AX_ELEMENT* pWire = zBuilder.AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[2]);
    int n = -1;
    // A pointer that is not null but is never followed; finding null afterwards proves that the
    // call wrote it.
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(this);
    ASSERT_EQ(0, ax_GetEdgeAllFace(pWire, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    ASSERT_EQ(0, ax_GetEdgeNumUvc(pWire, &n));
    EXPECT_EQ(0, n);
}

TEST_F(EdgeDataTest, RefusalsGiveTheirCodes)
{
    int n = 0, iValue = 0;
    AX_ELEMENT* pVertex = nullptr;
    NW_CURVE* pzNurbs = nullptr;
    // The calls run while the table is being filled, so all the codes are known before the first
    // check. The codes depend on the function: for a missing count ax_GetEdgeAllFace gives 1 and
    // ax_GetEdgeAllUvc gives 2, and for a null edge the other way round. The layer and name
    // functions answer 99. "dummy into null" also passes the bad index 2 and gets 2, not 3, so the
    // output pointer is checked before the index.
    const struct {
        const char* acName;
        int iGot;
        int iExpected;
    } azCase[] = {
        {"all faces without count", ax_GetEdgeAllFace(Edge(), nullptr, nullptr), 1},
        {"all faces of null", ax_GetEdgeAllFace(nullptr, &n, nullptr), 2},
        {"all uv-curves of null", ax_GetEdgeAllUvc(nullptr, &n, nullptr), 1},
        {"all uv-curves without count", ax_GetEdgeAllUvc(Edge(), nullptr, nullptr), 2},
        {"all loops of null", ax_GetEdgeAllLoop(nullptr, &n, nullptr), 1},
        {"dummy index 2", ax_GetEdgeDummy(Edge(), 2, &iValue), 3},
        {"dummy into null", ax_GetEdgeDummy(Edge(), 2, nullptr), 2},
        {"set dummy index 2", ax_SetEdgeDummy(Edge(), 2, 1), 2},
        {"vertex 3", ax_GetEdgeVertex(Edge(), 3, &pVertex), 1},
        {"start vertex into null", ax_GetEdgeStartVertex(Edge(), nullptr), 2},
        {"curve of null", ax_GetEdgeCurve(nullptr, &pVertex), 1},
        {"geometry of null", ax_GetEdgeGeometryPtr(nullptr, &pzNurbs), 1},
        {"geometry into null", ax_getcrv(Edge(), nullptr), 2},
        {"layer of null", ax_GetEdgeLayer(nullptr, &iValue), 99},
        {"name of null", ax_GetEdgeNameProperty(nullptr, 0, nullptr, nullptr, &iValue), 99},
        {"name without ok", ax_GetEdgeNameProperty(Edge(), 0, nullptr, nullptr, nullptr), 99},
        {"set null name", ax_SetEdgeNameProperty(Edge(), nullptr), 99},
        {"curve type of null", ax_GetEdgeCurveType(nullptr, &iValue), 1},
        {"reset null", ax_ResetEdgeModification(nullptr), 1},
    };
    for (const auto& c : azCase)
        EXPECT_EQ(c.iExpected, c.iGot) << c.acName;
    // Only the vertex selector refuses silently.
    erClear();
    // Selector 0 lies just below the valid 1 and 2, as 3 in the table lies just above. The log was
    // emptied first, since the table's refusals would otherwise be counted.
    EXPECT_EQ(1, ax_GetEdgeVertex(Edge(), 0, &pVertex));
    EXPECT_EQ(0, m_zLog.Count());
    // Both outputs of this call are optional; asking for neither is still a success.
    EXPECT_EQ(0, ax_GetEdgeVertices(Edge(), nullptr, nullptr));
}

TEST_F(EdgeDataTest, VerticesUsesAndCurveAreTheEdgesOwn)
{
    AX_ELEMENT* pStart = nullptr;
    AX_ELEMENT* pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(Edge(), &pStart, &pEnd));
    EXPECT_EQ(m_zCube.vVertex[0], pStart);
    EXPECT_EQ(m_zCube.vVertex[1], pEnd);
    AX_ELEMENT* pVertex = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertex(Edge(), 2, &pVertex));
    EXPECT_EQ(pEnd, pVertex);
    // Each end has its own vertex use that leads back to the edge; its connection number tells the
    // ends apart, 1 at the start and 2 at the end.
    for (bool bStart : {true, false}) {
        AX_ELEMENT* pVxe = nullptr;
        ASSERT_EQ(0, bStart ? ax_GetEdgeStartVtxEdg(Edge(), &pVxe) : ax_GetEdgeEndVtxEdg(Edge(), &pVxe));
        AX_ELEMENT* pOfUse = nullptr;
        int iConnection = 0;
        ASSERT_EQ(0, ax_GetVxeEdge(pVxe, &pOfUse));
        ASSERT_EQ(0, ax_GetVxeConnection(pVxe, &iConnection));
        EXPECT_EQ(Edge(), pOfUse);
        EXPECT_EQ(bStart ? 1 : 2, iConnection);
    }

    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(Edge(), &pCurve));
    EXPECT_EQ(CurveOf(Edge()), pCurve);
    NW_CURVE* pzEdgeNurbs = nullptr;
    NW_CURVE* pzCurveNurbs = nullptr;
    NW_CURVE* pzOld = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(), &pzEdgeNurbs));
    ASSERT_EQ(0, ax_getcrv(Edge(), &pzOld));
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(pCurve, &pzCurveNurbs));
    // The edge and its curve give the same pointer, so a change made through one accessor is seen
    // through the others. Only the copy below is a separate object, which the caller releases with
    // nwFreNbs.
    EXPECT_EQ(pzCurveNurbs, pzEdgeNurbs);
    EXPECT_EQ(pzCurveNurbs, pzOld);
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopyEdgeGeometry(Edge(), &pzCopy));
    EXPECT_NE(pzCurveNurbs, pzCopy);
    EXPECT_EQ(pzCurveNurbs->cpnt[4], pzCopy->cpnt[4]);
    nwFreNbs(&pzCopy);
    int iType = -1, iTypeAx = -1;
    ASSERT_EQ(0, ax_GetEdgeCurveType(Edge(), &iType));
    ASSERT_EQ(0, ax_GetEdgeCurveTypeAx(Edge(), &iTypeAx));
    // The builder's line leaves the library's type unset (-1), which is
    // type 1 of the interface, as a general curve is.
    EXPECT_EQ(pzCurveNurbs->type, iType);
    EXPECT_EQ(-1, iType);
    EXPECT_EQ(1, iTypeAx);

    AX_ELEMENT* pNext = nullptr;
    ASSERT_EQ(0, ax_GetEdgeNextInBody(Edge(), &pNext));
    EXPECT_EQ(m_zCube.vEdge[1], pNext);
    AX_ELEMENT* pPrev = nullptr;
    ASSERT_EQ(0, ax_GetEdgePrevInBody(m_zCube.vEdge[1], &pPrev));
    EXPECT_EQ(Edge(), pPrev);
}

TEST_F(EdgeDataTest, ANameIsMeasuredWholeAndCutToTheBuffer)
{
    int bOk = 5, nLength = -7;
    // The buffer has no terminator on purpose: it must stay unread as a string until a name has
    // been written.
    char acBuffer[4] = {'x', 'x', 'x', 'x'};
    ASSERT_EQ(0, ax_GetEdgeNameProperty(Edge(), sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(-7, nLength) << "an absent name leaves the length";
    EXPECT_EQ('x', acBuffer[0]);

    ASSERT_EQ(0, ax_SetEdgeNameProperty(Edge(), "abcdef"));
    ASSERT_EQ(0, ax_GetEdgeNameProperty(Edge(), sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_EQ(1, bOk);
    // The length is that of the whole name, not of the part copied: "abcdef" gives 6, while 4
    // bytes hold "abc" and the terminator. A length of at least the buffer size therefore means
    // that the name was cut.
    EXPECT_EQ(6, nLength);
    EXPECT_STREQ("abc", acBuffer);
    // Length only, and a refused buffer size.
    ASSERT_EQ(0, ax_GetEdgeNameProperty(Edge(), 0, &nLength, nullptr, &bOk));
    EXPECT_EQ(6, nLength);
    EXPECT_EQ(99, ax_GetEdgeNameProperty(Edge(), -1, nullptr, acBuffer, &bOk));
    EXPECT_TRUE(m_zLog.Has("ax_GetEdgeNameProperty", "ax_CopyMbcsString"));
}

TEST_F(EdgeDataTest, ResetsReachTheCurveAndIncrementsRunTheEdgeCallbacks)
{
    // Records edge callbacks only; the curve increments in the loop below must not show up, so two
    // entries are expected and not four.
    axtest::ModifyRecorder zEdges(AX_MODIFY_KIND_EDGE);
    AX_ELEMENT* pCurve = CurveOf(Edge());
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_IncrementEdgeModification(Edge()));
        ASSERT_EQ(0, ax_IncrementCurveModification(pCurve));
    }
    EXPECT_EQ((Handles{Edge(), Edge()}), zEdges.Seen());
    // This reset clears the number since the last reset on the edge and on its curve, but leaves
    // both totals. The curve's total is 2 after two increments of each, so incrementing an edge
    // does not count on its curve.
    ASSERT_EQ(0, ax_ResetEdgeModification(Edge()));
    int aiNum[4] = {-1, -1, -1, -1};
    ax_GetEdgeModifyNum(Edge(), &aiNum[0]);
    ax_GetEdgeAllModifyNum(Edge(), &aiNum[1]);
    ax_GetCurveModifyNum(pCurve, &aiNum[2]);
    ax_GetCurveAllModifyNum(pCurve, &aiNum[3]);
    EXPECT_EQ(0, aiNum[0]);
    EXPECT_EQ(2, aiNum[1]);
    EXPECT_EQ(0, aiNum[2]);
    EXPECT_EQ(2, aiNum[3]);
    // The full reset clears the totals, again on both the edge and the curve.
    ASSERT_EQ(0, ax_ResetEdgeAllModification(Edge()));
    ax_GetEdgeAllModifyNum(Edge(), &aiNum[1]);
    ax_GetCurveAllModifyNum(pCurve, &aiNum[3]);
    EXPECT_EQ(0, aiNum[1]);
    EXPECT_EQ(0, aiNum[3]);
}

TEST_F(EdgeDataTest, LayerLayerTextAndFlagsAreKeptWhereTheyBelong)
{
    ASSERT_EQ(0, ax_SetEdgeLayer(Edge(), 14));
    int iLayer = 0;
    // Set through the edge and read through the curve: the layer is stored on the curve.
    ASSERT_EQ(0, ax_GetCurveLayer(CurveOf(Edge()), &iLayer));
    EXPECT_EQ(14, iLayer);
    ASSERT_EQ(0, ax_SetEdgeLayer(Edge(), -3));
    ASSERT_EQ(0, ax_GetEdgeLayer(Edge(), &iLayer));
    // Any layer read after -3 was set is -1, the answer for no layer, and not the number passed
    // in.
    EXPECT_EQ(-1, iLayer);

    ASSERT_EQ(0, ax_SetEdgeLayerText(Edge(), "L14"));
    char* acText = nullptr;
    ASSERT_EQ(0, ax_GetCurveLayerText(CurveOf(Edge()), &acText));
    EXPECT_STREQ("L14", acText);
    // The text handed out is the caller's block, so freeing it does not touch the stored text.
    FreeBlock(&acText);
    ASSERT_EQ(0, ax_SetEdgeLayerText(Edge(), nullptr));
    EXPECT_EQ(-1, ax_GetEdgeLayerText(Edge(), &acText));

    int iFlag = -1;
    ASSERT_EQ(0, ax_GetEdgeApxFlag(Edge(), &iFlag));
    EXPECT_EQ(0, iFlag);
    ASSERT_EQ(0, ax_SetEdgeApxFlag(Edge(), 3));
    ASSERT_EQ(0, ax_GetEdgeApxFlag(Edge(), &iFlag));
    EXPECT_EQ(3, iFlag);
    ASSERT_EQ(0, ax_SetEdgeDummy(Edge(), 1, 77));
    ASSERT_EQ(0, ax_GetEdgeDummy(Edge(), 1, &iFlag));
    EXPECT_EQ(77, iFlag);
    // The two dummy slots are independent: writing 77 to slot 1 leaves slot 0 at 0.
    ASSERT_EQ(0, ax_GetEdgeDummy(Edge(), 0, &iFlag));
    EXPECT_EQ(0, iFlag);
}

} // namespace
