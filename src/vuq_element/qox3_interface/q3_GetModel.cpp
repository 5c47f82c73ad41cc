#include "vuq_element/qox3_interface/q3_GetModel.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using namespace mox;

int q3_GetModel(_AX_MODEL* pzModel, KxmModelSession** ppzModel)
{
    return KXU_GUARD_RC("q3_GetModel", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(ppzModel != 0);
        // A handle of another kind has no format-3 entity to read.
        KXU_ASSERT(pzModel->m_eTypeSelf == AX_TYPE_MODEL);
        KxmModelSessionPtr pzQox3Model;
        if (ax_GetModelQox3Model(pzModel, &pzQox3Model) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelQox3Model", __FILE__, __LINE__);
        KXU_ASSERT(!pzQox3Model.IsNull());
        *ppzModel = pzQox3Model.Get();
        return Q3_RC_OK;
    });
}

int q3_GetModelAttributeOwner(KxmModelSession* pzModel, KxmElement** ppzOwner)
{
    return KXU_GUARD_RC("q3_GetModelAttributeOwner", Q3_RC_INTERNAL, [&] {
        Q3_REQUIRE_MODEL(pzModel);
        KXU_ASSERT(ppzOwner != 0);
        return vuq::q3_SetTarget(KxmSmartPtr<KxmElement>(pzModel->GetModelComponent()), ppzOwner);
    });
}

int q3_CollectAllComponentInModel(KxmModelSession* pzModel, int* pnComponent, KxmComponent*** papzComponent)
{
    return KXU_GUARD_RC("q3_CollectAllComponentInModel", Q3_RC_INTERNAL, [&] {
        const KxmModelPtr pzKxmModel = Q3_REQUIRE_MODEL(pzModel);
        KXU_ASSERT(pnComponent != 0);
        if (papzComponent == nullptr) {
            *pnComponent = pzKxmModel->CollectAllComponentInModel(nullptr);
            return Q3_RC_OK;
        }
        std::vector<KxmSmartPtr<KxmComponent>> vecComponent;
        pzKxmModel->CollectAllComponentInModel(&vecComponent);
        *pnComponent = vuq::q3_HandOutVector(vecComponent, papzComponent);
        return Q3_RC_OK;
    });
}

int q3_CollectModelTopComponentOccTree(KxmModelSession* pzModel, int* pnTopTree, KxmOccTree*** papzTopTree)
{
    return KXU_GUARD_RC("q3_CollectModelTopComponentOccTree", Q3_RC_INTERNAL, [&] {
        const KxmModelPtr pzKxmModel = Q3_REQUIRE_MODEL(pzModel);
        KXU_ASSERT(pnTopTree != 0);
        if (papzTopTree == nullptr) {
            *pnTopTree = pzKxmModel->CollectTopComponentOccTree(nullptr);
            return Q3_RC_OK;
        }
        std::vector<KxmSmartPtr<KxmOccTree>> vecTree;
        pzKxmModel->CollectTopComponentOccTree(&vecTree);
        *pnTopTree = vuq::q3_HandOutVector(vecTree, papzTopTree);
        return Q3_RC_OK;
    });
}

int q3_CreateComponent(KxmModelSession* pzModel, int eType, KxmComponent** ppzComponent)
{
    return KXU_GUARD_RC("q3_CreateComponent", Q3_RC_INTERNAL, [&] {
        const KxmModelPtr pzKxmModel = Q3_REQUIRE_MODEL(pzModel);
        KXU_ASSERT(ppzComponent != 0);
        const KxmSmartPtr<KxmComponent> pzComponent = pzKxmModel->CreateComponent(eType);
        KXU_ASSERT(!pzComponent.IsNull());
        *ppzComponent = pzComponent.Get();
        return Q3_RC_OK;
    });
}

int q3_AttachModelOccTree(KxmModelSession* pzModel, KxmOccTree* pzOccTree)
{
    return KXU_GUARD_RC("q3_AttachModelOccTree", Q3_RC_INTERNAL, [&] {
        const KxmModelPtr pzKxmModel = Q3_REQUIRE_MODEL(pzModel);
        pzKxmModel->AttachOccTree(KxmSmartPtr<KxmOccTree>(Q3_REQUIRE(pzOccTree, KxmOccTree)));
        return Q3_RC_OK;
    });
}

int q3_DetachModelOccTree(KxmModelSession* pzModel, KxmOccTree* pzOccTree)
{
    return KXU_GUARD_RC("q3_DetachModelOccTree", Q3_RC_INTERNAL, [&] {
        const KxmModelPtr pzKxmModel = Q3_REQUIRE_MODEL(pzModel);
        pzKxmModel->DetachOccTree(KxmSmartPtr<KxmOccTree>(Q3_REQUIRE(pzOccTree, KxmOccTree)));
        return Q3_RC_OK;
    });
}

int q3_GetModelTopOccInstFor(KxmModelSession* pzModel, KxmOccTree* pzOccTree, KxmOccInst** ppzOccInst)
{
    return KXU_GUARD_RC("q3_GetModelTopOccInstFor", Q3_RC_INTERNAL, [&] {
        const KxmModelPtr pzKxmModel = Q3_REQUIRE_MODEL(pzModel);
        KxmOccTree* pTree = Q3_REQUIRE(pzOccTree, KxmOccTree);
        KXU_ASSERT(ppzOccInst != 0);
        *ppzOccInst = pzKxmModel->GetModelTopOccInstFor(KxmSmartPtr<KxmOccTree>(pTree)).Get();
        return Q3_RC_OK;
    });
}
