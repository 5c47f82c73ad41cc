// A plane record copied in the model's unit, as the primitive creators
// store the planes they are given.
#ifndef AX_UNIT_PRM_PLANE_H
#define AX_UNIT_PRM_PLANE_H

#include "hdr/ax_ElementRecord.h"

// A new plane record (ax_FreePrmPlane): the point times the model unit when
// the unit differs from 1 by more than model tolerance 1, the vectors as
// they are. *ppzCopy is null first. 0; 1 null output ("NULL Input") or the
// tolerance; 2 unit; 3 point; 4 first vector; 5 second vector; 6 creation.
int ax_UnitPrmPlane(const _AX_PRM_PLANE* pzPlane, _AX_PRM_PLANE** ppzCopy);

#endif
