// Breaking chamfer faces whose sides run along several G1 blocks, or whose
// surface has a crease in the running direction: the faces made are checked
// again as chamfer faces or become chamfer corners, and the chamfers are
// formed again.
//
// Chamfer parameters as the chamfer checks take them: the passed-through
// integer, the width limits, the angle limits and the length limits.
#ifndef SP_BREAK_CHAMFER_FACES_WITH_MULTI_G1_PART_IN_BODY_H
#define SP_BREAK_CHAMFER_FACES_WITH_MULTI_G1_PART_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// With a count of zero or more and an id array, only the faces of those
// chamfers (type 508 ids); the count and array are rebuilt when faces were
// made. A null or negative count: every chamfer face of the body. Faces are
// found again by id after every break. 0; 1 model tolerance 3; 11 listing
// the chamfer faces; 13 reading one; 21 the chamfer-face query of a face;
// 31 collecting the new faces; 32 rebuilding the ids; 99 user interruption
// (faces broken so far stay broken) or an exception.
int sp_BreakChamferFacesWithMultiG1PartInBody(AX_ELEMENT* pzBody, int* pnChamfer, int** paiChamferId, int iPass,
                                              const double adWidthLimit[2], const double adAngleLimit[3],
                                              const double adLengthLimit[3]);
// The faces of the given chamfers in chain order (a face of two chamfers
// twice); an id whose chamfer is gone is overwritten with -1. Every output
// but the count is optional (ax_calloc, the caller's). 0; 1 no count ("NULL
// pointer"); 11 reading a chamfer; 12 allocation; 13 a face id; 21
// allocation of the attributes; 99 an exception.
int sp_GetChamferAllFaceAndId(AX_ELEMENT* pzBody, int nId, int* aiId, int* pnFace, AX_ELEMENT*** papzFace,
                              int** paiFaceId, AX_ELEMENT*** papzChamferFace);
// The caller's chamfer ids again: the positive old ids whose chamfer still
// exists, in order, then the chamfer of each given face not listed yet. The
// old array is freed and a new one handed out (ax_calloc). 0; 1 a null
// argument; 11 allocation; 12 an id; 99 an exception.
int sp_RebuildChamferIdArray(AX_ELEMENT* pzBody, int* pnChamfer, int** paiChamferId, int nFace,
                             AX_ELEMENT* const* apzFace);

#endif
