// The edge test and element function shared by checks 201 and 202: every UV
// curve of a non-degenerate edge through the UV-curve test.
#ifndef ST_UV3D_EDGE_WALK_H
#define ST_UV3D_EDGE_WALK_H

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace stuv3d {

using UvcTest = int (*)(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound);

inline int CheckEdgeUvcs(const char* acName, AX_ELEMENT* pzEdge, double dThreshold, int* pbFound, UvcTest pfTest,
                         const char* acTest)
{
    // Cleared before the first test, so the caller has a defined value even for a null edge. If a
    // later UV curve fails, a 1 from an earlier one remains.
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    // Only the value 1 counts as degenerate; the edge then succeeds without its UV curves being
    // looked at.
    if (iDegen == 1)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 4, "ax_GetEdgeAllUvc");
    for (int i = 0; i < nUvc && zUvc.Get() != nullptr; ++i) {
        // Each UV curve gets its own flag because the test resets its output at the start; passing
        // pbFound straight on would let a clean second curve wipe out the find on the first.
        int bFound = 0;
        if (pfTest(zUvc[i], dThreshold, &bFound) != 0)
            return ax_Fail(acName, 5, acTest);
        if (bFound != 0 && pbFound != nullptr)
            *pbFound = 1;
    }
    return 0;
}

using EdgeTest = int (*)(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound);

// 1 null threshold (with bEdgeRequired also a null edge); 2 the edge test
// failed (logged).
inline int CheckEachEdge(const char* acName, AX_ELEMENT* pzEdge, int64_t lData, EdgeTest pfTest, const char* acTest,
                         bool bEdgeRequired)
{
    // lData is the address of the caller's threshold, not the number itself, and must stay valid
    // during the call.
    const double* pdThreshold = reinterpret_cast<const double*>(lData);
    if ((bEdgeRequired && pzEdge == nullptr) || pdThreshold == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    int bFound = 0;
    if (const int iRc = pfTest(pzEdge, *pdThreshold, &bFound)) {
        // The edge test's own code goes into the error log, while the walk only sees 2.
        ax_ErrorPush(acName, iRc, acTest, __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

} // namespace stuv3d

#endif
