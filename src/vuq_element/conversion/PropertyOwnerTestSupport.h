// Test support of the property tests: the legacy owners of part, element
// and mass properties, each with the format-3 element that holds its values.
//
//   PropertyOwnerFixture  the unit cube body of BrepCubeFixture (its comp
//                         rep holds typed properties, its part component
//                         the notes), an assembly record paired with the
//                         root of an assembly component's tree (the tree
//                         holds the typed properties, the component the
//                         notes), and an instance record of that assembly
//                         paired with the occurrence instance that shows
//                         the body's tree.
#ifndef PROPERTY_OWNER_TEST_SUPPORT_H
#define PROPERTY_OWNER_TEST_SUPPORT_H

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace axtest {

class PropertyOwnerFixture : public BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        // Notes of components belong to the model, as a reader leaves it.
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_pzRep = CompRepOf(m_pzBody);
        m_pzBodyComponent = m_pzRep->GetOwnerComponent();
        ASSERT_EQ(0, ax_AllocateAssembly(&m_pzAssembly));
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzAssembly->zAttrIndex));
        m_pzAssemblyComponent = m_pzSession->GetModel()->CreateComponent(2);
        m_pzAssemblyComponent->SetElementLayerRecord(m_pzAssembly);
        m_pzTree = m_pzAssemblyComponent->CreateOccTree(mox::KxmSmartPtr<mox::KxmCompRep>());
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
        ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(m_pzAssembly, &pzKxmAssembly));
        pzKxmAssembly->SetPairOccurrence(m_pzTree->GetRootOccurrence());
        const mox::KxmSmartPtr<mox::KxmOccTree> pzBodyTree = m_pzBodyComponent->CreateOccTree(m_pzRep);
        m_pzOccInst = m_pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzBodyTree);
        ASSERT_EQ(0, ax_AllocateInstance(&m_pzInstance));
        ASSERT_EQ(0, ax_PushBack(m_pzInstance, m_pzAssembly, AX_LIST_ASSEMBLY_ASMINST));
        static_cast<mox::KxmAsmInst*>(ax_HeaderOfHandle(m_pzInstance)->GetObject())->SetPairOccInst(m_pzOccInst);
    }
    void TearDown() override
    {
        int fEmpty = 0;
        ax_RemoveFromList(m_pzInstance, AX_LIST_ASSEMBLY_ASMINST, &fEmpty);
        EXPECT_EQ(0, ax_FreeInstance(&m_pzInstance));
        m_pzOccInst = nullptr;
        m_pzTree = nullptr;
        m_pzAssemblyComponent = nullptr;
        m_pzBodyComponent = nullptr;
        m_pzRep = nullptr;
        if (m_pzAssembly != nullptr) {
            mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(m_pzAssembly, &pzKxmAssembly) == 0 && !pzKxmAssembly.IsNull())
                pzKxmAssembly->SetPairOccurrence(nullptr);
            EXPECT_EQ(0, ax_FreeIndexInAssembly(m_pzAssembly));
        }
        EXPECT_EQ(0, ax_FreeAssembly(&m_pzAssembly));
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BrepCubeFixture::TearDown();
    }

    // The model's own component: its typed properties and its notes.
    mox::KxmElement* ModelHolder() const { return m_pzSession->GetPropertyOwner().Get(); }

    QrvErrorLogScope m_zErrors;
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    mox::KxmSmartPtr<mox::KxmComponent> m_pzBodyComponent;
    _AX_ASSEMBLY* m_pzAssembly = nullptr;
    mox::KxmSmartPtr<mox::KxmComponent> m_pzAssemblyComponent;
    mox::KxmSmartPtr<mox::KxmOccTree> m_pzTree;
    mox::KxmSmartPtr<mox::KxmOccInst> m_pzOccInst;
    AX_ELEMENT* m_pzInstance = nullptr;
};

} // namespace axtest

#endif
