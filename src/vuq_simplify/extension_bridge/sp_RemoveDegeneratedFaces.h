// Faces that collapsed to nothing along one direction, removed by id after
// an operation that made them; and the opposite element, an edge of zero
// length at one vertex for a loop that must pass through a point.
#ifndef SP_REMOVE_DEGENERATED_FACES_H
#define SP_REMOVE_DEGENERATED_FACES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// Each id that still names a face of the current body, in the vector's
// order, goes to the degenerate-face removal with dTol (faces removed by an
// earlier id are passed over). A failure of one removal is logged and the
// next id follows. Always 0.
int sp_RemoveDegeneratedFaces(double dTol, const std::vector<int32_t>& viFaceId);

// A new edge of the current body whose degenerate straight curve starts
// and ends at the vertex, with the id one above the body's largest edge
// id. 0, or the failing call's code, recorded (an edge made before a
// failed attachment stays in the body).
int sp_CreateDegenEdge(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzEdge);

#endif
