/*
 * Builds a face's base geometry in two steps. ax_CreateSurface2 wraps a copy of a NURBS surface in
 * a surface element and locks it when a handle is handed out; ax_cretsr then puts such an element
 * under a new trimmed surface in the current body and releases the lock. A current body must
 * therefore exist before the second step. Failures inside either function are logged under its
 * name and returned as a code, with exceptions turned into 99.
 */
#include "vuq_element/ax_cretsr.h"

#include "vuq_element/st_BrepEdit.h"

#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_IndexTable.h"
#include "vuq_env/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

using mox::KxmSmartPtr;

namespace {

enum : int { AX_SRF_RC_EXCEPTION = 99 };

} // namespace

int ax_CreateSurface2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                      const NF_SURFACE* pzSurface, AX_ELEMENT** ppzSurface)
{
    static const char* const acName = "ax_CreateSurface2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        if (pzSurface == nullptr)
            return AX_BREP_FAIL(acName, 1, "NULL pointer");
        // The element gets its own copy, so the caller keeps pzSurface and may free it afterwards.
        NF_SURFACE* pzCopy = nullptr;
        if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
            return AX_BREP_FAIL(acName, 11, "nfCpyNbf");
        KxmSmartPtr<mox::KxmBrepSurface> pz;
        if (ax_AllocateSurface(&pz) != 0 || pz.IsNull()) {
            // No element owns the copy yet, so it has to be freed here or it would leak.
            nfFreNbf(&pzCopy);
            return AX_BREP_FAIL(acName, 11, "ax_AllocateSurface");
        }
        // From here on the copy belongs to the surface element, which is why the later failure
        // path does not free it.
        pz->SetSurfaceForVuqInternalUse(pzCopy);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        // Without an output there is no handle to give back, so the element is not locked either.
        if (ppzSurface == nullptr)
            return 0;
        // The local smart pointer ends with this function and no trimmed surface holds the element
        // yet, so it is locked before its handle goes out.
        if (ax_LockElement(pz) != 0)
            return AX_BREP_FAIL(acName, 11, "ax_LockElement");
        *ppzSurface = vuq::st_HandleOf(pz);
        return 0;
    });
}

int ax_cretsr(int iId, AX_ELEMENT* pzSurface, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_cretsr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return AX_BREP_FAIL(acName, 1, "No Body");
        // A surface element no trimmed surface holds counts as deleted to
        // the object model until one takes it.
        KxmSmartPtr<mox::KxmBrepSurface> pzS = vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurface);
        // A surface that already has a trimmed surface is refused, so one element never serves two
        // of them.
        if (pzS.IsNull() || !pzS->GetTSurface().IsNull())
            AX_RAISE("pzMoxSurface");
        KxmSmartPtr<mox::KxmBrepTSurface> pz;
        if (ax_AllocateTSur(&pz) != 0 || pz.IsNull())
            return AX_BREP_FAIL(acName, 2, "ax_AllocateTSur");
        AX_ELEMENT* pzTSur = vuq::st_HandleOf(pz);
        // The new trimmed surface joins the body before it receives its geometry; if this fails,
        // the surface element is still locked and unattached.
        int iRc = ax_PushBack(pzTSur, pzBody, AX_LIST_BODY_TSUR);
        if (iRc != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_PushBack");
        pz->SetSurface(pzS);
        // The lock is released only after SetSurface, when the trimmed surface holds the element
        // and keeps it in use.
        if ((iRc = ax_UnlockElement(pzS)) != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_UnlockElement");
        // Zero and negative ids are stored as 0, so -5 becomes 0 while 12 stays 12. The id is set
        // before the element enters the index table.
        ax_setidx(pzTSur, iId > 0 ? iId : 0);
        if ((iRc = ax_AddElementToIndexTable(pzBody, pzTSur)) != 0)
            return AX_BREP_FAIL(acName, iRc, "ax_AddElementToIndexTable");
        // Written last, so a caller sees a handle only when every step has succeeded.
        if (ppzTSur != nullptr)
            *ppzTSur = pzTSur;
        return 0;
    });
}
