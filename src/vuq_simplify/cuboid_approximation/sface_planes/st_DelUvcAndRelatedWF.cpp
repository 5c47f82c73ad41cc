/*
 * Deletes one UV curve and then its edge, if no other UV curve is left there. The caller's pointer
 * is cleared as soon as the curve is gone, so it is null even if the later edge query fails.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_DelUvcAndRelatedWF.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

int st_DelUvcAndRelatedWF(AX_ELEMENT** ppzUvc)
{
    return KXU_GUARD_RC("st_DelUvcAndRelatedWF", 99, [&] {
        AX_CHECK(ppzUvc);
        // The edge has to be fetched first, because the curve cannot be asked for it once deleted.
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(*ppzUvc, &pzEdge) != 0)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_deluvc(1, *ppzUvc) != 0)
            AX_RAISE("ax_deluvc");
        *ppzUvc = nullptr;
        if (pzEdge != nullptr) {
            qfarr::ElementList zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, zUvc.a.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            // The result is dropped, so an edge that could not be deleted still gives 0.
            if (zUvc.Count() == 0)
                (void)ax_dlegal(pzEdge);
        }
        return 0;
    });
}
