// Breaking a trimmed surface at parameters of its surface: one with faces
// breaks its faces (ax_BreakTSur), one without is cut into a grid of
// pieces (ax_BreakIsolateTSur).
#ifndef AX_BREAK_TSUR2_H
#define AX_BREAK_TSUR2_H

#include "hdr/ax_ElementRecord.h"

// nU values in adU and nV in adV. With faces: the outputs of ax_BreakTSur.
// Without: *pnOut = (nU + 1) x (nV + 1) and *pppzOut (ax_calloc, freed by
// the caller with ax_free; optional) the grid of ax_BreakIsolateTSur, a
// null entry where a cut failed. 0 (also nothing done for a negative face
// count); 1 null pnOut ("NULL pointer"), a negative count or a null array,
// or reading the faces; 11 ax_BreakTSur; 21 the result array; 22
// ax_BreakIsolateTSur.
int ax_BreakTSur2(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int* pnOut,
                  AX_ELEMENT*** pppzOut);

#endif
