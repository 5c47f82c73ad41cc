// Fillet groups of the removal: one fillet with every fillet and fillet
// corner connected to it through fillet-related faces.
#ifndef ST_COLLECTCONNECTEDFILLETANDFILLETCORNER_H
#define ST_COLLECTCONNECTEDFILLETANDFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Inserts the fillet's faces and, round by round (at most the body's face
// count), the faces of the candidate fillets (apzFillet, nFillet entries)
// and the fillet corners connected to them. A candidate taken into the
// group is set to null, so that it joins no other group. 0; 1 null
// arguments; 11 the body's face count; 12 the fillet's faces; 21 a round;
// 99.
int st_CollectConnectedFilletAndFilletCorner(AX_ELEMENT* pzFillet, int nFillet, AX_ELEMENT** apzFillet,
                                             st_ElementIdSet* psetGroup);
// One round from one face: its connected faces that are fillet faces of a
// candidate fillet or fillet corners join the group; those new in it go
// into *psetNew as well. 0; 11 the connected faces; 12 the fillet query;
// 21 the fillet's faces; 22 the fillet-corner query; 99.
int st_CollectFilletFaceConnected2Face(AX_ELEMENT* pzFace, st_ElementIdSet* psetNew, st_ElementIdSet* psetGroup,
                                       int nFillet, AX_ELEMENT** apzFillet);

#endif
