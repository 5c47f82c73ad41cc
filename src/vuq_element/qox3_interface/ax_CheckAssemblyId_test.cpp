// Id searches of the version-2 interface: assemblies and instances below the
// top assemblies, attributes of every owner, the B-rep kinds in the current
// body or all bodies, and the list of top assemblies.
#include "vuq_element/qox3_interface/ax_CheckAssemblyId.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"

#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum : int { kCheckAllIndex = 116 };

class IdSearchTest : public attrtest::AttributeModelFixture {
protected:
    void TearDown() override
    {
        int fEmpty = 0;
        for (AX_ELEMENT*& pzInstance : m_vpzInstance) {
            ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_ASMINST, &fEmpty);
            ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &fEmpty);
            EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
        }
        for (_AX_ASSEMBLY*& pzAssembly : m_vpzInner) {
            mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) == 0 && !pzKxmAssembly.IsNull())
                pzKxmAssembly->SetPairOccurrence(nullptr);
            ax_FreeIndexInAssembly(pzAssembly);
            EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
        }
        ax_SetSwitch(kCheckAllIndex, 0);
        AttributeModelFixture::TearDown();
    }

    // An assembly that no list of the model holds: only instances lead to
    // it. Paired with the root of a tree of its own component, as the
    // instances that place it need.
    _AX_ASSEMBLY* InnerAssembly(int32_t iId)
    {
        _AX_ASSEMBLY* pzAssembly = nullptr;
        EXPECT_EQ(0, ax_AllocateAssembly(&pzAssembly));
        EXPECT_EQ(0, ax_InitializeIndexTable(&pzAssembly->zAttrIndex));
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(2);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(mox::KxmSmartPtr<mox::KxmCompRep>());
        pzComp->SetElementLayerRecord(pzAssembly);
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
        EXPECT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
        pzKxmAssembly->SetPairOccurrence(pzTree->GetRootOccurrence());
        EXPECT_EQ(0, ax_setidx(pzAssembly, iId));
        m_vpzInner.push_back(pzAssembly);
        return pzAssembly;
    }
    // An instance of the id in the parent that places the content.
    AX_ELEMENT* Place(_AX_ASSEMBLY* pzParent, _AX_ASSEMBLY* pzContent, int32_t iId)
    {
        AX_ELEMENT* pzInstance = nullptr;
        EXPECT_EQ(0, ax_AllocateInstance(&pzInstance));
        EXPECT_EQ(0, ax_setidx(pzInstance, iId));
        EXPECT_EQ(0, ax_PushBack(pzInstance, pzParent, AX_LIST_ASSEMBLY_ASMINST));
        if (pzContent != nullptr) {
            EXPECT_EQ(0, ax_PushBack(pzInstance, pzContent, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST));
        }
        m_vpzInstance.push_back(pzInstance);
        return pzInstance;
    }

    std::vector<_AX_ASSEMBLY*> m_vpzInner;
    std::vector<AX_ELEMENT*> m_vpzInstance;
    QrvErrorLogScope m_zLog;
};

TEST_F(IdSearchTest, AssembliesAreFoundAtTheTopAndBelowInstances)
{
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    _AX_ASSEMBLY* pzMiddle = InnerAssembly(2);
    _AX_ASSEMBLY* pzDeep = InnerAssembly(3);
    Place(pzTop, pzMiddle, 10);
    Place(pzMiddle, pzDeep, 11);
    Place(pzMiddle, nullptr, 12);
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_CheckAssemblyId(1, &pzFound));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzTop), pzFound);
    ASSERT_EQ(0, ax_CheckAssemblyId(3, &pzFound));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzDeep), pzFound);
    m_zLog.Clear();
    EXPECT_EQ(11, ax_CheckAssemblyId(99, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(0, m_zLog.Count()) << "a miss is no failure";

    ASSERT_EQ(0, ax_CheckInstanceId(11, &pzFound));
    EXPECT_EQ(m_vpzInstance[1], pzFound);
    ASSERT_EQ(0, ax_CheckInstanceId(12, &pzFound));
    EXPECT_EQ(m_vpzInstance[2], pzFound);
    ASSERT_EQ(0, ax_CheckInstanceId(99, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
}

// An instance that places its own parent (a file can say so) must not send
// the search round for ever; an assembly placed twice is searched once.
TEST_F(IdSearchTest, ALoopOfInstancesEndsTheSearch)
{
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    _AX_ASSEMBLY* pzInner = InnerAssembly(2);
    Place(pzTop, pzInner, 10);
    Place(pzTop, pzInner, 11);
    {
        // The object model refuses the loop; a file read without it brings
        // it in all the same.
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxmTop;
        ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(pzTop, &pzKxmTop));
        mox::KxmObjectPlugin* pPlugin = pzKxmTop->GetObjectPlugin();
        ASSERT_NE(nullptr, pPlugin);
        pPlugin->SetEnabled(false);
        Place(pzInner, pzTop, 12);
        pPlugin->SetEnabled(true);
    }
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(11, ax_CheckAssemblyId(7, &pzFound));
    EXPECT_EQ(0, ax_CheckInstanceId(7, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    ASSERT_EQ(0, ax_CheckInstanceId(12, &pzFound));
    EXPECT_EQ(m_vpzInstance[2], pzFound);
}

TEST_F(IdSearchTest, TheTopAssembliesAreListedInOrder)
{
    _AX_ASSEMBLY* pzA = AddAssembly(5);
    _AX_ASSEMBLY* pzB = AddAssembly(3);
    Place(pzA, InnerAssembly(8), 10);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CollectTopAssembly(&n, &apz));
    ASSERT_EQ(2, n);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzA), apz[0]);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzB), apz[1]);
    void* pv = apz;
    ax_free(&pv);
    ASSERT_EQ(0, ax_CollectTopAssembly(&n, nullptr));
    EXPECT_EQ(2, n);
}

TEST_F(IdSearchTest, TheModelsAttributeComesBeforeABodysOfTheSameId)
{
    _AX_BODY* pzBody = AddBody(1);
    _AX_ASSEMBLY* pzAssembly = AddAssembly(1);
    AX_ELEMENT *pzOfModel = nullptr, *pzOfBody = nullptr, *pzOfAssembly = nullptr, *pzOnlyBody = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(7, 6, pzBody, &pzOfBody));
    ASSERT_EQ(0, ax_CreateAttribute(7, 6, m_pzModel, &pzOfModel));
    ASSERT_EQ(0, ax_CreateAttribute(8, 6, pzBody, &pzOnlyBody));
    ASSERT_EQ(0, ax_CreateAttribute(9, 6, pzAssembly, &pzOfAssembly));
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_ckatid(7, &pzFound));
    EXPECT_EQ(pzOfModel, pzFound);
    ASSERT_EQ(0, ax_ckatid(8, &pzFound));
    EXPECT_EQ(pzOnlyBody, pzFound);
    ASSERT_EQ(0, ax_ckatid(9, &pzFound));
    EXPECT_EQ(pzOfAssembly, pzFound);
    EXPECT_EQ(3, ax_ckatid(10, &pzFound));
    EXPECT_EQ(nullptr, pzFound);

    ASSERT_EQ(0, ax_CheckAttrIdInOwner(7, pzBody, &pzFound));
    EXPECT_EQ(pzOfBody, pzFound);
    EXPECT_EQ(4, ax_CheckAttrIdInOwner(9, pzBody, &pzFound));
}

TEST_F(IdSearchTest, NullOutputsAndOwnersOfNoAttributesAreRefused)
{
    _AX_BODY* pzBody = AddBody(1);
    AX_ELEMENT* pzFace = AddBrep<mox::KxmBrepFace>(pzBody, 1);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(7, 6, pzBody, &pzAttr));
    AX_ELEMENT* pzFound = nullptr;
    const struct {
        const char* acCase;
        int iExpected;
        int iRc;
    } azCases[] = {
        {"assembly, null output", 1, ax_CheckAssemblyId(1, nullptr)},
        {"instance, null output", 1, ax_CheckInstanceId(1, nullptr)},
        {"attribute, null output", 1, ax_ckatid(7, nullptr)},
        {"owner, null output", 1, ax_CheckAttrIdInOwner(7, pzBody, nullptr)},
        {"owner, null owner", 1, ax_CheckAttrIdInOwner(7, nullptr, &pzFound)},
        {"owner, a face for an owner", 1, ax_CheckAttrIdInOwner(7, pzFace, &pzFound)},
        {"top assemblies, null count", 1, ax_CollectTopAssembly(nullptr, nullptr)},
    };
    for (const auto& c : azCases)
        EXPECT_EQ(c.iExpected, c.iRc) << c.acCase;
}

TEST_F(IdSearchTest, ADeletedAttributeIsFoundNoMore)
{
    _AX_BODY* pzBody = AddBody(1);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(7, 6, pzBody, &pzAttr));
    // Deleted in the object model while the table still lists it.
    mox::KxmSmartPtr<mox::KxmAttribute> pzKept = axtest::BrepObjectOf<mox::KxmAttribute>(pzAttr);
    pzKept->DeleteElement();
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(4, ax_CheckAttrIdInOwner(7, pzBody, &pzFound));
    EXPECT_EQ(3, ax_ckatid(7, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
}

TEST_F(IdSearchTest, BrepKindsAreSearchedInTheCurrentBodyOrInAllBodies)
{
    _AX_BODY* pzFirst = AddBody(1);
    AX_ELEMENT* pzTSur = AddBrep<mox::KxmBrepTSurface>(pzFirst, 4);
    AX_ELEMENT* pzVolume = AddBrep<mox::KxmBrepVolume>(pzFirst, 5);
    _AX_PRIMITIVE* pzPrimitive = AddPrimitive(pzFirst, 6);
    _AX_BODY* pzSecond = AddBody(2);
    ASSERT_EQ(0, ax_SetCurrentBody(pzFirst));

    const struct {
        const char* acKind;
        int (*pf)(int, AX_ELEMENT**);
        int iId;
        AX_ELEMENT* pzExpected;
    } azCases[] = {
        {"trimmed surface", ax_cksrid, 4, pzTSur},
        {"volume", ax_ckvlid, 5, pzVolume},
        {"primitive", ax_ckprid, 6, pzPrimitive},
    };
    for (const auto& c : azCases) {
        AX_ELEMENT* pzFound = nullptr;
        ASSERT_EQ(0, ax_SetCurrentBody(pzFirst));
        EXPECT_EQ(0, c.pf(c.iId, &pzFound)) << c.acKind;
        EXPECT_EQ(c.pzExpected, pzFound) << c.acKind;
        // From the other body: only with switch 116.
        ASSERT_EQ(0, ax_SetCurrentBody(pzSecond));
        ax_SetSwitch(kCheckAllIndex, 0);
        EXPECT_EQ(14, c.pf(c.iId, &pzFound)) << c.acKind;
        ax_SetSwitch(kCheckAllIndex, 1);
        EXPECT_EQ(0, c.pf(c.iId, &pzFound)) << c.acKind;
        EXPECT_EQ(c.pzExpected, pzFound) << c.acKind;
        _AX_BODY* pzNow = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzNow));
        EXPECT_EQ(pzSecond, pzNow) << c.acKind;
    }
    AX_ELEMENT* pzFound = nullptr;
    for (int (*pf)(int, AX_ELEMENT**) : {ax_cksrid, ax_cklpid, ax_ckshid, ax_ckvlid, ax_ckprid}) {
        EXPECT_EQ(1, pf(4, nullptr));
        EXPECT_EQ(13, pf(77, &pzFound));
    }
}

// Loops and shells of two cubes: every one has the id of its twin in the
// other body.
TEST_F(IdSearchTest, LoopsAndShellsOfTheOtherBodyNeedTheSwitch)
{
    _AX_BODY* apzBody[2] = {AddBody(1), AddBody(2)};
    axtest::BrepHandles azCube[2];
    for (int i = 0; i < 2; ++i) {
        axtest::BrepBodyBuilder zBuilder(apzBody[i]);
        azCube[i] = axtest::AddCube(zBuilder);
    }
    for (int iCurrent = 0; iCurrent < 2; ++iCurrent) {
        ASSERT_EQ(0, ax_SetCurrentBody(apzBody[iCurrent]));
        AX_ELEMENT* pzFound = nullptr;
        ASSERT_EQ(0, ax_ckshid(1, &pzFound));
        EXPECT_EQ(azCube[iCurrent].vShell[0], pzFound);
        ASSERT_EQ(0, ax_cklpid(4, &pzFound));
        EXPECT_EQ(azCube[iCurrent].vLoop[3], pzFound);
        EXPECT_EQ(14, ax_cklpid(7, &pzFound));
    }
    // All bodies: the first body that has the id.
    ax_SetSwitch(kCheckAllIndex, 1);
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_ckshid(1, &pzFound));
    EXPECT_EQ(azCube[0].vShell[0], pzFound);
    _AX_BODY* pzNow = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzNow));
    EXPECT_EQ(apzBody[1], pzNow);
}

} // namespace
