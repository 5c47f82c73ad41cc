#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/element_ops/properties/ax_AddReferenceShell.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

using namespace vuq;

int ax_addasf2(int iIndex, int iColor, int iType, int iKind, int nElement, AX_ELEMENT* const* apzElement,
               const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addasf2";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        _AX_PRIMITIVE* pz = nullptr;
        if (ax_addprm(iIndex, iColor, iType, adMatrix, &pz) != 0)
            return ax_Fail(acName, 2, "ax_addprm");
        StRecordHolder<_AX_PRM_FACE> zRecord;
        if (ax_AllocatePrmFace(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 3, "ax_AllocatePrmFace");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_AddReferenceShell(iKind, nElement, apzElement, &pzShell) != 0)
            return ax_Fail(acName, 11, "ax_AddReferenceShell");
        if (ax_SetPrmFaceType(zRecord.p, 2) != 0)
            return ax_Fail(acName, 21, "ax_SetPrmFaceType");
        if (const int iRc = st_RelatePrimitive(acName, pzShell, pz, 22, 23, 24))
            return iRc;
        if (const int iRc = st_AttachRecord(acName, 31, pz, &zRecord))
            return iRc;
        if (ppzPrimitive != nullptr)
            *ppzPrimitive = pz;
        return 0;
    });
}

int ax_addasf(int iIndex, int iColor, int iType, int iKind, int nId, const int32_t* aiId, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addasf";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> v;
        if (const int iRc = st_ElementsOfIds(acName, iKind, nId, aiId, &v))
            return iRc;
        if (ax_addasf2(iIndex, iColor, iType, iKind, nId, v.data(), adMatrix, ppzPrimitive) != 0)
            return ax_Fail(acName, 4, "ax_addasf2");
        return 0;
    });
}
