// Breaking fillet faces whose sides run along several G1 blocks, or whose
// surface has a crease, into faces along their running direction; every new
// face is classified again (fillet face or fillet corner) and the fillet
// chains are rebuilt.
#ifndef SP_BREAK_FILLET_FACES_WITH_MULTI_G1_PART_IN_BODY_H
#define SP_BREAK_FILLET_FACES_WITH_MULTI_G1_PART_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Modes of the body run.
enum : int {
    SP_BREAK_FILLET_G1_PARTS = 0,           // G1 parts only
    SP_BREAK_FILLET_SIDE_FACE_CHANGES = 1,  // also where the faces along a side change
};

// Mode 0 over the fillet faces of the body, or of the fillets whose ids
// (*paiFilletId, *pnFillet of them; ax_calloc) are given with a count of 0
// or more; when faces were made, that count and array are rebuilt. A null or
// negative count takes every fillet face.
int sp_BreakFilletFacesWithMultiG1PartInBody(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                             double dMaxRadius, double dAngleTol);
// The body run in either mode. 0; 11 the fillet faces; 12 the fillets; 51 a
// fillet's faces; 52 a fillet group; 13 a fillet face; 14 a face id; 21 a
// face's fillet-face attribute; 32 rebuilding the fillet ids; 99 a user
// interruption or an exception. A failing face is logged and skipped.
int st_BreakFilletFacesWithMultiG1PartInBodyImpl(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                                 double dMaxRadius, double dAngleTol, int iMode);

// The loop stretches between the two sides of a fillet face that join them
// tangentially: apzStretchA and apzStretchB (first, last uv curve), null when
// a stretch is empty or has a G1 discontinuity. Stretch A runs from after
// the last uv curve of side 1 to before the first of side 2 (circular
// direction 0; side 2 to side 1 otherwise), stretch B the other way. 0; 99.
int sp_GetExtendedEndUvc(const double adTol[3], double dAngleTol, int iCircularDir, int nSide1Part,
                         AX_ELEMENT* const* apzSide1Part, int nSide2Part, AX_ELEMENT* const* apzSide2Part,
                         AX_ELEMENT* apzStretchA[2], AX_ELEMENT* apzStretchB[2]);

#endif
