/*
 * Builds assemblies in two linked forms: an element of the current model and an object-model
 * component whose occurrence tree root the element stands for. ax_CreateAssembly allocates the
 * element, builds and binds the component, then runs ax_InitAssembly, ax_InitAssemblyName and the
 * appending of children. That order matters, because the default name is made from the id that
 * ax_InitAssembly has set. A negative id is replaced by one found in a walk over the model's
 * assemblies, and the same walk yields the largest instance id.
 */
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The elements of a list read by an accessor that hands out an ax_calloc
// block; false when it cannot be read.
template <class Fn>
bool st_List(Fn fn, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (fn(&n, &apz) != 0)
        return false;
    // A null block or a count below 1 gives an empty list. The pointers are copied out first
    // because the block is released right after; the elements themselves are not freed.
    pv->assign(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* p = apz;
    ax_free(&p);
    return true;
}

} // namespace

int ax_MaxAssemblyAndInstanceId(int32_t* piAssembly, int32_t* piInstance)
{
    static const char* const acName = "ax_MaxAssemblyAndInstanceId";
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, 1, "ax_GetModel");
    // Both start at 0 and move only to larger ids, so a model without assemblies gives 0 and the
    // next free id is then 1.
    int32_t iAssembly = 0;
    int32_t iInstance = 0;
    std::vector<AX_ELEMENT*> vOpen;
    if (!st_List([&](int* pn, AX_ELEMENT*** papz) { return ax_GetModelAllAssembly(pzModel, pn, papz); }, &vOpen))
        return ax_Fail(acName, 1, "ax_GetModelAllAssembly");
    // Sub-assemblies are reached through the instances that show them; a
    // set keeps a malformed structure from being walked for ever.
    std::set<AX_ELEMENT*> setSeen(vOpen.begin(), vOpen.end());
    // Depth-first walk with an explicit stack: each assembly is popped once, its id compared and
    // its child instances looked through. With top assemblies 7 and 3, where 3 holds instance 40
    // showing assembly 8, the walk ends with 8 and 40.
    while (!vOpen.empty()) {
        AX_ELEMENT* pzAssembly = vOpen.back();
        vOpen.pop_back();
        int32_t iId = 0;
        // An id that cannot be read is passed over, whereas a child list that cannot be read ends
        // the walk with an error.
        if (ax_getidx(pzAssembly, &iId) == 0 && iId > iAssembly)
            iAssembly = iId;
        std::vector<AX_ELEMENT*> vInstance;
        if (!st_List(
                [&](int* pn, AX_ELEMENT*** papz) {
                    return ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), pn, papz);
                },
                &vInstance))
            return ax_Fail(acName, 1, "ax_GetAssemblyChildInstance");
        for (AX_ELEMENT* pzInstance : vInstance) {
            if (ax_getidx(pzInstance, &iId) == 0 && iId > iInstance)
                iInstance = iId;
            unsigned char ucType = 0;
            AX_ELEMENT* pzContent = nullptr;
            // The insertion succeeds only the first time an assembly is met, so one shown by
            // several instances is walked once. Bodies and instances without content add nothing
            // to the stack.
            if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) == 0 && ucType == AX_TYPE_ASSEMBLY &&
                pzContent != nullptr && setSeen.insert(pzContent).second)
                vOpen.push_back(pzContent);
        }
    }
    // Written only after the full walk, so a failure leaves the caller's values as they were.
    if (piAssembly != nullptr)
        *piAssembly = iAssembly;
    if (piInstance != nullptr)
        *piInstance = iInstance;
    return 0;
}

int ax_MaxAssemblyId(int32_t* piId)
{
    return ax_MaxAssemblyAndInstanceId(piId, nullptr);
}

int ax_InitAssemblyName(AX_ELEMENT* pzAssembly, const char* acName)
{
    static const char* const acFunction = "ax_InitAssemblyName";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        std::string strName;
        // Only null asks for the default; an empty string is kept as an empty name.
        if (acName != nullptr) {
            strName = acName;
        } else {
            int32_t iId = 0;
            if (ax_getidx(pzAssembly, &iId) != 0)
                AX_RAISE("ax_getidx");
            // Eight letters, at most eleven characters for the number and the closing zero make
            // 20, which fits into 32.
            char ac[32];
            std::snprintf(ac, sizeof(ac), "Assembly%" PRId32, iId);
            strName = ac;
        }
        if (ax_SetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), strName.c_str()) != 0)
            AX_RAISE("ax_SetAssemblyName");
        return 0;
    });
}

int ax_InitAssembly(AX_ELEMENT* pzElement, int32_t iId)
{
    // Reported under the creator's name: it is the creator's step.
    static const char* const acFunction = "ax_CreateAssembly";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        _AX_ASSEMBLY* pzAssembly = reinterpret_cast<_AX_ASSEMBLY*>(pzElement);
        // The largest id is looked up before the new element is appended to the model's list
        // below. With 7 as the largest id the new one gets 8.
        if (iId < 0) {
            int32_t iMax = 0;
            if (ax_MaxAssemblyId(&iMax) != 0)
                return ax_Fail(acFunction, 2, "ax_MaxAssemblyId");
            iId = iMax + 1;
        }
        if (ax_setidx(pzElement, iId) != 0)
            return ax_Fail(acFunction, 3, "ax_setidx");
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxm;
        if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxm) != 0)
            return ax_Fail(acFunction, 4, "ax_GetAssemblyKxmAssembly");
        // A null object-model assembly is accepted and just skips this step; a failed lookup is an
        // error.
        if (!pzKxm.IsNull())
            pzKxm->RemoveAllParentAsmInst();
        if (ax_PushBack(pzElement, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ASSEMBLY) != 0)
            return ax_Fail(acFunction, 22, "ax_PushBack");
        AX_INDEX_TABLE* pzTable = nullptr;
        if (ax_GetAssemblyAttrIndex(pzAssembly, &pzTable) != 0 || pzTable == nullptr)
            return ax_Fail(acFunction, 23, "ax_GetAssemblyAttrIndex");
        if (ax_InitializeIndexTable(pzTable) != 0)
            return ax_Fail(acFunction, 23, "ax_InitializeIndexTable");
        return 0;
    });
}

int ax_CreateAssembly(int32_t iId, int32_t nInstance, AX_ELEMENT** apzInstance, const char* acName,
                      AX_ELEMENT** ppzAssembly)
{
    static const char* const acFunction = "ax_CreateAssembly";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        // Checked before anything is allocated, so a refused call leaves the model as it was. A
        // count of 0 may come with a null array, a count of 1 may not.
        if (nInstance < 0 || (nInstance > 0 && apzInstance == nullptr))
            return ax_Fail(acFunction, 21, "no child instances for the count");
        _AX_ASSEMBLY* pzAssembly = nullptr;
        if (ax_AllocateAssembly(&pzAssembly) != 0 || pzAssembly == nullptr)
            return ax_Fail(acFunction, 1, "ax_AllocateAssembly");
        AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(pzAssembly);
        // The assembly component with its representation and tree: the
        // element stands for the tree's root.
        const int iModel = KXU_GUARD_RC(acFunction, 1, [&] {
            // The inner guard answers 1 for whatever is raised in here, where the outer one would
            // answer 99.
            mox::KxmModelSessionPtr pzSession;
            if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
                AX_RAISE("ax_GetModelQox3Model");
            const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(2);
            const mox::KxmSmartPtr<mox::KxmCompRep> pzRep =
                mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
            const mox::KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComp->GetComponentScope();
            pzScope->AddRepresentation(pzRep);
            const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzScope->CreateOccTree(mox::KxmSmartPtr<mox::KxmCompRep>());
            const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzTree->CreateRootOccurrence(pzRep);
            if (ax_SetAssemblyQox3Occurrence(pzAssembly, pzRoot) != 0)
                AX_RAISE("ax_SetAssemblyQox3Occurrence");
            // This link from component to element is what ax_CreateAssemblyForQox3Element follows
            // to find an assembly that exists already.
            pzComp->SetElementLayerRecord(pzAssembly);
            return 0;
        });
        if (iModel != 0)
            return 1;
        if (ax_InitAssembly(pzElement, iId) != 0)
            return ax_Fail(acFunction, 2, "ax_InitAssembly");
        if (ax_InitAssemblyName(pzElement, acName) != 0)
            return ax_Fail(acFunction, 3, "ax_InitAssemblyName");
        // Children are appended in array order, and a null entry stops the loop with 21. With
        // entries a, null, b only a is attached.
        for (int32_t i = 0; i < nInstance; ++i)
            if (apzInstance[i] == nullptr || ax_PushBack(apzInstance[i], pzElement, AX_LIST_ASSEMBLY_ASMINST) != 0)
                return ax_Fail(acFunction, 21, "ax_PushBack");
        if (ppzAssembly != nullptr)
            *ppzAssembly = pzElement;
        return 0;
    });
}
