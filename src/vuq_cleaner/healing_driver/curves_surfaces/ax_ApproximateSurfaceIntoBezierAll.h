// Surfaces approximated into Bezier form with the surface data-reduction
// tolerance, counting the patches saved; with a gap limit, a result that
// opens a new uv gap on an edge of the surface's faces is refused and
// tried again with a smaller tolerance.
#ifndef AX_APPROXIMATE_SURFACE_INTO_BEZIER_ALL_H
#define AX_APPROXIMATE_SURFACE_INTO_BEZIER_ALL_H

#include "hdr/ax_ElementRecord.h"

// *pbTooLarge 1 when the edge has exactly two uv-curves, is not degenerate
// and their gap is strictly above dGapLimit. 0; 1 null output; 10 the
// degenerate test; 11 the uv-curves; 21 the measure.
int st_CheckUvCurveGap(const double adTol[3], AX_ELEMENT* pzEdge, double dGapLimit, int* pbTooLarge);
// dTol below 0: the fitting tolerance. dGapLimit above 0: tolerances from
// dTol down to dTol / 10 in ten steps until no edge gets a new gap; else one
// try without gap test. A surface that cannot be reduced keeps its
// geometry, as does one whose result has no fewer patches; the patches
// before and after and the surfaces approximated are
// shown as INFO messages at level 2. 0 (no trimmed surface: no report); 5
// the tolerances; 11 the trimmed surfaces; 21 a surface, 22 its geometry,
// 23, 24 its knots in u, v; 25 the faces and their edges, 26 memory; 27, 28
// the new knots; 29 storing the new geometry. These end the walk; what was
// replaced stays.
int st_ApproximateSurfaceIntoBezierInBody(AX_ELEMENT* pzBody, double dTol, double dGapLimit);
int ax_ApproximateSurfaceIntoBezierInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_ApproximateSurfaceIntoBezierAll();

#endif
