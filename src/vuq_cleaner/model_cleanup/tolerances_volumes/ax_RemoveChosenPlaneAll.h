// Planes of the kind the switch selects that no face uses deleted.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_CHOSEN_PLANE_ALL_H
#define AX_REMOVE_CHOSEN_PLANE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveSpecificPlaneInBody(AX_ELEMENT* pzBody, int iKind);

#endif
