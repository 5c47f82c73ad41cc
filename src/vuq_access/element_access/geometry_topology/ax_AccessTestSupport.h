// Test support of the legacy data accessors: the kernel's model fixture with
// every list interface installed, bodies whose index tables are alive,
// assemblies paired with the root of a tree of their own component, and the
// handles the accessors must refuse (a header whose object is gone).
#ifndef AX_ACCESS_TEST_SUPPORT_H
#define AX_ACCESS_TEST_SUPPORT_H

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevTestSupport.h"
#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace axtest {

class AccessFixture : public kevtest::VuqModelFixture {
protected:
    void SetUp() override
    {
        kevtest::VuqModelFixture::SetUp();
        ASSERT_EQ(st_InitializeVuqList(), 0);
        erClear();
    }
    void TearDown() override
    {
        for (mox::KxmObjectHeader* pzHeader : m_vpzDeadHeader)
            pzHeader->Unlock();
        m_vpzDeadHeader.clear();
        for (_AX_ASSEMBLY*& pzAssembly : m_vpzAssembly) {
            mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) == 0 && !pzKxmAssembly.IsNull())
                pzKxmAssembly->SetPairOccurrence(nullptr);
            ax_FreeIndexInAssembly(pzAssembly);
            EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
        }
        m_vpzAssembly.clear();
        kevtest::VuqModelFixture::TearDown();
    }

    // A body of the fixture whose sixteen index tables are alive.
    _AX_BODY* MakeBodyWithTables(const char* acRepType = "brep")
    {
        _AX_BODY* pzBody = MakeBody(acRepType);
        for (int i = 0; i < AX_BODY_INDEX_TABLE_NUM; ++i) {
            EXPECT_EQ(0, ax_InitializeIndexTable(&pzBody->azIndex[i]));
            EXPECT_EQ(0, ax_InitializeIndexTable(&pzBody->azIndexStored[i]));
        }
        return pzBody;
    }

    // An assembly whose KxmAssembly is paired with the root occurrence of a
    // new component's tree; the component points back at the record.
    _AX_ASSEMBLY* MakeAssembly()
    {
        _AX_ASSEMBLY* pzAssembly = nullptr;
        EXPECT_EQ(0, ax_AllocateAssembly(&pzAssembly));
        EXPECT_EQ(0, ax_InitializeIndexTable(&pzAssembly->zAttrIndex));
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp = Model()->CreateComponent(2);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(mox::KxmSmartPtr<mox::KxmCompRep>());
        pzComp->SetElementLayerRecord(pzAssembly);
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
        EXPECT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
        pzKxmAssembly->SetPairOccurrence(pzTree->GetRootOccurrence());
        m_vpzAssembly.push_back(pzAssembly);
        return pzAssembly;
    }

    // A body of the fixture whose KxmBody is paired with the root of a tree
    // on its comp rep, as bodies are that assembly instances may place.
    _AX_BODY* MakePlaceableBody()
    {
        _AX_BODY* pzBody = MakeBody();
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = RepOf(pzBody);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
        KxmBodyOf(pzBody)->SetPairOccurrence(pzTree->GetRootOccurrence());
        return pzBody;
    }

    static mox::KxmSmartPtr<mox::KxmOccTree> TreeOf(_AX_ASSEMBLY* pzAssembly)
    {
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        EXPECT_EQ(0, ax_GetAssemblyQox3Occurrence(pzAssembly, &pzOcc));
        return pzOcc.IsNull() ? mox::KxmSmartPtr<mox::KxmOccTree>() : pzOcc->GetOwnerOccTree();
    }

    // The handle of an element whose object has been deleted while the
    // handle was still pinned: its header stays, with its type code and
    // without object.
    template <class T>
    AX_ELEMENT* DeadHandle()
    {
        mox::KxmSmartPtr<T> pzObject = Make<T>();
        mox::KxmObjectHeader* pzHeader = pzObject.GetObjectHeader();
        pzHeader->Lock();
        pzObject = nullptr;
        return Kill(reinterpret_cast<AX_ELEMENT*>(pzHeader));
    }
    // Deletes the object behind a pinned handle and keeps the header.
    AX_ELEMENT* Kill(AX_ELEMENT* pzLockedHandle)
    {
        mox::KxmObjectHeader* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(pzLockedHandle);
        EXPECT_TRUE(pzHeader->IsLocked());
        pzHeader->Terminate();
        EXPECT_EQ(nullptr, pzHeader->GetObject());
        m_vpzDeadHeader.push_back(pzHeader);
        return pzLockedHandle;
    }

private:
    QrvListTableScope m_zTables;
    std::vector<_AX_ASSEMBLY*> m_vpzAssembly;
    std::vector<mox::KxmObjectHeader*> m_vpzDeadHeader;
};

} // namespace axtest

#endif
