/*
 * Finds pairs of shells that interfere, within each volume or across all volumes of a body, and
 * records them on the shells. Both searches build a box per shell, let a neighbour search pick the
 * pairs that come near, and pass these to ck_CheckShellsInterfere3, which skips recorded pairs,
 * runs the geometric test and makes the record. Boxes kept on the faces and shells are state
 * shared by the pair tests, so the searches clear them before they start and again after testing.
 * The volume search ends at a failing pair, while the body search warns and goes on.
 */
#include "vuq_check/items/solids/ck_CheckShellsInterfere.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// *pbRecorded 1 when the two shells share a record of the id. Every record
// is compared, not only the first of each shell: a shell recorded with
// another shell first would else have each later pair recorded again on
// every run. 0; 1 null output; 11 the records.
int st_CheckAttachedError(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, int32_t iCheck, int* pbRecorded)
{
    static const char* const NAME = "st_CheckAttachedError";
    if (pbRecorded == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbRecorded = 0;
    int bHas0 = 0, bHas1 = 0;
    CkArray<AX_ELEMENT*> z0, z1;
    if (ck_GetElementError(pzShell0, iCheck, &bHas0, &z0.n, &z0.p) != 0 ||
        ck_GetElementError(pzShell1, iCheck, &bHas1, &z1.n, &z1.p) != 0)
        return ax_Fail(NAME, 11, "ck_GetElementError");
    // Records are compared by address. If shell A holds r1 and r2 and shell C holds r2 alone, the
    // pair (A, C) counts as recorded through r2, though A's first record belongs to another pair.
    for (int i = 0; i < z0.n && *pbRecorded == 0; ++i)
        if (std::find(z1.p, z1.p + z1.n, z0.p[i]) != z1.p + z1.n)
            *pbRecorded = 1;
    return 0;
}

// The box properties of the shells of a volume and of their faces. 0; 1
// the shells; 2 a face use; 3 removing a face's; 4 a shell's.
int st_RemoveFaceAndShellMMBoxProperties(AX_ELEMENT* pzVolume)
{
    CkArray<AX_ELEMENT*> zShell;
    if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &zShell.n, &zShell.p) != 0)
        return 1;
    for (int s = 0; s < zShell.n; ++s) {
        CkArray<AX_ELEMENT*> zTFace;
        if (ax_GetAllElement(zShell.p[s], AX_LIST_SHELL_TFACE, &zTFace.n, &zTFace.p) != 0)
            return 2;
        for (int t = 0; t < zTFace.n; ++t) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(zTFace.p[t], &pzFace) != 0) {
                ax_Warn("st_RemoveFaceMMBoxPropertyInTFace", 99, "ax_GetTFaceFace");
                return 2;
            }
            if (ax_RemoveFaceMinMaxBoxProperty(pzFace) != 0) {
                ax_Warn("st_RemoveFaceMMBoxPropertyInTFace", 99, "ax_RemoveFaceMinMaxBoxProperty");
                return 3;
            }
        }
    }
    // Runs after the faces of all shells are done, so a failure at a face leaves the shells' own
    // boxes in place.
    for (int s = 0; s < zShell.n; ++s)
        if (ax_RemoveShellMinMaxBoxProperty(zShell.p[s]) != 0)
            return 4;
    return 0;
}

// A failed removal is just a warning: the caller gets no code and carries on with its search.
void st_RemoveAllFaceAndShellMMBoxPropertyInVolume(AX_ELEMENT* pzVolume)
{
    if (st_RemoveFaceAndShellMMBoxProperties(pzVolume) != 0)
        ax_Warn("st_RemoveAllFaceAndShellMMBoxPropertyInVolume", -1, "internal error");
}

void st_RemoveAllFaceAndShellMMBoxPropertyInBody(AX_ELEMENT* pzBody)
{
    if (const int iRc = ax_RemoveAllFaceAndShellMMBoxPropertyInBody(reinterpret_cast<_AX_BODY*>(pzBody)))
        ax_Warn("ck_CheckShellsInBodyInterfereInOneBodyWithFilter", iRc,
                "ax_RemoveAllFaceAndShellMMBoxPropertyInBody");
}

int st_CheckShellsInterfereInVolume(AX_ELEMENT* pzVolume, int64_t lTol)
{
    static const char* const NAME = "st_CheckShellsInterfereInVolume";
    const auto* pdTol = reinterpret_cast<const double*>(lTol);
    if (pdTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The walk sees 11 whatever went wrong; the inner code, such as 21 for a failing pair, is kept
    // on the error stack.
    if (const int iRc = ck_CheckShellsInterfereInVolume(pzVolume, *pdTol)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckShellsInterfereInVolume", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The volume's shells behind those gathered so far. 0; 11 the shells.
int st_GetShellsInVolume(AX_ELEMENT* pzVolume, std::vector<AX_ELEMENT*>* pvpzShell)
{
    CkArray<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &zShell.n, &zShell.p) != 0)
        return ax_Fail("st_GetShellsInVolume", 11, "ax_GetVolAllShell");
    pvpzShell->insert(pvpzShell->end(), zShell.p, zShell.p + zShell.n);
    return 0;
}

// A null list holds nothing, so a positive count with a null include list rejects every pair, and
// a null exclude list rejects none.
bool st_Holds(int n, AX_ELEMENT* const* apz, AX_ELEMENT* pz)
{
    return apz != nullptr && std::find(apz, apz + n, pz) != apz + n;
}

// *pbWanted 0 when the include list holds neither shell or the exclude
// list either. 0; 1 null output.
int st_IsTargetShellPair(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, int nInclude, AX_ELEMENT* const* apzInclude,
                         int nExclude, AX_ELEMENT* const* apzExclude, int* pbWanted)
{
    if (pbWanted == nullptr)
        return ax_Fail("st_IsTargetShellPair", 1, "NULL pointer");
    *pbWanted = 1;
    // One listed shell is enough for either list, and the exclude list has the last word. With A
    // included and B excluded, (A, C) is wanted while (A, B) and (B, C) are not. A count of zero
    // or less switches its test off here.
    if (nInclude > 0 && !st_Holds(nInclude, apzInclude, pzShell0) && !st_Holds(nInclude, apzInclude, pzShell1))
        *pbWanted = 0;
    if (nExclude > 0 && (st_Holds(nExclude, apzExclude, pzShell0) || st_Holds(nExclude, apzExclude, pzShell1)))
        *pbWanted = 0;
    return 0;
}

// The box of each shell as the pair test takes it, the union of its faces'
// surface boxes; a shell without faces, or one whose box cannot be had,
// keeps an empty box (one that meets every box), so that its pairs still
// reach the pair test and its own failures.
std::vector<double> st_ShellBoxes(const std::vector<AX_ELEMENT*>& vpzShell, double* pdScale)
{
    // Six doubles per shell: the low x, y, z and then the high x, y, z.
    std::vector<double> vd(6 * vpzShell.size(), 0.0);
    double adTol[3] = {0.0, 0.0, 0.0};
    // Without the tolerances no face box can be computed, so all shells keep empty boxes and no
    // pair is filtered out.
    const bool bTol = ax_GetTol(adTol) == 0;
    *pdScale = 0.0;
    for (size_t s = 0; s < vpzShell.size(); ++s) {
        double* adShell = &vd[6 * s];
        adShell[0] = 1.0;  // empty until a face gives a box
        adShell[3] = 0.0;
        CkArray<AX_ELEMENT*> zFace;
        bool bKnown = bTol && ax_GetShellAllFace(vpzShell[s], &zFace.n, &zFace.p) == 0 && zFace.n > 0;
        for (int f = 0; bKnown && f < zFace.n; ++f) {
            double adFace[6];
            if (ax_CalculateFaceSurfaceMinMaxBox(adTol, zFace.p[f], adFace) != 0) {
                bKnown = false;
                break;
            }
            for (int c = 0; c < 3; ++c) {
                // The first face replaces the start values instead of being merged with them.
                // Merged, a face from x = 5 to 6 would give a low x of 1.0, taken from the empty
                // mark.
                adShell[c] = f == 0 ? adFace[c] : std::min(adShell[c], adFace[c]);
                adShell[3 + c] = f == 0 ? adFace[3 + c] : std::max(adShell[3 + c], adFace[3 + c]);
            }
        }
        // A union that stopped at a failing face would be too small and could hide a near pair, so
        // it is turned back into the empty box. The mark is low x above high x; the other values
        // may stay as they are.
        if (!bKnown) {
            adShell[0] = 1.0;
            adShell[3] = 0.0;
            continue;
        }
        // The largest absolute coordinate of the known boxes, from which the callers size the
        // rounding part of their margin.
        for (int c = 0; c < 6; ++c)
            *pdScale = std::max(*pdScale, std::fabs(adShell[c]));
    }
    return vd;
}

} // namespace

// The one path to the pair test and the record, shared by the volume and the body items. The
// lookup and the record use the same iCheck, so a pair recorded under one item is still tested
// under the other.
int ck_CheckShellsInterfere3(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int32_t iCheck,
                             int bBoxProperty, int* pbFound)
{
    static const char* const NAME = "ck_CheckShellsInterfere3";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int bRecorded = 0;
    if (st_CheckAttachedError(pzShell0, pzShell1, iCheck, &bRecorded) != 0)
        return ax_Fail(NAME, 11, "st_CheckAttachedError");
    // Returns before the costly test with *pbFound still 0, so callers that count see new records,
    // not old ones.
    if (bRecorded != 0)
        return 0;
    double adMeshTol[2] = {-1.0, -1.0};
    if (ck_GetMeshTolToCheckShellsInterfere(adMeshTol) != 0)
        return ax_Fail(NAME, 20, "ck_GetMeshTolToCheckShellsInterfere");
    // Both values must be positive to be used. With (0.05, -1.0), for example, the pair test gets
    // a null pointer in place of the tolerances.
    const bool bMeshTol = adMeshTol[0] > 0.0 && adMeshTol[1] > 0.0;
    int bInterfere = 0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double adData[5] = {0, 0, 0, 0, 0};
    if (ax_CheckShellsInterfere3(dTol, bMeshTol ? adMeshTol : nullptr, pzShell0, pzShell1,
                                 ch_GetFlagCheckShellsInterfereStrictly(), bBoxProperty, &bInterfere, apzFace,
                                 adData) != 0)
        return ax_Fail(NAME, 21, "ax_CheckShellsInterfere3");
    if (bInterfere == 0)
        return 0;
    if (ck_SetErrorShellsInterfere(pzShell0, pzShell1, iCheck, apzFace, adData, nullptr) != 0)
        return ax_Fail(NAME, 52, "ck_SetErrorShellsInterfere");
    *pbFound = 1;
    return 0;
}

int ck_CheckShellsInterfere(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int* pbFound)
{
    return ck_CheckShellsInterfere2(pzShell0, pzShell1, dTol, AX_CHECK_SHELLS_INTERFERE, pbFound);
}

int ck_CheckShellsInterfere2(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int32_t iCheck, int* pbFound)
{
    // Passes 0 for the box property, since nothing on this path clears boxes afterwards. The
    // searches over many pairs pass 1 and do the clearing themselves.
    return ck_CheckShellsInterfere3(pzShell0, pzShell1, dTol, iCheck, 0, pbFound);
}

// Whoever passes 1 for bBoxProperty has to clear the boxes from the model when the last pair is
// done.
int ck_CheckShellsInBodyInterfere(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int bBoxProperty,
                                  int* pbFound)
{
    return ck_CheckShellsInterfere3(pzShell0, pzShell1, dTol, AX_CHECK_SHELLS_INTERFERE_IN_BODY, bBoxProperty,
                                    pbFound);
}

int ck_CheckShellsInterfereInVolume(AX_ELEMENT* pzVolume, double dTol)
{
    static const char* const NAME = "ck_CheckShellsInterfereInVolume";
    // The pair tests below run with the box property on, so boxes left from earlier work are
    // dropped before they start.
    st_RemoveAllFaceAndShellMMBoxPropertyInVolume(pzVolume);
    CkArray<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &zShell.n, &zShell.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetVolAllShell");
    // As in the body item: only the pairs whose shell boxes come near.
    const std::vector<AX_ELEMENT*> vpzShell(zShell.p, zShell.p + (zShell.p != nullptr ? zShell.n : 0));
    double dScale = 0.0;
    const StBoxNeighbours zNear(st_ShellBoxes(vpzShell, &dScale));
    // For a tolerance of 0.01 and coordinates up to 100 the margin is 0.02 + 1e-9 * 101 =
    // 0.020000101. The lower bound 1e-15 keeps the first part positive for a zero or negative
    // tolerance, and the second grows with the coordinates, as rounding errors do.
    const double dMargin = 2.0 * std::max(dTol, 1e-15) + 1e-9 * (1.0 + dScale);
    int iResult = 0;
    for (int i = 0; i + 1 < zShell.n && iResult == 0; ++i) {
        for (const size_t iNear : zNear.Of(static_cast<size_t>(i), dMargin)) {
            const int j = static_cast<int>(iNear);
            // Skips the shell itself and earlier neighbours, so a pair is tested once, with the
            // lower position first.
            if (j <= i)
                continue;
            int bFound = 0;
            if (ck_CheckShellsInterfere3(zShell.p[i], zShell.p[j], dTol, AX_CHECK_SHELLS_INTERFERE, 1, &bFound) !=
                0) {
                // Leaves the loops through iResult instead of returning, because the boxes must
                // still be removed below.
                iResult = ax_Fail(NAME, 21, "ck_CheckShellsInterfere3");
                break;
            }
        }
    }
    // Also after a failing pair: no box is left behind on the model.
    st_RemoveAllFaceAndShellMMBoxPropertyInVolume(pzVolume);
    return iResult;
}

int ck_CheckShellsInterfereInBody(AX_ELEMENT* pzBody, double dTol)
{
    // The address of the parameter is enough for the callback, as the walk ends before this
    // function returns.
    return ax_DoForAllWithData(pzBody, AX_LIST_BODY_VOLUME, st_CheckShellsInterfereInVolume, 0,
                               reinterpret_cast<int64_t>(&dTol));
}

int ck_CheckShellsInBodyInterfereInOneBodyWithFilter(AX_ELEMENT* pzBody, int nInclude,
                                                     AX_ELEMENT* const* apzInclude, int nExclude,
                                                     AX_ELEMENT* const* apzExclude, double dTol, int* pnFound)
{
    static const char* const NAME = "ck_CheckShellsInBodyInterfereInOneBodyWithFilter";
    if (pnFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnFound = 0;
    // An include count of 0 asks for no shell at all and ends here with success. A negative count
    // means there is no include list, and all pairs are candidates.
    if (nInclude == 0)
        return 0;
    CkArray<AX_ELEMENT*> zVolume;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, &zVolume.n, &zVolume.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetAllElement");
    // Shells of all volumes go into one list, so two shells of the same volume are compared here
    // as well as shells of different volumes.
    std::vector<AX_ELEMENT*> vpzShell;
    for (int v = 0; v < zVolume.n; ++v)
        if (st_GetShellsInVolume(zVolume.p[v], &vpzShell) != 0)
            return ax_Fail(NAME, 21, "st_GetShellsInVolume");
    const long long c = static_cast<long long>(vpzShell.size());
    // Fewer than two shells form no pair, and nTotal, the divisor of the progress value, would be
    // 0.
    if (c < 2)
        return 0;
    // Held in 64 bits because the count grows with the square of the shells: 100000 shells already
    // give 4999950000 pairs.
    const long long nTotal = c * (c - 1) / 2;
    st_RemoveAllFaceAndShellMMBoxPropertyInBody(pzBody);
    // Shells whose boxes stay farther apart than the tolerance cannot
    // interfere (the pair test ends on their boxes): only the pairs the box
    // tree finds are tested, in the same order. The margin is wider than
    // the pair test's, so rounding cannot drop a pair it would take.
    double dScale = 0.0;
    const std::vector<double> vdBox = st_ShellBoxes(vpzShell, &dScale);
    const StBoxNeighbours zNear(vdBox);
    const double dMargin = 2.0 * std::max(dTol, 1e-15) + 1e-9 * (1.0 + dScale);
    // Set once a pair test has been started, whatever its result, since that is the step that may
    // leave boxes on the model.
    bool bExamined = false;
    int iResult = 0;
    for (size_t k = 0; k + 1 < vpzShell.size() && iResult == 0; ++k) {
        // Number of pairs whose first shell lies before k. With c = 4 and k = 2 it is 2 * (8 - 2 -
        // 1) / 2 = 5: three pairs of shell 0 and two of shell 1.
        const long long nBefore = static_cast<long long>(k) * (2 * c - static_cast<long long>(k) - 1) / 2;
        for (size_t m : zNear.Of(k, dMargin)) {
            if (m <= k)
                continue;
            // Polled before each near pair. Both stops give 99 and leave through iResult, so the
            // final clearing still runs; here the interrupt also sets the aborted status, the time
            // limit does not.
            if (ax_CheckInterrupt() == 1) {
                ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
                iResult = ax_Fail(NAME, 99, "ax_CheckInterrupt");
                break;
            }
            if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED) {
                iResult = ax_Fail(NAME, 99, "ax_CheckTimeLimit");
                break;
            }
            // Pairs dropped by the box filter count as visited, so progress may jump. For c = 4
            // the pair (2, 3) gives 5 + 1 = 6 of 6, which is 100.
            const long long nVisited = nBefore + static_cast<long long>(m - k);
            ax_ShowProgressInRange(static_cast<int>(nVisited * 100 / nTotal));
            int bWanted = 1;
            if (const int iRc = st_IsTargetShellPair(vpzShell[k], vpzShell[m], nInclude, apzInclude, nExclude,
                                                     apzExclude, &bWanted)) {
                ax_Warn(NAME, iRc, "st_IsTargetShellPair");
                // If the filter itself fails, the pair is tested rather than lost.
                bWanted = 1;
            }
            if (bWanted == 0)
                continue;
            bExamined = true;
            int bFound = 0;
            // A failing pair leaves iResult at 0, so the function can return success with pairs
            // untested; the warning is the trace of them.
            if (const int iRc = ck_CheckShellsInBodyInterfere(vpzShell[k], vpzShell[m], dTol, 1, &bFound))
                ax_Warn(NAME, iRc, "ck_CheckShellsInBodyInterfere");
            else if (bFound != 0)
                ++*pnFound;
        }
    }
    if (bExamined)
        st_RemoveAllFaceAndShellMMBoxPropertyInBody(pzBody);
    return iResult;
}

int ck_CheckShellsInBodyInterfereInOneBody(AX_ELEMENT* pzBody, double dTol, int* pnFound)
{
    // -1 with null lists switches both filters off. An include count of 0 would instead end the
    // search before it began.
    return ck_CheckShellsInBodyInterfereInOneBodyWithFilter(pzBody, -1, nullptr, -1, nullptr, dTol, pnFound);
}

int ck_CheckShellsInBodyInterfereInBody(AX_ELEMENT* pzBody, double dTol)
{
    // The count is a required output of the search, but this entry has no use for it: the results
    // are the records on the shells.
    int nFound = 0;
    return ck_CheckShellsInBodyInterfereInOneBody(pzBody, dTol, &nFound);
}
