// The edges of a face's loops as signed ids: per uv-curve in loop order the
// id of its edge times the uv-curve's direction flag (the bare id for flag
// 0), with the number of uv-curves of each loop.
#ifndef AX_EGINFC_H
#define AX_EGINFC_H

#include "hdr/ax_ElementRecord.h"

// Arrays from ax_calloc, freed by the caller with ax_free; an array output
// that is null or holds (int*)-1 is not wanted (*piNumLoop may be null).
// 0; 1 null or wrong-kind face ("NULL pointer"); 2 a loop's uv-curves
// could not be listed; 5001 "memory allocation"; 99 exception.
int ax_eginfc2(AX_ELEMENT* pzFace, int* piNumLoop, int** ppnEdgeInLoop, int** ppiEdgeId);
// The face of the id's absolute value (ax_cmoxid); a face that is not found
// gives the search's code, logged "Invalid face index".
int ax_eginfc(int iFaceId, int* piNumLoop, int** ppnEdgeInLoop, int** ppiEdgeId);

#endif
