// The intersection curves of one try position of a temporary loop: the
// curve that leaves its start vertex forwards and, at a free-edge
// position, the one that leaves it backwards; an existing edge in the
// wanted direction stands in for a traced curve.
#ifndef AX_CALCULATE_INTERSECTION_CURVE_2_H
#define AX_CALCULATE_INTERSECTION_CURVE_2_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// The curves of apzItem[iCur] (both curve fields empty on entry; the
// curves are the record holder's). iPrev, iNext the neighbouring try
// positions, nItem the count. With pzFace (may be null) and nItem > 0 a
// position none of whose neighbouring key uv-curves relates to pzFace gets
// only its start vertex. A try flag without fTrimType is the wire-frame
// line case, fTrimType 1 with the try flag (or after a free-edge position)
// the traced free-edge case, anything else the new-edge wire-frame case.
// 0; 1 "Illegal fTrimType value" (other than 0 and 1) or a null array; 3
// the no-face case failed; 12 the chosen case failed.
int ax_CalculateIntersectionCurve2(const double adTole[3], AX_INT_TRY_POS* apzItem, AX_ELEMENT* pzFace, int nItem,
                                   int iPrev, int iCur, int iNext);
// Without a face.
int ax_CalculateIntersectionCurve(const double adTole[3], AX_INT_TRY_POS* apzItem, int iPrev, int iCur, int iNext);

#endif
