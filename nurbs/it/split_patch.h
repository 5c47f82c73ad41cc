// Subdivision of one node of the plane-intersection patch tree: the node's
// surface is cut in two at one parameter value and a child node is hung on
// each half, with the boundary crossings found so far handed to the children
// that contain them.
#ifndef IT_SPLIT_PATCH_H
#define IT_SPLIT_PATCH_H

#include "nurbs/it/itTsfPlnRecords.h"

extern "C" {

// Results of split_patch.
enum { IT_SPLIT_DONE = 0, IT_SPLIT_REFUSED = 2, IT_SPLIT_NO_MEMORY = 3 };

// Mean Cartesian length of the control-polygon lines along u (iFlag 0: the
// lengths of each row of constant v index, summed and divided by the number
// of rows) or along v (iFlag 1). 0 for a null surface.
double st_CalcMeanPolygonLength(const NF_SURFACE* pzSurf, int iFlag);

// Splits the patch's surface (which stays with the patch) and hangs the two
// halves on new children, the first child on the lower parameter side. With
// spldir IT_SPLIT_NONE the direction and parameter are chosen from the
// boundary crossings and stored in the patch. adTol is the tolerance triple.
// IT_SPLIT_DONE; IT_SPLIT_REFUSED when the patch is too small in the split
// direction, the surface split failed (its entry stays on the error stack),
// or the patch is null, has no surface or already has children;
// IT_SPLIT_NO_MEMORY when a child could not be allocated.
int split_patch(IT_PATCH* pzPatch, const double adTol[3]);

} // extern "C"

#endif
