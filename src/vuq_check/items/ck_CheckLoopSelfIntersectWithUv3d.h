// Check 193 "Self-Intersecting Loop (UV)": the pairs of a loop's UV curves
// whose UV-3D curves cross or lie on each other, a curve crossing itself
// included. Under the geometry-origin restriction a UV curve of unknown
// origin is tested on its edge's curve.
#ifndef CK_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D_H
#define CK_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// One record (ck_SetErrorLoopSelfIntersectWithUv3d) per pair found, with
// the 3D points of the first crossing on the curves tested; *pbFound 1
// when one was. 0 checked (or not to be checked); negative: the loop
// test's value; 71 the loop test failed; 99 any other failure.
int ck_CheckLoopSelfIntersectWithUv3d2(AX_ELEMENT* pzLoop, double dTol1, double dTol2, unsigned* pbFound);
// The tolerance given twice.
int ck_CheckLoopSelfIntersectWithUv3d(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound);

// The face pass of ck_CheckLoopSelfIntersectInFace with this check: old 193
// records removed, fresh loop ids, each loop still found checked; found 0
// on entry. 0; 1 the selection; 11 the loops or a loop check; 12 the ids.
int ck_CheckLoopSelfIntersectWithUv3dInFace(AX_ELEMENT* pzFace, double dTol, int* pbFound);

// Check 193 over the faces of the body (progress 0 to 100; a failing face
// is logged and the walk goes on). 1 null body; else the walk's code.
int ck_CheckLoopSelfIntersectWithUv3dInBody(AX_ELEMENT* pzBody, double dThreshold);

// 0; 1 null stream ("NULL file pointer"); 99 any failure to read the
// record, the face, an id or an identification (logged).
int ck_WriteLogLoopSelfIntersectWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
