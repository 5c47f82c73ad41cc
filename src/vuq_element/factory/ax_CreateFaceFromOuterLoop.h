// A new face made of one outer loop of a face: a copy of the face on the
// same trimmed surface, used by the same shells in the same directions,
// holding a copy of the loop. Face division turns each fragment's outer loop
// into a face of its own this way.
#ifndef AX_CREATE_FACE_FROM_OUTER_LOOP_H
#define AX_CREATE_FACE_FROM_OUTER_LOOP_H

#include "hdr/ax_ElementRecord.h"

// The loop's face is the model. 0; 1 null output ("NULL Input"); 2 the
// loop's face; 11 the face creation.
int ax_CreateFaceFromOuterLoop(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNewFace);
// 0; 1 null output ("NULL Input"); 2 the loop type; 3 not an outer loop
// ("Invalid Type", nothing made); 4 the trimmed surface; 11 the face copy
// (the face must be in the current body); 21 the face uses; 31 the loop
// copy. A face made before a later failure stays (not handed out).
int ax_CreateFaceFromFaceAndOuterLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNewFace);
// Gives the new face a use in every shell that uses the face, with the
// same direction. 0; 21 the first face use; 22 a use's shell; 23 its
// direction; 24 adding a use; 25 the next face use. Uses added before a
// failure stay.
int ax_CopyFaceAllTFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace);
// The same under its own name.
int ax_CopyFaceTFaceRelation(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace);

#endif
