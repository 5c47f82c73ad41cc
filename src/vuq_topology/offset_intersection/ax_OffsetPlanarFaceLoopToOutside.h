// A new face on the plane of a planar face whose every loop is the given
// face's loop offset within the plane: convex corners of the offset side
// filled with arcs, overlapping offsets cut back to their crossing, edges
// whose offset degenerates dropped. The given face is not changed.
#ifndef AX_OFFSET_PLANAR_FACE_LOOP_TO_OUTSIDE_H
#define AX_OFFSET_PLANAR_FACE_LOOP_TO_OUTSIDE_H

#include "hdr/ax_ElementRecord.h"

// Each loop moves by dOffset to the right of its direction of travel seen
// from the side the plane normal points to (outside for loops that keep
// the face's material on their left); a negative distance moves it left.
// Tolerances as for ax_OffsetPlanarCurveToRight. Every output may be null.
// *ppzNewFace the new face in the current body. With pnUvc: the number of
// the new face's UV curves and, where asked, for each in creation order
// (loops in face order, UV curves in loop order) the UV curve and the
// element it derives from (the given face's UV curve for an offset edge,
// the corner vertex for an arc), arrays from ax_calloc freed by the caller
// with ax_free. 0; 10 the face is not planar ("not planar face given."); 20
// it has no loop ("no loop in face"); 30 the offset leaves nothing of its
// outer loop ("outer loop vanished by offset"); 99 after an error record.
// A hole that vanishes is left out. On failure
// the new face is deleted again and nothing is handed out.
int ax_OffsetPlanarFaceLoopToOutside(const double adTol[3], double dLengthTol, double dFitTol, AX_ELEMENT* pzFace,
                                     double dOffset, AX_ELEMENT** ppzNewFace, int* pnUvc, AX_ELEMENT*** papzUvc,
                                     AX_ELEMENT*** papzPrototype);

#endif
