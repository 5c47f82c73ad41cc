// Removing short edges by merging the faces around them: at an end vertex
// of a short edge where three or four edges meet, the faces on either side
// of the edges that run along the short edge's faces are merged, so that
// the vertex and the short edge go with the boundary between them. The run
// is bounded by the model's time limit for it.
#ifndef AX_MERGE_FACES_AROUND_SHORT_EDGE_ALL_H
#define AX_MERGE_FACES_AROUND_SHORT_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// What every callback is told (tolerances are lengths unless noted).
struct AX_MERGE_AROUND_SHORT_EDGE_RECORD {
    double shortTolerance;
    double angleTolerance; // degrees
    double mergeTolerance;
    int useUv3d;
    int strict;
    int edgeCount; // 3 or 4
};

// 0; 99 the time limit ran out; 11 to 14 tolerances; 21 to 24 the passes.
// The caller's time limit and the face-merging tolerance are as before on
// every exit.
int ax_MergeFacesAroundShortEdgeAllInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_MergeFacesAroundShortEdgeAll();

int st_MergeFacesAroundShortEdge(AX_ELEMENT* pzEdge, int64_t lRecord);
int st_IsMergeFacesAtEdge(const AX_MERGE_AROUND_SHORT_EDGE_RECORD* pzRecord, AX_ELEMENT* pzEdge,
                          AX_ELEMENT* const apzVertex[2], int* pbMerge);
int st_MergeFacesAroundVertex(double dShortTol, double dAngleTol, double dMergeTol, AX_ELEMENT* pzShortEdge,
                              AX_ELEMENT* pzVertex, int nEdgeCount, int bMergeAtEdge, int bStrict, int* pbMerged);
int st_IsRelatedToSameFace(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int* pbRelated);
// -1 not exactly two UV curves; -2 one without a face; 11 to 13 look-ups.
int st_CheckOneFaceIsSliver(double dTol, AX_ELEMENT* pzEdge, int* pbSliver);
// -100 a vertex that must not change.
int st_MergeFacesAroundVtxWith2EdgeGap(AX_ELEMENT* pzVertex, int64_t lRecord);
// A vertex with exactly one degenerate edge between two faces, one of them
// a sliver face of creases, whose loops leave the same gap on both sides:
// *pbFound 1 with the degenerate edge's UV curves, their faces and the
// segment (two points) that closes the gap on the face that is not the
// sliver. Recomputes the UV curves of the faces at the vertex.
int st_LookFor2EdgeGapToMergeFaceAfterEdgeInsertion(const double adTol[3], double dTol0, double dTol5, double dTol6,
                                                    double dAngleTol, AX_ELEMENT* pzVertex, int* pbFound,
                                                    AX_ELEMENT* apzUvc[2], AX_ELEMENT* apzFace[2],
                                                    double adSegment[6]);

#endif
