// Where the boundary classes of a patch of the divided surface ask for a
// split: from two runs of classes around the patch, or from the patch's
// longer side. Direction 0 splits at fixed u, 1 at fixed v, -1 none.
#ifndef ST_CALC_SPLIT_PARAM_H
#define ST_CALC_SPLIT_PARAM_H

#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include <cstdint>
#include <vector>

namespace vuq {

// A positive and a negative run, one of them a single boundary that met the
// reference surface (abFoundInterfere) against three: split across that
// boundary at the patch centre. Throws on a run of CC_NEED_SUBDIVIDE, a
// class outside 0..3 or one class twice.
void st_CalcSplitParamFrom2BoundaryGroups(const KitSsi2SurfacePatch& zPatch,
                                          const std::vector<BoundaryGroup>& vzBoundaryGroup,
                                          const bool* abFoundInterfere, int32_t* peFixedDirToSplit,
                                          double* pdParamToSplit);
// Across the longer of the long sides (u on a tie), at the patch centre.
void st_CalcSplitParamFromPatchSize(const KitSsi2SurfacePatch& zPatch, const bool abLong[2], const double adSize[2],
                                    int32_t* peFixedDirToSplit, double* pdParamToSplit);
int st_CalcSplitDirectionFromPatchSize(const bool abLong[2], const double adSize[2]);

} // namespace vuq

#endif
