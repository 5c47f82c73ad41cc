// The face parts of a body (isolated faces of an orphan group) made into a
// volume; a body left with nothing at all is deleted.
#ifndef AX_CNV_FACE_PART_TO_VOL_IN_BODY_H
#define AX_CNV_FACE_PART_TO_VOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 12 the conversion; 13 reading what is left; 14 deleting
// the body.
int ax_CnvFacePartToVolInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model over a snapshot, so that deleted
// bodies are safe; the walk's code.
int ax_CnvFacePartToVolAll();

#endif
