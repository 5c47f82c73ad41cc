// Conversion of a surface element into piecewise Bezier form: every knot
// span in u and v becomes a patch (interior knots of multiplicity
// order - 1), non-rational wherever that is possible.
#ifndef AX_CONVERT_SURF_INTO_BEZIER_H
#define AX_CONVERT_SURF_INTO_BEZIER_H

#include "hdr/ax_ElementRecord.h"

// adTol: fine, parameter, distance tolerance. bResetKnot non-zero gives the
// result knots that follow its geometry (a failed reset keeps them as
// converted). General surfaces (type 0 or -1) are approximated first when
// rational or of an order above switch 28; analytic kinds follow the form
// switches 34 to 39; planes and helices are left alone. 0 done or nothing to
// do; a positive code on failure (the geometry is kept).
int ax_ConvertSurfIntoBezier(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface);

// The general path: approximation when needed, then knot insertion. 0; -1
// nothing needed (already Bezier and plain); a positive code.
int SetBezierNurbsSurf(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface);
// A surface of revolution rebuilt from its profile in Bezier form, the
// turning direction kept rational (type 6).
int SetBezierRevSurf(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface);
// A tabulated cylinder rebuilt from its directrix in Bezier form.
int SetBezierTabCylSurf(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface);

#endif
