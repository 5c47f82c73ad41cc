// Face parts of a body converted into volumes.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CNV_FACE_PART_TO_VOL_IN_BODY_H
#define AX_CNV_FACE_PART_TO_VOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CnvFacePartToVolInBody(AX_ELEMENT* pzBody);

#endif
