/*
 * Judges a curved face by what lies across its boundary: the length of each loop curve is added to
 * a total and, depending on the neighbour relation found there, to a fillet sum and an
 * end-or-corner sum. The face passes when both sums take a large enough share of the total. A
 * plane is turned away before any curve is looked at.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_IsFace4FilletCorner.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
enum : int { ST_NBF_TYPE_PLANE = 1 };
const double ST_FILLET_SHARE = 0.8;
const double ST_END_SHARE = 0.35;

} // namespace

bool st_IsFace4FilletCorner(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_IsFace4FilletCorner";
    return KxuLogReturn(acName, false, ST_FILE, __LINE__, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        if (iType == ST_NBF_TYPE_PLANE)
            return false;

        double dAll = 0.0;
        double dFillet = 0.0;
        double dEnd = 0.0;
        qfarr::ElementList zLoop;
        if (ax_GetAllLoopInFace(pzFace, &zLoop.n, zLoop.a.Out()) != 0)
            AX_RAISE("ax_GetAllLoopInFace");
        for (int i = 0; i < zLoop.Count(); ++i) {
            qfarr::ElementList zUvc;
            if (ax_GetLoopAllUVc(zLoop.a[i], &zUvc.n, zUvc.a.Out()) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            for (int j = 0; j < zUvc.Count(); ++j) {
                int iKind = 0;
                double dLength = 0.0;
                if (sp_NeighborIsFillet(adTol, nullptr, zUvc.a[j], &iKind, &dLength) != 0) {
                    // A curve whose relation cannot be found is logged and left out of the total
                    // as well, so the shares refer only to the curves that could be measured.
                    ax_ErrorClear(acName, 99, "sp_NeighborIsFillet", ST_FILE, __LINE__);
                    continue;
                }
                dAll += dLength;
                // Any fillet relation counts, and so does no face across.
                if (iKind > 0)
                    dFillet += dLength;
                if (iKind == SP_NEIGHBOR_FILLET_END || iKind == SP_NEIGHBOR_FILLET_CORNER)
                    dEnd += dLength;
            }
        }
        // Both tests are strict: with dAll 10, dFillet must exceed 8 and dEnd must exceed 3.5, so
        // 9 and 4 pass while 9 and 3 fail. When nothing was measured, 0 > 0 is false and the face
        // is no corner.
        return dFillet > ST_FILLET_SHARE * dAll && dEnd > ST_END_SHARE * dAll;
    });
}
