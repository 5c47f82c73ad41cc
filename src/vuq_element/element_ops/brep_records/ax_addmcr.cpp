#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

using namespace vuq;

int ax_addmcr2(int iIndex, int iColor, _AX_PRIMITIVE* pzRepeated, const double* adMatrix,
               _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addmcr2";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        if (ax_addprm(iIndex, iColor, 18, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_MACRO> zRecord;
        if (ax_AllocatePrmMacro(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmMacro");
        if (ax_SetPrmMacroDittoP(zRecord.p, pzRepeated) != 0)
            return ax_Fail(acName, 4, "ax_SetPrmMacroDittoP");
        return st_AttachRecord(acName, 5, zOut.p, &zRecord);
    });
}

int ax_addmcr(int iIndex, int iColor, int iPrimitiveId, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addmcr2";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iAllBodies = 0;
        ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
        AX_ELEMENT* pzFound = nullptr;
        if (ax_SearchElementById(iAllBodies, AX_TYPE_PRIMITIVE, iPrimitiveId, &pzFound) != 0 || pzFound == nullptr)
            return ax_Fail(acName, 1, "ax_SearchElementById");
        if (ax_addmcr2(iIndex, iColor, reinterpret_cast<_AX_PRIMITIVE*>(pzFound), adMatrix, ppzPrimitive) != 0)
            return ax_Fail(acName, 2, "ax_addmcr2");
        return 0;
    });
}
