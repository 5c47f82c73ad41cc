// The face con-list: the faces of one fillet or chamfer chain under
// construction, from front to back, with the end edges across which the
// chain may still grow (null: closed at that end). The creator owns the
// vector and deletes it (ax_QVectorDelete).
#ifndef SP_FACE_CON_LIST_H
#define SP_FACE_CON_LIST_H

#include "hdr/ax_ElementRecord.h"

struct QVector;

struct SP_FACE_CON_LIST {
    QVector* pzFaces;      // face handles, element size 8
    AX_ELEMENT* pzFrontEdge;
    AX_ELEMENT* pzBackEdge;
};

// A new list of the face; front end edge apzEndEdge[0], back end edge
// apzEndEdge[1] (apzEndEdge may be null). 1 "NULL pointer"; 12 the vector;
// 13 adding the face.
int sp_CreateFaceConListOf1Elm(AX_ELEMENT* pzFace, AX_ELEMENT* const apzEndEdge[2], SP_FACE_CON_LIST* pzList);
// Appends the face, which ends the list at the edge. 11.
int sp_PushBackToFaceConList(SP_FACE_CON_LIST* pzList, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge);
// Puts the face in front, which starts the list at the edge. 11.
int sp_PushFrontToFaceConList(SP_FACE_CON_LIST* pzList, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge);
// Grows the list at the front, then at the back, across end edges into
// faces of the kind (501 fillet faces, any other value chamfer faces) that
// belong to no chain and meet at less than the angle tolerance (degrees).
// 11 front; 21 back.
int sp_CollectFacesForFaceConList(const double adTol[3], double dAngleTol, SP_FACE_CON_LIST* pzList, int iKind);

#endif
