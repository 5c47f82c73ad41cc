// The UV curves of a face grouped by loop: the number of loops, the number
// of UV curves of each loop, and all UV curves loop by loop in loop order.
// Arrays come from ax_calloc and are freed with ax_free.
#ifndef AX_UVINFC_H
#define AX_UVINFC_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The face by the absolute id (its sign is ignored). A null or all-ones
// (-1) array pointer leaves that array with the function. 1 "Invalid face
// index"; else the code of ax_uvinfc2.
int ax_uvinfc(int iFaceId, int* pnLoop, int32_t** ppiCounts, AX_ELEMENT*** ppzUvcs);
// pnLoop and ppiCounts are required (no counts array for a face without
// loops), ppzUvcs may be null. 0; 1 null argument ("NULL pointer"); 2 a
// loop; 3 a loop's UV-curve count; 4 the allocation; 5 a UV curve.
int ax_uvinfc2(AX_ELEMENT* pzFace, int* pnLoop, int32_t** ppiCounts, AX_ELEMENT*** ppzUvcs);

#endif
