// The edge marks of the face merging: set, tested, listed and cleared on
// the edges of a box.
#include "vuq_simplify/face_merge/sp_HandleEdgeBoundaryToKeepAttr.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/face_merge/sp_HandleRemoveBoundaryEdgeAttr.h"

#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class EdgeMarksTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zBox = shortedgetest::AddBox(zBuilder);
        erClear();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    // The body's attributes of the type.
    int CountAttributes(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // A mark attribute of the type attached to the elements, made by hand.
    AX_ELEMENT* MarkByHand(int iType, const std::vector<AX_ELEMENT*>& vpz)
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iType, m_pzBody, &pzAttr));
        for (AX_ELEMENT* pz : vpz)
            EXPECT_EQ(0, ax_AttachAttribute(pz, pzAttr));
        return pzAttr;
    }
    std::vector<AX_ELEMENT*> Listed(int (*fList)(AX_ELEMENT*, int*, AX_ELEMENT***))
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, fList(m_pzBody, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        EXPECT_EQ(static_cast<size_t>(n), v.size());
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    _AX_BODY* m_pzBody = nullptr;
    shortedgetest::Solid m_zBox;
};

// The marks of the template: one attribute per edge whatever the number of
// calls, told apart by type, listed in marking order and gone when cleared.
TEST_F(EdgeMarksTest, TemplateMarksAreSetTestedListedAndCleared)
{
    struct Kind {
        const char* acName;
        int iType;
        int (*fMark)(AX_ELEMENT*);
        int (*fIs)(AX_ELEMENT*, int*);
        int (*fList)(AX_ELEMENT*, int*, AX_ELEMENT***);
    };
    const Kind aKind[] = {
        {"remove boundary", SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE, sp_MarkRemoveBoundaryEdge, sp_IsRemoveBoundaryEdge,
         sp_GetAllRemoveBoundaryEdgeInBody},
        {"extract boundary", SP_ATTR_TYPE_EXTRACT_BOUNDARY_EDGE, sp_MarkExtractBoundaryEdge, sp_IsExtractBoundaryEdge,
         nullptr},
        {"boundary to keep", SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP, sp_MarkEdgeBoundaryToKeep, sp_IsEdgeBoundaryToKeep,
         sp_GetBodyAllEdgeBoundaryToKeep},
    };
    AX_ELEMENT* pzA = m_zBox.Edge(0, 1);
    AX_ELEMENT* pzB = m_zBox.Edge(6, 7);
    for (const Kind& k : aKind) {
        SCOPED_TRACE(k.acName);
        if (k.fList != nullptr) {
            EXPECT_TRUE(Listed(k.fList).empty());
        }
        ASSERT_EQ(0, k.fMark(pzB));
        ASSERT_EQ(0, k.fMark(pzA));
        ASSERT_EQ(0, k.fMark(pzB));
        EXPECT_EQ(2, CountAttributes(k.iType));
        int bMarked = -1;
        ASSERT_EQ(0, k.fIs(pzA, &bMarked));
        EXPECT_EQ(1, bMarked);
        ASSERT_EQ(0, k.fIs(m_zBox.Edge(0, 3), &bMarked));
        EXPECT_EQ(0, bMarked);
        if (k.fList != nullptr) {
            EXPECT_EQ((std::vector<AX_ELEMENT*>{pzB, pzA}), Listed(k.fList));
        }
        EXPECT_EQ(99, k.fIs(pzA, nullptr));
    }
    // Each kind saw only its own marks.
    int bMarked = -1;
    ASSERT_EQ(0, sp_IsEdgeBoundaryToKeep(pzA, &bMarked));
    EXPECT_EQ(1, bMarked);
    ASSERT_EQ(0, sp_UnmarkEdgeBoundaryToKeep(pzA));
    ASSERT_EQ(0, sp_IsEdgeBoundaryToKeep(pzA, &bMarked));
    EXPECT_EQ(0, bMarked);
    EXPECT_EQ(1, CountAttributes(SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP));
    ASSERT_EQ(0, sp_IsRemoveBoundaryEdge(pzA, &bMarked));
    EXPECT_EQ(1, bMarked);
    // Unmarking an edge without a mark changes nothing.
    ASSERT_EQ(0, sp_UnmarkEdgeBoundaryToKeep(pzA));
    EXPECT_EQ(1, CountAttributes(SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP));
}

// A mark shared by two edges loses only the edge that is unmarked, and an
// edge marked by two attributes is listed twice.
TEST_F(EdgeMarksTest, SharedMarkStaysForTheOtherEdge)
{
    AX_ELEMENT* pzA = m_zBox.Edge(0, 1);
    AX_ELEMENT* pzB = m_zBox.Edge(1, 2);
    MarkByHand(SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP, {pzA, pzB});
    MarkByHand(SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP, {pzB});
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzB, pzB}), Listed(sp_GetBodyAllEdgeBoundaryToKeep));
    ASSERT_EQ(0, sp_UnmarkEdgeBoundaryToKeep(pzB));
    EXPECT_EQ(1, CountAttributes(SP_ATTR_TYPE_EDGE_BOUNDARY_TO_KEEP));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA}), Listed(sp_GetBodyAllEdgeBoundaryToKeep));
    int n = -1;
    ASSERT_EQ(0, sp_GetBodyAllEdgeBoundaryToKeep(m_pzBody, &n, nullptr));
    EXPECT_EQ(1, n);
    EXPECT_EQ(99, sp_GetBodyAllEdgeBoundaryToKeep(m_pzBody, nullptr, nullptr));
}

// The no-merge mark adds an attribute on every call, and its attribute
// names its edge; one attached to a face is refused.
TEST_F(EdgeMarksTest, NoMergeMarkAddsOneAttributePerCall)
{
    AX_ELEMENT* pzEdge = m_zBox.Edge(0, 1);
    int bNoMerge = -1;
    ASSERT_EQ(0, sp_IsNoMergeEdge(pzEdge, &bNoMerge));
    EXPECT_EQ(0, bNoMerge);
    ASSERT_EQ(0, sp_MarkNoMergeEdge(pzEdge));
    ASSERT_EQ(0, sp_MarkNoMergeEdge(pzEdge));
    EXPECT_EQ(2, CountAttributes(SP_ATTR_TYPE_NO_MERGE_EDGE));
    ASSERT_EQ(0, sp_IsNoMergeEdge(pzEdge, &bNoMerge));
    EXPECT_EQ(1, bNoMerge);
    ASSERT_EQ(0, sp_IsNoMergeEdge(m_zBox.Edge(1, 2), &bNoMerge));
    EXPECT_EQ(0, bNoMerge);
    EXPECT_EQ(1, sp_IsNoMergeEdge(pzEdge, nullptr));

    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, SP_ATTR_TYPE_NO_MERGE_EDGE, &nAttr, &apzAttr));
    ASSERT_EQ(2, nAttr);
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, sp_GetInfoNoMergeEdge(apzAttr[1], &pzFound));
    EXPECT_EQ(pzEdge, pzFound);
    void* pv = apzAttr;
    ax_free(&pv);

    // Attached to nothing: the output stays as it was.
    AX_ELEMENT* pzEmpty = MarkByHand(SP_ATTR_TYPE_NO_MERGE_EDGE, {});
    pzFound = pzEdge;
    EXPECT_EQ(0, sp_GetInfoNoMergeEdge(pzEmpty, &pzFound));
    EXPECT_EQ(pzEdge, pzFound);

    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace));
    AX_ELEMENT* pzOnFace = MarkByHand(SP_ATTR_TYPE_NO_MERGE_EDGE, {apzFace[0]});
    pv = apzFace;
    ax_free(&pv);
    EXPECT_EQ(13, sp_GetInfoNoMergeEdge(pzOnFace, &pzFound));
}

} // namespace
