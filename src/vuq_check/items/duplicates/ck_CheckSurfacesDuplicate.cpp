/*
 * Finds ordered pairs of trimmed surfaces in a body where the whole surface of the first lies on
 * the surface of the second, and records them. The body pass first runs the exact search, turns
 * its groups into pair records and keeps one member of each group for the pair loop. That loop
 * picks candidates with a box tree, drops those whose corners fall outside the other's box, and
 * hands the rest to the pair routine. The pair routine can also be called alone; it stops early
 * when the pair is deselected or already recorded, and compares the definitions before it tests
 * the geometry.
 */
#include "vuq_check/items/duplicates/ck_CheckSurfacesDuplicate.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_box.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The analytic-form type of an infinite plane.
enum : int { ST_NBF_INFINITE_PLANE = 8 };

// A lies on B: every pair across the exact groups (179) of A and B is
// recorded once.
int st_SetErrorSurfacesDuplicate(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    return st_SetPairAcrossGroups("st_SetErrorSurfacesDuplicate", pzA, pzB, AX_CHECK_SURFACES_DUPLICATE_EXACTLY,
                                  AX_CHECK_SURFACES_DUPLICATE, false, ck_SetErrorSurfacesDuplicate,
                                  "ck_SetErrorSurfacesDuplicate");
}

// The exact groups of S as pair records, every earlier member with every
// later one; *pbLater 1 when S stands after the first place of a group.
int st_CopyErrorAttribute(AX_ELEMENT* pzTSur, int* pbLater)
{
    static const char* const acName = "st_CopyErrorAttribute";
    *pbLater = 0;
    std::vector<AX_ELEMENT*> vpz;
    if (st_ExactGroupOf(pzTSur, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, &vpz) != 0)
        return ax_Fail(acName, 11, "st_ExactGroupOf");
    // A group of three gives (0,1), (0,2) and (1,2). An empty group or a group of one gives no
    // pair.
    for (size_t j = 0; j < vpz.size(); ++j)
        for (size_t k = j + 1; k < vpz.size(); ++k) {
            int bAttached = 0;
            // The body pass calls this once per surface, so a group of three is walked three
            // times. This test keeps the later walks from recording the same pairs again.
            if (st_HasPairRecord(vpz[j], vpz[k], AX_CHECK_SURFACES_DUPLICATE, false, &bAttached) != 0)
                return ax_Fail(acName, 13, "st_CheckAttachedError");
            if (bAttached == 0 && ck_SetErrorSurfacesDuplicate(vpz[j], vpz[k], nullptr) != 0)
                return ax_Fail(acName, 14, "ck_SetErrorSurfacesDuplicate");
        }
    // Counting starts at 1, so the first member keeps *pbLater at 0 and stays in the pair search
    // on behalf of the group.
    for (size_t j = 1; j < vpz.size(); ++j)
        if (vpz[j] == pzTSur)
            *pbLater = 1;
    return 0;
}

int st_CheckSurfacesDuplicate(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacesDuplicate";
    // This must stand before the tolerance is changed, as it puts the model's values back on every
    // return below, the failing ones included.
    const vuq::KevAutoRestoreTolerance zTolerances(true);
    ax_SetModelTolerance(ax_GetModel(), 6, dTol);
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    int bMustA = 0, bMustB = 0;
    if (ck_ElementMustBeChecked2(pzTSurA, AX_CHECK_SURFACES_DUPLICATE, 0, &bMustA) != 0)
        return ax_Fail(acName, 11, "ck_ElementMustBeChecked2");
    if (ck_ElementMustBeChecked2(pzTSurB, AX_CHECK_SURFACES_DUPLICATE, 0, &bMustB) != 0)
        return ax_Fail(acName, 12, "ck_ElementMustBeChecked2");
    // The pair is dropped only when neither surface has to be checked; one selected surface is
    // enough to test it.
    if (bMustA == 0 && bMustB == 0)
        return 0;
    int bAttached = 0;
    if (st_HasPairRecord(pzTSurA, pzTSurB, AX_CHECK_SURFACES_DUPLICATE, false, &bAttached) != 0)
        return ax_Fail(acName, 13, "st_CheckAttachedError");
    // *pbFound stays 0 here: the flag tells that this call wrote a record, not that the pair has
    // one.
    if (bAttached != 0)
        return 0;
    NF_SURFACE* pzA = nullptr;
    NF_SURFACE* pzB = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSurA, &pzA) != 0 || pzA == nullptr)
        return ax_Fail(acName, 21, "ax_GetTSurGeometryPtr");
    if (ax_GetTSurGeometryPtr(pzTSurB, &pzB) != 0 || pzB == nullptr)
        return ax_Fail(acName, 22, "ax_GetTSurGeometryPtr");
    // One definition twice: no sampling needed.
    int bSame = 0;
    if (ax_AreCompletelySameNbf2(adTol, adTol[1], pzA, pzB, 1, &bSame) != 0)
        return ax_Fail(acName, 23, "st_IsSameSurface");
    if (bSame != 0) {
        if (st_SetErrorSurfacesDuplicate(pzTSurA, pzTSurB) != 0)
            return ax_Fail(acName, 24, "st_SetErrorSurfacesDuplicate");
        *pbFound = 1;
        return 0;
    }
    int bOn = 0;
    // A failed test is only a warning and counts as "not on", so one difficult pair does not end
    // the body pass. The other failures in this function are returned and do end it.
    if (gm_CheckOnNbf(adTol, dTol, pzA, pzB, &bOn) != 0) {
        ax_Warn(acName, 0, "st_CheckSurfacesDuplicateWithoutMesh");
        bOn = 0;
    }
    if (bOn == 0)
        return 0;
    if (st_SetErrorSurfacesDuplicate(pzTSurA, pzTSurB) != 0)
        return ax_Fail(acName, 51, "st_SetErrorSurfacesDuplicate");
    *pbFound = 1;
    return 0;
}

// What the pair loop keeps per trimmed surface.
struct StSurfaceEntry {
    AX_ELEMENT* pzTSur = nullptr;
    // Set for the later members of an exact group and for infinite planes. The pair loop honours
    // it on both sides, so such a surface is neither k nor l.
    bool bSkip = false;
    // Lower bounds stand in 0 to 2 and upper bounds in 3 to 5. An infinite plane keeps the zeros,
    // which bSkip keeps from being used in a test.
    double adBox[6] = {};
    double aadCorner[4][3] = {};
};

} // namespace

// Any failing step ends the pass at once. Records written up to then are not taken back here, and
// the same holds when time runs out.
int ck_CheckSurfacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckSurfacesDuplicateInBody";
    int nTSur = 0;
    KutAxBlock<AX_ELEMENT*> zTSur;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_TSUR, &nTSur, zTSur.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    if (nTSur < 2 || zTSur.Get() == nullptr)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    // Uses a thousandth of the tolerance, so 0.01 becomes 0.00001. It must run before the loop
    // below, which reads the groups it leaves.
    if (ck_CheckSurfacesDuplicateExactlyInBody(pzBody, dTol * 0.001) != 0)
        return ax_Fail(acName, 11, "ck_CheckSurfacesDuplicateExactlyInBody");

    const size_t n = static_cast<size_t>(nTSur);
    std::vector<StSurfaceEntry> vz(n);
    for (size_t i = 0; i < n; ++i) {
        vz[i].pzTSur = zTSur[i];
        int bLater = 0;
        if (st_CopyErrorAttribute(vz[i].pzTSur, &bLater) != 0)
            return ax_Fail(acName, 12, "st_CopyErrorAttribute");
        vz[i].bSkip = bLater != 0;
    }
    // This loop only ever sets bSkip to true, so the marks from the groups survive it.
    for (StSurfaceEntry& z : vz) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(z.pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 21, "st_GetTSurType");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 21, "st_GetTSurType");
        if (iType == ST_NBF_INFINITE_PLANE) {
            z.bSkip = true;
            continue;
        }
        if (gm_Get3DBoxOfSurfaceCpt(adTol[1], adTol[1], pzSurface, z.adBox) != 0)
            return ax_Fail(acName, 23, "gm_Get3DBoxOfSurfaceCpt");
        if (gm_GetNbfCorner(pzSurface, z.aadCorner) != 0)
            return ax_Fail(acName, 24, "gm_GetNbfCorner");
    }

    // Surface k can only lie on l when its corners lie in l's box: the box
    // tree gives the l whose boxes meet the corners' box (a little wider,
    // against rounding), in the order of the pairs, and the test decides.
    std::vector<double> vdBox(6 * n, 0.0);
    double dScale = 0.0;
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 6; ++c) {
            vdBox[6 * i + static_cast<size_t>(c)] = vz[i].adBox[c];
            // Values that are not finite are left out, since a single infinite one would make the
            // margin infinite and every box a neighbour.
            if (std::isfinite(vz[i].adBox[c]))
                dScale = std::max(dScale, std::fabs(vz[i].adBox[c]));
        }
    const StBoxNeighbours zBoxes(vdBox);
    // Twice the tolerance is more than the corner test below allows, and the second term grows
    // with the coordinates to cover rounding. With dTol 0.01 and a largest coordinate of 1000 the
    // margin is 0.02 + 0.000001001.
    const double dMargin = 2.0 * std::max(std::fabs(dTol), 1e-15) + 1e-9 * (1.0 + dScale);
    // Worked out in floating point because n * n could overflow an int. With n = 10, k = 3 and l =
    // 4 the progress is 34 of 100.
    const double dPairs = static_cast<double>(n) * static_cast<double>(n);
    for (size_t k = 0; k < n; ++k) {
        if (vz[k].bSkip)
            continue;
        // Tested here as well as per pair, since a surface without neighbours never reaches the
        // inner test.
        if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
            return ST_CHECK_TIME_UP;
        double adCorners[6];
        for (int c = 0; c < 3; ++c) {
            // The first corner seeds both bounds and the other three widen them.
            adCorners[c] = adCorners[3 + c] = vz[k].aadCorner[0][c];
            for (int q = 1; q < 4; ++q) {
                adCorners[c] = std::min(adCorners[c], vz[k].aadCorner[q][c]);
                adCorners[3 + c] = std::max(adCorners[3 + c], vz[k].aadCorner[q][c]);
            }
        }
        // Both (k, l) and (l, k) come up, because lying on another surface works in one direction
        // only: a small patch may lie on a large surface but not the reverse.
        for (const size_t l : zBoxes.Meeting(adCorners, dMargin)) {
            if (l == k || vz[l].bSkip)
                continue;
            if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                return ST_CHECK_TIME_UP;
            ax_ShowProgressInRange(static_cast<int>(static_cast<double>(l + k * n) / dPairs * 100.0));
            bool bInside = true;
            // The tree only finds boxes that meet, while here each corner must be inside. Corners
            // from 0 to 10 meet a box from 8 to 20, yet the corner at 0 rules the pair out.
            for (int c = 0; c < 4 && bInside; ++c)
                bInside = hxBoxInc(dTol, vz[k].aadCorner[c], vz[l].adBox) != 0;
            if (!bInside)
                continue;
            int bFound = 0;
            if (ck_CheckSurfacesDuplicate(vz[k].pzTSur, vz[l].pzTSur, dTol, &bFound) != 0)
                return ax_Fail(acName, 31, "ck_CheckSurfacesDuplicate");
        }
    }
    return 0;
}

int ck_CheckSurfacesDuplicate(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, double dTol, int* pbFound)
{
    // An exception becomes return code 99. Unwinding also leaves the scope of the tolerance object
    // inside, so the model tolerance is restored in that case too.
    return KXU_GUARD_RC("ck_CheckSurfacesDuplicate", 99,
                        [&] { return st_CheckSurfacesDuplicate(pzTSurA, pzTSurB, dTol, pbFound); });
}
