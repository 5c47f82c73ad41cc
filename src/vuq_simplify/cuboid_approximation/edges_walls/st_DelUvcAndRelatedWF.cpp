/*
 * Calls ax_DeleteUvc3 with the fixed flags 1, 1, 0 and raises on any non-zero code, which the
 * guard turns into 99.
 */
#include "vuq_simplify/cuboid_approximation/edges_walls/st_DelUvcAndRelatedWF.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"

int st_DelUvcAndRelatedWF(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("st_DelUvcAndRelatedWF", 99, [&] {
        if (ax_DeleteUvc3(1, 1, 0, pzUvc) != 0)
            AX_RAISE("ax_DeleteUvc3");
        return 0;
    });
}
