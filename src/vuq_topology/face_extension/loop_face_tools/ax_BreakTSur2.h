// Breaking a trimmed surface at parameters of its surface into pieces that
// cover it together.
// Least form: a trimmed surface without faces is broken (each piece a copy
// trimmed to its box, the original deleted); one that carries faces is
// refused with AX_RC_NOT_AVAILABLE (90) and an error record naming itself,
// nothing changed.
#ifndef AX_BREAK_TSUR2_H
#define AX_BREAK_TSUR2_H

#include "hdr/ax_ElementRecord.h"

// nU parameters in u (adU) and nV in v (adV), absolute values of the
// surface; a value at a range end breaks nothing there. *pnOut and
// *pppzOut (ax_calloc, freed by the caller with ax_free; both optional)
// list the pieces, u-major in increasing parameters, or the given trimmed
// surface alone when nothing was broken. 0; 1 "NULL pointer"; 2 "Parameter
// is out of range" (nothing changed); 3 reading the faces, tolerances or
// ranges; 4 dividing a piece (the pieces made so far replace the original
// and are listed); 90 a trimmed surface with faces.
int ax_BreakTSur2(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int* pnOut,
                  AX_ELEMENT*** pppzOut);

#endif
