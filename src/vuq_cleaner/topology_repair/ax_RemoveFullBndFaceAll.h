// Isolated full-boundary faces removed: a face that no shell uses and
// whose single loop runs once round the whole parameter rectangle of its
// surface goes; its layer, display attributes, material colour and
// non-assembly attributes move to its trimmed surface, which stays. The
// test reads the boundary flags of the uv-curves, which the caller sets.
#ifndef AX_REMOVE_FULL_BND_FACE_ALL_H
#define AX_REMOVE_FULL_BND_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RemoveFullBndFaceAll();
// A snapshot of the body's faces, error mode 0: 0, or the walk's own code;
// 1 for a body that cannot be made current.
int ax_RemoveFullBndFaceInBody(AX_ELEMENT* pzBody);
// 0; 11 the test ("st_CheckFace"); 12 the layer or display attributes; 13
// the material colour; 14 the default colour; 15 the trimmed surface; 16
// its surface; 17 writing display attributes; 18 writing the colour; 21
// copying the attributes or deleting the face (logged).
int st_RemoveFullBndFace(AX_ELEMENT* pzFace);
// *pbRemove 1 when the face has no face use and one loop whose uv-curves
// mark each side of the parameter rectangle (boundary flags 1 to 4: first
// u, last u, first v, last v) at most once, and the sides not marked are
// poles of the surface. 0; 1 null arguments; 11 the face uses; 21 the
// loops; 22 the first loop; 23 its uv-curves; 31 a boundary flag; 41 the
// surface; 42 its pole flags.
int st_FaceShouldBeRemoved(AX_ELEMENT* pzFace, int* pbRemove);

#endif
