// A better foot point of a 3D point on a surface after an ordinary
// projection failed or jumped, the geometry routines' recovery under the
// current model's distance tolerance (model tolerance 0).
#ifndef GM_RECOVER_PNT_SRF_CHK2_OPT_H
#define GM_RECOVER_PNT_SRF_CHK2_OPT_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. iMode the start switch;
// (u, v) the reference and dDist the distance to beat. *pbRecovered 1 with
// the outputs written (each may be null) when a nearer foot was found,
// else 0. 0; else the accessor's or gr_RecoverPntSrfChk2_opt's code,
// logged.
int gm_RecoverPntSrfChk2_opt(const double adTol[3], NF_SURFACE* pzSurface, int iMode, const double adPoint[3],
                             double u, double v, double dDist, int* pbRecovered, double adFoot[3], double* pdU,
                             double* pdV, double* pdDist, int* piStatus);

#endif
