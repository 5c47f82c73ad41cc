// The gap between the UV-3D curves of two UV curves, normally the two UV
// curves of one edge on its two faces.
#ifndef AX_CHECK_UV3D_GAP_BETWEEN_UVC_H
#define AX_CHECK_UV3D_GAP_BETWEEN_UVC_H

#include "hdr/ax_ElementRecord.h"

// *pdGap the larger one-sided largest distance between the two UV-3D
// curves; adParams (optional) where it occurs, on pzUvc1's curve first.
// bExceedOnly: the first one-sided distance above dTol is reported at once.
// bPrepareUv: faces of UV curves without UV geometry get theirs computed
// first. Switch NOT_KEEP_UV3D drops both UV-3D curves again on every way
// out. 0; 1 "NULL pointer"; 50 .. 53 the edge and recomputation; 54 "UVC
// is removed"; 20 / 21 preparing / reading a UV-3D curve; 30 "UV creation
// failure"; 31 a distance.
int ax_CheckUv3dGapBetweenUvc(const double adTol[3], double dTol, int bExceedOnly, int bPrepareUv, AX_ELEMENT* pzUvc1,
                              AX_ELEMENT* pzUvc2, double* pdGap, double adParams[2]);
int ax_CheckUv3dGapBetweenUvc(const double adTol[3], double dTol, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2,
                              double* pdGap, double adParams[2]);

#endif
