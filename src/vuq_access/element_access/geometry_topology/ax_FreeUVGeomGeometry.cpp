/*
 * Empties a uv-geometry holder by setting its 2D curve and then its 3D curve to null under one
 * exception guard.
 */
#include "vuq_access/element_access/geometry_topology/ax_FreeUVGeomGeometry.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_UVGeomAccess.h"

#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"

int ax_FreeUVGeomGeometry(AX_ELEMENT* pzUVGeom)
{
    return KXU_GUARD_RC("ax_FreeUVGeomGeometry", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzHolder = st_uvgeom::HolderOf(pzUVGeom);
        // Tests the converted holder, not the raw handle, since the calls below go through it.
        if (pzHolder.IsNull())
            AX_RAISE(st_brep::NULL_POINTER);
        pzHolder->SetUVCurveForVuqInternalUse(nullptr);
        pzHolder->Set3DCurveForVuqInternalUse(nullptr);
        return 0;
    });
}
