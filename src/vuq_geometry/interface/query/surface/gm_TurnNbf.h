// Turning the parameterisation of a NURBS surface: u and v exchanged
// (transposed), or the u or the v direction reversed within its range. The
// geometry stays; the control net, the knots and the per-direction flags
// (open/closed, pole, rational, rotation parameter) follow, and so does the
// analytic-form type. The input is not changed.
#ifndef GM_TURN_NBF_H
#define GM_TURN_NBF_H

#include "nurbs/zb/zb_types.h"

enum : int {
    GM_TURN_EXCHANGE_UV = 0,
    GM_TURN_REVERSE_U = 1,
    GM_TURN_REVERSE_V = 2,
};

// *ppzTurned must hold null and receives a new surface (nfFreNbf) only on
// success. 0; 1 control points (also null arguments); 2 flags ("Illegal
// value in rotation direction"); 3 reading, 4 setting the form type; 4
// "Invalid Turn Direction" for another turn type.
int gm_TurnNbf(int iTurnType, const NF_SURFACE* pzSurface, NF_SURFACE** ppzTurned);

#endif
