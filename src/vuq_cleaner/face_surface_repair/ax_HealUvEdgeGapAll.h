// UV gap healing face by face: the UV curves of illegal degenerate edges
// (degenerate edges whose UV curve, flagged on no side of the surface's
// range or not flagged, lies on no pole of the surface; an unflagged one is
// placed by its 2D curve) are removed, then every face whose loops show a
// gap between adjacent UV curves, measured through their geometry on the
// surface, gets its UV geometry rebuilt from its edges.
#ifndef AX_HEAL_UV_EDGE_GAP_ALL_H
#define AX_HEAL_UV_EDGE_GAP_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_HealUvEdgeGapAll();
// The two passes over the faces of the body (error mode 0): 0; 11 the
// removal walk failed; 12 the gap walk failed.
int ax_HealUvEdgeGapInBody(AX_ELEMENT* pzBody);
// One face: its missing UV curves computed, its loops checked against
// model tolerance 0 up to the first one with a gap, and then its UV
// geometry rebuilt. No gap record stays on the face. 0; 10 the
// forbid-change mark cannot be read; 11 the tolerance; 12 the UV curves;
// 13 the check; 14 the rebuild; -100 a face marked forbid-change (left
// alone); 99 an exception.
int ax_HealUvEdgeGapInFace(AX_ELEMENT* pzFace);

#endif
