// Check and division of one face whose loops cross themselves or each
// other, at three increasing levels: 1 divides an illegal face at its split
// vertices, 2 cleans it at its vertices, 3 intersects its loops, breaks the
// edges at the crossings and cleans it again until it stops changing. The
// face keeps the highest level it passed, so an unchanged face is not
// checked twice.
#ifndef AX_CHECK_AND_DIVIDE_SELF_INT_FACE3_H
#define AX_CHECK_AND_DIVIDE_SELF_INT_FACE3_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_SELFINT_LEVEL_DIVIDE = 1,
    AX_SELFINT_LEVEL_AT_VERTEX = 2,
    AX_SELFINT_LEVEL_AT_INTERSECTION = 3,
    // Iterations of the level-3 cleaning.
    AX_SELFINT_CLEAN_ITERATIONS = 200,
};

// A face at a level of iLevel or more is left alone. Level 4 and higher
// run no check and only mark the face. *pnFace and *pppzFace (optional;
// ax_calloc, the caller's) the faces that replaced the face; the face
// itself is marked with iLevel when it still exists afterwards.
// 0; 1 null face or its id; 11 the division; 13 deleting the divided
// face; 21 the cleaning at vertices; 32 model tolerances; 33 the cleaning
// at intersections; 99 an exception.
int ax_CheckAndDivideSelfIntFace3(AX_ELEMENT* pzFace, int iLevel, int bCheckOverlap, int* pnFace,
                                  AX_ELEMENT*** pppzFace);
int ax_CheckAndDivideSelfIntFace2(AX_ELEMENT* pzFace, int iLevel);
// The level of switch 95 DIVIDE_SELFINT_FACE.
int ax_CheckAndDivideSelfIntFace(AX_ELEMENT* pzFace);

// The level-3 cleaning of *ppzFace: loop crossings within dTolA (single
// curves) and dTolB (pairs) become vertices, then the face is cleaned at
// its vertices and touching loops, again while that changes it. With
// bCheckOverlap the first checks look for overlaps at the loop's
// connections more closely; bOnlyModified breaks only at crossings of
// modified curves. The overlap-check level is back as found on return.
// *ppzFace null when the face went; then *pnFace / *pppzFace (optional,
// the caller's) name what replaced it.
// 0; 1 null face ("NULL pointer"); 11, 21 loop crossings; 12, 24 cleaning
// at vertices; 22 touching loops; 23, 26 modify number; 25 division at
// touching vertices; 99 an exception.
int ax_CleanIllegalFaceAtIntersection3(AX_ELEMENT** ppzFace, double dTolA, double dTolB, int bCheckOverlap,
                                       int bOnlyModified, int* pnFace, AX_ELEMENT*** pppzFace);
int ax_CleanIllegalFaceAtIntersection2(AX_ELEMENT** ppzFace, double dTolA, double dTolB, int bCheckOverlap,
                                       int* pnFace, AX_ELEMENT*** pppzFace);
int ax_CleanIllegalFaceAtIntersection(AX_ELEMENT** ppzFace, double dTol, int* pnFace, AX_ELEMENT*** pppzFace);

// The process-wide flag that asks the division drivers for the closer
// overlap check; 0 at start-up. The setter refuses values other than 0 and
// 1 with 1 and keeps the flag.
int ax_GetFlagToCheckOverlapAtConnectionInLoop();
int ax_SetFlagToCheckOverlapAtConnectionInLoop(int iValue);

#endif
