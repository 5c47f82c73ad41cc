// Dividing a face into two along an iso line of its surface: u = par (dir
// 1) or v = par (dir 2). The edges the line crosses are broken there, the
// piece of the line inside the face becomes a new edge, and the loop is
// separated into the two faces' loops.
//
// The crossings of the line with the outer loop, sorted along the line,
// are paired: the face is cut along the piece between the first two
// consecutive crossings whose middle lies inside the face (a vertex on the
// line is a crossing too; a piece along the boundary or outside the face is
// passed over). An inner loop that this piece crosses is cut too, at its
// first and its last crossing, and its halves join the two faces' outer
// loops (a loop crossed more than twice leaves the line's stretches between
// those in one face, and the count 2 says so); an inner loop whose
// crossings lie between those of another, and the loops the piece does not
// cross, go to the face that holds them. Where the piece collapses to one
// point (two crossings at one 3D point with a degenerate iso curve between
// them) no edge is made and the two cut vertices are merged. Two new faces
// on the same trimmed surface and in the same shells take the parts, with
// the input face's attributes; the input face is deleted once both exist
// (a failure before leaves it, with the edges already broken). The
// dividers show like the face's boundary; a single divider takes the
// analytic form of its curve and loses weights that are all equal.
#ifndef DF_DIVIDE_FACE_AT_PARAMETER_H
#define DF_DIVIDE_FACE_AT_PARAMETER_H

#include "hdr/ax_ElementRecord.h"

// *pnFace 1 and the two faces on success (2 when a loop has more than two
// crossings: the faces may need dividing again; 0 and null otherwise);
// *pbFatal and *pbUnsuitable (optional) flag results the caller should not
// retry, or may retry with another parameter. 0; 1 "NULL input"; 7
// breaking an edge; 10 cutting a UV curve alone at a vertex; 11 "No
// intersection in PS" (unsuitable: the line misses the face or only runs
// along its boundary); 12 a boundary flag; 14, 15 the crossings with the
// outer loop, an inner loop; 16 "Parameter is not suitable" (unsuitable:
// no piece between crossings lies inside the face, or a break was
// refused); 17 "Failed to re-build outer loop" (both cuts at one vertex);
// 20 "Only 1 intersection in PS" (unsuitable); 21 reading the face; 22
// merging the cut vertices of a degenerate piece; 25 a crossing's point;
// 30, 32 the cut lists; 31 the dividing edges; 41 numbering the new
// elements; 47 deleting the input face (the new faces are handed back); 53
// fewer than two crossings kept; 62 sorting an inner loop's crossings; 79
// breaking an inner loop's edge; 86 separating the loops; 87 the dividers'
// vertices; 94 making a new face (none left, the input face kept); 95 the
// dividers' display values; 96 choosing the pair of crossings; 101 with
// iCheck, "Inner loop is very near to the dividing edge(s)" (an inner loop
// that the dividing edge would touch, or with an edge on the iso curve;
// nothing changed); 103 the crossings' curve data; 2001 (fatal) the face's
// UV curves cannot be made; 2002 the iso line, a loop's UV curve table,
// reading the face's display values or its face uses, placing a hole, or
// "internal error (last_pos is invalid)": two inner loops whose crossings
// interleave along the line (nothing changed).
int df_DivideFaceByParameter3(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable);
int df_DivideFaceByParameter2(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2);
int df_DivideFaceByParameter(AX_ELEMENT* pzFace, int iDir, double dPar, int* pnFace, AX_ELEMENT** ppzFace1,
                             AX_ELEMENT** ppzFace2);

#endif
