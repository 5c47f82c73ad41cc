/*
 * Clears the surface record of a holder by setting it to null, under an exception guard.
 */
#include "vuq_access/element_access/geometry_topology/ax_FreeSurfaceGeometry.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_utility/base/KxuGuard.h"

int ax_FreeSurfaceGeometry(AX_ELEMENT* pzSurface)
{
    return KXU_GUARD_RC("ax_FreeSurfaceGeometry", 99, [&] {
        // Null is raised rather than returned, so it leaves through the guard as 99.
        if (pzSurface == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        // Announces the change, then frees the old record.
        st_brep::ObjectOf<mox::KxmBrepSurface>(pzSurface)->SetSurfaceForVuqInternalUse(nullptr);
        return 0;
    });
}
