// Check 174 "Self-Intersecting Shell": faces of one shell that touch or
// cross each other away from the edges and vertices they share. The faces
// are meshed, their pairs filtered by mesh boxes, tested on the meshes,
// confirmed on the surfaces and excused near a common boundary. The same
// search serves the simplification on lists of faces.
//
// dTol: the distance tolerance (below the second calculation tolerance
// nothing is checked). dWide: the wide distance of the near-edge validity
// test; -1.0 switches it off (every path from the check table). Mesh
// tolerances: (0.05, 5.0), or the pair of
// ck_SetMeshTolToCheckShellSelfIntersect when both its values are above 0.
#ifndef CK_CHECK_SHELL_SELF_INTERSECT_H
#define CK_CHECK_SHELL_SELF_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>
#include <set>
#include <utility>

// Face pairs (a face of the first list, one of the second) left out of the
// face-list search.
using CkFacePairSet = std::set<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;

// The category of the check table: ck_CheckShellSelfIntersectInBody2 with
// the wide distance -1.0.
int ck_CheckShellSelfIntersectInBody(AX_ELEMENT* pzBody, double dTol);
// Every shell of the body (progress 0 to 100); a failing shell is logged
// and passed over, an interrupted one ends the walk with 99. The flag
// "QRV_VALIDATE_SHELL_SELF_INT", a whole decimal number, sets the
// skip-near-faces flag for each shell; the flag is put back afterwards.
int ck_CheckShellSelfIntersectInBody2(AX_ELEMENT* pzBody, double dTol, double dWide);

// One shell with the count-by-face flag of the check environment.
int ck_CheckShellSelfIntersect(AX_ELEMENT* pzShell, double dTol, int* pbFound);
// One shell, the wide distance -1.0. 99 also when its faces cannot be read.
int ck_CheckShellSelfIntersect2(AX_ELEMENT* pzShell, double dTol, int bCountByFace, int* pbFound);

// The faces of the shell pair by pair (j < k); a record per interfering pair
// with bCountByFace, else the first only. Pairs of which neither face must
// be checked are passed over; a pair whose step fails is logged and passed
// over. *pbFound (may be null) 1 when a record was made. 0; 1 tolerances;
// 3 the edges of the faces; 11 an edge's curve; 12 its samples; 15 the mesh
// tolerances; 16 the relations of the faces; 31 the record; 99 interrupt,
// time limit or an exception.
int ck_CheckShellSelfIntersectInFaces(AX_ELEMENT* pzShell, double dTol, double dWide, int bCountByFace, int nFace,
                                      AX_ELEMENT* const* apzFace, int* pbFound);

// Every face of the first list against every face of the second (the pairs
// of pzExcluded, may be null, left out); faces of two bodies are compared
// without their shared boundary. Records nothing; with bFindAll 0 it stops
// at the first hit. *pnHit (required) the hits; the arrays (ax_calloc, the
// caller's; each output may be null, none handed out without ppzPairs):
// two faces, a distance, (u, v) on the first face, (u, v) on the second,
// the two points (six doubles) per hit. 0; 99 when an exception ends it
// (nothing handed out).
int ck_CheckFacesIntersectingWithOtherFacesInShell(int nFace1, AX_ELEMENT* const* apzFace1, int nFace2,
                                                   AX_ELEMENT* const* apzFace2, double dTol, double dWide,
                                                   int bFindAll, const CkFacePairSet* pzExcluded, int* pnHit,
                                                   AX_ELEMENT*** ppzPairs, double** ppdDist, double** ppdUv1,
                                                   double** ppdUv2, double** ppdPoints);

// "    Shell ID[id] in Volume ID[id]" and "    Face ID[id](U u, V v) - Face
// ID[id](U u, V v): Distance[d]". 0; 1 null stream ("NULL file pointer");
// 11 the record; 12 the shell id; 13 its volume; 14 the volume id; 15, 16
// the face ids.
int ck_WriteLogShellSelfIntersect(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
