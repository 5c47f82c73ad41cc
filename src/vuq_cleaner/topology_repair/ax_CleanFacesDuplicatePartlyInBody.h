// Faces that duplicate other faces wholly or in part cleaned up by the
// topology layer's duplicate-face cleaning, inside each shell, at model
// tolerance 0 (areas to its square), with fine meshes.
#ifndef AX_CLEAN_FACES_DUPLICATE_PARTLY_IN_BODY_H
#define AX_CLEAN_FACES_DUPLICATE_PARTLY_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 model tolerance 0; 21 the cleaning.
int ax_CleanFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody);

// Every loaded body of the current model (error mode 0); the visit's code.
int ax_CleanFacesDuplicatePartlyAll();

#endif
