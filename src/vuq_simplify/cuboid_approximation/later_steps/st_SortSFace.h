// Orders of S-faces for the trimmed-plane phase.
#ifndef ST_SORT_SFACE_H
#define ST_SORT_SFACE_H

#include "hdr/ax_ElementRecord.h"

// The order that also reads the S-loops of the body's S-faces; the second
// form orders that result again. The output arrays are the caller's, sized
// to the input count. Not built yet: both refuse with AX_RC_NOT_AVAILABLE
// and an error record naming themselves.
int st_SortSFace(_AX_BODY* pzBody, int nSFace, AX_ELEMENT* const* apzSFace, int* pnSorted, AX_ELEMENT** apzSorted);
int st_SortSFace(int nSFace, AX_ELEMENT* const* apzSFace, int* pnSorted, AX_ELEMENT** apzSorted);

#endif
