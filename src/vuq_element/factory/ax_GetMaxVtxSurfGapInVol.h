// How well edges lie on their faces: the gap between a UV curve's start
// vertex (and, when asked, its whole edge curve) and the surface of its
// face, and the largest such gap over a volume. Vertex gaps are computed
// once and kept on the vertex.
#ifndef AX_GET_MAX_VTX_SURF_GAP_IN_VOL_H
#define AX_GET_MAX_VTX_SURF_GAP_IN_VOL_H

#include "hdr/ax_ElementRecord.h"

// *pdGap -1 first. 0; 1 null output; 11 to 14 edge, direction, loop, face;
// 15, 16 start or end vertex; 17, 18 reading or storing the vertex gap; 21
// to 23 the same for the edge's start vertex; 24 calculation tolerances;
// 25 the curve-surface gap.
int ax_GetUvcSurfGap2(AX_ELEMENT* pzUvc, int bWholeCurve, double* pdGap);
// ax_GetUvcSurfGap2 with the whole curve.
int ax_GetUvcSurfGap(AX_ELEMENT* pzUvc, double* pdGap);
// The largest gap over every UV curve of the volume, with the ids of its
// edge and face (optional). UV curves that cannot be measured are logged
// and passed over. 0; 1 null output; 2 a walk failed; 3 no UV curve could
// be measured ("Max gap was not calculated").
int ax_GetMaxVtxSurfGapInVol(AX_ELEMENT* pzVolume, int bWholeCurve, double* pdGap, int* piEdgeId, int* piFaceId);

#endif
