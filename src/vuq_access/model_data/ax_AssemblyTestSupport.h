// Test support of the assembly and instance accessors: the access fixture
// with instances that it frees and list links that it undoes at the end, and
// the placing of an assembly or a body by a new instance.
#ifndef AX_ASSEMBLY_TEST_SUPPORT_H
#define AX_ASSEMBLY_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"

#include "mox_assembly/KxmAsmInst.h"
#include "vuq_env/environment/ax_AllocateElement.h"

#include <utility>
#include <vector>

namespace axtest {

class AssemblyFixture : public AccessFixture {
protected:
    void TearDown() override
    {
        int fEmpty = 0;
        for (const auto& zLink : m_vzLink)
            ax_RemoveFromList(zLink.first, zLink.second, &fEmpty);
        for (AX_ELEMENT*& pzInstance : m_vpzInstance)
            EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
        axtest::AccessFixture::TearDown();
    }
    AX_ELEMENT* NewInstance()
    {
        AX_ELEMENT* pzInstance = nullptr;
        EXPECT_EQ(0, ax_AllocateInstance(&pzInstance));
        m_vpzInstance.push_back(pzInstance);
        return pzInstance;
    }
    void Link(AX_ELEMENT* pzElement, AX_ELEMENT* pzParent, int iListType)
    {
        ASSERT_EQ(0, ax_PushBack(pzElement, pzParent, iListType));
        m_vzLink.emplace_back(pzElement, iListType);
    }
    // An instance held by pzParent (36) that places pzContent: an assembly
    // (37) or a body (38).
    AX_ELEMENT* Place(_AX_ASSEMBLY* pzParent, AX_ELEMENT* pzContent)
    {
        AX_ELEMENT* pzInstance = NewInstance();
        Link(pzInstance, pzParent, 36);
        Link(pzInstance, pzContent, pzContent->m_eTypeSelf == AX_TYPE_BODY ? 38 : 37);
        return pzInstance;
    }
    static mox::KxmAsmInst* AsmInstOf(AX_ELEMENT* pzInstance)
    {
        return static_cast<mox::KxmAsmInst*>(reinterpret_cast<mox::KxmObjectHeader*>(pzInstance)->GetObject());
    }

    std::vector<AX_ELEMENT*> m_vpzInstance;
    std::vector<std::pair<AX_ELEMENT*, int>> m_vzLink;
};

} // namespace axtest

#endif
