/*
 * Checks the modification functions on small built bodies by raising one counter at a time and
 * comparing the flags they return. The helpers wrap the edge and face checks, and ClearAll resets
 * counters that building may have raised, so it runs after the last element is added and before
 * the change under test. A table covers how far a change is seen across a shared edge; the other
 * tests cover vertices, trimmed surfaces, null flags and an edge that no face uses.
 */
#include "vuq_element/heal_helper/ax_CheckElementIsModified.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;

class ModificationChecks : public shapetest::ElementShapesFixture {
protected:
    int Edge(AX_ELEMENT* p, int bNeighbour)
    {
        // Starts at -1 so that a flag the function never wrote fails the comparison with 0 or 1.
        int b = -1;
        EXPECT_EQ(0, ax_CheckEdgeIsModified(p, bNeighbour, &b));
        return b;
    }
    int Face(AX_ELEMENT* p, int bNeighbour)
    {
        int b = -1;
        EXPECT_EQ(0, ax_CheckFaceIsModified(p, bNeighbour, &b));
        return b;
    }
    AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    // Every counter of the body back to 0.
    void ClearAll()
    {
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            BrepObjectOf<mox::KxmBrepVertex>(p)->SetModifyNumbersForVuqInternalUse(0, 0);
            // A point, like a curve or surface, has its own counter beside that of the element
            // holding it; left above 0 it would still make the vertex count as modified.
            BrepObjectOf<mox::KxmBrepVertex>(p)->GetPoint()->SetModifyNumbersForVuqInternalUse(0, 0);
        }
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            BrepObjectOf<mox::KxmBrepEdge>(p)->SetModifyCountsForVuqInternalUse(0, 0);
            BrepObjectOf<mox::KxmBrepEdge>(p)->GetCurve()->SetModifyNumbersForVuqInternalUse(0, 0);
        }
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            BrepObjectOf<mox::KxmBrepFace>(p)->SetModifyCountsForVuqInternalUse(0, 0);
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR)) {
            BrepObjectOf<mox::KxmBrepTSurface>(p)->SetModifyNumbersForVuqInternalUse(0, 0);
            BrepObjectOf<mox::KxmBrepTSurface>(p)->GetSurface()->SetModifyNumbersForVuqInternalUse(0, 0);
        }
    }
};

TEST_F(ModificationChecks, EachCounterMakesItsNeighbourhoodModified)
{
    // Two faces sharing an edge; the change is made on the second face's
    // side and read through the shared edge and the first face.
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    AX_ELEMENT* pF1 = m_zShape.vFace[0];
    AX_ELEMENT* pF2 = m_zShape.vFace[1];
    AX_ELEMENT* pShared = m_pShared;
    AX_ELEMENT* pOuter = m_zShape.vEdge[5]; // on the second face only
    // Example: with only the second face's counter raised, the shared edge reads 0 alone and 1
    // with its faces, while the first face reads 0 both times, since its check with neighbours
    // goes to its own loops and not across the edge to the other face.
    const struct {
        const char* acCase;
        std::function<void()> fnChange;
        int aiExpect[4]; // shared edge 0/1, first face 0/1
    } aCase[] = {
        {"nothing", [] {}, {0, 0, 0, 0}},
        {"shared edge counter",
         [&] { BrepObjectOf<mox::KxmBrepEdge>(pShared)->SetModifyCountsForVuqInternalUse(0, 1); },
         {1, 1, 0, 1}},
        {"shared edge curve",
         [&] { BrepObjectOf<mox::KxmBrepEdge>(pShared)->GetCurve()->SetModifyNumbersForVuqInternalUse(0, 2); },
         {1, 1, 0, 1}},
        {"point of a shared vertex",
         [&] {
             BrepObjectOf<mox::KxmBrepVertex>(m_zShape.vVertex[2])->GetPoint()->SetModifyNumbersForVuqInternalUse(0, 1);
         },
         {1, 1, 0, 1}},
        {"second face counter",
         [&] { BrepObjectOf<mox::KxmBrepFace>(pF2)->SetModifyCountsForVuqInternalUse(0, 1); },
         {0, 1, 0, 0}},
        {"second face surface",
         [&] {
             BrepObjectOf<mox::KxmBrepTSurface>(TSurOf(pF2))->GetSurface()->SetModifyNumbersForVuqInternalUse(0, 1);
         },
         {0, 1, 0, 0}},
        {"edge of the second face only",
         [&] { BrepObjectOf<mox::KxmBrepEdge>(pOuter)->SetModifyCountsForVuqInternalUse(0, 1); },
         {0, 0, 0, 0}},
        {"first face surface",
         [&] { BrepObjectOf<mox::KxmBrepTSurface>(TSurOf(pF1))->SetModifyNumbersForVuqInternalUse(0, 1); },
         {0, 1, 1, 1}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Without the reset a case would inherit the changes before it: the shared edge counter
        // raised in the second row would still make that edge read 1 in the row for the outer
        // edge, which expects 0.
        ClearAll();
        c.fnChange();
        EXPECT_EQ(c.aiExpect[0], Edge(pShared, 0));
        EXPECT_EQ(c.aiExpect[1], Edge(pShared, 1));
        EXPECT_EQ(c.aiExpect[2], Face(pF1, 0));
        EXPECT_EQ(c.aiExpect[3], Face(pF1, 1));
    }
}

TEST_F(ModificationChecks, VerticesAndTrimmedSurfacesReadTheirHolders)
{
    BuildCube();
    ClearAll();
    AX_ELEMENT* pVertex = m_zShape.vVertex[3];
    int b = -1;
    ASSERT_EQ(0, ax_CheckVertexIsModified(pVertex, &b));
    EXPECT_EQ(0, b);
    BrepObjectOf<mox::KxmBrepVertex>(pVertex)->SetModifyNumbersForVuqInternalUse(0, 1);
    ASSERT_EQ(0, ax_CheckVertexIsModified(pVertex, &b));
    EXPECT_EQ(1, b);
    // Unmodified leaves the caller's flag as it was.
    AX_ELEMENT* pTSur = TSurOf(m_zShape.vFace[2]);
    // 7 is neither result, so finding it afterwards shows that nothing was written.
    b = 7;
    ASSERT_EQ(0, ax_CheckTSurIsModified(pTSur, &b));
    EXPECT_EQ(7, b);
    BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetModifyNumbersForVuqInternalUse(0, 3);
    ASSERT_EQ(0, ax_CheckTSurIsModified(pTSur, &b));
    EXPECT_EQ(1, b);
    EXPECT_EQ(1, ax_CheckTSurIsModified(pTSur, nullptr));
    EXPECT_EQ(1, ax_CheckEdgeIsModified(m_zShape.vEdge[0], 0, nullptr));
    erClear();
}

TEST_F(ModificationChecks, AnEdgeWithoutUvCurvesCannotAskItsFaces)
{
    BuildCube();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pLoose = b.AddLineEdge(m_zShape.vVertex[0], m_zShape.vVertex[6]);
    // Runs after the loose edge is added, so that its own counter and its curve's are at 0 too.
    ClearAll();
    EXPECT_EQ(0, Edge(pLoose, 0));
    int bModified = -1;
    // The edge, its curve and its vertices are read first and leave 0 in the flag; only the step
    // to the faces fails, which is why the flag is 0 and no longer -1.
    EXPECT_EQ(42, ax_CheckEdgeIsModified(pLoose, 1, &bModified));
    EXPECT_EQ(0, bModified);
    erClear();
}

} // namespace
