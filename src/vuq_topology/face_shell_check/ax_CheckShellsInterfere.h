// Whether two shells, or two lists of faces, interfere; and the min-max
// boxes of faces and shells kept as element properties ("$MinMaxBox/Min",
// "$MinMaxBox/Max", with the element's modify number, so that a box is
// rebuilt once its element was edited) so that repeated checks need not
// compute them again.
#ifndef AX_CHECK_SHELLS_INTERFERE_H
#define AX_CHECK_SHELLS_INTERFERE_H

#include "hdr/ax_ElementRecord.h"

// The face's cached box, computed (ax_CalculateFaceSurfaceMinMaxBox) and
// stored when the face carries none or a stale one. 0; 99 on any failure
// (logged).
int st_GetFaceMinMaxBoxProperty(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6]);

// One min-max box per face (six doubles each, an ax_calloc array that the
// caller frees with ax_free; null for no face), from the cache when
// bUseProperty is set, else computed; adUnion (may be null) gets their
// union. With no face the union is empty (minima +inf, maxima -inf), which
// callers take as unknown. 0; 1 allocation or null arguments; 2
// tolerances; 11 a cached box; 12 a computed box. Nothing is handed out on
// failure.
int st_GetBoxOfFacesAndShell(int nFace, AX_ELEMENT* const* apzFace, int bUseProperty, double* adUnion,
                             double** ppdBoxes);

#endif
