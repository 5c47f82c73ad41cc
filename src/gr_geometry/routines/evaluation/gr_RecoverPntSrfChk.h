// A better foot point of a 3D point on a surface after an ordinary
// projection failed or jumped: the seam and pole alternatives, then
// projections from coarse start-point searches.
#ifndef GR_RECOVER_PNT_SRF_CHK_H
#define GR_RECOVER_PNT_SRF_CHK_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (the close-enough distance).
// (u, v) the reference; dDist the distance to beat. *pbRecovered 1 with the
// outputs written (each may be null) when a nearer foot was found, else 0.
// 0; 1 null recovery flag or input; 11 seam/pole projection; 21 to 23 the
// second start search and its projections; 31, 32 the first search and its
// projection.
int gr_RecoverPntSrfChk2_opt(const double adTol[3], double dSearchTol, NF_SURFACE* pzSurface, int iStartSwitch,
                             const double adPoint[3], double u, double v, double dDist, int* pbRecovered,
                             double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus);
// Start switch 0.
int gr_RecoverPntSrfChk(const double adTol[3], double dSearchTol, NF_SURFACE* pzSurface, const double adPoint[3],
                        double u, double v, double dDist, int* pbRecovered, double adFoot[3], double* pdU, double* pdV,
                        double* pdDist, int* piStatus);

#endif
