// The fillet faces of a set of fillets in the order fillet removal takes
// them: faces whose sides border no fillet first, faces bordering fillets
// along whole sides last; the middle classes grouped by the face they lean
// on, planes first; with the intersection-curve method setting on, regrouped
// fillet by fillet.
#ifndef SP_GET_FILLET_FACE_IN_ARRANGED_ORDER_H
#define SP_GET_FILLET_FACE_IN_ARRANGED_ORDER_H

#include "hdr/ax_ElementRecord.h"

// nFillet < 0: every fillet of the body; 0: nothing; > 0: the fillets with
// the ids in aiFilletId (ids not found are skipped). Every output is set to
// 0 or null first. *papzFilletFace (fillet-face attributes, each once) and,
// when the faces are regrouped by fillet, *papzGroup (the fillets in that
// order; pnGroup and papzGroup may be null) are ax_calloc blocks for the
// caller. 0; 1 a null output or id array ("NULL pointer"); 99 any failure.
int sp_GetFilletFaceInArrangedOrder(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzBody,
                                    int nFillet, const int* aiFilletId, int* pnFilletFace,
                                    AX_ELEMENT*** papzFilletFace, int* pnGroup, AX_ELEMENT*** papzGroup);

#endif
