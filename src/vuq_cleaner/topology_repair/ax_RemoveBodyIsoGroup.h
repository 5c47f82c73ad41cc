// Isolated body groups of a body removed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REMOVE_BODY_ISO_GROUP_H
#define AX_REMOVE_BODY_ISO_GROUP_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveBodyIsoGroupAll();
int ax_RemoveBodyIsoGroup(AX_ELEMENT* pzBody);

#endif
