/*
 * Builds a projection primitive from a set of elements, a vector and a plane. The elements are
 * first gathered into one reference shell, and it is this shell, not the single elements, that is
 * related to the primitive before the projection record is attached. One entry point takes element
 * pointers; the other takes ids, looks them up and calls the first.
 */
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/element_ops/properties/ax_AddReferenceShell.h"
#include "vuq_element/element_ops/brep_records/ax_UnitPrmPlane.h"

using namespace vuq;

int ax_addprj2(int iIndex, int iColor, int iKind, int nElement, AX_ELEMENT* const* apzElement,
               const double adVector[3], const _AX_PRM_PLANE* pzPlane, const double* adMatrix,
               _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addprj2";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPlaneHolder zPlane;
        if (ax_UnitPrmPlane(pzPlane, &zPlane.p) != 0)
            return ax_Fail(acName, 1, "ax_UnitPrmPlane");
        // The primitive is kept in a local pointer, so the caller's output is written only after
        // every step has succeeded, and a null output is accepted.
        _AX_PRIMITIVE* pz = nullptr;
        if (ax_addprm(iIndex, iColor, 16, adMatrix, &pz) != 0)
            return ax_Fail(acName, 2, "ax_addprm");
        StRecordHolder<_AX_PRM_PROJECT> zRecord;
        if (ax_AllocatePrmProject(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 3, "ax_AllocatePrmProject");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_AddReferenceShell(iKind, nElement, apzElement, &pzShell) != 0)
            return ax_Fail(acName, 4, "ax_AddReferenceShell");
        if (ax_SetPrmProjectPlaneP(zRecord.p, zPlane.p) != 0)
            return ax_Fail(acName, 5, "ax_SetPrmProjectPlaneP");
        if (ax_SetPrmProjectVector(zRecord.p, adVector) != 0)
            return ax_Fail(acName, 6, "ax_SetPrmProjectVector");
        if (const int iRc = st_RelatePrimitive(acName, pzShell, pz, 7, 8, 9))
            return iRc;
        if (const int iRc = st_AttachRecord(acName, 10, pz, &zRecord))
            return iRc;
        // The holder gives up the plane only after the record that received it has been attached
        // to the primitive.
        zPlane.p = nullptr;
        if (ppzPrimitive != nullptr)
            *ppzPrimitive = pz;
        return 0;
    });
}

int ax_addprj(int iIndex, int iColor, int iKind, int nId, const int32_t* aiId, const double adVector[3],
              const _AX_PRM_PLANE* pzPlane, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addprj";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> v;
        // A failed lookup returns its own code unchanged, while a failure in ax_addprj2 becomes 4
        // whatever it was, so a 6 from there reaches the caller as 4.
        if (const int iRc = st_ElementsOfIds(acName, iKind, nId, aiId, &v))
            return iRc;
        if (ax_addprj2(iIndex, iColor, iKind, nId, v.data(), adVector, pzPlane, adMatrix, ppzPrimitive) != 0)
            return ax_Fail(acName, 4, "ax_addprj2");
        return 0;
    });
}
