// Removal of sliver faces: a face narrower everywhere than the larger of
// model tolerances 6 and 0 (times a ratio when one is set) is removed by
// the degenerated-face removal, its hole stitched where it has two opposite
// sides, and the faces the removal changed are tested again.
#ifndef AX_REMOVE_SLIVER_FACE_IN_BODY_H
#define AX_REMOVE_SLIVER_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A ratio above the second calculation tolerance multiplies the width; a
// zero or negative one leaves it. *pbRemoved (may be null) 1 when the face
// went. 0; 11 model tolerance 6; 12 model tolerance 0; 31 the removal.
int ax_RemoveOneSliverFace(AX_ELEMENT* pzFace, double dRatio, int* pbRemoved);
// With the model's RemoveSliverFaceSafeRatio.
int ax_RemoveOneSliverFace2(AX_ELEMENT* pzFace, int* pbRemoved);
// Visitor forms: ax_RemoveOneSliverFace2(face, null), and
// ax_RemoveOneSliverFace(face, *ratio, null).
int st_RemoveOneSliverFaceOfFace(AX_ELEMENT* pzFace);
int st_RemoveOneSliverFaceWithRatio(AX_ELEMENT* pzFace, const double* pdRatio);

// Every face of the body that is still there when the walk reaches it
// (progress 0 to 100); a failing face is logged and the walk goes on. The
// walk's code (99 for an interrupt); 1 for a null body.
int ax_RemoveSliverFaceInBodyWithRatio(AX_ELEMENT* pzBody, double dRatio);
int st_RemoveSliverFaceInBodyWithRatio(AX_ELEMENT* pzBody, const double* pdRatio);
int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_RemoveSliverFaceAllWithRatio(double dRatio);
int ax_RemoveSliverFaceAll();

#endif
