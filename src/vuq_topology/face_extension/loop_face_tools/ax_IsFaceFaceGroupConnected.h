// Whether a face touches a group of faces.
#ifndef AX_IS_FACE_FACE_GROUP_CONNECTED_H
#define AX_IS_FACE_FACE_GROUP_CONNECTED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_QVector.h"

// pzGroup is a pointer vector (ax_PVector) of faces. A group that holds
// the face itself answers 0 from both tests.
// *pnCount the group faces that share an edge with the face. 0; 10 null argument; 20 reading the group; 40 the
// pair test ("ax_IsFaceFaceConnected").
int ax_IsFaceFaceGroupConnected(AX_ELEMENT* pzFace, QVector* pzGroup, int* pnCount);
// *pbConnected 1 when some group face shares an edge with the face. 0; 10 null argument; 20 reading the group or the pair test.
int ax_IsFaceFaceGroupConnected2(AX_ELEMENT* pzFace, QVector* pzGroup, int* pbConnected);

#endif
