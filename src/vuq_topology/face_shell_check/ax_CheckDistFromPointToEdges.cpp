/*
 * Finds the edge nearest to a point, either within a given distance or without limit. Both public
 * functions run the same walk, which projects the point onto each edge curve and shrinks the
 * search distance with every edge it keeps. Bounding boxes spare the projection for edges that lie
 * too far away. Curves and boxes come from a caller's map or are worked out edge by edge.
 */
#include "vuq_topology/face_shell_check/ax_CheckDistFromPointToEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <limits>

namespace {

enum : int { AX_RC_INTERNAL = 99 };

// With a map, every edge asked for must be in it: a missing one raises and is not computed
// instead. Without a map the box is computed anew on each call, so a map pays off when many points
// are tested against the same edges.
KtpEdgeGeomData st_GeomOf(const double adTol[3], AX_ELEMENT* pzEdge, const KtpEdgeGeomMap* pmapEdgeToGeomData)
{
    if (pmapEdgeToGeomData != nullptr) {
        const KtpEdgeGeomMap::const_iterator it = pmapEdgeToGeomData->find(pzEdge);
        AX_CHECK(it != pmapEdgeToGeomData->end());
        return it->second;
    }
    KtpEdgeGeomData z;
    if (ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    const double dInf = std::numeric_limits<double>::infinity();
    z.adBox = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwBoxNbs2(&zTol, z.pzCurve, 3, z.adBox.data(), z.adBox.data() + 3) != 0)
        AX_RAISE("nwBoxNbs2");
    return z;
}

// The walk of both functions; dBound infinite when unbounded. The distance
// reached is the bound, tightened by every edge kept.
void st_Nearest(const double adTol[3], double dBound, const double adPoint[3], int nEdge, AX_ELEMENT* const* apzEdge,
                const KtpEdgeGeomMap* pmap, AX_ELEMENT** ppzEdge, double* pdDist, double adNearest[3])
{
    AX_CHECK(nEdge == 0 || apzEdge != 0);
    const bool bBounded = dBound < std::numeric_limits<double>::infinity();
    AX_ELEMENT* pzBest = nullptr;
    double adBestFoot[3] = {0, 0, 0};
    for (int i = 0; i < nEdge; ++i) {
        const KtpEdgeGeomData z = st_GeomOf(adTol, apzEdge[i], pmap);
        // A curve lies inside its box, so a point outside the box widened by dBound cannot be
        // nearer than dBound. The first edge of an unbounded walk skips this test, as there is no
        // finite distance yet.
        if ((bBounded || i > 0) && hxBoxInc(dBound, adPoint, z.adBox.data()) == 0)
            continue;
        double adFoot[3], t = 0, d = 0;
        int iEnd = 0;
        // Only a positive code is treated as failure.
        if (nwCvPrp0(z.pzCurve, adPoint, adFoot, &t, &d, &iEnd) > 0)
            AX_RAISE("nwCvPrp0");
        // Equality counts, so an edge exactly at the limit is kept and a later tie wins. With
        // limit 5 and distances 3, 4, 3, the first edge lowers the limit to 3, the second is
        // refused, and the third replaces the first if its box passes.
        if (d <= dBound || (!bBounded && i == 0)) {
            dBound = d;
            pzBest = apzEdge[i];
            std::copy(adFoot, adFoot + 3, adBestFoot);
        }
    }
    if (ppzEdge != nullptr)
        *ppzEdge = pzBest;
    // If no edge was within the limit, this is the unchanged limit, and only the null edge tells
    // the miss. An unbounded walk over no edges gives -1. The foot point below is left untouched
    // in both cases.
    if (pdDist != nullptr)
        *pdDist = nEdge > 0 || bBounded ? dBound : -1.0;
    if (adNearest != nullptr && pzBest != nullptr)
        std::copy(adBestFoot, adBestFoot + 3, adNearest);
}

} // namespace

int ax_FindNearestEdgeFromPointWithinGivenDist(const double adTol[3], double dDistUpperBound, const double adPoint[3],
                                               int nEdge, AX_ELEMENT* const* apzEdge,
                                               const KtpEdgeGeomMap* pmapEdgeToGeomData,
                                               AX_ELEMENT** ppzEdgeNearest, double* pdDist, double adNearest[3])
{
    return KXU_GUARD_RC("ax_FindNearestEdgeFromPointWithinGivenDist", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adTol != 0 && adPoint != 0);
        AX_CHECK(dDistUpperBound > adTol[1]);
        AX_CHECK(ppzEdgeNearest);
        st_Nearest(adTol, dDistUpperBound, adPoint, nEdge, apzEdge, pmapEdgeToGeomData, ppzEdgeNearest, pdDist,
                   adNearest);
        return 0;
    });
}

// Without a limit the first edge is kept whatever its distance, so one or more edges always yield
// a nearest one. The distance is preset to -1, which also remains when the walk raises.
int ax_CheckDistFromPointToEdges(const double adTol[3], const double adPoint[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                 double* pdDistMin, AX_ELEMENT** ppzEdgeNearest, double adNearest[3])
{
    return KXU_GUARD_RC("ax_CheckDistFromPointToEdges", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adTol != 0 && adPoint != 0);
        AX_CHECK(pdDistMin);
        *pdDistMin = -1.0;
        st_Nearest(adTol, std::numeric_limits<double>::infinity(), adPoint, nEdge, apzEdge, nullptr, ppzEdgeNearest,
                   pdDistMin, adNearest);
        return 0;
    });
}
