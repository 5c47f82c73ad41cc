/*
 * Strips a uv-curve of its 2D geometry in a fixed order: curve record, stored gap, status, and
 * last the emptied geometry element.
 */
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {
enum : int { AX_GEOMETRY_STATUS_NONE = 0, AX_REMOVE_UVG_FAILED = 99 };
}

int ax_RemoveUvc2DGeometry(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("ax_RemoveUvc2DGeometry", static_cast<int>(AX_REMOVE_UVG_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pzObject = vuq::st_BrepOrRaise<mox::KxmBrepTEdge>(pzUvc, "pzUvc is not a uv-curve");
        if (pzObject->GetGeometryStatusForVuqInternalUse() == AX_GEOMETRY_STATUS_NONE)
            return 0;
        // The geometry element may be missing although the status is not 0; gap and status are
        // reset all the same.
        KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzObject->GetUVGeom();
        if (!pzUVGeom.IsNull())
            pzUVGeom->SetUVCurveForVuqInternalUse(nullptr);
        // The gap between the 2D and the 3D curve is unknown now.
        if (const int iRc = ax_SetGapUv3dViaUvc(pzUvc, AX_GAP_NONE))
            return iRc;
        // The status falls only after the gap setter has succeeded, so a call repeated after its
        // failure still gets past the status test above.
        pzObject->SetGeometryStatusForVuqInternalUse(AX_GEOMETRY_STATUS_NONE);
        if (!pzUVGeom.IsNull())
            pzUVGeom->DeleteElement();
        return 0;
    });
}
