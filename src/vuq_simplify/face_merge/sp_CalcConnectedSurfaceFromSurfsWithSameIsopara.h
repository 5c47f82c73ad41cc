// The one surface that replaces two surfaces joined along a common
// iso-parameter curve.
// Least form: not built yet; it refuses with AX_RC_NOT_AVAILABLE and a
// record naming itself, no surface made.
#ifndef SP_CALC_CONNECTED_SURFACE_FROM_SURFS_WITH_SAME_ISOPARA_H
#define SP_CALC_CONNECTED_SURFACE_FROM_SURFS_WITH_SAME_ISOPARA_H

#include "nurbs/zb/zb_types.h"

// *ppzResult (nfFreNbf) the joined surface. 0; -1 cannot be joined; -2 the
// joined surface meets itself; 90 not available.
int sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(const double adTol[3], double dTol, NF_SURFACE* pzSrf0,
                                                    NF_SURFACE* pzSrf1, int iBnd, int iIsoDir, double dIsoParam,
                                                    int iConnect, int iFit, NF_SURFACE** ppzResult);

#endif
