// The record of a plane primitive: a point and two vectors spanning the
// plane through it.
#ifndef AX_CREATE_PRM_PLANE_H
#define AX_CREATE_PRM_PLANE_H

#include "hdr/ax_ElementRecord.h"

// A new plane record (freed with ax_FreePrmPlane) in *ppzPlane. 0; 1 null
// output or allocation; 2 point; 3 first vector; 4 second vector (a null
// one is refused). On a failure nothing is handed out.
int ax_CreatePrmPlane(const double adPoint[3], const double adVector1[3], const double adVector2[3],
                      _AX_PRM_PLANE** ppzPlane);

#endif
