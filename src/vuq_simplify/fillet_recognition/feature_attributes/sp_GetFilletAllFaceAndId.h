// The faces of the selected fillets, with their ids and fillet-face
// attributes.
#ifndef SP_GETFILLETALLFACEANDID_H
#define SP_GETFILLETALLFACEANDID_H

#include "hdr/ax_ElementRecord.h"

// nFillet entries of aiFilletId name fillet attributes (501); negative ids
// are skipped and an id that names none is set to -1. The faces of each
// fillet in chain order, one list, not de-duplicated. Every output is
// cleared first; the three arrays (each optional) are allocated with
// ax_calloc for the caller; an attribute entry stays null when its query
// fails. 0; 1 no *pnFace ("NULL pointer") or a null id array with entries;
// 11 a fillet unreadable; 12 allocating faces or ids; 13 a face id; 21
// allocating the attributes.
int sp_GetFilletAllFaceAndId(AX_ELEMENT* pzBody, int nFillet, int* aiFilletId, int* pnFace, AX_ELEMENT*** papzFace,
                             int** paiFaceId, AX_ELEMENT*** papzFilletFace);

#endif
