// Breaking every face on a trimmed surface along the same lines of
// constant u and constant v, so that each piece gets a trimmed surface of
// its own.
#ifndef AX_BREAK_TSUR3_H
#define AX_BREAK_TSUR3_H

#include "hdr/ax_ElementRecord.h"

// nU values in adU and nV in adV, parameters of the trimmed surface's
// surface. iOption goes to ax_BreakFace4 unchanged. *pnOut and *pppzOut
// (both optional; the array ax_calloc, freed by the caller with ax_free)
// hold the trimmed surface of every face that results, in face order and
// the pieces of each face in the order of the break; a trimmed surface
// shared by pieces appears once per piece; a face that no line crosses is
// its own piece. A face whose loops cannot be
// directed is broken as it is (logged). Faces broken before a failure stay
// broken. 0; 11 a face could not be broken; 99 another failure.
int ax_BreakTSur3(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int iOption, int* pnOut,
                  AX_ELEMENT*** pppzOut);

#endif
