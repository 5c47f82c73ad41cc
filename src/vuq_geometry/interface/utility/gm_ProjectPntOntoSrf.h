// A point projected onto a NURBS surface from a start (u, v), with the
// recovery step when the foot lies farther than a limit.
#ifndef GM_PROJECT_PNT_ONTO_SRF_H
#define GM_PROJECT_PNT_ONTO_SRF_H

#include "nurbs/zb/zb_types.h"

// adTol is not read. adStartUv null: the start is the global projection
// (ax_stptos). Every output may be null. 0; 1 ax_stptos, 11 gm_SfPrp1, 21
// gm_RecoverPntSrfChk failed.
int gm_ProjectPntOntoSrf(const double adTol[3], double dLimit, const NF_SURFACE* pzSurface, const double adPoint[3],
                         const double adStartUv[2], double adFoot[3], double adUv[2], double* pdDist,
                         int* piStatus);

#endif
