// The faces of the fillet chain through a face, in chain order.
#ifndef SP_GET_FACE_CONNECTED_FACES_OF_SAME_FILLET_IN_ORDER_H
#define SP_GET_FACE_CONNECTED_FACES_OF_SAME_FILLET_IN_ORDER_H

#include "hdr/ax_ElementRecord.h"

// Grows a chain from the face across end edges to fillet faces of no chain
// that meet at less than dAngleTol degrees. Both outputs are cleared first;
// a face already in a fillet, or without a fillet-face attribute (a fillet
// corner counts as none), gives no faces. *papzFace: ax_calloc, freed by
// the caller. 0; 1 a null output ("NULL pointer"); 11 the fillet query; 12
// the fillet-face query; 13 its reader; 21 the con-list; 22 its growth; 23
// handing the faces out.
int sp_GetFaceConnectedFacesOfSameFilletInOrder(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace,
                                                int* pnFace, AX_ELEMENT*** papzFace);

#endif
