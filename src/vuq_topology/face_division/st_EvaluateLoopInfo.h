// The decision how the gaps that the loops show around a vertex are closed:
// the edge terminals are grouped into clusters, a T-intersection joint is
// repaired in place, or the vertex is split into two at two clusters with a
// short edge between them.
#ifndef ST_EVALUATE_LOOP_INFO_H
#define ST_EVALUATE_LOOP_INFO_H

#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

#include <cstdint>

// A pair of clusters that a new edge could join.
struct INSERT_CANDIDATE {
    int32_t iFirst;
    int32_t iSecond;
    double dDistance;
    double dAngle;  // degrees between gap and the bridged faces' tangent planes; 0 when not measured
};

// 1 when a is nearer than b, 0 equal, -1 farther: sorting by it puts the
// larger distance first.
int st_CompareInsertCandidate(const INSERT_CANDIDATE* pzA, const INSERT_CANDIDATE* pzB);

// Evaluates the records (sorted, largest gap first). iMode 0 splits with
// ax_SplitVertexRelatedToEdgeBothTerms and does not try the T-intersection
// repair; other modes try it and split with ax_SplitVertex2. *pbChanged
// (may be null) 0 nothing done, 1 split, 2 joint repaired; aiVertexId (may
// be null) the ids of the new edge's vertices, else 0. 0; 11, 12, 31, 32,
// 41 to 43 no room; 21, 22 model tolerances; 51, 52 a split failed; 61,
// 62, 63 the new edge's id, faces, inner-seam removal; 71, 72 vertex ids.
int EvaluateLoopInfoNew(double dTol, AX_ELEMENT* pzVertex, int iMode, int nInfo, LOOP_INFO** ppzInfo,
                        int* pbChanged, int32_t aiVertexId[2]);

// The older form: clusters of the first points of the records whose gap
// exceeds the tolerance; a split only when exactly two clusters form. 0;
// 1 no room; 21, 22 the new edge's faces, inner-seam removal; 99 the split
// failed.
int EvaluateLoopInfo(double dTol, AX_ELEMENT* pzVertex, int iMode, int nInfo, LOOP_INFO** ppzInfo, int* pbChanged);

#endif
