// Whether a connecting curve between the trimming vertices of two try
// positions enters the face at both of its ends.
#ifndef AX_IS_LINE_GOING_INSIDE_OF_FACE_H
#define AX_IS_LINE_GOING_INSIDE_OF_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// The curve runs from near pzT1's start vertex to near pzT2's. At each end
// the loop's neighbouring uv-curve in the face (the partner of pzT1's key
// uv-curve; the uv-curve after the partner of the one before pzT2's key)
// must turn to the curve's direction with the face's normal:
// *pbIsIngoingLine 1 when both do, else 0. 0; -1 when one of the two
// uv-curves has no partner; 99 (a null flag "pbIsIngoingLine", or a failed
// evaluation).
int ax_IsLineGoingInsideOfFace(const double adTole[3], AX_ELEMENT* pzFace, const AX_INT_TRY_POS* pzT1,
                               const AX_INT_TRY_POS* pzT2, NW_CURVE* pzCurve, int* pbIsIngoingLine);

#endif
