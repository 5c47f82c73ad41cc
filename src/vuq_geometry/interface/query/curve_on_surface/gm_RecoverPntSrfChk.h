// A better foot of a point on a NURBS surface after a projection that may
// have jumped (to the wrong side of a seam, off a pole, to a far local
// minimum): the alternatives across the seams and along the poles from the
// given (u, v), then a projection without start value; the nearest is
// taken when it beats the given distance. The current model's calculation
// tolerances are the thread's NURBS tolerances for the call.
#ifndef GM_RECOVER_PNT_SRF_CHK_H
#define GM_RECOVER_PNT_SRF_CHK_H

#include "nurbs/zb/zb_types.h"

// (u, v) and dDist: the projection to beat. *pbRecovered 1 with the
// outputs given (adFoot, pdU, pdV, pdDist, piStatus may be null) when a
// nearer foot was found, else 0 and nothing written. 0; 1 the tolerances,
// or a null recovery flag; 11 the search failed.
int gm_RecoverPntSrfChk(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, double dDist,
                        int* pbRecovered, double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus);

#endif
