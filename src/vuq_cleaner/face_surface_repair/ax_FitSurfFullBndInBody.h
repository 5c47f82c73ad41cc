// Surfaces of faces fitted to the edges whose UV curves lie on the sides of
// their parameter range (mode 0), or also to outer-loop UV curves lying
// close to a side with a gap (mode 1, nearly full boundary). Under
// KEEP_G1_CONTINUITY a fitted surface that no longer meets its G1
// neighbours tangentially is put back; the edges of the faces that keep a
// new surface are healed.
#ifndef AX_FIT_SURF_FULL_BND_IN_BODY_H
#define AX_FIT_SURF_FULL_BND_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Modes.
enum : int { AX_FIT_FULL_BND = 0, AX_FIT_NEARLY_FULL_BND = 1 };

// Every loaded body of the current model; the walk's code.
int ax_FitSurfFullBndAll(int iMode, int iQuality);
// iQuality (0, 1) goes to the fit as its bend check. 0; 1 an unknown mode
// ("Invalid mode"); 11 the face walk, or a body that cannot be made current
// for the call; 21 putting surfaces back; 22 healing the edges; 99 an
// exception. The caller's current body comes back.
int ax_FitSurfFullBndInBody(AX_ELEMENT* pzBody, int iMode, int iQuality);

#endif
