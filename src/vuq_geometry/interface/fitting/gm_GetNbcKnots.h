// The distinct knots of a curve over its parameter range, and the knot
// entries of the geometry routines with multiplicities and arc-length
// scaling. Arrays handed out are the caller's, freed with ax_free.
#ifndef GM_GET_NBC_KNOTS_H
#define GM_GET_NBC_KNOTS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Knots from the start to the end parameter, those closer than d to the one
// before dropped; *padKnot from ax_calloc (free with ax_free). 0; 1 a null
// argument; 2 no memory.
int gm_GetNbcKnots(double d, const NW_CURVE* pzCurve, int* pnKnot, double** padKnot);

// gr_GetNbcKnots2: the values with their multiplicities; its code.
int gm_GetNbcKnots2(double dTol, const NW_CURVE* pzCurve, int32_t* pnCount, double** ppdValue, int32_t** ppiMult);
// gr_GetNbcKnotsScaled under the current model's calculation tolerances
// (iMode 1 scales the values to arc lengths). ax_GetTol's code when the
// tolerances cannot be read, else the routine's code; both logged.
int gm_GetNbcKnotsScaled(double dTol, const NW_CURVE* pzCurve, int iMode, int32_t* pnCount, double** ppdValue,
                         int32_t** ppiMult);

#endif
