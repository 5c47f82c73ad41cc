/*
 * Stores the dummy values and the open or closed state of a shell on its model object. The two
 * setters report a null shell differently: the dummy setter raises and gives 99, the state setter
 * returns 1.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ShellOpenClose.h"

#include "mox_model/brep/KxmBrepShell.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepShell;
using st_brep::NULL_POINTER;

int ax_SetShellDummy(AX_ELEMENT* pzShell, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetShellDummy", 99, [&] {
        if (pzShell == nullptr)
            AX_RAISE(NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepShell> pz = st_brep::ObjectOf<KxmBrepShell>(pzShell);
        // The check can stop the write only by raising, so it must come before the store.
        st_field::CheckDummyIndex(iIndex);
        pz->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetShellOpenClose(AX_ELEMENT* pzShell, int iState)
{
    const char* acName = "ax_SetShellOpenClose";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzShell == nullptr)
            return st_brep::ShortFail(acName, 1, NULL_POINTER);
        const mox::KxmSmartPtr<KxmBrepShell> pz = st_brep::ObjectOf<KxmBrepShell>(pzShell);
        // PrepareChange has to come before the state is altered; the dummy setter makes no such
        // call. An unknown state such as 7 is no error and still returns 0.
        pz->PrepareChange();
        pz->SetOpenCloseForVuqInternalUse(st_shell::StoredOpenClose(iState));
        return 0;
    });
}
