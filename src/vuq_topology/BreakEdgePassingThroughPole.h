// Breaking the edges of a surface's faces where they pass through a pole of
// the surface; -1.0 tolerances mean the defaults.
//
// This form has nothing to do on a surface whose pole flags say it has no
// pole (0); on any other surface it refuses with AX_RC_NOT_AVAILABLE
// (logged), the edges unchanged.
#ifndef BREAKEDGEPASSINGTHROUGHPOLE_H
#define BREAKEDGEPASSINGTHROUGHPOLE_H

#include "hdr/ax_ElementRecord.h"

int BreakEdgePassingThroughPole(AX_ELEMENT* pzTSur, double dTol1, double dTol2, int iMode);

#endif
