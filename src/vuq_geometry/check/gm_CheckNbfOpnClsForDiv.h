// The closed state of a surface's two directions as face division sees it:
// 0 open, 1 closed, 2 periodic (1 and 2 both count as closed).
#ifndef GM_CHECK_NBF_OPN_CLS_FOR_DIV_H
#define GM_CHECK_NBF_OPN_CLS_FOR_DIV_H

#include "nurbs/zb/zb_types.h"

// adTol: the calculation tolerances (fine, parameter, distance). The
// geometry routines decide with the current model's settings and its
// tolerances 0 and 3: the stored flag, a full-turn rotational form, or the
// boundary curves of the other direction closing within the tolerance.
// iMode goes to the pole decision. Outputs may be null. 0; 1 null
// arguments; the tolerance reader's or the decision's code.
int gm_CheckNbfOpnClsForDiv_opt(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV);
// Mode 0.
int gm_CheckNbfOpnClsForDiv(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV);

#endif
