// A run of uv-curves of one loop replaced by the uv-curve of one new edge,
// and the matching run of the neighbouring face by the same edge.
#ifndef AX_SIMPLIFY_UVC_ON_SAME_FACE_BY_1_EDGE_H
#define AX_SIMPLIFY_UVC_ON_SAME_FACE_BY_1_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The run from pzFirst to pzLast in loop order. Face 1 is the first
// uv-curve's face; when its edge has a use in another face (face 2) the
// run is shared, and every uv-curve of it must lie on face 1 with a partner
// on face 2, the partners forming one run of face 2; both runs are checked
// before anything changes. A free run first tries the surface curve of the
// straight uv line between its end vertices. Otherwise the first curve is
// the straight line from the run's start to its end, or, on a face with
// inner loops or a closed surface, the run's 3D curves joined (straightened
// or approximated); it is projected onto face 1's surface (free) or
// recomputed as the intersection of both faces' surfaces (shared). A curve
// shorter than model tolerance 5 merges the end vertices instead
// (*ppzNewEdge null). *pbChanged 1 on success. 0; 1 null flag; -1 the last
// uv-curve or a partner on other faces; -2 one inside the run, or a
// partner run that does not match; 11 to 25 as the steps fail; 99.
int ax_SimplifyUvcOnSameFaceBy1Edge(const double adTole[3], AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pbChanged,
                                    AX_ELEMENT** ppzNewEdge);

#endif
