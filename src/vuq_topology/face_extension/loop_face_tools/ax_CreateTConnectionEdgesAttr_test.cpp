#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The unit cube (faces 0 bottom, 2 front, 3 right; edge 0 between bottom
// and front, edge 1 between bottom and right).
class TConnectionEdgesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBuilder = std::make_unique<axtest::BrepBodyBuilder>(m_pzBody);
        m_z = axtest::AddCube(*m_pzBuilder);
    }
    static std::vector<AX_ELEMENT*> Edges(AX_ELEMENT* pzAttr)
    {
        int n = -1;
        AX_ELEMENT** pp = nullptr;
        EXPECT_EQ(0, ax_GetInfoTConnectionEdges(pzAttr, &n, &pp));
        return st_Take(n, pp);
    }
    static std::vector<AX_ELEMENT*> Faces(AX_ELEMENT* pzAttr)
    {
        int n = -1, nCount = -1;
        AX_ELEMENT** pp = nullptr;
        EXPECT_EQ(0, ax_GetFacesAroundTConnectionEdges(pzAttr, &n, &pp));
        EXPECT_EQ(0, ax_GetFacesAroundTConnectionEdges(pzAttr, &nCount, nullptr));
        EXPECT_EQ(n, nCount);
        return st_Take(n, pp);
    }
    _AX_BODY* m_pzBody = nullptr;
    std::unique_ptr<axtest::BrepBodyBuilder> m_pzBuilder;
    axtest::BrepHandles m_z;
};

// Ids follow the body's largest; an empty attribute has no edges and no
// faces; edges added (twice, too) are read back and recognised, and two
// edges of one face list that face once, the faces in id order.
TEST_F(TConnectionEdgesTest, EdgesAndTheFacesAroundThem)
{
    AX_ELEMENT* pzA = nullptr;
    AX_ELEMENT* pzB = nullptr;
    ASSERT_EQ(0, ax_CreateTConnectionEdgesAttr(m_pzBody, &pzA));
    ASSERT_EQ(0, ax_CreateTConnectionEdgesAttr(m_pzBody, &pzB));
    EXPECT_EQ(axtest::BrepIdOf(pzA) + 1, axtest::BrepIdOf(pzB));

    int n = -1;
    AX_ELEMENT** pp = m_z.vEdge.data();
    ASSERT_EQ(0, ax_GetInfoTConnectionEdges(pzA, &n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);
    EXPECT_TRUE(Faces(pzA).empty());

    AX_ELEMENT* apzEdge[3] = {m_z.vEdge[1], m_z.vEdge[0], m_z.vEdge[1]};
    ASSERT_EQ(0, ax_AddTConnectionEdges(pzA, 3, apzEdge));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_z.vEdge[1], m_z.vEdge[0]}), Edges(pzA));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_z.vFace[0], m_z.vFace[2], m_z.vFace[3]}), Faces(pzA));
    EXPECT_TRUE(ax_IsTConnectionEdge(m_z.vEdge[0]));
    EXPECT_TRUE(ax_IsTConnectionEdge(m_z.vEdge[1]));
    EXPECT_FALSE(ax_IsTConnectionEdge(m_z.vEdge[2]));
    EXPECT_FALSE(ax_IsTConnectionEdge(nullptr));
}

// The face-face intersection edges of the faces become the attribute's
// edges, on the body of the first face.
TEST_F(TConnectionEdgesTest, FromFaceFaceIntersectionEdges)
{
    const std::vector<AX_ELEMENT*>& v = m_z.vVertex;
    AX_ELEMENT* pzInner = m_pzBuilder->AddLineEdge(v[0], v[2]);  // across the bottom
    AX_ELEMENT* pzSide = m_pzBuilder->AddLineEdge(v[1], v[6]);   // across the right side
    ASSERT_EQ(0, ax_AddFaceFFIEdge(m_z.vFace[0], 1, &pzInner));
    ASSERT_EQ(0, ax_AddFaceFFIEdge(m_z.vFace[3], 1, &pzSide));
    AX_ELEMENT* apzFace[2] = {m_z.vFace[3], m_z.vFace[0]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateTConnectionEdgesFromFFIEdges(2, apzFace, &pzAttr));
    _AX_BODY* pzOwner = nullptr;
    ASSERT_EQ(0, ax_GetElementBody(pzAttr, &pzOwner));
    EXPECT_EQ(m_pzBody, pzOwner);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzInner, pzSide}), Edges(pzAttr));
    EXPECT_TRUE(ax_IsTConnectionEdge(pzSide));
    EXPECT_FALSE(ax_IsTConnectionEdge(m_z.vEdge[0]));
    // Edges on no face yet have no faces around them.
    EXPECT_TRUE(Faces(pzAttr).empty());
}

// Failures answer 99: missing outputs, no faces, and an attribute related
// to a face when its edges are wanted (its count alone is fine).
TEST_F(TConnectionEdgesTest, FailuresAnswer99)
{
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_EQ(99, ax_CreateTConnectionEdgesAttr(m_pzBody, nullptr));
    EXPECT_EQ(99, ax_CreateTConnectionEdgesAttr(nullptr, &pzAttr));
    EXPECT_EQ(99, ax_CreateTConnectionEdgesFromFFIEdges(0, m_z.vFace.data(), &pzAttr));
    EXPECT_EQ(99, ax_AddTConnectionEdges(nullptr, 1, m_z.vEdge.data()));

    ASSERT_EQ(0, ax_CreateTConnectionEdgesAttr(m_pzBody, &pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_z.vFace[0], pzAttr));
    int n = -1;
    EXPECT_EQ(0, ax_GetInfoTConnectionEdges(pzAttr, &n, nullptr));
    EXPECT_EQ(1, n);
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(99, ax_GetInfoTConnectionEdges(pzAttr, &n, &pp));
    EXPECT_EQ(nullptr, pp);
    EXPECT_EQ(99, ax_GetFacesAroundTConnectionEdges(pzAttr, &n, &pp));
    EXPECT_EQ(99, ax_GetInfoTConnectionEdges(pzAttr, nullptr, &pp));
    EXPECT_EQ(99, ax_GetFacesAroundTConnectionEdges(pzAttr, nullptr, &pp));
}

} // namespace
