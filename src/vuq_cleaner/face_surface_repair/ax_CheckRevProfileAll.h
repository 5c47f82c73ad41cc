// Profiles and axes of revolved surfaces checked for coplanarity.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CHECK_REV_PROFILE_ALL_H
#define AX_CHECK_REV_PROFILE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckRevProfileAll();
int ax_CheckRevProfileInBody(AX_ELEMENT* pzBody);

#endif
