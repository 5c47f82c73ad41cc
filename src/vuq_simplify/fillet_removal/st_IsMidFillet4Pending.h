// The pended-fillet test: a fillet that runs between two other fillets
// along both its sides (a short cylindrical fillet in the middle of a
// fillet group) waits for a second removal pass, after its neighbours are
// gone. Its pieces are offered for the recognition and removal steps that
// look at the same shapes.
#ifndef ST_ISMIDFILLET4PENDING_H
#define ST_ISMIDFILLET4PENDING_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// *pbPending 1 when every face of the fillet is a cylindrical fillet face
// and beyond each of its sides lies exactly one other fillet all of whose
// faces border it, with a shallow contact on at least one side. dAngleTol
// in radians. 0 with the answer (a failure inside is logged and answers
// 0); 1 a null output.
int st_IsMidFillet4Pending(AX_ELEMENT* pzFillet, double dAngleTol, int* pbPending);

// Whether the face lies on a cylinder, by its analytic form or, for a
// free-form surface, by recognition; false when anything fails.
bool st_bIsFaceOnCylindricalSurface(AX_ELEMENT* pzFace);
// Whether the uv curve lies in a side part of the face's fillet-face
// attribute; false when anything fails (logged).
bool st_IsSideUvcOfFilletFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace);
// One face of a fillet against the fillets beyond its sides: apzFillet the
// fillet met beyond side 0 and 1 (null until met), asetFace the faces of
// them met there. Both start empty for the first face of a fillet. True
// when both sides touch a fillet and one side meets a non-fillet face at
// less than dAngleLimit (radians); false otherwise or when anything fails.
bool st_CheckFilletFaceBeyondSideEdge(double dAngleLimit, AX_ELEMENT* pzFilletFace, AX_ELEMENT* apzFillet[2],
                                      st_ElementIdSet asetFace[2]);

#endif
