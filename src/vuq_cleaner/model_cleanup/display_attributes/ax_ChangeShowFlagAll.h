// Display flags of edge curves set by their number of UV curves.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CHANGE_SHOW_FLAG_ALL_H
#define AX_CHANGE_SHOW_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ChangeShowFlagInBody(AX_ELEMENT* pzBody);

#endif
