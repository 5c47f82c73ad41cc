#include "vuq_element/qox3_interface/q3_ElementAlias.h"

#include "vuq_element/qox3_interface/q3_TestSupport.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace mox;
using q3test::FreeArray;
using q3test::Part;
using q3test::WrongKind;

namespace {

// Content that stays where it is: enough to mark a comp rep unloaded.
class TstKeptData : public KxmCompRepUnloadedData {
public:
    bool CanKeepPersistId() const override { return false; }
    void OnLoad(const KxmSmartPtr<KxmCompRep>&) override {}
    void OnSave(const KxmSmartPtr<KxmCompRep>&) override {}
    KxmCompRepUnloadedDataFactory* CreateFactory() const override { return nullptr; }
};

class Q3ElementAliasTest : public q3test::Q3ModelFixture {
protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPart = MakePart();
        m_pzAttr = m_zPart.pzRep->CreateAttribute();
    }
    void ReleaseElements() override
    {
        m_zPart = Part();
        m_pzAttr = nullptr;
    }
    KxmSmartPtr<KxmElementOwnerScope> ComponentScope() const
    {
        return m_zPart.pzComponent->OnGetChildScope();
    }
    std::string PathOf(KxmElementAlias* pzAlias, KxmElement** ppzRoot = nullptr)
    {
        char* acPath = nullptr;
        EXPECT_EQ(0, q3_GetElementAliasPath(pzAlias, ppzRoot, &acPath));
        const std::string strPath = acPath != nullptr ? acPath : "";
        void* pv = acPath;
        ax_free(&pv);
        return strPath;
    }
    Part m_zPart;
    KxmSmartPtr<KxmAttribute> m_pzAttr;
};

TEST_F(Q3ElementAliasTest, PreparingTwiceGivesOneAlias)
{
    KxmElementAlias* pzFirst = nullptr;
    KxmElementAlias* pzAgain = nullptr;
    const uint64_t uNextBefore = ComponentScope()->GetNextAliasIndex();
    ASSERT_EQ(0, q3_PrepareElementAlias(m_zPart.pzRep.Get(), &pzFirst));
    ASSERT_NE(nullptr, pzFirst);
    ASSERT_EQ(0, q3_PrepareElementAlias(m_zPart.pzRep.Get(), &pzAgain));
    EXPECT_EQ(pzFirst, pzAgain);
    EXPECT_EQ(uNextBefore + 1, ComponentScope()->GetNextAliasIndex());

    KxmElementAlias* pzIndividual = nullptr;
    ASSERT_EQ(0, q3_GetElementIndividualAlias(m_zPart.pzRep.Get(), &pzIndividual));
    EXPECT_EQ(pzFirst, pzIndividual);
    KxmElementOwner* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetElementAliasOwner(pzFirst, &pzOwner));
    EXPECT_EQ(m_zPart.pzComponent.Get(), pzOwner);
    int64_t iIndex = 0;
    ASSERT_EQ(0, q3_GetElementAliasIndex(pzFirst, &iIndex));
    EXPECT_EQ(static_cast<int64_t>(uNextBefore), iIndex);
    EXPECT_EQ(-1, q3_GetElementIndividualAlias(m_pzAttr.Get(), &pzIndividual)) << "never made by asking";
    EXPECT_EQ(nullptr, pzIndividual);
}

TEST_F(Q3ElementAliasTest, PreparingForAnOwnerChecksTheOwner)
{
    KxmElementAlias* pzAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAliasFor(m_zPart.pzRep.Get(), m_pzAttr.Get(), &pzAlias));
    ASSERT_NE(nullptr, pzAlias);
    EXPECT_EQ(m_pzAttr.Get(), pzAlias->GetLinkedElement().Get());
    // The owners above got theirs, so that a path can be followed.
    KxmElementAlias* pzRepAlias = nullptr;
    EXPECT_EQ(0, q3_GetElementIndividualAlias(m_zPart.pzRep.Get(), &pzRepAlias));

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_PrepareElementAliasFor(m_zPart.pzComponent.Get(), m_pzAttr.Get(), &pzAlias));
    EXPECT_TRUE(zLog.Raised("pzElement->GetElementOwner().GetPointer() == pzOwner")) << q3test::StackText();
}

TEST_F(Q3ElementAliasTest, SpecifiedIndicesMustBeFreeAndAboveZero)
{
    const uint64_t uNext = ComponentScope()->GetNextAliasIndex();
    ASSERT_LT(uNext, 7u);
    KxmElementAlias* pzAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAliasWithSpecifiedIndex(m_zPart.pzRep.Get(), 7, &pzAlias));
    EXPECT_EQ(7u, pzAlias->GetAliasIndex());
    EXPECT_EQ(8u, ComponentScope()->GetNextAliasIndex());
    ASSERT_EQ(0, q3_PrepareElementAliasWithSpecifiedIndex(m_zPart.pzRep.Get(), 7, nullptr)) << "the same alias";

    const KxmSmartPtr<KxmOccTree> pzSecondTree = m_zPart.pzComponent->CreateOccTree(m_zPart.pzRep);
    QrvErrorLogScope zLog;
    const struct {
        const char* acCase;
        KxmElement* pElement;
        int64_t iIndex;
        const char* acRaised;
    } azCase[] = {
        {"index 0", pzSecondTree.Get(), 0, "iIndex != KXM_ALIAS_NULL_INDEX"},
        {"negative index", pzSecondTree.Get(), -1, "iIndex > 0"},
        {"index of another alias", pzSecondTree.Get(), 7, "pzOldAlias.IsNull()"},
        {"element with another index", m_zPart.pzRep.Get(), 9, "pzAlias->GetIndex() == iIndex"},
    };
    for (const auto& zCase : azCase) {
        zLog.Clear();
        EXPECT_EQ(99, q3_PrepareElementAliasWithSpecifiedIndex(zCase.pElement, zCase.iIndex, &pzAlias)) << zCase.acCase;
        EXPECT_TRUE(zLog.Raised(zCase.acRaised)) << zCase.acCase;
    }
    EXPECT_EQ(8u, ComponentScope()->GetNextAliasIndex());
    EXPECT_TRUE(pzSecondTree->GetAliasLinkForMoxInternalUse().GetPair().IsNull());
}

TEST_F(Q3ElementAliasTest, PathsAreFollowedLevelByLevel)
{
    KxmElementAlias* pzRepAlias = nullptr;
    KxmElementAlias* pzAttrAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAliasWithSpecifiedIndex(m_zPart.pzRep.Get(), 5, &pzRepAlias));
    ASSERT_EQ(0, q3_PrepareElementAliasWithSpecifiedIndex(m_pzAttr.Get(), 2, &pzAttrAlias));
    KxmElement* pzRoot = nullptr;
    EXPECT_EQ("5/2", PathOf(pzAttrAlias, &pzRoot));
    EXPECT_EQ(m_zPart.pzComponent.Get(), pzRoot);

    KxmElement* pRoot = m_zPart.pzComponent.Get();
    KxmElementAlias* pzFound = nullptr;
    int bLoaded = -1;
    ASSERT_EQ(0, q3_FindElementAliasFromAliasPath(pRoot, "5", &pzFound, &bLoaded));
    EXPECT_EQ(pzRepAlias, pzFound);
    EXPECT_EQ(1, bLoaded);
    ASSERT_EQ(0, q3_FindElementAliasFromAliasPath(pRoot, "5/2", &pzFound, &bLoaded));
    EXPECT_EQ(pzAttrAlias, pzFound);
    ASSERT_EQ(0, q3_FindElementAliasFromAliasPath(pRoot, "5/3", &pzFound, &bLoaded));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(1, bLoaded) << "missing in loaded content";
    ASSERT_EQ(0, q3_FindElementAliasFromAliasPath(pRoot, "", &pzFound, nullptr));
    EXPECT_EQ(nullptr, pzFound);

    int nElement = 0;
    KxmElement** apzElement = nullptr;
    ASSERT_EQ(0, q3_ResolveElementAlias(pzAttrAlias, &nElement, &apzElement));
    ASSERT_EQ(1, nElement);
    EXPECT_EQ(m_pzAttr.Get(), apzElement[0]);
    FreeArray(apzElement);

    // An intermediate alias that stands for nothing ends the walk.
    pzRepAlias->UnlinkElementForMoxInternalUse();
    ASSERT_EQ(0, q3_ResolveElementAlias(pzRepAlias, &nElement, &apzElement));
    EXPECT_EQ(0, nElement);
    EXPECT_EQ(nullptr, apzElement);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_FindElementAliasFromAliasPath(pRoot, "5/2", &pzFound, &bLoaded));
    EXPECT_TRUE(zLog.Raised("zElements.size() == 1"));
}

TEST_F(Q3ElementAliasTest, AMissInUnloadedContentSaysSo)
{
    ASSERT_EQ(0, q3_PrepareElementAliasWithSpecifiedIndex(m_zPart.pzRep.Get(), 5, nullptr));
    std::unique_ptr<KxmCompRepUnloadedData> pzData(new TstKeptData);
    m_zPart.pzRep->UnloadByUsingExistingDataForVuqInternalUse(pzData);
    ASSERT_FALSE(m_zPart.pzRep->IsLoaded());
    KxmElementAlias* pzFound = reinterpret_cast<KxmElementAlias*>(0x1);
    int bLoaded = -1;
    ASSERT_EQ(0, q3_FindElementAliasFromAliasPath(m_zPart.pzComponent.Get(), "5/2", &pzFound, &bLoaded));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(0, bLoaded);
}

TEST_F(Q3ElementAliasTest, ReferencesThroughAnOccurrenceOrWithout)
{
    const Part zAssembly = MakeAssembly({m_zPart});
    KxmOccurrence* pzShown = zAssembly.Root()->GetFirstChildOccInst()->GetChildOccurrence().Get();
    KxmElementAlias* pzAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAlias(m_pzAttr.Get(), &pzAlias));

    KxmImportedElementBase* pzAssy = nullptr;
    ASSERT_EQ(0, q3_CreateElementReference(zAssembly.pzTree.Get(), pzShown, pzAlias, &pzAssy));
    ASSERT_NE(nullptr, pzAssy);
    KxmOccurrence* pzOcc = nullptr;
    ASSERT_EQ(0, q3_GetElementReferenceOccurrence(pzAssy, &pzOcc));
    EXPECT_EQ(pzShown, pzOcc);
    KxmElementAlias* pzReferred = nullptr;
    ASSERT_EQ(0, q3_GetElementReferenceAlias(pzAssy, &pzReferred));
    EXPECT_EQ(pzAlias, pzReferred);
    KxmElementOwner* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetElementReferenceOwner(pzAssy, &pzOwner));
    EXPECT_EQ(zAssembly.pzTree.Get(), pzOwner);

    KxmImportedElementBase* pzPlain = nullptr;
    ASSERT_EQ(0, q3_CreateElementReference(zAssembly.pzComponent.Get(), nullptr, pzAlias, &pzPlain));
    EXPECT_EQ(-1, q3_GetElementReferenceOccurrence(pzPlain, &pzOcc));
    EXPECT_EQ(nullptr, pzOcc);
    KxmElement* pzRoot = nullptr;
    char* acPath = nullptr;
    ASSERT_EQ(0, q3_GetElementReferenceAliasPath(pzPlain, &pzRoot, &acPath));
    EXPECT_EQ(m_zPart.pzComponent.Get(), pzRoot);
    EXPECT_EQ(PathOf(pzAlias), std::string(acPath));
    void* pv = acPath;
    ax_free(&pv);

    KxmImportedElementBase* pzByPath = nullptr;
    const std::string strPath = PathOf(pzAlias);
    ASSERT_EQ(0, q3_CreateElementReferenceFromAliasPath(zAssembly.pzComponent.Get(), nullptr,
                                                        m_zPart.pzComponent.Get(), strPath.c_str(), &pzByPath));
    ASSERT_EQ(0, q3_GetElementReferenceAliasPath(pzByPath, nullptr, &acPath));
    EXPECT_EQ(strPath, std::string(acPath));
    pv = acPath;
    ax_free(&pv);

    // A scope never refers to one of its own aliases.
    KxmElementAlias* pzOwnAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAlias(m_zPart.pzRep.Get(), &pzOwnAlias));
    QrvErrorLogScope zLog;
    KxmImportedElementBase* pzRefused = nullptr;
    EXPECT_EQ(99, q3_CreateElementReference(m_zPart.pzComponent.Get(), nullptr, pzOwnAlias, &pzRefused));
    EXPECT_TRUE(zLog.Raised("pzAlias->GetBelongingScope() != KxmElementOwnerScopePtr(this)"));
    EXPECT_EQ(nullptr, pzRefused);
}

TEST_F(Q3ElementAliasTest, BadHandlesAreRefused)
{
    KxmElementAlias* pzAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAlias(m_pzAttr.Get(), &pzAlias));
    const KxmSmartPtr<KxmAttribute> pzGone = Deleted(m_zPart.pzRep->CreateAttribute());
    KxmElement* pNoElement = WrongKind<KxmElement>(NoElement());
    KxmElementAlias* pAttrAsAlias = WrongKind<KxmElementAlias>(m_pzAttr.Get());
    KxmImportedElementBase* pAttrAsReference = WrongKind<KxmImportedElementBase>(m_pzAttr.Get());
    KxmElementAlias* pzOut = nullptr;
    KxmOccurrence* pzOcc = nullptr;
    KxmImportedElementBase* pzReference = nullptr;
    int64_t iIndex = 0;
    q3test::ExpectAllRefused("q3_PrepareElementAlias",
                             {
                                 {"null", [&] { return q3_PrepareElementAlias(nullptr, &pzOut); }},
                                 {"no element", [&] { return q3_PrepareElementAlias(pNoElement, &pzOut); }},
                                 {"deleted", [&] { return q3_PrepareElementAlias(pzGone.Get(), &pzOut); }},
                                 {"null output", [&] { return q3_PrepareElementAlias(m_pzAttr.Get(), nullptr); }},
                             });
    q3test::ExpectAllRefused("q3_GetElementAliasIndex",
                             {
                                 {"attribute", [&] { return q3_GetElementAliasIndex(pAttrAsAlias, &iIndex); }},
                                 {"null output", [&] { return q3_GetElementAliasIndex(pzAlias, nullptr); }},
                             });
    q3test::ExpectAllRefused("q3_ResolveElementAlias",
                             {{"null count", [&] { return q3_ResolveElementAlias(pzAlias, nullptr, nullptr); }}});
    q3test::ExpectAllRefused(
        "q3_FindElementAliasFromAliasPath",
        {
            {"null root", [&] { return q3_FindElementAliasFromAliasPath(nullptr, "1", &pzOut, nullptr); }},
            {"null path",
             [&] { return q3_FindElementAliasFromAliasPath(m_zPart.pzComponent.Get(), nullptr, &pzOut, nullptr); }},
        });
    q3test::ExpectAllRefused(
        "q3_CreateElementReference",
        {
            {"null output",
             [&] { return q3_CreateElementReference(m_zPart.pzComponent.Get(), nullptr, pzAlias, nullptr); }},
            {"attribute as occurrence",
             [&] {
                 return q3_CreateElementReference(m_zPart.pzComponent.Get(),
                                                  WrongKind<KxmOccurrence>(m_pzAttr.Get()), pzAlias, &pzReference);
             }},
        });
    q3test::ExpectAllRefused(
        "q3_GetElementReferenceOccurrence",
        {{"attribute", [&] { return q3_GetElementReferenceOccurrence(pAttrAsReference, &pzOcc); }}});
    EXPECT_EQ(nullptr, pzReference);
}

} // namespace
