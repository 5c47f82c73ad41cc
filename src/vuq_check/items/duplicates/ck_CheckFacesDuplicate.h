// Check 172 "Embedded Faces": a face of a body that lies on another face of
// the same body within a distance tolerance, found in pairs by the faces'
// boxes and their meshes; exact duplicates found first are recorded too. A
// record (ck_SetErrorFacesDuplicate) relates the face that lies on the
// other, then the other, and is made for every pair across the exact groups
// (180) of the two faces.
//
// Check option flags: with GroupingByIDAttr the faces that carry one
// identification attribute are compared as one group (no exact pass); in
// PDQNP mode the library settings are switched for the test and every pair
// must first pass an edge prefilter (the start point of each edge of the
// first face near the second's surface, then each edge's curve).
#ifndef CK_CHECK_FACES_DUPLICATE_H
#define CK_CHECK_FACES_DUPLICATE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// Every ordered pair of faces to be checked whose first face's edge box
// lies inside the second's surface box widened by dTol. A pair that cannot
// be tested is logged and passed over. 0; 99 the time limit passed or a
// step failed (logged).
int ck_CheckFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol);

// The same search over the given faces, one group per face; bExactFirst
// runs the exact face search (180) first. The pairs of exact groups are
// recorded and only their first members compared. 0; 99 a step failed.
int ax_CheckFacesDuplicateInFaceArray(int nFace, AX_ELEMENT* const* apzFace, double dTol, int bExactFirst);

// Whether face A lies on face B (this direction; a pair recorded before is
// not tested again). *pbFound 1 when it recorded. 0; 99 a step failed.
int ck_CheckFacesDuplicate(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, double dTol, int* pbFound);

// The ids of the two faces (or their identification texts, by the
// WriteIdentification flag) on one line; nothing when a face is missing. 0;
// 1 null stream; 2 the record; 12 an id.
int ck_WriteLogFacesDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
