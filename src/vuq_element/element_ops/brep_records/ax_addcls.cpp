#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/element_ops/properties/ax_AddReferenceShell.h"

using namespace vuq;

int ax_addcls2(int iIndex, int iColor, int iKind, int nElement, AX_ELEMENT* const* apzElement,
               const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addcls2";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_PRIMITIVE* pz = nullptr;
        if (ax_addprm(iIndex, iColor, 17, adMatrix, &pz) != 0)
            return ax_Fail(acName, 2, "ax_addprm");
        StRecordHolder<_AX_PRM_CLOSE> zRecord;
        if (ax_AllocatePrmClose(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 3, "ax_AllocatePrmClose");
        if (ax_SetPrmCloseType(zRecord.p, 2) != 0)
            return ax_Fail(acName, 4, "ax_SetPrmCloseType");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_AddReferenceShell(iKind, nElement, apzElement, &pzShell) != 0)
            return ax_Fail(acName, 5, "ax_AddReferenceShell");
        if (const int iRc = st_RelatePrimitive(acName, pzShell, pz, 14, 6, 7))
            return iRc;
        if (const int iRc = st_AttachRecord(acName, 8, pz, &zRecord))
            return iRc;
        if (ppzPrimitive != nullptr)
            *ppzPrimitive = pz;
        return 0;
    });
}

int ax_addcls(int iIndex, int iColor, int iKind, int nId, const int32_t* aiId, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addcls";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> v;
        if (const int iRc = st_ElementsOfIds(acName, iKind, nId, aiId, &v))
            return iRc;
        if (ax_addcls2(iIndex, iColor, iKind, nId, v.data(), adMatrix, ppzPrimitive) != 0)
            return ax_Fail(acName, 4, "ax_addcls2");
        return 0;
    });
}
