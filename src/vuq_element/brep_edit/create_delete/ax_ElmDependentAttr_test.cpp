// What goes with a deleted element: its attribute uses always, attributes
// that depend on it by their type, a removal record when asked; and the
// body an element belongs to.
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateRemovedInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_FaceInfoForModificationLog.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// Each test starts with body 1 holding one cube. The removal record tests also rely on the face
// ids following the order of creation, so vFace[3] has id 4.
class DependentAttrTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    // An attribute of the type in the body, used by the elements.
    AX_ELEMENT* Attribute(int iType, std::initializer_list<AX_ELEMENT*> vpzElement)
    {
        // One above the largest id in the body keeps the new attribute from clashing with an
        // existing one. An empty element list gives an attribute that nothing uses.
        int iMax = 0;
        EXPECT_EQ(ax_MaxAttrIdBody(m_pzBody, &iMax), 0);
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(ax_CreateAttribute(iMax + 1, iType, m_pzBody, &pzAttr), 0);
        for (AX_ELEMENT* p : vpzElement)
            EXPECT_EQ(ax_AttachAttribute2(p, pzAttr, 0), 0);
        return pzAttr;
    }
    // Compares handles without looking behind them, so it can be asked about an attribute that has
    // already been deleted.
    bool InBody(AX_ELEMENT* pzAttr)
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE);
        return std::find(v.begin(), v.end(), pzAttr) != v.end();
    }
    // The list type must fit the element's kind, for example AX_LIST_VERTEX_ATU for a vertex.
    size_t UsesOf(AX_ELEMENT* pzElement, int iList) { return BrepListOf(pzElement, iList).size(); }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

TEST_F(DependentAttrTest, AGapMarkGoesWithEitherOfItsElements)
{
    AX_ELEMENT* pzMark = Attribute(1000003, {m_zCube.vVertex[0], m_zCube.vFace[0]});
    // Checks that the use exists beforehand; otherwise the count of zero further down would prove
    // nothing.
    ASSERT_EQ(UsesOf(m_zCube.vVertex[0], AX_LIST_VERTEX_ATU), 1u);
    ASSERT_EQ(ax_ElmDependentAttr(m_zCube.vVertex[0]), 0);
    EXPECT_FALSE(InBody(pzMark));
    EXPECT_EQ(UsesOf(m_zCube.vVertex[0], AX_LIST_VERTEX_ATU), 0u);
    EXPECT_EQ(UsesOf(m_zCube.vFace[0], AX_LIST_FACE_ATU), 0u) << "the face's use went with the mark";
}

TEST_F(DependentAttrTest, AnAttributeThatNeedsAllItsElementsGoesWithTheLast)
{
    // After the first call edge 1 still uses the attribute, so it stays. After the second call no
    // use is left and it goes.
    AX_ELEMENT* pzAttr = Attribute(18, {m_zCube.vEdge[0], m_zCube.vEdge[1]});
    ASSERT_EQ(ax_ElmDependentAttr(m_zCube.vEdge[0]), 0);
    EXPECT_TRUE(InBody(pzAttr));
    EXPECT_EQ(UsesOf(m_zCube.vEdge[0], AX_LIST_EDGE_ATU), 0u);
    EXPECT_EQ(UsesOf(m_zCube.vEdge[1], AX_LIST_EDGE_ATU), 1u);
    ASSERT_EQ(ax_ElmDependentAttr(m_zCube.vEdge[1]), 0);
    EXPECT_FALSE(InBody(pzAttr));
}

TEST_F(DependentAttrTest, AnAttributeOfItsOwnMeaningStaysAndOnlyTheUseGoes)
{
    // Type 23 does not depend on its elements, so it stays in the body even though its only use is
    // gone.
    AX_ELEMENT* pzUser = Attribute(23, {m_zCube.vFace[2]});
    ASSERT_EQ(ax_ElmDependentAttr(m_zCube.vFace[2]), 0);
    EXPECT_TRUE(InBody(pzUser));
    EXPECT_EQ(UsesOf(m_zCube.vFace[2], AX_LIST_FACE_ATU), 0u);
    // For a null element no use list type can be found, which is the first failure code.
    EXPECT_EQ(ax_ElmDependentAttr(nullptr), 1);
}

TEST_F(DependentAttrTest, DeletingAFaceTakesItsGapMarkAlong)
{
    // Here the dependent attributes are reached through ax_delfac instead of a direct call. Vertex
    // 4 outlives the face, so its use count shows whether the mark was taken off at the other end
    // too.
    AX_ELEMENT* pzMark = Attribute(1000003, {m_zCube.vVertex[4], m_zCube.vFace[1]});
    AX_ELEMENT* pzUser = Attribute(23, {m_zCube.vFace[1]});
    ASSERT_EQ(ax_delfac(0, m_zCube.vFace[1]), 0);
    EXPECT_FALSE(InBody(pzMark));
    EXPECT_TRUE(InBody(pzUser));
    EXPECT_EQ(UsesOf(m_zCube.vVertex[4], AX_LIST_VERTEX_ATU), 0u);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(DependentAttrTest, TheBodyOfAnyElementAndOfUses)
{
    _AX_BODY* pzBody = nullptr;
    // A use of a vertex by an edge, not the vertex itself; it has to lead to the same body.
    AX_ELEMENT* pzUse = axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[0])->GetStartTVertex());
    for (AX_ELEMENT* p : {m_zCube.vVertex[0], m_zCube.vEdge[0], m_zCube.vUvc[0], m_zCube.vLoop[0], m_zCube.vFace[0],
                          m_zCube.vTSur[0], m_zCube.vTFace[0], m_zCube.vShell[0], m_zCube.vVolume[0], pzUse}) {
        // Reset in each round, so that an answer left from the element before cannot pass for this
        // one.
        pzBody = nullptr;
        EXPECT_EQ(ax_GetElementBody(p, &pzBody), 0) << int(p->m_eTypeSelf);
        EXPECT_EQ(pzBody, m_pzBody) << int(p->m_eTypeSelf);
    }
    // No element uses this attribute, so its body must be found from the attribute itself.
    AX_ELEMENT* pzAttr = Attribute(23, {});
    ASSERT_EQ(ax_GetElementBody(pzAttr, &pzBody), 0);
    EXPECT_EQ(pzBody, m_pzBody);
    // A vertex in no body, a null argument.
    mox::KxmSmartPtr<mox::KxmBrepVertex> pzLoose;
    // Allocated but never added to a body. The lookup answers -1 and also clears the result, which
    // still held m_pzBody from the check before.
    ASSERT_EQ(ax_AllocateVertex(&pzLoose), 0);
    EXPECT_EQ(ax_GetElementBody(axtest::BrepHandleOf(pzLoose), &pzBody), -1);
    EXPECT_EQ(pzBody, nullptr);
    EXPECT_EQ(ax_GetElementBody(nullptr, &pzBody), 99);
    EXPECT_EQ(ax_GetElementBody(m_zCube.vFace[0], nullptr), 99);
}

TEST_F(DependentAttrTest, TheCommonBodyOfSeveralElements)
{
    // Starts as a real body so that the null after the call with no elements shows the result was
    // written.
    _AX_BODY* pzBody = m_pzBody;
    ASSERT_EQ(ax_GetElementCommonBody(0, nullptr, &pzBody), 0);
    EXPECT_EQ(pzBody, nullptr);
    AX_ELEMENT* apSame[3] = {m_zCube.vFace[0], m_zCube.vEdge[3], m_zCube.vUvc[7]};
    ASSERT_EQ(ax_GetElementCommonBody(3, apSame, &pzBody), 0);
    EXPECT_EQ(pzBody, m_pzBody);

    _AX_BODY* pzOther = AddBody(2);
    axtest::BrepBodyBuilder zBuilder(pzOther);
    AX_ELEMENT* pzThere = zBuilder.AddVertex({0, 0, 0});
    // Elements of two different bodies have no common one: the answer is -2 and the result is
    // cleared.
    AX_ELEMENT* apTwo[2] = {m_zCube.vFace[0], pzThere};
    EXPECT_EQ(ax_GetElementCommonBody(2, apTwo, &pzBody), -2);
    EXPECT_EQ(pzBody, nullptr);
    mox::KxmSmartPtr<mox::KxmBrepVertex> pzLoose;
    ASSERT_EQ(ax_AllocateVertex(&pzLoose), 0);
    // One element without a body is enough for -1, even though the face before it has one.
    AX_ELEMENT* apNone[2] = {m_zCube.vFace[0], axtest::BrepHandleOf(pzLoose)};
    EXPECT_EQ(ax_GetElementCommonBody(2, apNone, &pzBody), -1);
    EXPECT_EQ(ax_GetElementCommonBody(2, apTwo, nullptr), 1);
}

TEST_F(DependentAttrTest, TheRemovalRecordOfFaceTwelveHoldsItsKindAndIdRightAligned)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // The second cube is shifted by 3 along x. Its faces continue the numbering of the first six,
    // so its sixth face, vFace[5], has id 12.
    const axtest::BrepHandles zSecond = axtest::AddCube(zBuilder, {3, 0, 0});
    AX_ELEMENT* pzFace12 = zSecond.vFace[5];
    ASSERT_EQ(axtest::BrepIdOf(pzFace12), 12);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateRemovedInfo(pzFace12, &pzAttr), 0);
    int iType = 0;
    ASSERT_EQ(ax_GetAttrType(pzAttr, &iType), 0);
    EXPECT_EQ(iType, 20);
    int nData = 0;
    ASSERT_EQ(ax_GetAttrDataLen(pzAttr, &nData), 0);
    EXPECT_EQ(nData, 1) << "no identification, one record";
    char* acData = nullptr;
    ASSERT_EQ(ax_GetAttrData(pzAttr, 0, &acData), 0);
    // Sixteen characters: 600 after five blanks and 12 after six.
    EXPECT_EQ(std::string(acData), "     600      12");
    // The text from ax_GetAttrData is the caller's to free, and ax_free wants the address of a
    // void pointer.
    void* pv = acData;
    ax_free(&pv);
    const struct {
        // Element type codes with the kinds they map to. Types 0 and 5 have no case of their own
        // and fall to 100.
        int iType, iKind;
    } azKinds[] = {{2, 300}, {4, 400}, {6, 600}, {9, 700}, {10, 10200}, {16, 10201}, {17, 10202}, {0, 100}, {5, 100}};
    for (const auto& k : azKinds)
        EXPECT_EQ(ax_GetRemovedKind(k.iType), k.iKind) << k.iType;
    EXPECT_EQ(ax_CreateRemovedInfo(nullptr, &pzAttr), 1);
}

TEST_F(DependentAttrTest, WithTheSwitchADeletedFaceLeavesItsRecord)
{
    ax_SwitchWriteRemovedAttr(1);
    const int iBefore = static_cast<int>(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
    ASSERT_EQ(ax_delfac(0, m_zCube.vFace[3]), 0);
    ax_SwitchWriteRemovedAttr(0);
    const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE);
    // Deleting one face adds exactly one attribute, the record itself.
    ASSERT_EQ(static_cast<int>(v.size()), iBefore + 1);
    char* acData = nullptr;
    // The new attribute is expected at the end of the body's list, so back() is the record of this
    // deletion.
    ASSERT_EQ(ax_GetAttrData(v.back(), 0, &acData), 0);
    EXPECT_EQ(std::string(acData), "     600       4");
    void* pv = acData;
    ax_free(&pv);
}

TEST_F(DependentAttrTest, AFaceNeverEnteredInTheModificationLogHasNoRecord)
{
    // The cube's face has a loop and an id, so the call gets as far as the table and fails there
    // with 10. No test may leave an entry for this face behind.
    const int iRc = ax_StoreInfoOfDeletedFaceForModificationLog(m_zCube.vFace[0]);
    EXPECT_EQ(iRc, 10) << "No face info.";
    EXPECT_EQ(ax_StoreInfoOfDeletedFaceForModificationLog(nullptr), 1);
    EXPECT_EQ(ax_AddFaceInfoForModificationLog(nullptr, "x"), nullptr);
}

TEST(FaceInfoForModificationLogTest, ARecordIsMadeOncePerPersistentIdWithItsStartValues)
{
    // The table is shared by the whole test program, so the test uses a key of its own and erases
    // it at the end. Otherwise a repeated run would get null here.
    AX_FACE_INFO_FOR_MODIFICATION_LOG* pz = ax_AddFaceInfoForModificationLog("test-face-info-1", "F-1");
    ASSERT_NE(pz, nullptr);
    EXPECT_EQ(pz->iBodyId, -1);
    EXPECT_EQ(pz->iFaceId, -1);
    EXPECT_EQ(pz->bDegenerate, 0);
    EXPECT_EQ(pz->bHeavy, 0);
    // The one flag that starts set.
    EXPECT_EQ(pz->bDivided, 1);
    EXPECT_EQ(pz->bPresent, 0);
    EXPECT_EQ(pz->pzFace, nullptr);
    EXPECT_EQ(pz->strLogId, "F-1");
    // A second add under the same key returns null instead of the existing record, and the lookup
    // below shows that the first record was kept.
    EXPECT_EQ(ax_AddFaceInfoForModificationLog("test-face-info-1", "F-2"), nullptr);
    EXPECT_EQ(ax_GetFaceInfoTableForModificationLog()->at("test-face-info-1").get(), pz);
    ax_GetFaceInfoTableForModificationLog()->erase("test-face-info-1");
}

} // namespace
