// The parameter curve of a 3D curve on a surface under a given fitting
// tolerance, with a UV curve's boundary flag naming the side it lies on.
#ifndef AX_MKUVCV_H
#define AX_MKUVCV_H

#include "nurbs/zb/zb_types.h"

enum { AX_MKUVCV_RC_TOLERANCE = 11, AX_MKUVCV_RC_OFF = 12 };

// adTol: the calculation tolerances (fine, parameter, distance); dTol the
// fitting tolerance of this call. Boundary flags 1 to 4 (v-min, v-max,
// u-min, u-max) put the curve on that side; -1, 0 and 11 to 14 leave it
// free; others are refused with 1 ("Illegal input for boundary flag.").
// *ppz2D must hold null and gets the caller's record. The parameter-curve
// library's uvMkPCrv builds it; where that fails or strays beyond the
// tolerance, the point inversion (uvMkPCrvByInversion) does, and only its
// failure is reported. *pdGap (optional) 0 for the first builder's curve,
// else the largest 3D gap that the inversion measured; *piSeam (optional)
// the seam code of the builder that made the curve. The thread's NURBS
// tolerances are restored on every path. 0; 1 null input or an illegal
// flag; AX_MKUVCV_RC_TOLERANCE when the NURBS library refuses the
// tolerances (a fitting tolerance below the fine one); AX_MKUVCV_RC_OFF
// when no curve follows the 3D curve within the tolerance (the curve leaves
// the surface); else the first builder's code.
int ax_mkuvcv(const double adTol[3], double dTol, int iBoundaryFlag, const NW_CURVE* pz3D,
              const NF_SURFACE* pzSurface, NW_CURVE** ppz2D, double* pdGap, int* piSeam);

// The side code of a UV curve's boundary flag for the parameter-curve
// builder: 1 to 4, 0 for a free curve, -1 for an illegal flag.
int ax_BoundaryCodeOfFlag(int iBoundaryFlag);

#endif
