// The lemon classification of a torus: how the tube-angle range of a
// self-intersecting (spindle) torus, whose minor radius is not below its
// major radius, lies against the part of the tube beyond the axis. The tube
// angle is measured from u_vec (away from the axis) towards n_vec; the tube
// crosses the axis at alpha = acos(-majrad / minrad) and 2 pi - alpha.
#ifndef NA_TORUS_LEMON_H
#define NA_TORUS_LEMON_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piType: 0 not self-intersecting; 1 the range [botang, topang] lies within
// the part beyond the axis (a lemon); 2 any other range; 3 (only with
// iFullCircle nonzero) a full turn or a range reaching over the crossings.
// adPair (pnttol, undflw). 0; 1 "NULL pointer"; 11 "st_TorusIsLemon".
int nfTorusIsLemon2(const double adPair[2], const NF_TORUS* pzTorus, int iFullCircle, int* piType);
// nfTorusIsLemon2 with iFullCircle 0.
int nfTorusIsLemon(const double adPair[2], const NF_TORUS* pzTorus, int* piType);

} // extern "C"

namespace na {

// The classification on the numbers themselves; 1 "NULL pointer" pushed
// under "st_TorusIsLemon" for a null output.
int st_TorusIsLemon(const double adPair[2], double dMajRad, double dMinRad, double dLower, double dUpper,
                    int iFullCircle, int* piType);

} // namespace na

#endif
