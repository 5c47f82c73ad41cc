// Profiles and axes of revolved surfaces checked for coplanarity.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CHECK_REV_PROFILE_ALL_H
#define AX_CHECK_REV_PROFILE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckRevProfileInBody(AX_ELEMENT* pzBody);

#endif
