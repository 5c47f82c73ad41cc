// Display values of the geometry under topology, per element and per
// loop, face, shell, volume and body, with the body walks' selections.
#include "vuq_element/heal_helper/ax_ChangeDispAttr.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kLayer = 0;

// The value -100 stands for a failed lookup or a missing curve. None of the tests sets it, so it
// can't be mistaken for a layer that was written.
int CurveLayer(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* pCurve = nullptr;
    int iValue = -100;
    if (ax_GetEdgeCurve(pEdge, &pCurve) != 0 || pCurve == nullptr || ax_GetCurveDispAttr(pCurve, kLayer, &iValue) != 0)
        return -100;
    return iValue;
}
// Reads the layer from the surface behind the trimmed surface, which is where the setters under
// test put it.
int SurfLayer(AX_ELEMENT* pTSur)
{
    AX_ELEMENT* pSurface = nullptr;
    int iValue = -100;
    if (ax_GetTSurSurface(pTSur, &pSurface) != 0 || ax_GetSurfDispAttr(pSurface, kLayer, &iValue) != 0)
        return -100;
    return iValue;
}
int PointLayer(AX_ELEMENT* pVertex)
{
    AX_ELEMENT* pPoint = nullptr;
    int iValue = -100;
    if (ax_GetVertexPoint(pVertex, &pPoint) != 0 || ax_GetPointDispAttr(pPoint, kLayer, &iValue) != 0)
        return -100;
    return iValue;
}
// Faces carry the display value themselves, so no geometry lookup comes first, unlike in the three
// readers above.
int FaceLayer(AX_ELEMENT* pFace)
{
    int iValue = -100;
    return ax_GetFaceDispAttr(pFace, kLayer, &iValue) == 0 ? iValue : -100;
}

// Adds to the shape of the base fixture the elements that the selections must tell apart. The
// extras are kept in their own members, so a test can compare them with the plate's elements in
// m_zShape.
class ChangeDispAttrTest : public shapetest::ElementShapesFixture {
protected:
    // The plate with its hole, plus a wire edge between two new vertices, a
    // loose vertex, a trimmed surface of no face and an edge without curve.
    void BuildPlateWithExtras()
    {
        // The plate must come first, because the builder below adds to the body it leaves in
        // m_pzBody.
        BuildPlateWithHole();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pLoose = b.AddVertex({9, 9, 9});
        m_pWire = b.AddLineEdge(b.AddVertex({5, 0, 0}), b.AddVertex({6, 0, 0}));
        m_pFreeTSur = b.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
        mox::KxmSmartPtr<mox::KxmBrepEdge> pzBare;
        // Allocated directly and put into the body's edge list by hand, since AddLineEdge would
        // give the edge a curve.
        ASSERT_EQ(0, ax_AllocateEdge(&pzBare));
        m_pBare = axtest::BrepHandleOf(pzBare);
        ASSERT_EQ(0, ax_PushBack(m_pBare, m_pzBody, AX_LIST_BODY_EDGE));
    }
    std::vector<AX_ELEMENT*> FaceEdges() const
    {
        // The plate's first eight edges, those of its outer boundary and its hole. The vector must
        // hold at least eight.
        return std::vector<AX_ELEMENT*>(m_zShape.vEdge.begin(), m_zShape.vEdge.begin() + 8);
    }
    AX_ELEMENT* m_pLoose = nullptr;
    AX_ELEMENT* m_pWire = nullptr;
    AX_ELEMENT* m_pFreeTSur = nullptr;
    AX_ELEMENT* m_pBare = nullptr;
};

TEST_F(ChangeDispAttrTest, SingleElementsAndTheirFailures)
{
    BuildPlateWithExtras();
    EXPECT_EQ(0, ax_ChangeCurveAttrInEdge(m_pWire, kLayer, 7));
    EXPECT_EQ(7, CurveLayer(m_pWire));
    EXPECT_EQ(0, ax_ChangeSurfAttrInTSur(m_pFreeTSur, kLayer, 8));
    EXPECT_EQ(8, SurfLayer(m_pFreeTSur));
    EXPECT_EQ(0, ax_ChangePointAttrInVertex(m_pLoose, kLayer, 9));
    EXPECT_EQ(9, PointLayer(m_pLoose));

    // No curve to change gives 3, while index 99 on an edge that has one gets as far as the setter
    // and gives 4. The layer must still be 7 after the refusal.
    EXPECT_EQ(3, ax_ChangeCurveAttrInEdge(m_pBare, kLayer, 7));
    EXPECT_EQ(4, ax_ChangeCurveAttrInEdge(m_pWire, 99, 7)); // the setter refuses the index
    EXPECT_EQ(7, CurveLayer(m_pWire));
    EXPECT_EQ(1, ax_ChangeCurveAttrInEdge(nullptr, kLayer, 1));
    EXPECT_EQ(1, ax_ChangeSurfAttrInTSur(nullptr, kLayer, 1));
    EXPECT_EQ(1, ax_ChangePointAttrInVertex(nullptr, kLayer, 1));
    // The four walks share one signature, so the braced list deduces a single function pointer
    // type.
    for (auto pf : {ax_ChangeCurveAttrInFace, ax_ChangeFaceDispAttrInBody, ax_ChangeFaceDispAttrInShell,
                    ax_ChangeFaceDispAttrInVolume})
        EXPECT_EQ(1, pf(nullptr, kLayer, 1));
}

TEST_F(ChangeDispAttrTest, FaceWalkReachesTheEdgesOfEveryLoop)
{
    BuildPlateWithExtras();
    ASSERT_EQ(0, ax_ChangeCurveAttrInFace(m_zShape.vFace[0], kLayer, 5));
    for (AX_ELEMENT* pEdge : FaceEdges())
        EXPECT_EQ(5, CurveLayer(pEdge));
    // The wire edge belongs to no loop, so a walk over the face must not reach it.
    EXPECT_NE(5, CurveLayer(m_pWire));
}

// The body walks by selection: what changes, and the bare edge is passed
// over without failing the walk.
TEST_F(ChangeDispAttrTest, BodyWalksFollowTheSelection)
{
    struct Case {
        int iSelection;
        bool fFaceEdges, fWire, fLooseVertex, fFaceVertex, fFaceTSur, fFreeTSur;
    };
    // Rows 1 and 2 are exact complements and row 0 is their union: each extra or plate element
    // falls under just one of the selections 1 and 2.
    const Case acCase[] = {
        {0, true, true, true, true, true, true},
        {1, true, false, false, true, true, false},
        {2, false, true, true, false, false, true},
    };
    int iValue = 10;
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.iSelection);
        BuildPlateWithExtras();
        // A fresh value for each case (11, 12, 13) on a rebuilt body, so a match can only come
        // from the walks of this case.
        ++iValue;
        EXPECT_EQ(0, ax_ChangeCurveDispAttrInBody(m_pzBody, kLayer, iValue, c.iSelection));
        EXPECT_EQ(0, ax_ChangePointDispAttrInBody(m_pzBody, kLayer, iValue, c.iSelection));
        EXPECT_EQ(0, ax_ChangeSurfDispAttrInBody(m_pzBody, kLayer, iValue, c.iSelection));
        // Comparing the expected flag with the equality tests both directions. For selection 1 the
        // value is 12: the plate's edges must read 12 and the wire edge must not.
        for (AX_ELEMENT* pEdge : FaceEdges())
            EXPECT_EQ(c.fFaceEdges, CurveLayer(pEdge) == iValue);
        EXPECT_EQ(c.fWire, CurveLayer(m_pWire) == iValue);
        EXPECT_EQ(c.fLooseVertex, PointLayer(m_pLoose) == iValue);
        EXPECT_EQ(c.fFaceVertex, PointLayer(m_zShape.vVertex[0]) == iValue);
        EXPECT_EQ(c.fFaceTSur, SurfLayer(m_zShape.vTSur[0]) == iValue);
        EXPECT_EQ(c.fFreeTSur, SurfLayer(m_pFreeTSur) == iValue);
    }
    // After the loop the body is the one built for selection 2. Selection 3 must be refused before
    // the value 99 reaches the wire edge, which the last check confirms.
    for (auto pf : {ax_ChangeCurveDispAttrInBody, ax_ChangePointDispAttrInBody, ax_ChangeSurfDispAttrInBody}) {
        EXPECT_EQ(2, pf(m_pzBody, kLayer, 99, 3));
        EXPECT_EQ(1, pf(nullptr, kLayer, 99, 0));
    }
    EXPECT_NE(99, CurveLayer(m_pWire));
}

// The walks run one after another on the same cube with the values 3, 4 and 6. A walk that missed
// a face would leave the previous value there and fail its check.
TEST_F(ChangeDispAttrTest, FacesOfBodyShellAndVolume)
{
    BuildCube();
    ASSERT_EQ(0, ax_ChangeFaceDispAttrInVolume(m_zShape.vVolume[0], kLayer, 3));
    for (AX_ELEMENT* pFace : m_zShape.vFace)
        EXPECT_EQ(3, FaceLayer(pFace));
    ASSERT_EQ(0, ax_ChangeFaceDispAttrInShell(m_zShape.vShell[0], kLayer, 4));
    for (AX_ELEMENT* pFace : m_zShape.vFace)
        EXPECT_EQ(4, FaceLayer(pFace));
    ASSERT_EQ(0, ax_ChangeFaceDispAttrInBody(m_pzBody, kLayer, 6));
    for (AX_ELEMENT* pFace : m_zShape.vFace)
        EXPECT_EQ(6, FaceLayer(pFace));
}

} // namespace
