// The loop accessors on the cube's front loop (uv-curves on e1, e10, e5, e9)
// and on a loop of no face: edges in loop order, a seam edge twice, the
// loop type and the outer-loop test, dummy fields and neighbours.
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::ArrayOf;
using axtest::FreeBlock;
using Handles = std::vector<AX_ELEMENT*>;

// Shorthands for the loop under test. The vectors count from 0, so e10 is vEdge[9], and
// FrontEdges() gives e1, e10, e5, e9 in the order the getters must return.
class LoopDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Front() const { return m_zCube.vLoop[2]; }
    Handles FrontEdges() const { return {m_zCube.vEdge[0], m_zCube.vEdge[9], m_zCube.vEdge[4], m_zCube.vEdge[8]}; }
    // A newly allocated loop that is put into no face and no body, for the type tests and the
    // answer without a face.
    AX_ELEMENT* LooseLoop()
    {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz;
        EXPECT_EQ(0, ax_AllocateLoop(&pz));
        // The caller gets only a plain handle, so this copy keeps the loop alive after pz goes out
        // of scope.
        m_vpzKeep.push_back(pz);
        return axtest::BrepHandleOf(pz);
    }
};

TEST_F(LoopDataTest, EdgesAndUvCurvesComeInLoopOrder)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllEdge(Front(), &n, &apz));
    EXPECT_EQ(FrontEdges(), ArrayOf(n, apz));
    FreeBlock(&apz);
    ASSERT_EQ(0, ax_GetLoopAllUVc(Front(), &n, &apz));
    EXPECT_EQ(UvcsOf(Front()), ArrayOf(n, apz));
    FreeBlock(&apz);
    // Cleared so that the 4 below must come from the count-only call and not from the call before.
    n = 0;
    ASSERT_EQ(0, ax_GetLoopAllEdge(Front(), &n, nullptr));
    EXPECT_EQ(4, n);
    ASSERT_EQ(0, ax_gnuvlp(Front(), &n));
    EXPECT_EQ(4, n);
    AX_ELEMENT* pFirst = nullptr;
    ASSERT_EQ(0, ax_GetLoopFirstUvc(Front(), &pFirst));
    EXPECT_EQ(UvcsOf(Front())[0], pFirst);
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_GetLoopFace(Front(), &pFace));
    EXPECT_EQ(m_zCube.vFace[2], pFace);
}

TEST_F(LoopDataTest, AnEdgeUsedTwiceInTheLoopIsListedAtBothPlaces)
{
    // The front loop takes a second use of e10 after its first.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const auto pzTSur = axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[2]);
    AX_ELEMENT* pUvc = zBuilder.AddUvc(pzTSur, m_zCube.vEdge[9], -1, 0, {1.0, 1.0}, {1.0, 0.0});
    // Place 1 holds the first use of e10, so the new one lands at place 2, directly behind it.
    ASSERT_EQ(0, ax_InsertAfter(pUvc, UvcsOf(Front())[1], AX_LIST_LOOP_UVC));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllEdge(Front(), &n, &apz));
    // Five entries for four distinct edges: a getter that dropped repeated edges would return four
    // and fail here.
    EXPECT_EQ((Handles{m_zCube.vEdge[0], m_zCube.vEdge[9], m_zCube.vEdge[9], m_zCube.vEdge[4], m_zCube.vEdge[8]}),
              ArrayOf(n, apz));
    FreeBlock(&apz);
}

TEST_F(LoopDataTest, OnlyTypeZeroIsOuter)
{
    AX_ELEMENT* pLoop = LooseLoop();
    // Both start at 5, a value no check below expects, so an output left unwritten is noticed.
    int iType = 5, bOuter = 5;
    ASSERT_EQ(0, ax_GetLoopType(pLoop, &iType));
    ASSERT_EQ(0, ax_IsOuterLoop(pLoop, &bOuter));
    EXPECT_EQ(-1, iType);
    EXPECT_EQ(0, bOuter);
    // Type 7 has no named constant here; it must still be stored, read back unchanged and count as
    // not outer. The same holds for -1, the type a new loop starts with.
    const struct {
        int iType;
        int bOuter;
    } azCase[] = {{AX_LOOP_OUTER, 1}, {AX_LOOP_INNER, 0}, {AX_LOOP_VERTEX, 0}, {-1, 0}, {7, 0}};
    for (const auto& c : azCase) {
        ASSERT_EQ(0, ax_SetLoopType(pLoop, c.iType));
        ASSERT_EQ(0, ax_GetLoopType(pLoop, &iType));
        ASSERT_EQ(0, ax_IsOuterLoop(pLoop, &bOuter));
        EXPECT_EQ(c.iType, iType);
        EXPECT_EQ(c.bOuter, bOuter) << "type " << c.iType;
    }
    ASSERT_EQ(0, ax_IsOuterLoop(Front(), &bOuter));
    EXPECT_EQ(1, bOuter);
    // Starts as a real handle, so the null expected below proves that the getter wrote it. A loop
    // without face is a success with a null result.
    AX_ELEMENT* pFace = Front();
    ASSERT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
    EXPECT_EQ(nullptr, pFace);
}

TEST_F(LoopDataTest, RefusalsGiveTheirCodes)
{
    int iValue = 0, n = 0;
    AX_ELEMENT* pFace = nullptr;
    AX_ELEMENT** apz = nullptr;
    // The calls run while the table is being filled, from top to bottom, and the loop below only
    // compares. For a null loop the edge getter gives 3 when only the count is asked and 1 when
    // the array is wanted too.
    const struct {
        const char* acName;
        int iGot;
        int iExpected;
    } azCase[] = {
        {"dummy index 2", ax_GetLoopDummy(Front(), 2, &iValue), 99},
        {"dummy into null", ax_GetLoopDummy(Front(), 0, nullptr), 99},
        {"set dummy index -1", ax_SetLoopDummy(Front(), -1, 3), 99},
        {"set type of null", ax_SetLoopType(nullptr, 0), 99},
        {"type into null", ax_GetLoopType(Front(), nullptr), 99},
        {"face of null", ax_GetLoopFace(nullptr, &pFace), 1},
        {"face into null", ax_GetLoopFace(Front(), nullptr), 1},
        {"outer into null", ax_IsOuterLoop(Front(), nullptr), 1},
        {"outer of null", ax_IsOuterLoop(nullptr, &iValue), 2},
        {"edges of null, count only", ax_GetLoopAllEdge(nullptr, &n, nullptr), 3},
        {"edges of null", ax_GetLoopAllEdge(nullptr, &n, &apz), 1},
    };
    for (const auto& c : azCase)
        EXPECT_EQ(c.iExpected, c.iGot) << c.acName;
    // The refused call must not have touched the array pointer.
    EXPECT_EQ(nullptr, apz);
    // Asking a null loop whether it is outer fails in the type getter, and the record must name
    // that callee under the caller's name.
    EXPECT_TRUE(m_zLog.Has("ax_IsOuterLoop", "ax_GetLoopType"));
}

TEST_F(LoopDataTest, DummiesAndNeighboursReadBack)
{
    // Different values in the two slots show that index 0 and index 1 do not share storage.
    ASSERT_EQ(0, ax_SetLoopDummy(Front(), 0, 11));
    ASSERT_EQ(0, ax_SetLoopDummy(Front(), 1, 12));
    int aiDummy[2] = {};
    ASSERT_EQ(0, ax_GetLoopDummy(Front(), 0, &aiDummy[0]));
    ASSERT_EQ(0, ax_GetLoopDummy(Front(), 1, &aiDummy[1]));
    EXPECT_EQ(11, aiDummy[0]);
    EXPECT_EQ(12, aiDummy[1]);
    // The next loop still reads 0, so the values were set on the front loop alone.
    ASSERT_EQ(0, ax_GetLoopDummy(m_zCube.vLoop[3], 0, &aiDummy[0]));
    EXPECT_EQ(0, aiDummy[0]);

    AX_ELEMENT* pNext = nullptr;
    AX_ELEMENT* pPrev = nullptr;
    // In the body the neighbours of loop 2 are loops 3 and 1, which belong to other faces; the
    // ring of a face, tested after this, is a separate list.
    ASSERT_EQ(0, ax_GetLoopNextInBody(Front(), &pNext));
    ASSERT_EQ(0, ax_GetLoopPrevInBody(Front(), &pPrev));
    EXPECT_EQ(m_zCube.vLoop[3], pNext);
    EXPECT_EQ(m_zCube.vLoop[1], pPrev);
    // A face of one loop: the loop is its own neighbour in the face's ring.
    ASSERT_EQ(0, ax_GetLoopNextInFace(Front(), &pNext));
    ASSERT_EQ(0, ax_GetLoopPrevInFace(Front(), &pPrev));
    EXPECT_EQ(Front(), pNext);
    EXPECT_EQ(Front(), pPrev);
}

} // namespace
