// Grows a face con-list across end edges, first at the front, then at the
// back; kind 501 collects fillet faces, any other chamfer faces. Its full
// form comes with the feature marks; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_COLLECT_FACES_FOR_FACE_CON_LIST_H
#define SP_COLLECT_FACES_FOR_FACE_CON_LIST_H

#include "hdr/ax_ElementRecord.h"

struct QVector;
int sp_CollectFacesForFaceConList(const double adTol[3], double dAngleTol, QVector* pzList, int iKind);

#endif
