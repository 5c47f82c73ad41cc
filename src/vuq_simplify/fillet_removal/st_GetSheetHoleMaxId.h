// Sheet-hole bookkeeping around a filling: the largest sheet-hole id seen,
// and temporary groups of the edges of sheet holes made since.
#ifndef ST_GET_SHEET_HOLE_MAX_ID_H
#define ST_GET_SHEET_HOLE_MAX_ID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Raises *piMaxId to the largest id of the body's sheet-hole attributes
// (type 518); unchanged when none is larger. 0; 1 "NULL pointer"; 11 the
// attributes; 12 an id.
int st_GetSheetHoleMaxId(AX_ELEMENT* pzBody, int32_t* piMaxId);

// Appends a temporary element group of the edges of each sheet hole whose
// id is above iMaxId to *papzGroup (ax_realloc, the caller's). 0; 1 "NULL
// pointer"; 11 the attributes; 12 an id; 13 the edges; 14 growing the
// array; 15 making the group.
int st_CreateTempAttrForSheetHole(AX_ELEMENT* pzBody, int32_t iMaxId, int* pnGroup, AX_ELEMENT*** papzGroup);

// Makes the sheet-hole attribute again over each group that is still one
// free loop. Not built yet for groups: refuses with AX_RC_NOT_AVAILABLE
// when there is one; 0 without groups.
int st_RestoreSheetHoleAttr(int nGroup, AX_ELEMENT* const* apzGroup);

#endif
