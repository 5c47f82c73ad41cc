// Sheet holes and ignore vertices on built bodies: the sheet-hole attribute
// read back and refused, the remaining-free-edge handler, the groups of new
// holes and their restoration, and the ignore-vertex marks of a lone sheet.
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"

#include "vuq_simplify/fillet_removal/AutoRestoreSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"
#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

class SheetHoleTest : public axtest::BrepBodyFixture {
protected:
    // A box without its top: the top ring is one loop of free edges.
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zBox = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        m_vRing.assign(m_zBox.vEdge.begin() + 4, m_zBox.vEdge.begin() + 8);
    }
    std::vector<AX_ELEMENT*> Holes()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(m_pzBody), SP_ATTR_SHEET_HOLE, &n,
                                                 &apz));
        return Take(n, apz);
    }
    std::set<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzHole)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoSheetHoleAttr(pzHole, &n, &apz));
        const std::vector<AX_ELEMENT*> v = Take(n, apz);
        return {v.begin(), v.end()};
    }
    void DeleteAll(std::vector<AX_ELEMENT*> vpz)
    {
        for (AX_ELEMENT* p : vpz)
            ASSERT_EQ(0, ax_delatr(&p));
    }
    QrvErrorLogScope m_zLog;
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zBox;
    std::vector<AX_ELEMENT*> m_vRing;
};

TEST_F(SheetHoleTest, HoleAttributeIsReadBackAndIdsGrow)
{
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, sp_CreateSheetHoleAttr(4, m_vRing.data(), &pzFirst));
    ASSERT_NE(pzFirst, nullptr);
    EXPECT_EQ(EdgesOf(pzFirst), std::set<AX_ELEMENT*>(m_vRing.begin(), m_vRing.end()));
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, sp_CreateSheetHoleAttr(2, m_vRing.data(), &pzSecond));
    int32_t iFirst = 0, iSecond = 0;
    ASSERT_EQ(0, ax_getidx(pzFirst, &iFirst));
    ASSERT_EQ(0, ax_getidx(pzSecond, &iSecond));
    EXPECT_GT(iSecond, iFirst);
    int32_t iMax = -1;
    ASSERT_EQ(0, st_GetSheetHoleMaxId(m_pzBody, &iMax));
    EXPECT_EQ(iMax, iSecond);
    // A larger start stays as it is.
    iMax = iSecond + 5;
    ASSERT_EQ(0, st_GetSheetHoleMaxId(m_pzBody, &iMax));
    EXPECT_EQ(iMax, iSecond + 5);
}

TEST_F(SheetHoleTest, BadHolesAreRefusedAndLeaveNoAttribute)
{
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder b(pzOther);
    AX_ELEMENT* pzForeign = b.AddLineEdge(b.AddVertex({5, 0, 0}), b.AddVertex({6, 0, 0}));
    AX_ELEMENT* apzMixed[2] = {m_vRing[0], pzForeign};
    AX_ELEMENT* apzNull[2] = {m_vRing[0], nullptr};
    struct Case {
        const char* acName;
        int n;
        AX_ELEMENT** apz;
    };
    const Case aCase[] = {
        {"two bodies", 2, apzMixed},
        {"a null edge", 2, apzNull},
        {"no edge", 0, m_vRing.data()},
        {"no array", 3, nullptr},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pzAttr = m_vRing[1];
        EXPECT_EQ(20, sp_CreateSheetHoleAttr(c.n, c.apz, &pzAttr)) << c.acName;
        EXPECT_EQ(pzAttr, nullptr) << c.acName;
    }
    EXPECT_TRUE(Holes().empty());

    // Another attribute type is no hole; the outputs are cleared first.
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdOwner(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &iMax));
    AX_ELEMENT* pzOtherType = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, 519, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &pzOtherType));
    int n = 7;
    AX_ELEMENT** apz = &m_vRing[0];
    EXPECT_EQ(30, sp_GetInfoSheetHoleAttr(pzOtherType, &n, &apz));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apz, nullptr);
}

TEST_F(SheetHoleTest, HandlerMakesAHoleOfWorkEdges)
{
    ASSERT_EQ(0, st_CreateSheetHole(4, m_vRing.data()));
    const std::vector<AX_ELEMENT*> vHole = Holes();
    ASSERT_EQ(vHole.size(), 1u);
    EXPECT_EQ(EdgesOf(vHole[0]).size(), 4u);
    for (AX_ELEMENT* pzEdge : m_vRing) {
        int bWork = 0;
        int32_t iValue = 0;
        ASSERT_EQ(0, sp_IsFilletWorkEdge2(pzEdge, &bWork, &iValue));
        EXPECT_EQ(bWork, 1);
        EXPECT_EQ(iValue, 1);
    }
    // Nothing to declare is no failure.
    EXPECT_EQ(0, st_CreateSheetHole(0, nullptr));
}

// Holes made across a filling: groups only for the holes above the recorded
// id, and restoration only where a single free loop has lost its hole.
TEST_F(SheetHoleTest, GroupsOfNewHolesAreRestoredOnlyOverOneFreeLoop)
{
    int32_t iMax = -1;
    ASSERT_EQ(0, st_GetSheetHoleMaxId(m_pzBody, &iMax));
    EXPECT_EQ(iMax, -1);
    ASSERT_EQ(0, sp_CreateSheetHoleAttr(4, m_vRing.data(), nullptr));
    int nGroup = 0;
    AX_ELEMENT** apzGroup = nullptr;
    ASSERT_EQ(0, st_CreateTempAttrForSheetHole(m_pzBody, iMax, &nGroup, &apzGroup));
    ASSERT_EQ(nGroup, 1);
    ASSERT_EQ(0, st_GetSheetHoleMaxId(m_pzBody, &iMax));
    // Nothing new since: no further group.
    ASSERT_EQ(0, st_CreateTempAttrForSheetHole(m_pzBody, iMax, &nGroup, &apzGroup));
    ASSERT_EQ(nGroup, 1);

    // Still declared: left alone.
    ASSERT_EQ(0, st_RestoreSheetHoleAttr(nGroup, apzGroup));
    EXPECT_EQ(Holes().size(), 1u);

    // Lost (as the healing may drop it): declared again over the same edges.
    DeleteAll(Holes());
    ASSERT_EQ(0, st_RestoreSheetHoleAttr(nGroup, apzGroup));
    std::vector<AX_ELEMENT*> vHole = Holes();
    ASSERT_EQ(vHole.size(), 1u);
    EXPECT_EQ(EdgesOf(vHole[0]), std::set<AX_ELEMENT*>(m_vRing.begin(), m_vRing.end()));

    // Groups that are no single free loop get nothing: part of the ring,
    // the ring with a dangling vertical edge, and bottom edges that have
    // two face uses.
    DeleteAll(Holes());
    std::vector<AX_ELEMENT*> vDangling = m_vRing;
    vDangling.push_back(m_zBox.vEdge[8]);
    AX_ELEMENT* apzBad[3] = {nullptr, nullptr, nullptr};
    ASSERT_EQ(0, ax_CreateTempElementGroup(3, m_vRing.data(), &apzBad[0]));
    ASSERT_EQ(0, ax_CreateTempElementGroup(5, vDangling.data(), &apzBad[1]));
    ASSERT_EQ(0, ax_CreateTempElementGroup(4, m_zBox.vEdge.data(), &apzBad[2]));
    ASSERT_EQ(0, st_RestoreSheetHoleAttr(3, apzBad));
    EXPECT_TRUE(Holes().empty());

    for (AX_ELEMENT* p : apzBad)
        ASSERT_EQ(0, ax_delatr(&p));
    for (int i = 0; i < nGroup; ++i)
        ASSERT_EQ(0, ax_delatr(&apzGroup[i]));
    void* pv = apzGroup;
    ax_free(&pv);
}

// The removal's guard takes the holes off for its steps and declares them
// again over the same free loop when it ends.
TEST_F(SheetHoleTest, TheRemovalGuardPutsTheHoleBack)
{
    ASSERT_EQ(0, sp_CreateSheetHoleAttr(4, m_vRing.data(), nullptr));
    {
        AutoRestoreSheetHoleAttr zGuard(m_pzBody);
        EXPECT_TRUE(Holes().empty());
    }
    const std::vector<AX_ELEMENT*> vHole = Holes();
    ASSERT_EQ(vHole.size(), 1u);
    EXPECT_EQ(EdgesOf(vHole[0]), std::set<AX_ELEMENT*>(m_vRing.begin(), m_vRing.end()));
}

// An open box has no self-intersecting face: the division changes nothing
// and leaves the current body as it was.
TEST_F(SheetHoleTest, DividingSoundOpenFacesChangesNothing)
{
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    EXPECT_EQ(0, sp_DivideSelfIntOpenFaceInBody(m_pzBody, 3));
    EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    EXPECT_EQ(99, sp_DivideSelfIntOpenFaceInBody(nullptr, 3));
}

class IgnoreVertexTest : public axtest::BrepBodyFixture {
protected:
    // One square face alone: every edge is free.
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepPoint3 p[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        for (const auto& q : p)
            m_vVertex.push_back(b.AddVertex(q));
        for (int i = 0; i < 4; ++i)
            m_vEdge.push_back(b.AddLineEdge(m_vVertex[i], m_vVertex[(i + 1) % 4]));
        m_pzFace = b.AddPlanarFace(b.AddShell(b.AddVolume()),
                                   {{m_vEdge[0], 1}, {m_vEdge[1], 1}, {m_vEdge[2], 1}, {m_vEdge[3], 1}});
    }
    std::vector<bool> Marked()
    {
        std::vector<bool> v;
        for (AX_ELEMENT* p : m_vVertex)
            v.push_back(KelElementMarkerAttr::IsMarkedElement(p, SP_ATTR_IGNORE_VERTEX));
        return v;
    }
    QrvErrorLogScope m_zLog;
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vVertex;
    std::vector<AX_ELEMENT*> m_vEdge;
    AX_ELEMENT* m_pzFace = nullptr;
};

TEST_F(IgnoreVertexTest, VerticesOnlyOnFreeNonWorkEdgesAreMarkedAndUnmarked)
{
    // Edge 1 (vertex 1 to 2) is a work edge: its ends are never ignored.
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(m_vEdge[0], 1));
    ASSERT_EQ(0, st_MarkIgnoreVtxInFace(m_pzFace));
    EXPECT_EQ(Marked(), (std::vector<bool>{false, false, true, true}));
    // Marking again adds no second mark.
    ASSERT_EQ(0, st_MarkIgnoreVtxInFace(m_pzFace));
    int nMark = 0;
    AX_ELEMENT** apz = nullptr;
    KelElementMarkerAttr::GetAllMarkedElmInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), SP_ATTR_IGNORE_VERTEX,
                                                &nMark, &apz);
    Take(nMark, apz);
    EXPECT_EQ(nMark, 2);

    // A mark of the same type on an edge is not ours to remove.
    KelElementMarkerAttr::MarkElement(m_vEdge[2], SP_ATTR_IGNORE_VERTEX);
    ASSERT_EQ(0, st_UnmarkIgnorVtxInBody(m_pzBody));
    EXPECT_EQ(Marked(), (std::vector<bool>(4, false)));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vEdge[2], SP_ATTR_IGNORE_VERTEX));
}

TEST_F(IgnoreVertexTest, VertexOnAFaceUsedEdgeIsKept)
{
    // A second face over edge 2 (vertex 2 to 3) gives it two uses.
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzA = b.AddVertex({2, 0, 0});
    AX_ELEMENT* pzB = b.AddVertex({2, 1, 0});
    AX_ELEMENT* e0 = b.AddLineEdge(m_vVertex[1], pzA);
    AX_ELEMENT* e1 = b.AddLineEdge(pzA, pzB);
    AX_ELEMENT* e2 = b.AddLineEdge(pzB, m_vVertex[2]);
    b.AddPlanarFace(nullptr, {{e0, 1}, {e1, 1}, {e2, 1}, {m_vEdge[1], -1}});
    ASSERT_EQ(0, st_MarkIgnoreVtxInFace(m_pzFace));
    EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false, true}));
}

} // namespace
