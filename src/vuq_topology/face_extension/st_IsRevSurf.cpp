/*
 * Decides from the surface's form code alone, with no geometric test of its own.
 */
#include "vuq_topology/face_extension/st_IsRevSurf.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

namespace vuq {

bool st_IsRevSurf(const NF_SURFACE* pzSurface)
{
    return KXU_GUARD("st_IsRevSurf", [&] {
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // The range test needs the codes of all revolved forms to stay contiguous, with cylinder
        // first and revolution last.
        return iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION;
    });
}

} // namespace vuq
