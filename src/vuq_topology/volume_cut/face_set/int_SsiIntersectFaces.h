// Intersection of two sets of faces, every face of the first against every
// face of the second, by either face-face intersection. Pairs whose surface
// boxes are apart are never intersected; pairs that meet tangentially at a
// shared vertex can be skipped.
#ifndef INT_SSI_INTERSECT_FACES_H
#define INT_SSI_INTERSECT_FACES_H

#include "hdr/ax_ElementRecord.h"

struct QVector;

// One intersection edge with the face of each set it came from; the
// element of the result vector.
struct INT_SSI_FACE_EDGE {
    AX_ELEMENT* pzEdge;
    AX_ELEMENT* pzFace1;
    AX_ELEMENT* pzFace2;
};

// adTole the calculation tolerances; dTol the box and intersection
// tolerance; dAngle (radians, negative: 5 degrees) the older intersection's
// angle; bContinue logs and skips a failing pair (an aborted run still
// stops); iDivideFlg (0 or 1) goes to both intersections. iSsiMode 0 the
// older intersection, else the surface-surface one (its newer path above
// 1). iSsiOpt1 and iSsiOpt2 go to the surface-surface intersection (its
// reference-surface choice and its boundary merge), iLegacyOpt1 and
// iLegacyOpt2 to the older one (gap filling and its extended form).
// bSkipSmooth skips pairs that meet tangentially at a shared vertex and
// hands dAngle to the older intersection (-1 otherwise). bAttribute
// records every edge on both faces as a face-face intersection edge.
// pzResult (may be null) receives INT_SSI_FACE_EDGE records.
// 0; 10 "Illegal input" (null tolerances or faces, a divide flag outside
// 0..1, an empty set); 11 neither result vector nor bAttribute; 12, 13
// the min-max boxes of set 1, 2; 14, 15 the oriented boxes; 16, 17 a face
// of set 1 (min-max, oriented); 18, 19 of set 2; 21 vmOBBsInt; 22 the
// smoothness test; 31, 32 the surface-surface, older intersection failed
// (without bContinue, or aborted); 46 ax_QVectorPushBack; 47 recording
// the face-face intersection edge; 48 ax_QVectorMerge.
int int_SsiIntersectFaces(const double adTole[3], double dTol, double dAngle, int bContinue, int iDivideFlg,
                          int nFace1, AX_ELEMENT* const* apzFace1, int nFace2, AX_ELEMENT* const* apzFace2,
                          int iSsiMode, int iSsiOpt1, int bSkipSmooth, int iLegacyOpt1, int iLegacyOpt2,
                          int iSsiOpt2, int bAttribute, QVector* pzResult);

// The older intersection without skipping, attributes or options.
int int_SsiIntersectFaces(const double adTole[3], double dTol, int iDivideFlg, int nFace1,
                          AX_ELEMENT* const* apzFace1, int nFace2, AX_ELEMENT* const* apzFace2, QVector* pzResult);

#endif
