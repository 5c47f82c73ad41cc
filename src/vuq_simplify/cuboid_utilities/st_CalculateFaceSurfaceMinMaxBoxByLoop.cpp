/*
 * Computes the min-max box of a face under the current model tolerances, which are read first
 * because the box call takes them as input.
 */
#include "vuq_simplify/cuboid_utilities/st_CalculateFaceSurfaceMinMaxBoxByLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/st_CloseSFacePair.h"

int st_CalculateFaceSurfaceMinMaxBoxByLoop(AX_ELEMENT* pzFace, double adBox[6])
{
    return KXU_GUARD_RC("st_CalculateFaceSurfaceMinMaxBoxByLoop", 99, [&] {
        KXU_CHECK(pzFace != nullptr && adBox != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AxMinMaxBox zBox{};
        if (st_GetFaceMinMaxBox(adTol, pzFace, &zBox) != 0)
            AX_RAISE("st_GetFaceMinMaxBox");
        // Copied only after both calls succeeded, so on 99 from either of them the caller's box
        // keeps its old values.
        for (int i = 0; i < 6; ++i)
            adBox[i] = zBox[i];
        return 0;
    });
}
