/*
 * Answers whether a UV curve, or some UV curve of a face, carries a gap, and collects the ones
 * that do. The single-curve test either asks the bad-edge test of the owning edge or falls back to
 * the mark on the UV curve itself. Both face functions walk the loops through one visitor helper,
 * where a non-zero answer ends the walk: -1 means marked and a positive value is an error code.
 * The face test relies on that early stop, while the collector answers 0 for each curve to reach
 * the end.
 */
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"

#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kName = "hl_IsGapMarkedUvc";

// Copies a list handed out by an access call into a vector and frees the array at once, so callers
// may return from the middle of a loop without leaking it. A null array or a count of 0 or less
// gives an empty vector.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** pp)
{
    std::vector<AX_ELEMENT*> v(pp, pp + (pp != nullptr && n > 0 ? n : 0));
    void* pv = pp;
    ax_free(&pv);
    return v;
}

// The stored mark, measured first when there is none.
int st_IsMarkedUvc1Side(AX_ELEMENT* pzUvc, int* pbMarked)
{
    const char* const acName = "st_IsMarkedUvc1Side";
    double adTol[3], dTol = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(11, &dTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    // When tolerance 11 is below adTol[1], for instance 0, it is no usable distance and adTol[2]
    // takes its place.
    if (dTol < adTol[1])
        dTol = adTol[2];
    if (const int iRc = ax_CheckGapOfUvc2(adTol, dTol, pzUvc))
        return ax_Fail(acName, 11, "ax_CheckGapOfUvc");
    int bExist = 0, iValue = -1;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue) != 0)
        return ax_Fail(acName, 12, "ax_GapIsMarkedToUvc");
    // Both conditions are needed, since the value means something only if a mark exists. The flag
    // is written on this path alone, so a caller's earlier 1 survives an unmarked curve.
    if (bExist != 0 && iValue == AX_GAP_FOUND) {
        *pbMarked = 1;
        return -1;
    }
    return 0;
}

// Calls fVisit for every uv-curve of the face's loops in order until it
// answers non-zero; 11 when a loop cannot be listed.
template <class F>
int ForEachUvc(AX_ELEMENT* pzFace, F fVisit, int* piVisit)
{
    // The return value tells only whether the loops could be listed. The visitor's last answer
    // goes to *piVisit, which stays untouched for a face without UV curves, so callers must
    // initialise it to 0.
    int nLoop = 0;
    AX_ELEMENT** ppzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &ppzLoop) != 0)
        return 11;
    for (AX_ELEMENT* pzLoop : Take(nLoop, ppzLoop)) {
        int nUvc = 0;
        AX_ELEMENT** ppzUvc = nullptr;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, &ppzUvc) != 0)
            return 11;
        for (AX_ELEMENT* pzUvc : Take(nUvc, ppzUvc))
            if ((*piVisit = fVisit(pzUvc)) != 0)
                return 0;
    }
    return 0;
}

} // namespace

int hl_IsGapMarkedUvc(AX_ELEMENT* pzUvc, int* pbMarked)
{
    if (pbMarked == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    if (ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(kName, 21, "ax_GetUvcEdge");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(kName, 1, "ax_GetTol");
        // The third form of the bad-edge test: UV-3D mode with the vertex check.
        int bBad = -1;
        // bBad starts at -1 so that a test that leaves it negative is told apart from a clear 0.
        // Only 1 or more and 0 settle the question here; a negative value falls through to the
        // mark of this UV curve.
        if (hl_IsBadEdge3(adTol, -1.0, 1, pzEdge, &bBad) != 0)
            return ax_Fail(kName, 22, "hl_IsBadEdge3");
        if (bBad > 0) {
            *pbMarked = 1;
            return -1;
        }
        if (bBad == 0)
            return 0;
    }
    const int iRc = st_IsMarkedUvc1Side(pzUvc, pbMarked);
    // Only positive values are errors; -1 must pass through unchanged because it stops the walk
    // over a face.
    if (iRc > 0)
        return ax_Fail(kName, iRc, "st_IsMarkedUvc1Side");
    return iRc;
}

int hl_IsGapMarkedFace(AX_ELEMENT* pzFace, int* pbMarked)
{
    const char* const acName = "hl_IsGapMarkedFace";
    if (pbMarked == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iVisit = 0;
    if (const int iRc = ForEachUvc(pzFace, [&](AX_ELEMENT* pzUvc) { return hl_IsGapMarkedUvc(pzUvc, pbMarked); },
                                   &iVisit))
        return ax_Fail(acName, iRc, "ax_DoForAllWithData");
    // An error in one UV curve also stops the walk, so later curves are not examined. What remains
    // to return is -1 or 0.
    if (iVisit > 0)
        return ax_Fail(acName, iVisit, "hl_IsGapMarkedUvc");
    return iVisit;
}

int hl_CollectGapMarkedUvcInFace(AX_ELEMENT* pzFace, int* pnCount, AX_ELEMENT*** ppzUvc)
{
    const char* const acName = "hl_CollectGapMarkedUvcInFace";
    if (pnCount == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pnCount = 0;
    if (ppzUvc != nullptr)
        *ppzUvc = nullptr;
    std::vector<AX_ELEMENT*> vMarked;
    int iVisit = 0;
    if (const int iRc = ForEachUvc(
            pzFace,
            [&](AX_ELEMENT* pzUvc) {
                // A fresh flag for each curve is essential: the test never clears it, so a shared
                // one would put every curve after the first marked one in the list.
                int bMarked = 0;
                const int iTest = hl_IsGapMarkedUvc(pzUvc, &bMarked);
                if (iTest > 0)
                    ax_Warn(acName, iTest, "hl_IsGapMarkedUvc");
                else if (bMarked != 0)
                    vMarked.push_back(pzUvc);
                return 0;
            },
            &iVisit))
        return ax_Fail(acName, iRc, "ax_DoForAllWithData");
    // The count is stored only after the array has been filled, so a failed allocation leaves the
    // caller with 0 and null. With a null ppzUvc the function just counts.
    if (ppzUvc != nullptr && !vMarked.empty()) {
        void* pv = nullptr;
        if (ax_calloc(vMarked.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        std::copy(vMarked.begin(), vMarked.end(), static_cast<AX_ELEMENT**>(pv));
        *ppzUvc = static_cast<AX_ELEMENT**>(pv);
    }
    *pnCount = static_cast<int>(vMarked.size());
    return 0;
}
