// Process-wide settings and hooks of the opposite-side edge search and of
// the free-edge filling: feature removal sets a value or installs a
// function, calls an operation that reaches the search or the filling deep
// inside, and puts the old state back afterwards. The state is plain
// process-wide data without locks: single-threaded use only. The guards
// below put back what they found on every way out of a scope, throws
// included.
#ifndef SP_OPPOSITE_SIDE_EDGE_SEARCH_SETTINGS_H
#define SP_OPPOSITE_SIDE_EDGE_SEARCH_SETTINGS_H

#include "hdr/ax_ElementRecord.h"

// Non-zero lets the edge take part in the search.
using SP_OPPOSITE_EDGE_FILTER = int (*)(AX_ELEMENT* pzEdge);
// The searching edge, then the candidate edge: result 0 with *pbValid 0
// means the pair must not be formed.
using SP_OPPOSITE_EDGE_PAIR_VALIDATER = int (*)(AX_ELEMENT* apzEdge[2], int* pbValid);
// Result 0 with a non-null face: the face the filling of the loop starts
// from.
using SP_PRIOR_FACE_FUNCTION = int (*)(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzFace);

// The largest angle (radians) between the tangents of two opposite edges,
// or its difference from pi; pi / 6 until set.
double sp_GetOppositeEdgeAngleTol();
void sp_SetOppositeEdgeAngleTol(double dAngle);

SP_OPPOSITE_EDGE_FILTER sp_GetOppositeEdgeFilterFunction();
void sp_SetOppositeEdgeFilterFunction(SP_OPPOSITE_EDGE_FILTER pfFilter);

SP_OPPOSITE_EDGE_PAIR_VALIDATER sp_GetOppositeEdgePairValidater();
void sp_SetOppositeEdgePairValidater(SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater);

// The current function becomes the saved one and the given one current
// (a function saved before is lost); always 0.
int sp_SetFunctionToGetPriorFace(SP_PRIOR_FACE_FUNCTION pfFunction);
// The saved function becomes current and the saved slot empty; always 0.
int sp_RestoreFunctionToGetPriorFace();
// The function now installed, null when none (read by the filling driver).
SP_PRIOR_FACE_FUNCTION sp_GetFunctionToGetPriorFace();

// Sets the angle limit for the scope.
class KspAutoRestoreOppositeEdgeAngleTol {
public:
    explicit KspAutoRestoreOppositeEdgeAngleTol(double dAngle);
    ~KspAutoRestoreOppositeEdgeAngleTol();
    KspAutoRestoreOppositeEdgeAngleTol(const KspAutoRestoreOppositeEdgeAngleTol&) = delete;
    KspAutoRestoreOppositeEdgeAngleTol& operator=(const KspAutoRestoreOppositeEdgeAngleTol&) = delete;

private:
    double m_dOld;
};

// Installs the edge filter (null removes it) for the scope.
class KspAutoRestoreOppositeEdgeFilter {
public:
    explicit KspAutoRestoreOppositeEdgeFilter(SP_OPPOSITE_EDGE_FILTER pfFilter);
    ~KspAutoRestoreOppositeEdgeFilter();
    KspAutoRestoreOppositeEdgeFilter(const KspAutoRestoreOppositeEdgeFilter&) = delete;
    KspAutoRestoreOppositeEdgeFilter& operator=(const KspAutoRestoreOppositeEdgeFilter&) = delete;

private:
    SP_OPPOSITE_EDGE_FILTER m_pfOld;
};

// Installs the pair validater (null removes it) for the scope.
class KspAutoRestoreOppositeEdgePairValidater {
public:
    explicit KspAutoRestoreOppositeEdgePairValidater(SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater);
    ~KspAutoRestoreOppositeEdgePairValidater();
    KspAutoRestoreOppositeEdgePairValidater(const KspAutoRestoreOppositeEdgePairValidater&) = delete;
    KspAutoRestoreOppositeEdgePairValidater& operator=(const KspAutoRestoreOppositeEdgePairValidater&) = delete;

private:
    SP_OPPOSITE_EDGE_PAIR_VALIDATER m_pfOld;
};

// Installs the prior-face function for the scope; both the current and the
// saved function are as before when it ends.
class KspAutoRestorePriorFaceFunction {
public:
    explicit KspAutoRestorePriorFaceFunction(SP_PRIOR_FACE_FUNCTION pfFunction);
    ~KspAutoRestorePriorFaceFunction();
    KspAutoRestorePriorFaceFunction(const KspAutoRestorePriorFaceFunction&) = delete;
    KspAutoRestorePriorFaceFunction& operator=(const KspAutoRestorePriorFaceFunction&) = delete;

private:
    SP_PRIOR_FACE_FUNCTION m_pfOldCurrent;
    SP_PRIOR_FACE_FUNCTION m_pfOldSaved;
};

#endif
