// Exact extension of a tabulated-cylinder form at one boundary.
#ifndef GR_EXTEND_TAB_CYL_H
#define GR_EXTEND_TAB_CYL_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// Positions of a tabulated cylinder: 1, 2 the ends of the sweep, 3, 4 the
// start and end of the profile. 0; 1 null output; 20 "Invalid boundary flag".
int ap_JudgeExtendPosition(int iBnd, int iRot, int* piPosition);

// Sweep boundaries move the sweep range by the length; profile boundaries
// extend the profile by the surface's parameter increment for the length;
// a rational profile is replaced by its cubic approximation first, with
// the increment and the bottom and top parameters mapped onto its range.
// *ppzNew: a new form (nfFreGeo). 0; 1 "NULL pointer (pzTabNew)"; 2
// nfSetTol; 5 rotation flag; 10 ac_GetTabCylAll; 20 position; 30, 40
// ac_CreateTabCyl at position 1, 2; 50, 60 the profile at position 3, 4;
// 55, 70 ac_CreateTabCyl at position 3, 4; 80 "Internal error".
int gm_ExtendTabCyl(const GrgGeometryRoutines* pzCtx, const double adTol[3], const NF_SURFACE* pzSurface,
                    const NF_TABCYL* pzForm, int iBnd, double dLength, NF_TABCYL** ppzNew);

#endif
