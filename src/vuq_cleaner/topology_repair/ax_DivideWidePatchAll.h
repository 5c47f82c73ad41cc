// Surfaces made of Bezier patches refined by knot insertion so that no
// patch is wider than the width limit along either direction. Faces and
// trimmed surfaces stay; only the surface geometry is replaced, keeping the
// UV data.
#ifndef AX_DIVIDE_WIDE_PATCH_ALL_H
#define AX_DIVIDE_WIDE_PATCH_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

int ax_DivideWidePatchAll();
// The trimmed surfaces (list 10) of the body, error mode 0.
int ax_DivideWidePatchInBody(AX_ELEMENT* pzBody);

// One trimmed surface: two rounds of st_DivideWidePatch, then the surface
// element gets the refined geometry with its UV data kept. 0 also when
// nothing was changed (not Bezier form, rational, nothing too wide);
// AX_RC_FORBID_CHANGE for a marked trimmed surface; else the site's code.
int st_DivideWidePatchForTSur(AX_ELEMENT* pzTSur);

// -1 when the surface is not in Bezier-patch form (an interior knot of
// multiplicity other than order - 1); 0 with *ppzNew null when no patch is
// wider than the limit; 0 with a new surface (nfFreNbf) when knots were
// inserted; a positive code on failure.
int st_DivideWidePatch(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

// adWidth[i] (nKnot - 1 of them) = the greatest length, over the curves,
// between knots i and i + 1; a length that cannot be taken is logged and
// its curve left out. 0; 1 for a null argument.
int st_CheckLengthOfCurveFamily(const double adTol[3], int nCurve, NW_CURVE* const* apzCurve, int nKnot,
                                const double* adKnot, double* adWidth);

#endif
