// Temporary element groups: the plain attribute functions and the counted
// group object, on the unit cube.
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using axtest::BrepListOf;
using axtest::MarksOf;

std::vector<AX_ELEMENT*> MembersOf(AX_ELEMENT* pzAttr)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAttrAllElements(pzAttr, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

class TempElementGroupTest : public axtest::RepairStepCubeFixture {
protected:
    int GroupCount() const { return static_cast<int>(BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE).size()); }
    std::vector<AX_ELEMENT*> Groups(AX_ELEMENT* p) const { return MarksOf(p, AX_TEMP_ELEMENT_GROUP); }

    template <class T>
    static std::vector<AX_ELEMENT*> Listed(const KtpTempElementGroup<T>* pzGroup)
    {
        int n = -1;
        T* ap = nullptr;
        KtpTempElementGroup<T>::GetAllElement(pzGroup, &n, &ap);
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < n; ++i)
            v.push_back(reinterpret_cast<AX_ELEMENT*>(ap[i]));
        EXPECT_EQ(v.empty(), ap == nullptr);
        KtpTempElementGroup<T>::FreeArray(&ap);
        return v;
    }
    static _AX_EDGE* Edge(AX_ELEMENT* p) { return reinterpret_cast<_AX_EDGE*>(p); }
};

TEST_F(TempElementGroupTest, CreatedGroupHoldsTheElementsInOrderUnderTheNextAttributeId)
{
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    const std::vector<AX_ELEMENT*> v = {m_zCube.vEdge[5], m_zCube.vEdge[0], m_zCube.vEdge[9]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(3, v.data(), &pzAttr));
    ASSERT_NE(pzAttr, nullptr);
    EXPECT_EQ(axtest::BrepIdOf(pzAttr), iMax + 1);
    EXPECT_EQ(MembersOf(pzAttr), v);
    EXPECT_EQ(Groups(m_zCube.vEdge[0]), std::vector<AX_ELEMENT*>{pzAttr});
    EXPECT_TRUE(Groups(m_zCube.vEdge[1]).empty());

    // A second group of an edge: both are listed, in creation order.
    AX_ELEMENT* pzSecond = Ax_CreateTempEdgeGroup(m_zCube.vEdge[0]);
    EXPECT_EQ(Groups(m_zCube.vEdge[0]), (std::vector<AX_ELEMENT*>{pzAttr, pzSecond}));
    AX_ELEMENT* pzFaceGroup = Ax_CreateTempFaceGroup(m_zCube.vFace[2]);
    EXPECT_EQ(MembersOf(pzFaceGroup), std::vector<AX_ELEMENT*>{m_zCube.vFace[2]});
    for (AX_ELEMENT* p : {pzAttr, pzSecond, pzFaceGroup})
        EXPECT_EQ(0, ax_delatr(&p));
}

TEST_F(TempElementGroupTest, RefusedCreationsMakeNoAttribute)
{
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder zOther(pzOther);
    AX_ELEMENT* pzForeign = zOther.AddVertex({5, 5, 5});
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    const int nBefore = GroupCount();

    AX_ELEMENT* pzAttr = m_zCube.vEdge[0];
    EXPECT_EQ(0, ax_CreateTempElementGroup(0, m_zCube.vEdge.data(), &pzAttr));
    EXPECT_EQ(pzAttr, nullptr);

    const AX_ELEMENT* apzMixed[2] = {m_zCube.vVertex[0], pzForeign};
    EXPECT_EQ(99, ax_CreateTempElementGroup(2, const_cast<AX_ELEMENT* const*>(apzMixed), &pzAttr));
    EXPECT_EQ(99, ax_CreateTempElementGroup(1, m_zCube.vEdge.data(), nullptr));
    EXPECT_EQ(GroupCount(), nBefore);
    EXPECT_TRUE(Groups(m_zCube.vVertex[0]).empty());
    EXPECT_GT(TakeErrors(), 0);
}

TEST_F(TempElementGroupTest, MembershipFollowsAddAndRemove)
{
    KtpTempEdgeGroup::Ptr p = KtpTempEdgeGroup::Create();
    EXPECT_EQ(p->GetAttribute(), nullptr);
    EXPECT_TRUE(Listed(p.Get()).empty());
    EXPECT_TRUE(Listed<_AX_EDGE*>(nullptr).empty());
    EXPECT_FALSE(p->RemoveElement(Edge(m_zCube.vEdge[0])));

    p->AddElement(nullptr);
    EXPECT_EQ(p->GetAttribute(), nullptr);
    p->AddElement(Edge(m_zCube.vEdge[3]));
    ASSERT_NE(p->GetAttribute(), nullptr);
    EXPECT_EQ(Listed(p.Get()), std::vector<AX_ELEMENT*>{m_zCube.vEdge[3]});

    _AX_EDGE* apMore[2] = {Edge(m_zCube.vEdge[7]), Edge(m_zCube.vEdge[1])};
    p->AddElement(2, apMore);
    EXPECT_EQ(Listed(p.Get()), (std::vector<AX_ELEMENT*>{m_zCube.vEdge[3], m_zCube.vEdge[7], m_zCube.vEdge[1]}));
    EXPECT_TRUE(p->IsInclude(Edge(m_zCube.vEdge[7])));
    EXPECT_FALSE(p->IsInclude(Edge(m_zCube.vEdge[8])));

    EXPECT_FALSE(p->RemoveElement(Edge(m_zCube.vEdge[8])));
    EXPECT_TRUE(p->RemoveElement(Edge(m_zCube.vEdge[7])));
    EXPECT_FALSE(p->RemoveElement(Edge(m_zCube.vEdge[7])));
    EXPECT_FALSE(p->IsInclude(Edge(m_zCube.vEdge[7])));
    EXPECT_EQ(Listed(p.Get()), (std::vector<AX_ELEMENT*>{m_zCube.vEdge[3], m_zCube.vEdge[1]}));

    // The attribute stays when its last member leaves.
    EXPECT_TRUE(p->RemoveElement(Edge(m_zCube.vEdge[3])));
    EXPECT_TRUE(p->RemoveElement(Edge(m_zCube.vEdge[1])));
    EXPECT_NE(p->GetAttribute(), nullptr);
    EXPECT_TRUE(Listed(p.Get()).empty());
}

TEST_F(TempElementGroupTest, LastReferenceAndEmptySetDeleteTheAttributeNotTheMembers)
{
    const int nBefore = GroupCount();
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    _AX_EDGE* ap[3] = {Edge(m_zCube.vEdge[0]), Edge(m_zCube.vEdge[1]), Edge(m_zCube.vEdge[2])};
    {
        KtpTempEdgeGroup::Ptr p = KtpTempEdgeGroup::Create(3, ap);
        KtpTempEdgeGroup::Ptr pCopy = KtpTempEdgeGroup::Clone(p.Get());
        EXPECT_EQ(GroupCount(), nBefore + 2);
        EXPECT_NE(pCopy->GetAttribute(), p->GetAttribute());
        EXPECT_EQ(Listed(pCopy.Get()), Listed(p.Get()));
        {
            KtpTempEdgeGroup::Ptr pShared = p;  // a second holder
        }
        EXPECT_EQ(Groups(m_zCube.vEdge[1]).size(), 2u);

        pCopy->SetElement(0, nullptr);
        EXPECT_EQ(pCopy->GetAttribute(), nullptr);
        EXPECT_EQ(GroupCount(), nBefore + 1);
        EXPECT_EQ(Groups(m_zCube.vEdge[1]), std::vector<AX_ELEMENT*>{p->GetAttribute()});
    }
    EXPECT_EQ(GroupCount(), nBefore);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Groups(m_zCube.vEdge[i]).empty());
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE), nEdge);
}

TEST_F(TempElementGroupTest, FaceDeletionGoesOnPastAFailure)
{
    const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    // Bottom and front share edge 1 (v1 v2), which goes with them.
    AX_ELEMENT* apz[3] = {m_zCube.vFace[0], nullptr, m_zCube.vFace[2]};
    KtpTempFaceGroup::DeleteAllFace(3, reinterpret_cast<_AX_FACE* const*>(apz), true, 0);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), nFace - 2);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE), nEdge - 1);

    // Without edges only the face goes.
    KtpTempFaceGroup::DeleteAllFace(1, reinterpret_cast<_AX_FACE* const*>(&m_zCube.vFace[1]), false, 0);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), nFace - 3);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE), nEdge - 1);
}

TEST_F(TempElementGroupTest, CopiedFaceSharesSurfaceAndVertices)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[3];
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
    std::set<AX_ELEMENT*> setVertex;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge));
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
    void* pv = apzEdge;
    ax_free(&pv);
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
        setVertex.insert({pzStart, pzEnd});
    }
    const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);

    for (int bAddToShell : {0, 1}) {
        SCOPED_TRACE(bAddToShell);
        AX_MAPPING_ARRAY zMapping;
        AX_ELEMENT* pzCopy = Ax_CopyFaceAndCreateMappingArray(pzFace, &zMapping, bAddToShell, 1);
        ASSERT_NE(pzCopy, nullptr);
        ASSERT_NE(pzCopy, pzFace);
        AX_ELEMENT* pzCopyTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pzCopy, &pzCopyTSur));
        EXPECT_EQ(pzCopyTSur, pzTSur);
        ASSERT_EQ(0, ax_CollectAllEdgeInFace(pzCopy, &nEdge, &apzEdge));
        std::vector<AX_ELEMENT*> vCopyEdge(apzEdge, apzEdge + nEdge);
        pv = apzEdge;
        ax_free(&pv);
        EXPECT_EQ(vCopyEdge.size(), vEdge.size());
        std::set<AX_ELEMENT*> setCopyVertex;
        for (AX_ELEMENT* pzEdge : vCopyEdge) {
            EXPECT_EQ(std::count(vEdge.begin(), vEdge.end(), pzEdge), 0);
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
            setCopyVertex.insert({pzStart, pzEnd});
        }
        EXPECT_EQ(setCopyVertex, setVertex);
        EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), nVertex);

        AX_ELEMENT* pzTFace = nullptr;
        ax_GetFaceFirstTFace(pzCopy, &pzTFace);
        if (!bAddToShell) {
            EXPECT_EQ(pzTFace, nullptr);
        } else {
            ASSERT_NE(pzTFace, nullptr);
            AX_ELEMENT *pzShell = nullptr, *pzSourceTFace = nullptr, *pzSourceShell = nullptr;
            int iDir = 0, iSourceDir = 0;
            ASSERT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzSourceTFace));
            ASSERT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
            ASSERT_EQ(0, ax_GetTFaceShell(pzSourceTFace, &pzSourceShell));
            ASSERT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
            ASSERT_EQ(0, ax_GetTFaceDirection(pzSourceTFace, &iSourceDir));
            EXPECT_EQ(pzShell, pzSourceShell);
            EXPECT_EQ(iDir, iSourceDir);
        }
    }
    erClear();
}

} // namespace
