// Dividing a face into two along an iso line of its surface: u = par (dir
// 1) or v = par (dir 2). The edges the line crosses are broken there, the
// piece of the line inside the face becomes a new edge, and the loop is
// separated into the two faces' loops.
//
// This form divides a face with one loop that the line crosses exactly
// twice, inside two UV curves of different edges; the input face keeps the
// first part (and its id), a new face on the same trimmed surface and in
// the same shells takes the second. A face with inner loops, or a line
// crossing more than twice, is refused with AX_RC_NOT_AVAILABLE.
#ifndef DF_DIVIDE_FACE_AT_PARAMETER_H
#define DF_DIVIDE_FACE_AT_PARAMETER_H

#include "hdr/ax_ElementRecord.h"

// *pnFace 1 and the two faces on success (0 and null otherwise); *pbFatal
// and *pbUnsuitable (optional) flag results the caller should not retry,
// or may retry with another parameter. 0; 1 "NULL input"; 7 breaking an
// edge; 11 "No intersection in PS" (unsuitable); 16 "Parameter is not
// suitable" (unsuitable: the line meets the loop at a vertex or the break
// was refused); 21 reading the face; 31 the dividing edge; 41 the new face.
int df_DivideFaceByParameter3(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable);
int df_DivideFaceByParameter2(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2);
int df_DivideFaceByParameter(AX_ELEMENT* pzFace, int iDir, double dPar, int* pnFace, AX_ELEMENT** ppzFace1,
                             AX_ELEMENT** ppzFace2);

#endif
