#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/heal_helper/ax_HandleApproximatedInfo.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/heal_helper/ax_HandleFreeEdgeByExtraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const int kForbidMark = 1000008;

class NeighbourhoodMarks : public shapetest::ElementShapesFixture {
protected:
    std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
    {
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    std::vector<AX_ELEMENT*> Marks(AX_ELEMENT* p)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, kForbidMark, &n, &apz));
        return Take(n, apz);
    }
    std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &apz));
        return Take(n, apz);
    }
    std::vector<AX_ELEMENT*> VerticesOf(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllVertex(pFace, 1, &n, &apz));
        return Take(n, apz);
    }
    // -1 unmarked, else the forbid type.
    int TypeOf(AX_ELEMENT* p)
    {
        int b = 0, iType = -5;
        EXPECT_EQ(0, ax_IsElementForbidChange(p, &b, &iType));
        return b == 1 ? iType : -1;
    }
    size_t BodyMarks()
    {
        size_t n = 0;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            ax_GetAttrType(pz, &iType);
            n += iType == kForbidMark ? 1 : 0;
        }
        return n;
    }
    // The face of the cube sharing an edge with face 0, that edge, and an
    // edge of the second face not on the first.
    void SharedEdge(AX_ELEMENT** ppOther, AX_ELEMENT** ppShared, AX_ELEMENT** ppOwn)
    {
        const std::vector<AX_ELEMENT*> v0 = EdgesOf(m_zShape.vFace[0]);
        for (AX_ELEMENT* pFace : m_zShape.vFace) {
            if (pFace == m_zShape.vFace[0])
                continue;
            *ppShared = *ppOwn = nullptr;
            for (AX_ELEMENT* pEdge : EdgesOf(pFace))
                (std::find(v0.begin(), v0.end(), pEdge) != v0.end() ? *ppShared : *ppOwn) = pEdge;
            if (*ppShared != nullptr) {
                *ppOther = pFace;
                return;
            }
        }
        FAIL() << "no neighbour";
    }
};

TEST_F(NeighbourhoodMarks, MarkingAFaceMarksEachEdgeAndVertexOnce)
{
    BuildCube();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    ASSERT_EQ(0, ax_SetForbidChangeAttrForFace2(pFace, 2));
    const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pFace);
    const std::vector<AX_ELEMENT*> vVertex = VerticesOf(pFace);
    ASSERT_EQ(4u, vEdge.size());
    ASSERT_EQ(4u, vVertex.size());
    std::vector<AX_ELEMENT*> vAll = vEdge;
    vAll.insert(vAll.end(), vVertex.begin(), vVertex.end());
    vAll.push_back(pFace);
    for (AX_ELEMENT* p : vAll) {
        EXPECT_EQ(1u, Marks(p).size());
        EXPECT_EQ(2, TypeOf(p));
    }
    EXPECT_EQ(9u, BodyMarks());
    EXPECT_EQ(-1, TypeOf(m_zShape.vFace[1]));
}

TEST_F(NeighbourhoodMarks, RelatedElementFormsActOnMarkedFacesOnly)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    ASSERT_EQ(0, ax_SetFaceForbidChangeAttrRelatedElem(pFace));
    EXPECT_EQ(0u, BodyMarks());
    ASSERT_EQ(0, ax_RemoveForbidChangeAttrRelatedElem(pFace));
    ASSERT_EQ(0, ax_SetForbidChangeAttrForFace2(pFace, 1));
    ASSERT_EQ(0, ax_SetFaceForbidChangeAttrRelatedElem(pFace));
    EXPECT_EQ(0, TypeOf(pFace));
    for (AX_ELEMENT* p : EdgesOf(pFace))
        EXPECT_EQ(0, TypeOf(p));
    // 1 face, 8 edges (both loops), 8 vertices.
    EXPECT_EQ(17u, BodyMarks());
    ASSERT_EQ(0, ax_RemoveForbidChangeAttrRelatedElem(pFace));
    EXPECT_EQ(0, TypeOf(pFace));
    for (AX_ELEMENT* p : EdgesOf(pFace))
        EXPECT_EQ(-1, TypeOf(p));
    for (AX_ELEMENT* p : VerticesOf(pFace))
        EXPECT_EQ(-1, TypeOf(p));
    EXPECT_EQ(1u, BodyMarks());
}

TEST_F(NeighbourhoodMarks, RemovalKeepsAMarkThatAnotherElementStillUses)
{
    BuildCube();
    AX_ELEMENT* pOther = nullptr;
    AX_ELEMENT* pShared = nullptr;
    AX_ELEMENT* pOwn = nullptr;
    SharedEdge(&pOther, &pShared, &pOwn);
    ASSERT_NE(nullptr, pOwn);
    ASSERT_EQ(0, ax_SetForbidChangeAttrForFace2(m_zShape.vFace[0], 1));
    // The shared edge's mark is also the mark of an edge outside the face.
    ASSERT_EQ(0, ax_AttachAttribute(pOwn, Marks(pShared)[0]));
    ASSERT_EQ(0, ax_RemoveForbidChangeAttrForFace(m_zShape.vFace[0]));
    EXPECT_EQ(-1, TypeOf(m_zShape.vFace[0]));
    EXPECT_EQ(-1, TypeOf(pShared));
    EXPECT_EQ(1, TypeOf(pOwn));
    EXPECT_EQ(1u, BodyMarks());
    // The last user takes it with it.
    ASSERT_EQ(0, ax_RemoveForbidChangeAttrForEdge(pOwn));
    EXPECT_EQ(0u, BodyMarks());
}

TEST_F(NeighbourhoodMarks, AnEdgeIsMarkedWithItsVerticesAndLosesThemInOrder)
{
    BuildSeamCylinder();
    // The seam's ends are also the ends of the circles.
    ASSERT_EQ(0, ax_SetForbidChangeAttrForEdge2(m_pShared, 1));
    ASSERT_EQ(0, ax_SetForbidChangeAttrForEdge(m_zShape.vEdge[1]));
    EXPECT_EQ(0, TypeOf(m_zShape.vVertex[0]));
    EXPECT_EQ(1, TypeOf(m_zShape.vVertex[1]));
    EXPECT_EQ(1, TypeOf(m_pShared));
    EXPECT_EQ(4u, BodyMarks());
    ASSERT_EQ(0, ax_RemoveForbidChangeAttrForEdge(m_pShared));
    EXPECT_EQ(-1, TypeOf(m_zShape.vVertex[1]));
    EXPECT_EQ(0, TypeOf(m_zShape.vEdge[1]));
    EXPECT_EQ(1u, BodyMarks());
    ASSERT_EQ(0, ax_MarkForbidChangeEdge2(m_zShape.vEdge[2], 3));
    EXPECT_EQ(3, TypeOf(m_zShape.vEdge[2]));
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pTop));
    EXPECT_EQ(0, TypeOf(m_pTop));
    EXPECT_EQ(-1, TypeOf(m_zShape.vVertex[1]));
    EXPECT_EQ(99, ax_SetForbidChangeAttrForFace(nullptr));
    EXPECT_EQ(1, ax_RemoveForbidChangeAttrForFace(nullptr));
    erClear();
}

TEST_F(NeighbourhoodMarks, FreeEdgeMarksListTheirEdgesAndSkipWrongOnes)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_DOWN);
    AX_ELEMENT* pE1 = m_zShape.vEdge[0];
    AX_ELEMENT* pE2 = m_zShape.vEdge[5];
    ASSERT_EQ(0, ax_MarkFreeEdgeByExtraction(pE1));
    ASSERT_EQ(0, ax_MarkFreeEdgeByExtraction(pE2));
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    AX_ELEMENT* pzOnFace = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION, m_pzBody, &pzOnFace));
    ASSERT_EQ(0, ax_AttachAttribute(m_zShape.vFace[0], pzOnFace));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllFreeEdgeByExtractionAttrInBody(m_pzBody, &n, &apz));
    EXPECT_EQ(3u, Take(n, apz).size());
    ASSERT_EQ(0, ax_GetAllFreeEdgeByExtractionInBody(m_pzBody, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pE1, pE2}), Take(n, apz));
    AX_ELEMENT* pEdge = pE1;
    EXPECT_EQ(24, ax_GetInfoFreeEdgeByExtractionAttr(pzOnFace, &pEdge));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_EQ(1, ax_GetAllFreeEdgeByExtractionInBody(m_pzBody, &n, nullptr));
    erClear();
}

TEST_F(NeighbourhoodMarks, TheApproximatedInfoIsNeverStoredAsZero)
{
    BuildCube();
    AX_ELEMENT* pEdge = m_zShape.vEdge[1];
    const struct {
        int iSet;
        int bExist;
        int iStatus;
    } aStep[] = {{0, 0, 0}, {1, 1, 1}, {4, 1, 4}, {0, 0, 0}};
    for (const auto& s : aStep) {
        SCOPED_TRACE(s.iSet);
        ASSERT_EQ(0, ax_SetApproximatedInfoOfEdge(pEdge, s.iSet));
        int bExist = -1, iStatus = -1;
        ASSERT_EQ(0, ax_ApproximatedInfoOfEdgeIsMarked(pEdge, &bExist, &iStatus));
        EXPECT_EQ(s.bExist, bExist);
        EXPECT_EQ(s.iStatus, iStatus);
    }
    ASSERT_EQ(0, ax_SetApproximatedInfoOfEdge(pEdge, 1));
    ASSERT_EQ(0, ax_RemoveApproximatedInfoOfEdge(pEdge));
    int bExist = -1, iStatus = -1;
    ASSERT_EQ(0, ax_ApproximatedInfoOfEdgeIsMarked(pEdge, &bExist, &iStatus));
    EXPECT_EQ(0, bExist);
    EXPECT_EQ(99, ax_ApproximatedInfoOfEdgeIsMarked(pEdge, nullptr, &iStatus));
    EXPECT_EQ(99, ax_SetApproximatedInfoOfEdge(nullptr, 1));
    EXPECT_EQ(99, ax_SetApproximatedInfoOfEdge(m_zShape.vFace[0], 1));
    erClear();
}

} // namespace
