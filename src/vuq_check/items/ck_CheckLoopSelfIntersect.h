// Check 111 "Self-Intersecting Loop" on one loop: the pairs of its UV
// curves whose edges' 3D curves cross or lie on each other, a curve
// crossing itself included. A loop that the selection passes over is
// checked all the same when the flags CheckOnlyElemWithGeomOrigin,
// CheckIn3dForFaceWithoutUv and AvoidCreatingUv are all set and one of its
// edges has no UV curve.
#ifndef CK_CHECK_LOOP_SELF_INTERSECT_H
#define CK_CHECK_LOOP_SELF_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// dTol1 for single curves, dTol2 for pairs. One "Self-Intersecting Loop"
// record (ck_SetErrorLoopSelfIntersect) per pair found; *pbFound 1 when one
// was. The PDQNP-mode settings hold for the loop test and are put back on
// every way out. 0 checked (or not to be checked); negative: the loop
// test's value, the loop was not checked; 99 any failure (null found, the
// selection, the edge-without-UV query, the loop test, a record).
int ck_CheckLoopSelfIntersect2(AX_ELEMENT* pzLoop, double dTol1, double dTol2, unsigned* pbFound);
// The tolerance given twice.
int ck_CheckLoopSelfIntersect(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound);

// Check 111 over the faces of the body through ck_CheckLoopSelfIntersectInFace
// (progress 0 to 100; a failing face is logged and the walk goes on). 1
// null body; else the walk's code.
int ck_CheckLoopSelfIntersectInBody(AX_ELEMENT* pzBody, double dThreshold);

// 0; 1 null stream ("NULL file pointer"); 11 the record; 12 the loop of
// the first UV curve; 13 its face; 14 the face's id; 15 a UV curve's edge;
// 16 its id; 20 tolerances, 21 the edge's curve (form 2).
int ck_WriteLogLoopSelfIntersect(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
