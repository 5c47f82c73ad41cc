// Acute spikes cut off faces.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REMOVE_FACE_ACUTE_PORTION_ALL_H
#define AX_REMOVE_FACE_ACUTE_PORTION_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveFaceAcutePortionAll(int iMode);
int ax_RemoveFaceAcutePortionInBody(AX_ELEMENT* pzBody, int iMode);

#endif
