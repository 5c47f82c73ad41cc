/*
 * Deletes those uses of a vertex whose edge ends lie more than ten times the tolerance bound away,
 * judging each use by itself and leaving the vertex point alone. The bound is read once and the
 * uses are gathered before the first deletion. After that the code works from the gathered uses
 * and no longer touches pzVertex, which may vanish with its last use.
 */
#include "vuq_heal/vertex_recovery/hl_RecoverIllegalVertexCod2.h"

#include "vuq_heal/vertex_recovery/st_VertexEdgeGap.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

int hl_RecoverIllegalVertexCod2(AX_ELEMENT* pzVertex, int* piChanged)
{
    static const char* const acName = "hl_RecoverIllegalVertexCod2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piChanged != nullptr)
            *piChanged = 0;
        double dBound = 0.0;
        if (const int iRc = st_GetIllegalityBound(acName, &dBound); iRc != 0)
            return iRc;
        // The uses are collected first: deleting one changes the vertex's list.
        st_ElementArray aVxe;
        if (ax_GetVertexAllVxe(pzVertex, aVxe.Count(), aVxe.Out()) != 0)
            return ax_Fail(acName, 21, "ax_GetVertexAllVxe");
        for (int i = 0; i < aVxe.Size(); ++i) {
            AX_ELEMENT* pzVxe = aVxe[i];
            // Must restart at 0 for each use, because st_CheckVtxEdgGap only raises the value: a
            // 0.3 carried over would make a following use with a gap of 0.05 look far too.
            double dGap = 0.0;
            if (st_CheckVtxEdgGap(pzVxe, &dGap) != 0)
                return ax_Fail(acName, 22, "st_CheckVtxEdgGap");
            if (dGap <= 10.0 * dBound)
                continue;
            if (ax_dlvxeg2(&pzVxe, 1) != 0) {
                ax_Warn(acName, 23, "ax_dlvxeg2");
                continue;
            }
            if (piChanged != nullptr)
                *piChanged = 1;
        }
        return 0;
    });
}
