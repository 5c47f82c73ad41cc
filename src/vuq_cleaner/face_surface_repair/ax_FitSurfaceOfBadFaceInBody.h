// Surfaces of faces refitted to their trimming edges where the edges left
// the surface: flag 0 refits faces that carry a gap mark on a loop; flag 1,
// after edges were projected onto faces, refits one face of a bad edge of
// two faces when the edge is off the other face's surface.
#ifndef AX_FIT_SURFACE_OF_BAD_FACE_IN_BODY_H
#define AX_FIT_SURFACE_OF_BAD_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Flags.
enum : int { AX_FIT_BAD_FACES = 0, AX_FIT_AFTER_PROJECTION = 1 };

// Every loaded body of the current model; the walk's code.
int ax_FitSurfaceOfBadFaceAll(int iFlag);
// The fitting limits are the caller's again afterwards. 0; 1 an unknown
// flag ("Invalid flag"); 11 to 13
// tolerances; 14 the edge walk; 15 the face walk; 99 an exception.
int ax_FitSurfaceOfBadFaceInBody(AX_ELEMENT* pzBody, int iFlag);
// The faces next to the given edges of exactly two UV curves, except the
// excluded ones, refitted as gap-marked faces: each once, in the order of
// their ids. 0; 1 null arrays for positive counts; 99 a failure.
int ax_FitSurfaceOfBadFaceSelected(int nEdge, AX_ELEMENT* const* apzEdge, int nExcluded,
                                   AX_ELEMENT* const* apzExcluded);

#endif
