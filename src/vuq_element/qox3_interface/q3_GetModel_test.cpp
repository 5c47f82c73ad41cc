#include "vuq_element/qox3_interface/q3_GetModel.h"

#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_env/environment/ax_AllocateElement.h"

#include "hdr/testing/SessionArchive.h"
#include "mox_model/object/KxmModelSession.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mox;
using q3test::BadArgumentCase;
using q3test::FreeArray;
using q3test::Part;
using q3test::WrongKind;

namespace {

class Q3GetModelTest : public q3test::Q3ModelFixture {
protected:
    std::vector<KxmOccTree*> TopTrees()
    {
        int nTree = -1;
        KxmOccTree** apzTree = nullptr;
        EXPECT_EQ(0, q3_CollectModelTopComponentOccTree(Session(), &nTree, &apzTree));
        std::vector<KxmOccTree*> vecTree(apzTree, apzTree + nTree);
        FreeArray(apzTree);
        return vecTree;
    }
    int TopTreeCount()
    {
        int nTree = -1;
        EXPECT_EQ(0, q3_CollectModelTopComponentOccTree(Session(), &nTree, nullptr));
        return nTree;
    }
};

TEST_F(Q3GetModelTest, TheLegacyModelHandsOutItsSessionUncounted)
{
    const uint64_t nRef = m_pzSession->GetRefCount();
    KxmModelSession* pzSession = nullptr;
    ASSERT_EQ(0, q3_GetModel(m_pzModel, &pzSession));
    EXPECT_EQ(m_pzSession.Get(), pzSession);
    EXPECT_EQ(nRef, m_pzSession->GetRefCount());
}

TEST_F(Q3GetModelTest, BadLegacyModelHandlesAreRefused)
{
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_AllocateBody(&pzBody));
    _AX_MODEL* pzWithoutSession = nullptr;
    ASSERT_EQ(0, ax_AllocateModel(&pzWithoutSession));
    KxmModelSession* pzOut = nullptr;
    q3test::ExpectAllRefused(
        "q3_GetModel",
        {
            {"null model", [&] { return q3_GetModel(nullptr, &pzOut); }},
            {"null output", [&] { return q3_GetModel(m_pzModel, nullptr); }},
            {"body handle", [&] { return q3_GetModel(WrongKind<_AX_MODEL>(pzBody), &pzOut); }},
            {"model without session", [&] { return q3_GetModel(pzWithoutSession, &pzOut); }},
        });
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(0, ax_FreeModel(&pzWithoutSession));
    EXPECT_EQ(0, ax_FreeBody(&pzBody));
}

TEST_F(Q3GetModelTest, BadSessionsAreRefusedByEveryModelFunction)
{
    const Part zPart = MakePart();
    KxmOccTree* pTree = zPart.pzTree.Get();
    // A session that has gone: its pointer must not be followed.
    KxmModelSession* pzGone = axtest::NewKernelSession().Get();
    const std::vector<std::pair<const char*, KxmModelSession*>> vecBad = {
        {"null session", nullptr},
        {"component as session", WrongKind<KxmModelSession>(zPart.pzComponent.Get())},
        {"destroyed session", pzGone},
    };
    int n = 0;
    KxmElement* pzOwner = nullptr;
    KxmComponent* pzComponent = nullptr;
    KxmOccInst* pzInst = nullptr;
    for (const auto& zBad : vecBad) {
        KxmModelSession* p = zBad.second;
        const std::string s = zBad.first;
        q3test::ExpectAllRefused("q3_GetModelAttributeOwner",
                                 {{s, [&] { return q3_GetModelAttributeOwner(p, &pzOwner); }}});
        q3test::ExpectAllRefused("q3_CollectAllComponentInModel",
                                 {{s, [&] { return q3_CollectAllComponentInModel(p, &n, nullptr); }}});
        q3test::ExpectAllRefused("q3_CollectModelTopComponentOccTree",
                                 {{s, [&] { return q3_CollectModelTopComponentOccTree(p, &n, nullptr); }}});
        q3test::ExpectAllRefused("q3_CreateComponent", {{s, [&] { return q3_CreateComponent(p, 3, &pzComponent); }}});
        q3test::ExpectAllRefused("q3_AttachModelOccTree", {{s, [&] { return q3_AttachModelOccTree(p, pTree); }}});
        q3test::ExpectAllRefused("q3_DetachModelOccTree", {{s, [&] { return q3_DetachModelOccTree(p, pTree); }}});
        q3test::ExpectAllRefused("q3_GetModelTopOccInstFor",
                                 {{s, [&] { return q3_GetModelTopOccInstFor(p, pTree, &pzInst); }}});
    }
    EXPECT_EQ(nullptr, pzComponent);
    EXPECT_EQ(0, TopTreeCount());
}

TEST_F(Q3GetModelTest, BadTreesAndOutputsAreRefusedBeforeAnythingChanges)
{
    const Part zPart = MakePart();
    const Part zGone = MakePart();
    const KxmSmartPtr<KxmOccTree> pzDeleted = Deleted(zGone.pzTree);
    KxmOccInst* pzInst = nullptr;
    KxmComponent* pzComponent = nullptr;
    q3test::ExpectAllRefused(
        "q3_AttachModelOccTree",
        {
            {"null tree", [&] { return q3_AttachModelOccTree(Session(), nullptr); }},
            {"component as tree",
             [&] { return q3_AttachModelOccTree(Session(), WrongKind<KxmOccTree>(zPart.pzComponent.Get())); }},
            {"deleted tree", [&] { return q3_AttachModelOccTree(Session(), pzDeleted.Get()); }},
        });
    q3test::ExpectAllRefused(
        "q3_DetachModelOccTree",
        {
            {"null tree", [&] { return q3_DetachModelOccTree(Session(), nullptr); }},
            {"rep as tree", [&] { return q3_DetachModelOccTree(Session(), WrongKind<KxmOccTree>(zPart.pzRep.Get())); }},
        });
    q3test::ExpectAllRefused(
        "q3_GetModelTopOccInstFor",
        {
            {"null tree", [&] { return q3_GetModelTopOccInstFor(Session(), nullptr, &pzInst); }},
            {"null output", [&] { return q3_GetModelTopOccInstFor(Session(), zPart.pzTree.Get(), nullptr); }},
        });
    const int nBefore = Model()->CollectAllComponentInModel(nullptr);
    q3test::ExpectAllRefused("q3_CreateComponent",
                             {
                                 {"null output", [&] { return q3_CreateComponent(Session(), 3, nullptr); }},
                                 {"type 0", [&] { return q3_CreateComponent(Session(), 0, &pzComponent); }},
                             });
    EXPECT_EQ(nBefore, Model()->CollectAllComponentInModel(nullptr)) << "nothing was created";
    EXPECT_EQ(nullptr, pzComponent);
    EXPECT_EQ(0, TopTreeCount());
}

TEST_F(Q3GetModelTest, AModelOfItsOwnComponentAloneHasNoComponents)
{
    KxmElement* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetModelAttributeOwner(Session(), &pzOwner));
    EXPECT_EQ(m_pzSession->GetModelComponent().Get(), pzOwner);
    int nCount = -1;
    KxmComponent** apzComponent = reinterpret_cast<KxmComponent**>(0x1);
    ASSERT_EQ(0, q3_CollectAllComponentInModel(Session(), &nCount, &apzComponent));
    EXPECT_EQ(0, nCount);
    EXPECT_EQ(nullptr, apzComponent);
    nCount = -1;
    ASSERT_EQ(0, q3_CollectAllComponentInModel(Session(), &nCount, nullptr));
    EXPECT_EQ(0, nCount) << "the count-only form agrees";
}

TEST_F(Q3GetModelTest, CreatedComponentsAreCollectedInOrder)
{
    KxmComponent* pzFirst = nullptr;
    KxmComponent* pzSecond = nullptr;
    ASSERT_EQ(0, q3_CreateComponent(Session(), 3, &pzFirst));
    ASSERT_EQ(0, q3_CreateComponent(Session(), 2, &pzSecond));
    EXPECT_EQ(3, pzFirst->GetType());
    EXPECT_EQ(2, pzSecond->GetType());
    EXPECT_EQ(pzFirst->GetComponentID() + 1, pzSecond->GetComponentID());
    int nCount = 0;
    KxmComponent** apzComponent = nullptr;
    ASSERT_EQ(0, q3_CollectAllComponentInModel(Session(), &nCount, &apzComponent));
    ASSERT_EQ(2, nCount);
    EXPECT_EQ(pzFirst, apzComponent[0]);
    EXPECT_EQ(pzSecond, apzComponent[1]);
    FreeArray(apzComponent);
    ASSERT_EQ(0, q3_CollectAllComponentInModel(Session(), &nCount, nullptr));
    EXPECT_EQ(2, nCount);
}

// The count and the array of the top trees come from one source: right
// after an attach both show the new tree, and its top instance is known.
TEST_F(Q3GetModelTest, AttachedTreeIsCountedListedAndPaired)
{
    const Part zPart = MakePart();
    KxmOccTree* pTree = zPart.pzTree.Get();
    KxmOccInst* pzInst = reinterpret_cast<KxmOccInst*>(0x1);
    ASSERT_EQ(0, q3_GetModelTopOccInstFor(Session(), pTree, &pzInst));
    EXPECT_EQ(nullptr, pzInst) << "not attached yet";

    ASSERT_EQ(0, q3_AttachModelOccTree(Session(), pTree));
    EXPECT_EQ(1, TopTreeCount());
    EXPECT_EQ(std::vector<KxmOccTree*>{pTree}, TopTrees());
    ASSERT_EQ(0, q3_GetModelTopOccInstFor(Session(), pTree, &pzInst));
    ASSERT_NE(nullptr, pzInst);
    EXPECT_TRUE(pzInst->IsConfigured());
    EXPECT_EQ(Model()->GetCurrentOccTree()->GetRootOccurrence().Get(), pzInst->GetParentOccurrence().Get());
    EXPECT_EQ(zPart.Root(), pzInst->GetChildOccurrence()->GetBaseOccurrence().Get());

    ASSERT_EQ(0, q3_AttachModelOccTree(Session(), pTree));
    EXPECT_EQ(1, TopTreeCount()) << "a tree already attached is left alone";
    EXPECT_EQ(std::vector<KxmOccTree*>{pTree}, TopTrees());
}

TEST_F(Q3GetModelTest, DetachDeletesTheTopInstanceAndKeepsTheTree)
{
    const Part zFirst = MakePart();
    const Part zSecond = MakePart();
    ASSERT_EQ(0, q3_AttachModelOccTree(Session(), zFirst.pzTree.Get()));
    ASSERT_EQ(0, q3_AttachModelOccTree(Session(), zSecond.pzTree.Get()));
    EXPECT_EQ(2, TopTreeCount());
    EXPECT_EQ((std::vector<KxmOccTree*>{zFirst.pzTree.Get(), zSecond.pzTree.Get()}), TopTrees());

    KxmOccInst* pzInst = nullptr;
    ASSERT_EQ(0, q3_GetModelTopOccInstFor(Session(), zFirst.pzTree.Get(), &pzInst));
    const KxmSmartPtr<KxmOccInst> pzHeld(pzInst);
    ASSERT_EQ(0, q3_DetachModelOccTree(Session(), zFirst.pzTree.Get()));
    EXPECT_TRUE(pzHeld->IsDeletedObject());
    EXPECT_EQ(1, TopTreeCount());
    EXPECT_EQ(std::vector<KxmOccTree*>{zSecond.pzTree.Get()}, TopTrees());
    ASSERT_EQ(0, q3_GetModelTopOccInstFor(Session(), zFirst.pzTree.Get(), &pzInst));
    EXPECT_EQ(nullptr, pzInst);
    EXPECT_FALSE(zFirst.pzTree->IsDeletedObject());
    EXPECT_EQ(zFirst.pzRep.Get(), zFirst.pzTree->GetRootOccurrence()->GetUsedRepresentation().Get());

    ASSERT_EQ(0, q3_DetachModelOccTree(Session(), zFirst.pzTree.Get())) << "not attached: nothing to do";
    EXPECT_EQ(1, TopTreeCount());
}

// The attach data is rebuilt from the model's tree when an archive is read.
TEST_F(Q3GetModelTest, AttachmentsSurviveAnArchiveRoundTrip)
{
    const Part zFirst = MakePart();
    const Part zSecond = MakePart();
    ASSERT_EQ(0, q3_AttachModelOccTree(Session(), zFirst.pzTree.Get()));
    ASSERT_EQ(0, q3_AttachModelOccTree(Session(), zSecond.pzTree.Get()));
    const std::vector<uint8_t> vBytes = QrvWriteSessionArchive(m_pzSession, true);

    const KxmModelSessionPtr pzRead = axtest::NewKernelSession();
    QrvReadSessionArchive(pzRead, vBytes);
    int nTree = 0;
    KxmOccTree** apzTree = nullptr;
    ASSERT_EQ(0, q3_CollectModelTopComponentOccTree(pzRead.Get(), &nTree, &apzTree));
    ASSERT_EQ(2, nTree);
    int nCount = 0;
    ASSERT_EQ(0, q3_CollectModelTopComponentOccTree(pzRead.Get(), &nCount, nullptr));
    EXPECT_EQ(nTree, nCount);
    for (int i = 0; i < nTree; ++i) {
        KxmOccInst* pzInst = nullptr;
        ASSERT_EQ(0, q3_GetModelTopOccInstFor(pzRead.Get(), apzTree[i], &pzInst));
        ASSERT_NE(nullptr, pzInst);
        EXPECT_EQ(apzTree[i]->GetRootOccurrence().Get(), pzInst->GetChildOccurrence()->GetBaseOccurrence().Get());
    }
    EXPECT_NE(apzTree[0], apzTree[1]);
    FreeArray(apzTree);
}

} // namespace
