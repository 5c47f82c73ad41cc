/*
 * Checks at a vertex how far apart the ends of its edges lie, and records the vertex with the two
 * elements of the widest pair when that gap exceeds the threshold. The measuring is left to
 * ax_GetMaxEdgeTerminalGap, so one call makes at most one record. The body walk runs over
 * vertices, passes the threshold to the adapter by address, and holds the list layer's trace depth
 * at 0 while it lasts.
 */
#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgeTerminalGap(AX_ELEMENT* pzVertex, int64_t lThreshold)
{
    static const char* const NAME = "st_CheckEdgeTerminalGap";
    const double* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeTerminalGap(pzVertex, *pdThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckEdgeTerminalGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The trace depth of the list layer for the life of the scope.
class TraceDepthScope {
public:
    // The old depth is read before the new one is set. m_bSaved remembers whether that read
    // worked, so the destructor does not restore a value that was never obtained.
    explicit TraceDepthScope(int iDepth) : m_bSaved(ax_GetListTraceDepth(&m_iSaved) == 0)
    {
        ax_SetListTraceDepth(iDepth);
    }
    ~TraceDepthScope()
    {
        if (m_bSaved)
            ax_SetListTraceDepth(m_iSaved);
    }
    TraceDepthScope(const TraceDepthScope&) = delete;
    TraceDepthScope& operator=(const TraceDepthScope&) = delete;

private:
    // Must stay declared before m_bSaved. Members are initialized in declaration order, so the
    // other way round this 0 would overwrite the depth that m_bSaved's initializer has just stored
    // here.
    int m_iSaved = 0;
    bool m_bSaved;
};

} // namespace

int ck_CheckEdgeTerminalGap(AX_ELEMENT* pzVertex, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeTerminalGap";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzVertex, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked");
    if (iMust == 0) {
        // The vertex counts as checked when one of its edges is.
        CkArray<AX_ELEMENT*> zEdge;
        if (ax_GetVertexAllEdge(pzVertex, &zEdge.n, &zEdge.p) != 0)
            return ax_Fail(NAME, 3, "ax_GetVertexAllEdge");
        // The loop ends at the first edge that must be checked: with answers 0, 1, 0 the third
        // edge is not asked.
        for (int i = 0; i < zEdge.n && iMust == 0; ++i)
            if (ck_ElementMustBeChecked(zEdge.p[i], &iMust) != 0)
                return ax_Fail(NAME, 4, "ck_ElementMustBeChecked");
        if (iMust == 0) {
            *pbFound = 0;
            return 0;
        }
    }
    double dGap = 0.0;
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    if (ax_GetMaxEdgeTerminalGap(pzVertex, &dGap, apzPair) != 0)
        return ax_Fail(NAME, 20, "ax_GetMaxEdgeTerminalGap");
    *pbFound = 0;
    // The record names both elements, so a gap without a complete pair is not reported, whatever
    // its size.
    if (!(dGap > dThreshold) || apzPair[0] == nullptr || apzPair[1] == nullptr)
        return 0;
    if (ck_SetErrorEdgeTerminalGap(pzVertex, apzPair[0], apzPair[1], dGap, nullptr) != 0)
        return ax_Fail(NAME, 51, "ck_SetErrorEdgeTerminalGap");
    *pbFound = 1;
    return 0;
}

int ck_CheckEdgeTerminalGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // The object needs its name: an unnamed temporary would be destroyed at the end of this
    // statement and restore the depth before the walk began.
    const TraceDepthScope zDepth(0);
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckEdgeTerminalGap, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
