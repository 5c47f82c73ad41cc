// Local projection of a point onto a NURBS surface from a start (u, v):
// the foot point nearest to the start, its (u, v) in the surface's own
// parameters, the distance and the boundary status (0 inside, 1 u start, 2
// u end, 3 v start, 4 v end: the side on which the foot was held). It runs
// with the calling thread's NURBS tolerances.
#ifndef GM_SF_PRP1_H
#define GM_SF_PRP1_H

#include "nurbs/zb/zb_types.h"

#include <memory>

namespace vuq {
class st_SurfaceProjection;
}

// What a projection leaves for the next one onto the same surface: the
// surface made ready for projection, so that a march of projections onto
// one surface prepares it once. Owned by the caller; it must not outlive a
// change of the surface it was made for.
class GM_SFPRP_REFERENCE {
public:
    GM_SFPRP_REFERENCE();
    ~GM_SFPRP_REFERENCE();
    GM_SFPRP_REFERENCE(const GM_SFPRP_REFERENCE&) = delete;
    GM_SFPRP_REFERENCE& operator=(const GM_SFPRP_REFERENCE&) = delete;

    std::unique_ptr<vuq::st_SurfaceProjection> pzProjection;
};

// Every output may be null. An iteration that stopped at its step limit
// gives its last point and 0. 0; 1 null surface or point; 2 the surface
// cannot be prepared; else the code of the failing projection.
int gm_SfPrp1(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, double adFoot[3],
              double* pdU, double* pdV, double* pdDist, int* piStatus);
// gm_SfPrp1 that, with bUseReference set, reuses pzReference when it was
// made for this surface; pzReferenceOut (may be null, may be pzReference)
// receives what this projection prepared. pUnused is not read.
int gm_SfPrp1_2(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, int bUseReference,
                GM_SFPRP_REFERENCE* pzReference, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                int* piStatus, void* pUnused, GM_SFPRP_REFERENCE* pzReferenceOut);

#endif
