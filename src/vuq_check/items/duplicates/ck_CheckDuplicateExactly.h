// Checks 179 "Exactly Embedded Surfaces", 180 "Exactly Embedded Faces",
// 181 "Exactly Embedded Shells" and 182 "Exactly Embedded Curves": trimmed
// surfaces, faces on them, closed shells and edges that are one element
// twice within a distance tolerance. Identical elements are joined into one
// group record each (ck_DuplicateErrorRecords.h); the face check runs the
// surface check first and looks for faces only on one surface or on a
// group of identical surfaces; the shell check compares shells face by
// face through the face groups.
//
// Results: 0 done; 99 the kernel's time limit passed (the groups recorded
// so far stay); any other value the code of the failing step (logged).
#ifndef CK_CHECK_DUPLICATE_EXACTLY_H
#define CK_CHECK_DUPLICATE_EXACTLY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// Every trimmed surface of the body. 1 the surfaces cannot be listed; 11 the
// search failed.
int ck_CheckSurfacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol);
// Pairs whose four corner points coincide in some order are compared.
// Nothing for fewer than two. 2 the tolerances; 3, 4 allocation; 11 to 13 a
// surface's geometry, range or corners; 21 the corner classes; 2 a pair.
int ck_CheckSurfacesDuplicateExactlyInSurfaceArray(int nTSur, AX_ELEMENT* const* apzTSur, double dTol);
// Whether A and B are one surface (ax_CheckDuplicateNbf, model tolerance 6
// set to dTol meanwhile); a pair already grouped is not compared again.
// *pbFound 1 when it recorded the pair. 1 null flag ("NULL pointer"); 2 the
// selection test; 10 the records of the pair; 11 the geometry or the
// comparison; 12 the record.
int ck_CheckSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, double dTol, int* pbFound);

// The faces of each group of identical surfaces, then the faces of each
// surface that carries several (check 173), compared pair by pair with
// their surfaces taken as coinciding. 2 the tolerances; 11 the surface
// check; 12, 42 the group records; 21, 22, 51, 52 a group's surfaces or
// faces; 31 a pair; 41 the check of surfaces with many faces.
int ck_CheckFacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol);
// The faces grouped by their surfaces (one surface, or surfaces found
// identical among the faces' own), each group's pairs compared with their
// surfaces taken as coinciding. Nothing for fewer than two. 2 the
// tolerances; 21 the groups; 31 a pair.
int ck_CheckFacesDuplicateExactlyInFaceArray(int nFace, AX_ELEMENT* const* apzFace, double dTol);
// Whether A and B are one face: bSameSurface 1 compares the boundaries with
// the surfaces taken as one, 0 also the surfaces. *pbFound 1 when they are
// (grouped now or before). 1 null flag; 2, 3 the selection test; 4 the
// records of the pair; 11 the tolerances; 12 the comparison.
int ck_CheckFacesDuplicateExactly2(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, double dTol, int bSameSurface,
                                   int* pbFound);
int ck_CheckFacesDuplicateExactly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, double dTol, int* pbFound);

// The closed first shell of every volume. 11 the shells; 22 a shell's
// state; 31 the search (99 included).
int ck_CheckShellsDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol);
// Pairs of shells with as many faces, each of a volume of one shell, whose
// faces are pairwise one face. 31 the face counts; 41 a pair; 99 the time
// limit passed.
int ck_CheckShellsDuplicateExactlyInShellArray(int nShell, AX_ELEMENT* const* apzShell, double dTol);

// Every edge of the body. 1 the edges; 11 the search.
int ck_CheckCurvesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol);
// The pairs whose curves have matching ends and one geometry, grouped. 11
// the search (99 included); 12 a pair.
int ck_CheckCurvesDuplicateExactlyInCurveArray(int nEdge, AX_ELEMENT* const* apzEdge, double dTol);
// Whether A and B are one curve (bCompare 0: taken as one without looking).
// *pbFound 1 when it recorded. 1 null flag; 3, 4 the selection test; 10
// the records of the pair; 11 the geometry or the comparison; 12 the
// record. Tolerances that cannot be read: logged, 0 with nothing found.
int ck_CheckCurvesDuplicateExactly(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, double dTol, int bCompare,
                                   int* pbFound);

// Log lines of the group records: the member count, then each member's id
// (shells with their volume's). 0; 1 null stream ("NULL file pointer"); 2
// the record; 12 an id or a volume.
int ck_WriteLogSurfacesDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogFacesDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogShellsDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogCurvesDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
