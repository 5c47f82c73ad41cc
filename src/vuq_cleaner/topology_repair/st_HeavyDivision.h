// What the heavy-element divisions share: the division predicates, the
// records a body entry hands to its element worker and the depth at which
// a worker stops recursing into its pieces.
//
// A predicate answers *pbDivide 1 when the element is to be divided, with
// the number of parameters to cut at (in u and in v for trimmed surfaces
// and faces, along the curve for edges). A parameter array is asked for by
// a non-null pointer; it comes back from ax_calloc (null when its count is
// 0) and the caller frees it with ax_free. 0, or a code of its own.
#ifndef ST_HEAVY_DIVISION_H
#define ST_HEAVY_DIVISION_H

#include "hdr/ax_ElementRecord.h"

typedef int (*AX_TSUR_DIVIDE_PREDICATE)(AX_ELEMENT* pzElement, int* pbDivide, int* pnU, double** ppdU, int* pnV,
                                        double** ppdV);
typedef int (*AX_CURVE_DIVIDE_PREDICATE)(AX_ELEMENT* pzEdge, int* pbDivide, int* pnParam, double** ppdParam);

// A worker fails with "Too many division" when it is entered with this
// depth: no path of pieces is divided more often.
enum : int { ST_MAX_DIVISION_DEPTH = 1000 };

// The depth counts the levels along the current path: 0 before a list
// element's worker runs, raised by the worker on entry and put back by the
// caller of every recursive call.
struct StHeavySurfaceRecord {
    int bTrimFaces;  // the faces' base surfaces are trimmed to their range first
    int bTrimOnly;   // trimming only, no cut
    AX_TSUR_DIVIDE_PREDICATE pfPredicate;
    int iDepth;
};

struct StHeavyFaceRecord {
    AX_TSUR_DIVIDE_PREDICATE pfPredicate;
    int iDepth;
};

struct StHeavyEdgeRecord {
    AX_CURVE_DIVIDE_PREDICATE pfPredicate;
    int iDepth;
};

#endif
