// Closing the UV geometry of a face's loops.
//
// At each vertex of a loop the end of one of the two UV curves that meet
// there moves onto the other's end: the degenerate one when only one is,
// else the one whose end lies farther from the vertex. The move is a
// linear share of the gap along the curve's parameter, and it is kept only
// when the curve's 3D image moves by no more than the gap tolerance (the
// larger of the original coincidence tolerance and model tolerance 0) and
// fitting is not suppressed (FlagToSuppressUvcFitting). Gaps below UV
// tolerance 0, and ends on the two sides of a seam (whole periods apart),
// are left alone; so is a gap that no acceptable move closes.
#ifndef AX_CLUVFC2_H
#define AX_CLUVFC2_H

#include "hdr/ax_ElementRecord.h"

// -1 when a UV curve of the face still has no 2D geometry ("Cannot
// calculate closed UV geometry"); 0 otherwise; 1 null face ("NULL pointer")
// or tolerances that cannot be read; 11 no surface; 12 the degenerate UV
// curves at poles cannot be made; 13 the loops or UV curves cannot be
// listed; 99 an exception. A vertex whose refit cannot be stored is logged
// and the others go on.
int ax_cluvfc2(AX_ELEMENT* pFace, int iUvOption);

#endif
