/*
 * Collects the vertex-edge uses around one vertex, drops those whose edge curve is degenerate,
 * evaluates the end point of the remaining ones and compares them pair by pair, keeping the
 * smallest and largest distance with the uses that gave them. Limits can stop the comparison
 * early, and the results then cover just the pairs visited so far. The maximum-only entry point
 * runs the same search with both limits off. While the list trace depth is positive, a message
 * goes out before and after a pair is compared.
 */
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"

#include <array>
#include <cinttypes>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Owns the array filled by ax_GetVertexAllVxe, so the early returns of the search free it too. It
// must stay a plain local: a copy would free the same array a second time.
struct st_Array {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&ap)); }
};

// The use's edge curve carries the degenerate flag.
int st_GetVxeDegen(AX_ELEMENT* pzVxe, bool* pbDegen)
{
    AX_ELEMENT* pzEdge = nullptr;
    int bDegen = 0;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return 1;
    *pbDegen = bDegen != 0;
    return 0;
}

// Results of the lookups are ignored on purpose of the search: tracing may print an id of 0 but
// does not change the return code.
void st_Trace(const char* acStage, AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2)
{
    int iDepth = 0;
    if (ax_GetListTraceDepth(&iDepth) != 0 || iDepth <= 0)
        return;
    AX_ELEMENT *pzEdge1 = nullptr, *pzEdge2 = nullptr;
    ax_GetVxeEdge(pzVxe1, &pzEdge1);
    ax_GetVxeEdge(pzVxe2, &pzEdge2);
    int32_t aiId[3] = {0, 0, 0};
    ax_getidx(pzVertex, &aiId[0]);
    ax_getidx(pzEdge1, &aiId[1]);
    ax_getidx(pzEdge2, &aiId[2]);
    // The longest text is 7 characters of stage, three ids of up to 11 characters and 7 of
    // separators, 47 in all, so 96 leaves room.
    char acText[96] = {0};
    mog_sprintf(acText, "%s %" PRId32 " - %" PRId32 " - %" PRId32, acStage, aiId[0], aiId[1], aiId[2]);
    ax_ShowMessageString(AX_MESSAGE_STATUS, 5, acText);
}

} // namespace

int ax_GetMinMaxEdgeTerminalGap(AX_ELEMENT* pzVertex, double dLowerLimit, double dUpperLimit, double* pdMinGap,
                                AX_ELEMENT* apzMinPair[2], double* pdMaxGap, AX_ELEMENT* apzMaxPair[2])
{
    static const char* const acName = "ax_GetMinMaxEdgeTerminalGap";
    if (pdMinGap != nullptr)
        *pdMinGap = 0.0;
    if (pdMaxGap != nullptr)
        *pdMaxGap = 0.0;
    st_Array zVxes;
    if (ax_GetVertexAllVxe(pzVertex, &zVxes.n, &zVxes.ap) != 0)
        return ax_Fail(acName, 3, "ax_GetVertexAllVxe");
    std::vector<AX_ELEMENT*> vpzVxe;
    for (int i = 0; i < zVxes.n; ++i) {
        bool bDegen = false;
        if (st_GetVxeDegen(zVxes.ap[i], &bDegen) != 0)
            return ax_Fail(acName, 4, "st_GetVxeDegen");
        if (!bDegen)
            vpzVxe.push_back(zVxes.ap[i]);
    }
    // The pair arrays are not written on this path; only the gaps were set to 0 above.
    if (vpzVxe.size() < 2)
        return -1;
    std::vector<std::array<double, 3>> vEnd(vpzVxe.size());
    if (ax_GetVxeEdgeTerminalCod(vpzVxe[0], vEnd[0].data()) != 0)
        return ax_Fail(acName, 11, "ax_GetVxeEdgeTerminalCod");
    const bool bWantMin = pdMinGap != nullptr || apzMinPair != nullptr;
    const bool bWantMax = pdMaxGap != nullptr || apzMaxPair != nullptr;
    double dMax = 0.0;
    // With dMax starting at 0 and a strict comparison, ends that all coincide give a largest gap
    // of 0 and a null pair. The minimum starts at infinity, so the first finite distance sets its
    // pair even when it is 0.
    double dMin = std::numeric_limits<double>::infinity();
    AX_ELEMENT* apzMin[2] = {nullptr, nullptr};
    AX_ELEMENT* apzMax[2] = {nullptr, nullptr};
    bool bBelowLower = false, bAboveUpper = false, bDone = false;
    for (size_t i = 0; i < vpzVxe.size() && !bDone; ++i) {
        for (size_t j = i + 1; j < vpzVxe.size() && !bDone; ++j) {
            // Every end is evaluated while it is paired with the first.
            if (i == 0 && ax_GetVxeEdgeTerminalCod(vpzVxe[j], vEnd[j].data()) != 0)
                return ax_Fail(acName, 11, "ax_GetVxeEdgeTerminalCod");
            st_Trace("(start)", pzVertex, vpzVxe[i], vpzVxe[j]);
            const double d = std::sqrt(std::pow(vEnd[i][0] - vEnd[j][0], 2) + std::pow(vEnd[i][1] - vEnd[j][1], 2) +
                                       std::pow(vEnd[i][2] - vEnd[j][2], 2));
            if (d > dMax) {
                dMax = d;
                apzMax[0] = vpzVxe[i];
                apzMax[1] = vpzVxe[j];
            }
            if (d < dMin) {
                dMin = d;
                apzMin[0] = vpzVxe[i];
                apzMin[1] = vpzVxe[j];
            }
            st_Trace("( end )", pzVertex, vpzVxe[i], vpzVxe[j]);
            bBelowLower = bBelowLower || (dLowerLimit > 0.0 && dMin < dLowerLimit);
            bAboveUpper = bAboveUpper || (dUpperLimit > 0.0 && dMax > dUpperLimit);
            // A limit on one side ends the search only if the other side is satisfied or not asked
            // for. With a lower limit of 0.01 and no upper limit, a gap of 0.005 stops a
            // minimum-only call at once, but a call that also wants the maximum still visits every
            // pair.
            bDone = (bBelowLower && (bAboveUpper || !bWantMax)) || (bAboveUpper && !bWantMin);
        }
    }
    if (pdMinGap != nullptr)
        *pdMinGap = dMin;
    if (apzMinPair != nullptr) {
        apzMinPair[0] = apzMin[0];
        apzMinPair[1] = apzMin[1];
    }
    if (pdMaxGap != nullptr)
        *pdMaxGap = dMax;
    if (apzMaxPair != nullptr) {
        apzMaxPair[0] = apzMax[0];
        apzMaxPair[1] = apzMax[1];
    }
    return 0;
}

int ax_GetMaxEdgeTerminalGap(AX_ELEMENT* pzVertex, double* pdMaxGap, AX_ELEMENT* apzMaxPair[2])
{
    // The -1 for fewer than two ends becomes 0 here, and the codes 3, 4 and 11 all become 11.
    const int iRc = ax_GetMinMaxEdgeTerminalGap(pzVertex, -1.0, -1.0, nullptr, nullptr, pdMaxGap, apzMaxPair);
    return iRc > 0 ? ax_Fail("ax_GetMaxEdgeTerminalGap", 11, "ax_GetMinMaxEdgeTerminalGap") : 0;
}
