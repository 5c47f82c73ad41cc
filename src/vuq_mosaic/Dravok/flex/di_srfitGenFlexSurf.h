// The flexible generator: a faired least-squares B-spline surface through
// points with normals, in their local frame.
#ifndef DI_SRFIT_GEN_FLEX_SURF_H
#define DI_SRFIT_GEN_FLEX_SURF_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Returned while the flexible generator is not available in this build.
constexpr int SRFIT_FLEX_NOT_AVAILABLE = 77;

// Mode 0 polynomial-guided, else patch-guided (1 adds extension points).
// *pbFound must be 0 on entry (else nothing is done and 0 returned); the
// caller passes a cleared surface and frees it. Writes n gaps and 2 n
// parameters. 0, or the code of a failed step; SRFIT_FLEX_NOT_AVAILABLE
// with nothing written while the generator is not built.
int srfitGenFlexSurf(int32_t iMode, int32_t n, const double* adPoints, const double* adNormals,
                     const double adOrigin[3], const double adAxes[9], const FlexFitParams* pzParams,
                     int32_t* pbFound, FlexFitReport* pzReport, FitSurfaceData* pzSurface, double* adGaps,
                     double* adParams);

#endif
