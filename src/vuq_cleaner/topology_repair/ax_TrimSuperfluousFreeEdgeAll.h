// Trimming of free edges that bound a face needlessly: a run of free edges
// on a face's outer loop is replaced by a path of the neighbours' free
// edges lying on the face inside its boundary, so that the face and its
// neighbours share those edges; shells that come to share an edge merge.
#ifndef AX_TRIM_SUPERFLUOUS_FREE_EDGE_ALL_H
#define AX_TRIM_SUPERFLUOUS_FREE_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model with the tolerance.
int ax_TrimSuperfluousFreeEdgeAll(double dTolerance);
// The uv-curves computed under model tolerance 0 = dTolerance, then two
// walks over the faces (the second only when the first postponed a run);
// a body without a free edge is left as it is. The result of the uv
// computation; 1 a null body; 2 a tolerance not above 0 (nothing changed);
// 3 the tolerances cannot be set; 4 the edges cannot be read; 11 or 12 a
// failing walk; 99.
int ax_TrimSuperfluousFreeEdgeInBody(AX_ELEMENT* pzBody, double dTolerance);
// One face without postponing.
int ax_TrimSuperfluousFreeEdgeInFace(AX_ELEMENT* pzFace);

// The uv-curves of the edge, a uv-curve in an inner loop of a face whose
// outer loop uses the edge as well not counted. 0; 1 a null count; 11 to
// 14.
int st_GetActualNumFaceRelatedToEdge(AX_ELEMENT* pzEdge, int* pnFace);

// Per face of one walk: runs whose path repeats them wait for the second
// walk when bPostpone is set; bPostponed tells that one did.
struct StTrimPass {
    int bPostpone;
    int bPostponed;
};
// 0 or a code; 1 a null pass record.
int st_TrimSuperfluousFreeEdge(AX_ELEMENT* pzFace, StTrimPass* pzPass);

#endif
