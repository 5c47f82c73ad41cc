// A face as a trimmed surface of the NURBS library, for the intersection
// routines that work on trimmed surfaces.
#ifndef AX_CREATE_FACE_NF_TRIM_SF_H
#define AX_CREATE_FACE_NF_TRIM_SF_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/nf/nf_trim.h"

// bCopy: the record owns copies of the surface and curves; else it points
// at the face's own (borrowed) and must not outlive them. Every output is
// optional: the record (nfFreeTrimSf), the loop count, a block of uv-curve
// counts per loop and a block of per-loop uv-curve blocks (ax_free each
// inner block, then the outer). On failure nothing is handed out. 0; 99
// ("uv geometry should be set for NF_TRIMSFP" for a uv-curve without 2D
// curve).
int ax_CreateFaceNfTrimSf2(int bCopy, AX_ELEMENT* pzFace, NF_TRIM_SF** ppzTrimSf, int* pnLoop, int** ppnUvc,
                           AX_ELEMENT**** pppzUvc);
int ax_CreateFaceNfTrimSf(AX_ELEMENT* pzFace, NF_TRIM_SF** ppzTrimSf, int* pnLoop, int** ppnUvc,
                          AX_ELEMENT**** pppzUvc);

#endif
