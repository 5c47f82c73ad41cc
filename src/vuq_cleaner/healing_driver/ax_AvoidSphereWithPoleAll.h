// Sphere faces with a pole inside recreated without it.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_AVOID_SPHERE_WITH_POLE_ALL_H
#define AX_AVOID_SPHERE_WITH_POLE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidSphereWithPoleInBody(AX_ELEMENT* pzBody);
int ax_AvoidSphereWithPoleAll();

#endif
