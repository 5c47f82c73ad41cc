// The one NURBS surface that replaces two surfaces of which the first ends
// on an iso-parameter curve of the second (sp_AreConnectableSurfacesWithSameIsopara.h):
// the part of the second beyond that curve joined to the first.
#ifndef SP_CALC_CONNECTED_SURFACE_FROM_SURFS_WITH_SAME_ISOPARA_H
#define SP_CALC_CONNECTED_SURFACE_FROM_SURFS_WITH_SAME_ISOPARA_H

#include "nurbs/zb/zb_types.h"

// Answers that are refusals, not errors.
enum : int {
    SP_CONNECTED_SURFACE_REFUSED = -1,
    SP_CONNECTED_SURFACE_SELF_INTERSECTING = -2,
};

// adTol: the calculation tolerances; dTol a distance. iBnd, iIsoDir,
// dIsoParam, iConnect and iFit are the connectable-surfaces test's answers
// for this pair. 0 with a new surface in *ppzResult (the caller frees it
// with nfFreNbf); -1 the surfaces cannot be joined (also when the joined
// surface cannot be tested for meeting itself, logged); -2 the joined
// surface meets itself; 1 copy (connection 3) or a null argument, 2 parameter
// range, 11 copy of the second surface, 21 copy of the first or the
// open/closed test, 22 boundary adjustment, 23 knot removal, 31 and 32
// reading the kinds, 33 setting the kind. The inputs are not changed.
int sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(const double adTol[3], double dTol, NF_SURFACE* pzSrf0,
                                                    NF_SURFACE* pzSrf1, int iBnd, int iIsoDir, double dIsoParam,
                                                    int iConnect, int iFit, NF_SURFACE** ppzResult);

#endif
