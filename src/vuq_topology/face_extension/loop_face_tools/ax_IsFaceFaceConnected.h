// Whether two faces share edges.
#ifndef AX_IS_FACE_FACE_CONNECTED_H
#define AX_IS_FACE_FACE_CONNECTED_H

#include "hdr/ax_ElementRecord.h"

// *pnCount the pairs of equal edges of the two faces (an edge used twice
// in a face counts twice); 0 for the same face twice. 0; 10 null argument;
// 20, 40 the edges of face A, face B.
int ax_IsFaceFaceConnected(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, int* pnCount);
// *pbConnected 1 when some UV curve of A and some of B lie on one edge; a
// face without loops shares nothing. 0; 10 null argument; 20, 40 the
// loops or UV curves of face A, face B.
int ax_IsFaceFaceConnected2(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, int* pbConnected);

#endif
