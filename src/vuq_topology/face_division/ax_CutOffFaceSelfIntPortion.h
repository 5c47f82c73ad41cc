// A self-intersecting strip along one boundary of a face's surface (or a
// polar region) that the face does not use, cut off the surface.
#ifndef AX_CUTOFFFACESELFINTPORTION_H
#define AX_CUTOFFFACESELFINTPORTION_H

#include "hdr/ax_ElementRecord.h"

// Only faces of surface type 0. *pbDone (may be null) 1 when the face got
// the shortened surface; with bHealEdges its edges are healed afterwards.
// 0 (also when nothing applies); 1 "NULL input"; 2 face type; 3, 4
// tolerances; 5 surface; 11, 12 pole flags; 21, 23 ranges; 22 increments;
// 31 copy; 32 the cut; 33 normalising; 34 the second check; 35 the edge
// test; 41 to 43 the replacement.
int ax_CutOffFaceSelfIntPortion(AX_ELEMENT* pzFace, int* pbDone, int bHealEdges);

#endif
