// (u, v) samples inside a face on iso lines at knot-based spacing of its
// surface: every knot span sampled a fixed number of times.
#ifndef AX_GENERATE_SAMPLE_UV_ON_FACE_H
#define AX_GENERATE_SAMPLE_UV_ON_FACE_H

#include "hdr/ax_ElementRecord.h"

// *ppdUv: *pnCount x 2 doubles from ax_calloc for the caller to ax_free.
// bIncludeBoundary adds the crossings with the trimming curves and keeps
// samples on them. 0; 13 "Null pointer"; 2 first loop; 3 ax_stfcpu; 4
// ax_cluvmm; 5 surface; 6 / 7 knot spans of the box; 11 / 12 the sample
// counts / parameters; 15 the samples; 17 allocation.
int ax_GenerateSampleUVOnFace2(const double adTol[3], AX_ELEMENT* pzFace, int bIncludeBoundary, int* pnCount,
                               double** ppdUv);
int ax_GenerateSampleUVOnFace(const double adTol[3], AX_ELEMENT* pzFace, int* pnCount, double** ppdUv);

#endif
