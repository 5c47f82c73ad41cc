// Test support of the kernel-interface tests: a session that knows the
// object model and the assembly classes, and a model record allocated,
// tied to that session and made current for the life of the fixture.
#ifndef AX_KERNEL_TEST_SUPPORT_H
#define AX_KERNEL_TEST_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_assembly/MogRegisterRuntimeClassOfAssemblyClass.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

namespace axtest {

// Lets every generic link be made and frees the meshes of faces and
// trimmed surfaces when they go, as the kernel's own plug-in does.
class TstLinkAllPlugin : public mox::KxmObjectPlugin {
public:
    bool OnCanLinkToGenericRUHList(const ElementPtr&, const ElementPtr&) override { return true; }
    void OnFreeMeshData(void* pMeshData) override { EXPECT_EQ(0, ax_FreeMeshData(&pMeshData)); }
};

inline mox::KxmModelSessionPtr NewKernelSession()
{
    mox::KxmRuntimeClassTablePtr pzTable(new mox::KxmRuntimeClassTable);
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    mox::MogRegisterRuntimeClassOfAssemblyClass(pzTable);
    mox::KxmModelSessionPtr pzSession = mox::KxmModelSession::CreateModel(pzTable);
    pzSession->GetObjectFamily()->SetDefaultObjectPlugin(new TstLinkAllPlugin);
    return pzSession;
}

class KernelModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSavedModel = ax_GetModel();
        OpenModel();
    }
    void TearDown() override { CloseModel(); }
    // The session and the current model of the test. A fixture may take
    // them from elsewhere (the kernel's own initialisation) instead.
    virtual void OpenModel()
    {
        m_pzSession = NewKernelSession();
        ASSERT_EQ(0, ax_AllocateModel(&m_pzModel));
        ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, m_pzSession));
        ax_SetModel(m_pzModel);
    }
    virtual void CloseModel()
    {
        RestoreSavedModel();
        EXPECT_EQ(0, ax_FreeModel(&m_pzModel));
        m_pzSession.Reset();
    }
    // The model that was current before the test.
    void RestoreSavedModel() const { ax_SetModel(m_pzSavedModel); }
    mox::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }

    mox::KxmModelSessionPtr m_pzSession;
    _AX_MODEL* m_pzModel = nullptr;

private:
    _AX_MODEL* m_pzSavedModel = nullptr;
};

} // namespace axtest

#endif
