// Removing, in a set of faces, the vertices between two edges that continue
// each other: the two edges are joined into one, and the curves of the
// joined edges are tidied afterwards.
#ifndef AX_CONNECT_TAN_CRV_IN_FACES_H
#define AX_CONNECT_TAN_CRV_IN_FACES_H

#include "hdr/ax_ElementRecord.h"

// The vertices of every loop of the faces (all of the first face's body)
// are visited in ascending id order, each found again by its id since the
// joins delete edges and vertices. A vertex that is not kept, has exactly
// two edges and whose two edges bound the same faces is removed by a
// tangent join (kind 1, no short-edge take-over, G2, no approximation,
// bNoFaceCheck as given, 2D curves unless switch 173 BREAK_CUSP_IN_UVC is
// set). Then every edge made by the joins gets its curve tidied. A join
// that fails is logged and the walk goes on. 0 (also for no faces); 99 a
// failed element query (logged with its name); joins made stay.
int ax_ConnectTanCrvInFaces2(int nFace, AX_ELEMENT** apzFace, int bNoFaceCheck, int nKeep,
                             AX_ELEMENT** apzKeepVertex);
// The same with the face check and no kept vertices.
int ax_ConnectTanCrvInFaces(int nFace, AX_ELEMENT** apzFace);

#endif
