// Queries of the handling of closed fillet faces: whether a curve bends back
// so far that it is only a rounding, how far the fillets beyond some uv
// curves of a face reach, and which non-fillet faces border a face.
#ifndef ST_CLOSED_FILLET_QUERIES_H
#define ST_CLOSED_FILLET_QUERIES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct QVector;

// True when the curve leaves its start at least 100 degrees away from the
// direction towards its end and its end tangent does not point back against
// its start tangent; false when the chord or a tangent is too short for an
// angle. Throws (logged under its name) when the terminals cannot be read.
bool st_IsPseudoRoundingCurve(const double adTol[3], NW_CURVE* pzCurve);

// The largest r x arc angle of the fillet faces beyond the given uv curves
// of the face that touch it along one of their sides; -1 when none does.
// 0; 99 (a null output, "pdSideFilletDisplacement", or a failing query).
int st_GetMaxDisplacementOfNeighborFillet(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc,
                                          double* pdSideFilletDisplacement);

// The faces without a fillet-face attribute across the uv curves of a face,
// of one loop, or of one uv curve, appended to a vector of face handles
// unless it holds them already. The first failure ends the walk: its code
// (11 the next uv curve of the edge, 12 its face, 13 the attribute query, 14
// the vector).
int st_CollectNeighborFaces(AX_ELEMENT* pzFace, QVector* pzNeighborFaces);
int st_CollectNeighborFacesOfLoop(AX_ELEMENT* pzLoop, QVector* pzNeighborFaces);
int st_CollectNeighborFacesOfUvc(AX_ELEMENT* pzUvc, QVector* pzNeighborFaces);

#endif
