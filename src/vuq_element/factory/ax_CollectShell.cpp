/*
 * Reads a body's volume list and looks up the first shell of each volume, building the result in a
 * local array that is released to the caller at the end.
 */
#include "vuq_element/factory/ax_CollectShell.h"

#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_CollectFirstShellInBody(AX_ELEMENT* pzBody, int* pnShell, AX_ELEMENT*** ppzShells)
{
    static const char* const acName = "ax_CollectFirstShellInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnShell == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        st_ElementArray zVolumes;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, zVolumes.Count(), zVolumes.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        const int n = zVolumes.Size();
        // Without an array argument this is a pure count, and no shell is read.
        if (ppzShells == nullptr) {
            *pnShell = n;
            return 0;
        }
        st_ElementArray zShells;
        if (!zShells.Allocate(n))
            return ax_Fail(acName, 21, "ax_calloc");
        // Entry i belongs to volume i; nothing is filtered, so the count equals the number of
        // volumes.
        for (int i = 0; i < n; ++i)
            if (ax_GetVolFirstShell(zVolumes[i], &zShells.Get()[i]) != 0)
                return ax_Fail(acName, 31, "ax_GetVolFirstShell");
        *pnShell = n;
        *ppzShells = zShells.Detach();
        return 0;
    });
}
