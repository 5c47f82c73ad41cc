// Test support of the element-editing tests around ids and attributes, on
// top of the B-rep body fixture: the kernel's own object plug-ins (index
// tables that follow the B-rep, the attribute plug-in with its legacy
// connection mode), the model's attribute table in use, B-rep elements of
// any id in a body, primitives and histories in a body's lists, and
// assemblies in the model's assembly list.
#ifndef ATTRIBUTE_TEST_SUPPORT_H
#define ATTRIBUTE_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace attrtest {

inline AX_ELEMENT* HandleOf(const mox::KxmObject* pzObject)
{
    return reinterpret_cast<AX_ELEMENT*>(pzObject->GetObjectHeader());
}

class AttributeModelFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        erClear();
    }
    void TearDown() override
    {
        int fEmpty = 0;
        for (_AX_PRIMITIVE* pzPrimitive : m_vpzPrimitive) {
            ax_RemoveFromList(pzPrimitive, AX_LIST_BODY_PRIMITIVE, &fEmpty);
            EXPECT_EQ(0, ax_FreePrimitive(&pzPrimitive));
        }
        for (_AX_HISTORY* pzHistory : m_vpzHistory) {
            ax_RemoveFromList(pzHistory, AX_LIST_BODY_HISTORY, &fEmpty);
            EXPECT_EQ(0, ax_FreeHistory(&pzHistory));
        }
        for (_AX_ASSEMBLY* pzAssembly : m_vpzAssembly) {
            EXPECT_EQ(0, ax_RemoveFromList(pzAssembly, AX_LIST_MODEL_ASSEMBLY, &fEmpty));
            mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) == 0 && !pzKxmAssembly.IsNull())
                pzKxmAssembly->SetPairOccurrence(nullptr);
            EXPECT_EQ(0, ax_FreeIndexInAssembly(pzAssembly));
            EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
        }
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BrepBodyFixture::TearDown();
    }

    template <class T>
    mox::KxmSmartPtr<T> Make()
    {
        return mox::MogCreateObject<T>(Family());
    }

    // A body of the id (NewBody numbers 1, 2, ...), current; its component
    // leads back to it, as attribute uses of the body need.
    _AX_BODY* AddBody(int32_t iId)
    {
        _AX_BODY* pzBody = NewBody();
        CompRepOf(pzBody)->GetOwnerComponent()->SetElementLayerRecord(pzBody);
        EXPECT_EQ(0, ax_setidx(pzBody, iId));
        EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
        return pzBody;
    }

    // A B-rep element of the class (one that a comp rep scope holds: vertex,
    // edge, trimmed surface, face, volume) with the id, held by the body's
    // B-rep and entered in the body's index table of its kind as the
    // readers do. Loops and shells come with the builder's faces and
    // volumes.
    template <class T>
    AX_ELEMENT* AddBrep(_AX_BODY* pzBody, int32_t iId)
    {
        static_assert(std::is_base_of<mox::KxmCompRepChildElement, T>::value, "a comp rep scope child");
        mox::KxmSmartPtr<T> pzElement = Make<T>();
        AX_ELEMENT* pzHandle = HandleOf(pzElement.Get());
        // The scope numbers what it takes: the id comes afterwards.
        CompRepOf(pzBody)->GetCompRepScope()->AddChildElement(
            mox::KxmSmartPtr<mox::KxmCompRepChildElement>(pzElement.Get()));
        EXPECT_EQ(0, ax_setidx(pzHandle, iId));
        EXPECT_EQ(0, ax_AddElementToIndexTable(pzBody, pzHandle));
        return pzHandle;
    }

    _AX_PRIMITIVE* AddPrimitive(_AX_BODY* pzBody, int32_t iId)
    {
        _AX_PRIMITIVE* pzPrimitive = nullptr;
        EXPECT_EQ(0, ax_AllocatePrimitive(&pzPrimitive));
        EXPECT_EQ(0, ax_setidx(pzPrimitive, iId));
        EXPECT_EQ(0, ax_PushBack(pzPrimitive, pzBody, AX_LIST_BODY_PRIMITIVE));
        m_vpzPrimitive.push_back(pzPrimitive);
        return pzPrimitive;
    }
    _AX_HISTORY* AddHistory(_AX_BODY* pzBody, int32_t iId)
    {
        _AX_HISTORY* pzHistory = nullptr;
        EXPECT_EQ(0, ax_AllocateHistory(&pzHistory));
        EXPECT_EQ(0, ax_setidx(pzHistory, iId));
        EXPECT_EQ(0, ax_PushBack(pzHistory, pzBody, AX_LIST_BODY_HISTORY));
        m_vpzHistory.push_back(pzHistory);
        return pzHistory;
    }

    // An assembly of the id in the model's assembly list, paired with the
    // root occurrence of a tree of its own component (which owns its
    // attributes).
    _AX_ASSEMBLY* AddAssembly(int32_t iId)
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
        EXPECT_EQ(0, ax_PushBack(pzAssembly, m_pzModel, AX_LIST_MODEL_ASSEMBLY));
        m_vpzAssembly.push_back(pzAssembly);
        return pzAssembly;
    }

private:
    std::vector<_AX_PRIMITIVE*> m_vpzPrimitive;
    std::vector<_AX_HISTORY*> m_vpzHistory;
    std::vector<_AX_ASSEMBLY*> m_vpzAssembly;
};

} // namespace attrtest

#endif
