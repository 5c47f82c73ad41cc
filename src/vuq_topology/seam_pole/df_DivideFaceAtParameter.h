// Dividing a face into two along an iso line of its surface: u = par (dir
// 1) or v = par (dir 2). The edges the line crosses are broken there, the
// piece of the line inside the face becomes a new edge, and the loop is
// separated into the two faces' loops.
//
// The face is cut along the piece of the line between its first two
// crossings with the outer loop (in the order of the other parameter); an
// inner loop that this piece crosses is cut too, at its first and its last
// crossing, and its halves join the two faces' outer loops (a loop crossed
// more than twice leaves the line's stretches between those in one face,
// and the count 2 says so); an inner loop whose crossings lie between those
// of another, and the loops the piece does not cross, go to the face that
// holds them. Two new faces on the same trimmed surface and in the same
// shells take the parts, with the input face's attributes; the input face
// is deleted once both exist (a failure before leaves it, with the edges
// already broken). The dividers show like the face's boundary.
#ifndef DF_DIVIDE_FACE_AT_PARAMETER_H
#define DF_DIVIDE_FACE_AT_PARAMETER_H

#include "hdr/ax_ElementRecord.h"

// *pnFace 1 and the two faces on success (2 when a loop has more than two
// crossings: the faces may need dividing again; 0 and null otherwise);
// *pbFatal and *pbUnsuitable (optional) flag results the caller should not
// retry, or may retry with another parameter. A crossing too near an end
// of its edge to break the edge there (within twice the UV tolerance of
// the end of its range, or refused by the break) cuts through that end
// vertex, and only the crossed UV curve is cut to end on the line. 0; 1
// "NULL input"; 7 breaking an edge; 10 "Error in
// st_BreakAndReplaceOnlyUvc()." (cutting such a UV curve failed); 11 "No
// intersection in PS" (unsuitable); 16 "Parameter is not suitable"
// (unsuitable: the line meets the loop at a vertex, or a refused break of
// an edge crossed twice); 17 "Failed to re-build outer loop" (both cuts at one
// vertex); 20 "Only 1 intersection in PS" (unsuitable); 21 reading the
// face; 30, 32 the cut lists; 31 the dividing edges; 41 numbering the new
// elements; 47 deleting the input face (the new faces are handed back); 79
// breaking an inner loop's edge; 86 separating the loops; 87 the dividers'
// vertices; 94 making a new face (none left, the input face kept); 95 the
// dividers' display values; 101 with iCheck, "Inner loop is very near to
// the dividing edge(s)" (an inner loop that the dividing edge would touch;
// nothing changed); 2001 (fatal) the face's UV curves cannot be made; 2002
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
