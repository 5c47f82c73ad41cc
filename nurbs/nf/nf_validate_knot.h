// A surface made C0 where a knot of either direction is repeated as often
// as the order, and the copy of a surface's flag fields.
#ifndef NF_VALIDATE_KNOT_H
#define NF_VALIDATE_KNOT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Interior knots are walked in order; each run of equal knots (within
// undflw) that reaches the order loses its copies beyond order - 1, each
// with one control column (u) or row (v). *piChanged 1 with a new surface
// (nfFreNbf) carrying the input's flags when anything was dropped, else 0
// and nothing stored. 0; 1 "NULL pointer"; 11 "nfGetInt"; 12, 13, 14
// "calloc"; 15 "nfGetDbl"; 31 "nfStNURB".
int st_ValidateKnot(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t* piChanged, NF_SURFACE** ppzSurface);

// type, uclsflg, vclsflg, upolflg, vpolflg, uratflg, vratflg of pzFrom set
// on pzTo through its change header.
void st_CopySurfFlags(const NF_SURFACE* pzFrom, NF_SURFACE* pzTo);

} // extern "C"

#endif
