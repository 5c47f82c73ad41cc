// A key of what a face's mesh is made from: its surface net and, loop by
// loop, each uv curve's direction, 2D curve and edge curve. A mesh keeps the
// key of its face at making, so a mesh whose face was edited since (loops
// added or removed, curves or the surface moved) is told from a current one
// without meshing again.
#ifndef AX_FACE_SHAPE_KEY_H
#define AX_FACE_SHAPE_KEY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// *puKey never 0 on success. 0; 1 null argument; 2 the face's surface or
// loops cannot be read; 3 a loop's uv curves, a uv curve's edge or a curve.
int ax_CalcFaceShapeKey(AX_ELEMENT* pzFace, uint64_t* puKey);
// The key, or 0 when it cannot be made (no error record).
uint64_t ax_FaceShapeKeyOrZero(AX_ELEMENT* pzFace);

#endif
