/*
 * Creates an assembly instance in steps: check the content type, allocate, give id and name, set
 * the placement matrix, attach the content. A local holder frees the half-built instance if a step
 * fails. The content is attached last, after the steps that could still fail on their own, and
 * only then is the instance handed out.
 */
#include "vuq_element/ax_CreateAssemblyInstance.h"

#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_element/ax_AttachInstanceContent.h"
#include "vuq_element/ax_CreateAssembly.h"
#include "vuq_env/ax_AllocateElement.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>

// Uses the walk shared with the assembly ids, with null for the assembly maximum that is not
// wanted here.
int ax_MaxInstanceId(int32_t* piId)
{
    return ax_MaxAssemblyAndInstanceId(nullptr, piId);
}

int ax_CreateAssemblyInstance(int32_t iId, AX_ELEMENT* pzContent, const char* acName, const double adPlacement[12],
                              AX_ELEMENT** ppzInstance)
{
    static const char* const acFunction = "ax_CreateAssemblyInstance";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        // Checked before the allocation, so a refused content leaves no instance behind. Null
        // passes and gives an instance without content.
        if (pzContent != nullptr && pzContent->m_eTypeSelf != AX_TYPE_BODY &&
            pzContent->m_eTypeSelf != AX_TYPE_ASSEMBLY)
            return ax_Fail(acFunction, 51, "Invalid Content Type");
        AX_ELEMENT* pzInstance = nullptr;
        if (ax_AllocateInstance(&pzInstance) != 0 || pzInstance == nullptr)
            return ax_Fail(acFunction, 1, "ax_AllocateInstance");
        // Until it is handed out, a failure frees the instance: no list
        // holds it yet.
        struct Holder {
            // Points at the variable, not at the instance, so setting pzInstance to null at the
            // end is enough to disarm the destructor.
            AX_ELEMENT** pp;
            ~Holder()
            {
                if (*pp != nullptr)
                    ax_FreeInstance(pp);
            }
        } zHolder{&pzInstance};
        if (iId < 0) {
            int32_t iMax = 0;
            if (ax_MaxInstanceId(&iMax) != 0)
                return ax_Fail(acFunction, 2, "ax_MaxInstanceId");
            // The resolved id is written back to iId, so the default name below uses it too: a
            // largest id of 40 gives id 41 and "Instance41".
            iId = iMax + 1;
        }
        if (ax_setidx(pzInstance, iId) != 0)
            return ax_Fail(acFunction, 3, "ax_setidx");
        mox::KxmAsmInst* pzAsmInst =
            static_cast<mox::KxmAsmInst*>(reinterpret_cast<mox::KxmObjectHeader*>(pzInstance)->GetObject());
        if (pzAsmInst == nullptr)
            return ax_Fail(acFunction, 22, "ax_SetInstanceName");
        if (acName != nullptr) {
            pzAsmInst->SetAsmInstName(acName);
        } else {
            char ac[32];
            std::snprintf(ac, sizeof(ac), "Instance%" PRId32, iId);
            pzAsmInst->SetAsmInstName(ac);
        }
        double dUnit = 1.0;
        if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
            return ax_Fail(acFunction, 31, "ax_GetModelUnit");
        static const double s_adIdentity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        const double* ad = adPlacement != nullptr ? adPlacement : s_adIdentity;
        double aadMatrix[4][4] = {};
        // The placement lists whole axes one after another, while the matrix wants them as
        // columns. For axes (0, 1, 0), (-1, 0, 0), (0, 0, 1), origin (1, 2, 3) and unit 10, the
        // first row becomes 0, -1, 0, 10. Only the origin is scaled; scaling the axes would resize
        // the content.
        for (int k = 0; k < 3; ++k) {
            aadMatrix[k][0] = ad[k];
            aadMatrix[k][1] = ad[3 + k];
            aadMatrix[k][2] = ad[6 + k];
            aadMatrix[k][3] = ad[9 + k] * dUnit;
        }
        aadMatrix[3][3] = 1.0;
        pzAsmInst->SetAsmInstMatrix(aadMatrix);
        if (pzContent != nullptr && ax_AttachInstanceContent(pzInstance, pzContent) != 0)
            return ax_Fail(acFunction, 51, "ax_AttachInstanceContent");
        if (ppzInstance != nullptr)
            *ppzInstance = pzInstance;
        // Ends the holder's ownership; without it the instance just handed out would be freed on
        // return.
        pzInstance = nullptr;
        return 0;
    });
}
