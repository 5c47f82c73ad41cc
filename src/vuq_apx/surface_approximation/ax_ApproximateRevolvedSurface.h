// Surfaces of revolution and helix surfaces: the profile curve is
// approximated and the surface is revolved or swept again from it, the
// rotation direction and the collapsed pole boundaries kept.
#ifndef AX_APPROXIMATE_REVOLVED_SURFACE_H
#define AX_APPROXIMATE_REVOLVED_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// adTol: calculation tolerances; the profile is approximated to half the
// distance tolerance. iMode 0 repair (a forbid-change trimmed surface is
// left alone), 1 conversion.
// 0; -100 (mode 0) forbid-change; the profile approximation's own code
// (unlogged); else the failing callee's code. A profile that needs no
// approximation is revolved again as it is.
int ax_ApproximateRevolution(const double adTol[3], int iMode, AX_ELEMENT* pzTSur);
// 0; -1 the profile needs no approximation (nothing changed); -100 (mode 0)
// forbid-change; 99 the helix data cannot be read; else the failing
// callee's code.
int ax_ApproximateHelix(const double adTol[3], int iMode, AX_ELEMENT* pzTSur);

#endif
