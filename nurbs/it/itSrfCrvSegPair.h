// Surface and curve intersection on a surface without pole: pairs of curve
// span and surface segment whose boxes meet, sub-patches of the segment
// whose boxes meet the span's box, and a march along the curve inside each
// such sub-patch that records where the curve comes within pnttol. The
// subdivision counts and sub-patch boxes can be kept in a cache for later
// calls with the same surface.
#ifndef IT_SRF_CRV_SEG_PAIR_H
#define IT_SRF_CRV_SEG_PAIR_H

#include <cstdint>

#include "nurbs/it/itIntPntArray.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

typedef struct IT_SUB_PATCH_MMBOX {
    int32_t computed;
    double min[3];
    double max[3];
} IT_SUB_PATCH_MMBOX;

// Subdivision counts -1 until known; boxes null until computed.
typedef struct IT_SEG_MMBOX_ENTRY {
    int32_t nsub[2];
    IT_SUB_PATCH_MMBOX* boxes;
} IT_SEG_MMBOX_ENTRY;

// Patch boxes of one surface, reused across calls; entry u segment x vseg +
// v segment. The surface pointer is the key.
typedef struct IT_SURF_ALL_SEG_MMBOX {
    const NF_SURFACE* surf;
    int32_t useg;
    int32_t vseg;
    IT_SEG_MMBOX_ENTRY* entries;
} IT_SURF_ALL_SEG_MMBOX;

} // extern "C"

// The surface needs its patch boxes (nfSetMMB) and is given knot spans in
// its own parameters. nMax < 0: all points. Points go into pzArray (sorted,
// repeats refused).
int st_IntersectSrfCrvWithoutPole(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, NW_CURVE* pzCrv, int32_t nMax,
                                  IT_INT_PNT_ARRAY* pzArray, IT_SURF_ALL_SEG_MMBOX* pzCache);

// March from t0 to t1 inside adUVBox (u0, v0, u1, v1), from adStart or the
// box centre; iMode 1 projects the points, 0 evaluates at the given (u, v).
int st_IntersectSrfCrvLocally(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const double adUVBox[4],
                              const double* adStart, NW_CURVE* pzCrv, double t0, double t1, int iCheckFirst,
                              int iCheckLast, int iMode, IT_INT_PNT_ARRAY* pzArray);

// Bicubic Bezier net of [u0, u1] x [v0, v1] from point, derivatives and
// twist at its corners (order (u0, v0), (u1, v0), (u0, v1), (u1, v1));
// corner records are S, Su, Sv, Suv. Points 0, 3, 12, 15 are the corners.
int st_CalcBicubicBezierCptFromVectors(const double adUVBox[4], const double adCorner[4][12], double adCpt[16][3]);

#endif
