// One face whose base surface is illegal repaired: the surface is trimmed
// to the face, then either the self-intersecting part is cut off or broken
// away (break-and-trim, bit 64 of RECALC_ILLEGAL_SURFACE) or the face is
// divided where its surface is closed and the base surface of each piece is
// recalculated as a rectangular surface fitted to the piece.
#ifndef AX_RECALC_ILLEGAL_FACE_H
#define AX_RECALC_ILLEGAL_FACE_H

#include "hdr/ax_ElementRecord.h"

// bCheck runs the selection first; bHeal lets the cut-off heal the face's
// edges; bClean fits edge ends in the faces breaking makes and removes
// those that degenerate; bDivideFallback recalculates the undivided face
// when division fails without pieces. 0 done or left alone (a failed
// recalculation of a piece is recorded and passed over); -100 forbid-change
// face; 1 create status; 2 forbid-change mark; 3 selection; 4 surface copy;
// 5, 6 corner counts; 7 tolerances; 11 to 28 break-and-trim; 31 to 36 the
// decision to recalculate; 41, 42 division; 99 exception.
int ax_RecalcIllegalFace2(AX_ELEMENT* pzFace, int bCheck, int bHeal, int bClean, int bDivideFallback);
// bCheck 1, the rest 0.
int ax_RecalcIllegalFace(AX_ELEMENT* pzFace);
// As ax_RecalcIllegalFace2; *pnFailed (may be null) counts the pieces
// whose recalculation failed, for callers that must not take those for done.
int st_RecalcIllegalFace3(AX_ELEMENT* pzFace, int bCheck, int bHeal, int bClean, int bDivideFallback, int* pnFailed);

// The face broken at the middle of each closed direction of its surface;
// the pieces, or the face alone when the surface is open, in an array from
// ax_calloc that the caller frees. 0; 1 null argument; 11 the surface; 12
// closedness; 21 the range; 22 the break; 31 allocation.
int st_DivideClosedSurf(const double adTol[3], AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** papzFace);
// The four parameters of the last check-113 error record of the face's
// trimmed surface. 0; -1 no such record; 1 trimmed surface; 11 records; 12
// the record's information.
int st_GetSelfIntParameter(AX_ELEMENT* pzFace, double adParam[4]);
// The LogForBDF line of a face selected for parallel corners, written for
// destination CAD id 147 only. 0.
int st_WriteLogForBdfAboutFace(AX_ELEMENT* pzFace, int bRecalculated);

#endif
