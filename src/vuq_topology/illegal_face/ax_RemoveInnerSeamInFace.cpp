/*
 * Finds edges that a loop of a face uses twice at the same place in UV, removes those uses and
 * splits the face by the loops that remain. Control runs from cheap exits (create status, closed
 * face, spikes, an outer loop of bridges alone) to the collection of bridges per loop, then to the
 * uv geometry and the position test, and last to the removal, the division and the deletion of
 * unused edges. The order matters: the position test reads precise 2D curves, and the removal may
 * replace the face, so later steps work from the updated handle and from edge ids. A separate
 * check runs the same collection and position test on one loop and returns the matching bridges as
 * chains without removing anything.
 */
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_topology/seam_pole/ax_clnsem.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// Shared by the entry point and its helpers, so a failure in any removal step is reported under
// one name and told apart by its code.
const char* const NAME_REMOVE = "ax_RemoveBridgeInFace";
enum : int { CREATE_STATUS_DONE = 3 };
// A uv-curve with status 0 makes the face get its uv-curves computed; the position test accepts
// status 1 alone.
enum : int { GEOM_STATUS_NONE = 0, GEOM_STATUS_PRECISE = 1 };
// The seam removal's answer when it leaves the face as it was.
enum : int { SEAM_REMOVAL_NOTHING = 12 };

// An ax_calloc array, freed on every way out.
template <class T>
struct Freed {
    // Public so that its address can serve as the output argument of a getter. Setting it to null
    // hands the array to someone else, because the destructor then has nothing left to free.
    T* p = nullptr;
    Freed() = default;
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    ~Freed()
    {
        // The copy gives ax_free the void** it takes without casting the address of a T*.
        void* pv = p;
        ax_free(&pv);
    }
};

// The bridges of each loop of a face, in face order.
struct LoopBridges {
    // Parallel to vvEdge: vvEdge[i] holds the bridges of vLoop[i], so both must keep the same
    // length and order.
    std::vector<AX_ELEMENT*> vLoop;
    std::vector<std::vector<AX_ELEMENT*>> vvEdge;
    size_t Total() const
    {
        // The sum over all loops also serves as the measure of progress: comparing it before and
        // after the seam removal shows whether a bridge went.
        size_t n = 0;
        for (const auto& v : vvEdge)
            n += v.size();
        return n;
    }
};

// Bridges of one loop into a vector; the code of st_CollectBridge.
int st_Bridges(AX_ELEMENT* pzLoop, int iMode, std::vector<AX_ELEMENT*>* pvEdge)
{
    int n = 0;
    // The C array is copied into the vector and freed on return, so callers hold element pointers
    // but no ax_calloc memory.
    Freed<AX_ELEMENT*> z;
    if (const int iRc = st_CollectBridge(pzLoop, iMode, &n, &z.p))
        return iRc;
    pvEdge->assign(z.p, z.p + n);
    return 0;
}

// The uv-curves of the edge that lie in the loop, in edge order.
int st_UvcsInLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pvUvc)
{
    pvUvc->clear();
    // An edge without uv-curves gives an empty result and code 0. The codes 3 and 4 are passed on
    // unchanged by the position test as its own.
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return 3;
    for (AX_ELEMENT* pzFirst = pzUvc; pzUvc != nullptr;) {
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzOwner) != 0)
            return 4;
        if (pzOwner == pzLoop)
            pvUvc->push_back(pzUvc);
        if (ax_GetUvcNextInEdge(pzUvc, &pzUvc) != 0)
            return 3;
        // The list may be a ring, so the walk ends on coming back to the first uv-curve as well as
        // on null. Testing after the step forward lets an edge with a single uv-curve be visited
        // exactly once.
        if (pzUvc == pzFirst)
            break;
    }
    return 0;
}

// The 2D start and end of a uv-curve; a uv-curve without precise 2D
// geometry is a failure, as its position cannot be judged.
bool st_GetUvcTerminals(AX_ELEMENT* pzUvc, double adStart[3], double adEnd[3])
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) != 0 || iStatus != GEOM_STATUS_PRECISE || pz == nullptr)
        return false;
    double adUvTol[2] = {0, 0};
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &adUvTol[0]) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 1, &adUvTol[1]) != 0)
        return false;
    return gm_GetNbcTerminals(adUvTol, pz, 0, adStart, adEnd, nullptr, nullptr) == 0;
}

// Distance in the UV plane; the third component of the points is ignored.
double st_Dist2(const double* a, const double* b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// The loops of the face and the bridges of each; iCodeLoops and
// iCodeCollect name the failing step.
int st_CollectAllBridges(AX_ELEMENT* pzFace, int iMode, int iCodeLoops, int iCodeCollect, LoopBridges* pz)
{
    int nLoop = 0;
    Freed<AX_ELEMENT*> zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.p) != 0)
        return ax_Fail(NAME_REMOVE, iCodeLoops, "ax_GetFaceAllLoop");
    pz->vLoop.assign(zLoops.p, zLoops.p + nLoop);
    // One empty list per loop, so a loop without bridges still keeps its slot and the indices
    // match vLoop.
    pz->vvEdge.assign(static_cast<size_t>(nLoop), {});
    for (int i = 0; i < nLoop; ++i)
        if (st_Bridges(zLoops.p[i], iMode, &pz->vvEdge[static_cast<size_t>(i)]) != 0)
            return ax_Fail(NAME_REMOVE, iCodeCollect, "st_CollectBridge");
    return 0;
}

// Steps 6 on: the uv geometry, the position test, the removal and the
// division. zBridges holds the bridges of every loop.
int st_RemoveInnerSeams(AX_ELEMENT** ppzFace, int iMode, const LoopBridges& zBridges, int* pbRemoved,
                        int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = NAME_REMOVE;
    AX_ELEMENT* pzFace = *ppzFace;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 21, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 22, "ax_GetFaceTSur");
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        return ax_Fail(acName, 23, "ax_CreateDgnCrvOnSurface");
    // The position test fails on a uv-curve without 2D geometry, so the curves are made before it
    // runs. A face whose uv-curves all have a status other than 0 skips this step.
    int bAllUv = 1;
    if (st_CheckUVCurve(pzFace, &bAllUv) != 0)
        return ax_Fail(acName, 24, "st_CheckUVCurve");
    if (!bAllUv) {
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            return ax_Fail(acName, 25, "ax_CreateUVCurveOnFace");
        if (ax_cluvfc(pzFace) != 0)
            return ax_Fail(acName, 26, "ax_cluvfc");
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 27, "ax_GetFaceSurfGeometryPtr");

    bool bInner = false;
    // One loop whose bridges all pass the position test is enough to go on; a single bridge with
    // its uses apart disqualifies its whole loop. A loop without bridges leaves bSame at 0 and so
    // never counts.
    for (size_t i = 0; i < zBridges.vLoop.size() && !bInner; ++i) {
        const std::vector<AX_ELEMENT*>& v = zBridges.vvEdge[i];
        int bSame = 0;
        if (st_CheckSeamHasSameUvPosition(static_cast<int>(v.size()), v.data(), zBridges.vLoop[i], pzSurface,
                                          &bSame) != 0)
            return ax_Fail(acName, 28, "st_CheckSeamHasSameUvPosition");
        bInner = bSame != 0;
    }
    // The face handle stays and *pbRemoved is still 0, though uv-curves created above remain on
    // the face.
    if (!bInner)
        return 0;

    // The bridges by id: the seam removal replaces the face and may delete them.
    std::vector<int32_t> viBridge;
    try {
        // Room for every id is taken here, so the push_back calls below cannot reallocate and
        // throw outside the try block.
        viBridge.reserve(zBridges.Total());
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 31, "id table");
    }
    for (const auto& v : zBridges.vvEdge)
        for (AX_ELEMENT* pzEdge : v) {
            int32_t iId = 0;
            if (ax_getidx(pzEdge, &iId) != 0)
                return ax_Fail(acName, 32, "ax_getidx");
            viBridge.push_back(iId);
        }

    // Kept to tell a removal that did nothing from one that replaced the face. The code for
    // nothing done is accepted only while the handle is unchanged; with a changed handle it counts
    // as a failure.
    AX_ELEMENT* pzBefore = pzFace;
    const int iSeam = ax_RemoveSeamCurveInFace2(1, ppzFace, 1);
    if (iSeam == SEAM_REMOVAL_NOTHING && *ppzFace == pzBefore)
        erClear();  // no pair could go: the face stands as it was
    else if (iSeam != 0)
        return ax_Fail(acName, 34, "ax_RemoveSeamCurveInFace2");
    pzFace = *ppzFace;
    if (pzFace == nullptr)
        return ax_Fail(acName, 34, "ax_RemoveSeamCurveInFace2");

    // Bridges are collected again from the face that now stands, with the same mode, so that the
    // two totals can be compared.
    LoopBridges zAfter;
    if (const int iRc = st_CollectAllBridges(pzFace, iMode, 35, 36, &zAfter))
        return iRc;
    // Equal totals mean no bridge went, so the face is not divided. From the old table only the
    // count is used here, since its edge pointers may no longer be valid. For a cut to a hole the
    // total drops from 1 to 0 and the work goes on.
    if (zAfter.Total() == zBridges.Total())
        return 0;

    // Set before the remaining steps, so a failure with code 41 or higher still tells the caller
    // that seams were removed.
    if (pbRemoved != nullptr)
        *pbRemoved = 1;
    if (ax_SetFaceCreateStatus(pzFace, 0) != 0)
        return ax_Fail(acName, 41, "ax_SetFaceCreateStatus");
    int nFace = 0;
    Freed<AX_ELEMENT*> zFaces;
    if (ax_DivideFaceByLoops(pzFace, &nFace, &zFaces.p) != 0)
        return ax_Fail(acName, 42, "ax_DivideFaceByLoops");
    // The old face is deleted when the division made something else of it. Two squares once joined
    // by a bridge give nFace 2, so the old face goes and the handle is cleared; a cut to a hole
    // gives back the same single face, which must stay.
    if (nFace > 1 || (nFace == 1 && zFaces.p[0] != pzFace)) {
        if (ax_dlfcal(0, pzFace) != 0)
            return ax_Fail(acName, 44, "ax_dlfcal");
        *ppzFace = nullptr;
    }

    // Each id is looked up afresh, as the element behind the earlier pointer may have been
    // deleted.
    for (int32_t iId : viBridge) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();  // already gone with the seam uses
            continue;
        }
        int nUvc = 0;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, nullptr) != 0)
            return ax_Fail(acName, 51, "ax_GetEdgeAllUvc");
        // An edge still used elsewhere is kept: a bridge that also bounds a neighbouring face has
        // one uv-curve left after its two uses here are gone.
        if (nUvc == 0 && ax_dlegal(pzEdge) != 0)
            return ax_Fail(acName, 52, "ax_dlegal");
    }

    if (pnFace != nullptr)
        *pnFace = nFace;
    // Ownership passes to the caller, and the null keeps the destructor from freeing the array.
    // Without pppzFace the array is freed on return.
    if (pppzFace != nullptr) {
        *pppzFace = zFaces.p;
        zFaces.p = nullptr;
    }
    return 0;
}

} // namespace

// Starts from the seam edges of the loop and counts, for each, how many of its uv-curves belong to
// this loop. The outputs are reset first, so a failure leaves a count of 0 and no array.
int st_CollectBridge(AX_ELEMENT* pzLoop, int iMode, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "st_CollectBridge";
    if (pnEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    if (papzEdge != nullptr)
        *papzEdge = nullptr;
    int nSeam = 0;
    Freed<AX_ELEMENT*> zSeam;
    if (ax_GetSeamEdgesInLoop(pzLoop, &nSeam, &zSeam.p) != 0)
        return ax_Fail(acName, 11, "ax_GetSeamEdgesInLoop");
    std::vector<AX_ELEMENT*> vKept;
    for (int i = 0; i < nSeam; ++i) {
        int nUvc = 0;
        Freed<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(zSeam.p[i], &nUvc, &zUvc.p) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
        int nInLoop = 0;
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzOwner = nullptr;
            if (ax_GetUvcLoop(zUvc.p[k], &pzOwner) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcLoop");
            nInLoop += pzOwner == pzLoop ? 1 : 0;
        }
        // An edge with three uv-curves, two of them in this loop, has nInLoop 2 and nUvc 3:
        // AX_BRIDGE_ANY keeps it, AX_BRIDGE_LOOP_ONLY drops it because another loop uses it too.
        // Any other mode value makes both terms false.
        const bool bKeep = (iMode == AX_BRIDGE_ANY && nInLoop == 2) ||
                           (iMode == AX_BRIDGE_LOOP_ONLY && nInLoop == 2 && nInLoop == nUvc);
        if (bKeep)
            vKept.push_back(zSeam.p[i]);
    }
    if (vKept.empty())
        return 0;
    // The array is optional for callers who want just the count. The count is written after the
    // allocation has succeeded, so it never announces an array that is not there.
    if (papzEdge != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(vKept.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 14, "ax_calloc");
        std::copy(vKept.begin(), vKept.end(), static_cast<AX_ELEMENT**>(pv));
        *papzEdge = static_cast<AX_ELEMENT**>(pv);
    }
    *pnEdge = static_cast<int>(vKept.size());
    return 0;
}

// Compares the first uv-curve of each edge in the loop with all its others there, by end points
// alone; the course of the curves between their ends is not looked at.
int st_CheckSeamHasSameUvPosition(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, NF_SURFACE* pzSurface,
                                  int* pbSame)
{
    static const char* const acName = "st_CheckSeamHasSameUvPosition";
    if (pbSame == nullptr || (nEdge > 0 && (apzEdge == nullptr || pzSurface == nullptr)))
        return ax_Fail(acName, 1, "NULL pointer");
    // The flag is not written for an empty list, so callers set it to 0 beforehand to have "no
    // edges" read as "no inner seam".
    if (nEdge <= 0)
        return 0;
    *pbSame = 1;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 2, "gm_GetSurfParamRange");
    // The tolerance scales with the surface. With parameter ranges of 6 and 1 it is 0.1, so two
    // uses on opposite boundaries 6 apart are far outside it, while the two sides of a slit
    // coincide.
    const double dTol = 0.1 * std::min(std::fabs(u1 - u0), std::fabs(v1 - v0));
    std::vector<AX_ELEMENT*> vUvc;
    for (int i = 0; i < nEdge; ++i) {
        if (const int iRc = st_UvcsInLoop(apzEdge[i], pzLoop, &vUvc))
            return ax_Fail(acName, iRc, iRc == 3 ? "ax_GetUvcNextInEdge" : "ax_GetUvcLoop");
        // With fewer than two uses in the loop there is no pair to compare, and the whole list is
        // judged as not the same.
        if (vUvc.size() < 2) {
            *pbSame = 0;
            return 0;
        }
        double p0[3] = {0, 0, 0}, p1[3] = {0, 0, 0};
        if (!st_GetUvcTerminals(vUvc[0], p0, p1))
            return ax_Fail(acName, 5, "st_GetUvcTerminals");
        for (size_t k = 1; k < vUvc.size(); ++k) {
            double q0[3] = {0, 0, 0}, q1[3] = {0, 0, 0};
            if (!st_GetUvcTerminals(vUvc[k], q0, q1))
                return ax_Fail(acName, 5, "st_GetUvcTerminals");
            // Each end is matched to the nearer end of the other curve, because the two uses
            // usually run in opposite directions. For p from (0, 0) to (1, 1) and q from (1, 1) to
            // (0, 0), both distances come out as 0.
            const double dStart = std::min(st_Dist2(p0, q0), st_Dist2(p0, q1));
            const double dEnd = std::min(st_Dist2(p1, q0), st_Dist2(p1, q1));
            if (dStart > dTol || dEnd > dTol) {
                *pbSame = 0;
                return 0;
            }
        }
    }
    return 0;
}

// Stops at the first uv-curve without geometry. The flag starts at 1 and keeps that value on a
// later failure, so the return code has to be tested before the flag.
int st_CheckUVCurve(AX_ELEMENT* pzFace, int* pbAll)
{
    static const char* const acName = "st_CheckUVCurve";
    if (pbAll == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAll = 1;
    int nLoop = 0;
    Freed<AX_ELEMENT*> zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.p) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceAllLoop");
    for (int i = 0; i < nLoop; ++i) {
        int nUvc = 0;
        Freed<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(zLoops.p[i], &nUvc, &zUvc.p) != 0)
            return ax_Fail(acName, 3, "ax_GetLoopAllUVc");
        for (int k = 0; k < nUvc; ++k) {
            int iStatus = 0;
            if (ax_GetUvcGeomStatus(zUvc.p[k], &iStatus) != 0)
                return ax_Fail(acName, 4, "ax_GetUvcGeomStatus");
            if (iStatus == GEOM_STATUS_NONE) {
                *pbAll = 0;
                return 0;
            }
        }
    }
    return 0;
}

// Does the checks that can end the work early and fills the bridge table, then leaves the geometry
// and the editing to st_RemoveInnerSeams. The optional outputs are reset before the face is
// checked, so they hold defined values even when the call is refused.
int ax_RemoveBridgeInFace(AX_ELEMENT** ppzFace, int iMode, int* pbRemoved, int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = NAME_REMOVE;
    if (pbRemoved != nullptr)
        *pbRemoved = 0;
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");

    int iStatus = 0;
    if (ax_GetFaceCreateStatus(*ppzFace, &iStatus) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceCreateStatus");
    if (iStatus == CREATE_STATUS_DONE)
        return 0;
    // On a closed face the seam is needed to bound it, so such a face is left before anything is
    // edited.
    int bClosed = 0;
    if (ax_ckfccl2(*ppzFace, 0, &bClosed) != 0)
        return ax_Fail(acName, 12, "ax_ckfccl2");
    if (bClosed)
        return 0;

    // Runs before the loops are read, since it can change the face or clear the handle. A slit
    // whose two uses follow each other already goes here, and that is not reported through
    // *pbRemoved.
    if (ax_RemoveSpikeUvcFromFace(ppzFace) != 0)
        return ax_Fail(acName, 13, "ax_RemoveSpikeUvcFromFace");
    if (*ppzFace == nullptr)
        return 0;

    // A missing outer loop is not fatal: with pzOuter null the outer loop test is skipped and
    // every loop is handled in the general pass below.
    AX_ELEMENT* pzOuter = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(*ppzFace, &pzOuter)) {
        ax_Warn(acName, iRc, "ax_GetFaceFirstOuterLoop");
        pzOuter = nullptr;
    }
    LoopBridges zBridges;
    {
        int nLoop = 0;
        Freed<AX_ELEMENT*> zLoops;
        if (ax_GetFaceAllLoop(*ppzFace, &nLoop, &zLoops.p) != 0)
            return ax_Fail(acName, 14, "ax_GetFaceAllLoop");
        if (nLoop == 0)
            return 0;
        try {
            zBridges.vLoop.assign(zLoops.p, zLoops.p + nLoop);
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 15, "loop table");
        }
        try {
            zBridges.vvEdge.assign(static_cast<size_t>(nLoop), {});
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 16, "bridge table");
        }
    }

    // The outer loop is found in the table so that its bridges land in the slot with the same
    // index.
    const auto itOuter = std::find(zBridges.vLoop.begin(), zBridges.vLoop.end(), pzOuter);
    if (pzOuter != nullptr && itOuter != zBridges.vLoop.end()) {
        std::vector<AX_ELEMENT*>& vOuter = zBridges.vvEdge[static_cast<size_t>(itOuter - zBridges.vLoop.begin())];
        if (st_Bridges(pzOuter, iMode, &vOuter) != 0)
            return ax_Fail(acName, 17, "st_CollectBridge");
        int nEdge = 0;
        if (ax_CollectNonDegenEdgeInOuterLoop(*ppzFace, &nEdge, nullptr) != 0)
            return ax_Fail(acName, 18, "ax_CollectNonDegenEdgeInOuterLoop");
        // If, say, the loop has 2 bridges and 2 non-degenerate edges are counted, removing the
        // bridges would leave no boundary, so the face stays.
        if (!vOuter.empty() && static_cast<int>(vOuter.size()) == nEdge)
            return 0;  // nothing but bridges: no area to keep
    }
    for (size_t i = 0; i < zBridges.vLoop.size(); ++i) {
        // The bridges of the outer loop are already in its slot.
        if (zBridges.vLoop[i] == pzOuter)
            continue;
        if (st_Bridges(zBridges.vLoop[i], iMode, &zBridges.vvEdge[i]) != 0)
            return ax_Fail(acName, 19, "st_CollectBridge");
    }
    if (zBridges.Total() == 0)
        return 0;
    return st_RemoveInnerSeams(ppzFace, iMode, zBridges, pbRemoved, pnFace, pppzFace);
}

// Limits the removal to bridges with no use outside their loop, so an edge shared with another
// face is left alone.
int ax_RemoveInnerSeamInFace(AX_ELEMENT** ppzFace, int* pbRemoved, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return ax_RemoveBridgeInFace(ppzFace, AX_BRIDGE_LOOP_ONLY, pbRemoved, pnFace, pppzFace);
}

// Failures are thrown as exceptions and turned into code 99 by the guard; the uv-curve computation
// alone has its own code 1. Chains are appended, so what *pvzSeam held before stays, as do chains
// added before a later failure.
int ax_CheckInnerSeamInLoop(const double adTol[3], AX_ELEMENT* pzLoop, int iMode,
                            std::vector<vuq::KtpEdgeSequence>* pvzSeam)
{
    static const char* const acName = "ax_CheckInnerSeamInLoop";
    static_cast<void>(adTol);
    // The line number is an argument because __LINE__ inside the lambda would give the same line
    // for every failure.
    auto step = [](const char* acStep, int iLine) { return KxuRuntimeErrorWithMsg(acStep, __FILE__, iLine); };
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(pzLoop != nullptr && pvzSeam != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            throw step("ax_GetLoopFace", __LINE__);
        int bAllUv = 1;
        if (st_CheckUVCurve(pzFace, &bAllUv) != 0)
            throw step("st_CheckUVCurve", __LINE__);
        // Computes the uv-curves when one lacks geometry, so this check can change the face even
        // though it removes nothing.
        if (!bAllUv && ax_stfcpu(pzFace) != 0) {
            ax_Warn(acName, 1, "ax_stfcpu");
            return 1;
        }
        int nBridge = 0;
        Freed<AX_ELEMENT*> zBridge;
        if (st_CollectBridge(pzLoop, iMode, &nBridge, &zBridge.p) != 0)
            throw step("st_CollectBridge", __LINE__);
        if (nBridge == 0)
            return 0;
        // Bridges are judged per chain rather than per edge: a cut in two pieces forms one chain,
        // which is accepted or dropped as a whole.
        std::vector<vuq::KtpEdgeSequence> vzChain;
        if (ax_ExtractConnectedEdges(-1.0, nBridge, zBridge.p, true, &vzChain) != 0)
            throw step("ax_ExtractConnectedEdges", __LINE__);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            throw step("ax_GetFaceSurfGeometryPtr", __LINE__);
        for (const vuq::KtpEdgeSequence& zChain : vzChain) {
            int nEdge = 0;
            // Declared inside the loop so that the edge array of each chain is freed before the
            // next one is fetched.
            Freed<AX_ELEMENT*> zEdge;
            zChain.GetEdges(&nEdge, &zEdge.p);
            // Reset for each chain, because the position test leaves the flag untouched when the
            // chain has no edges.
            int bSame = 0;
            if (st_CheckSeamHasSameUvPosition(nEdge, zEdge.p, pzLoop, pzSurface, &bSame) != 0)
                throw step("st_CheckSeamHasSameUvPosition", __LINE__);
            if (bSame)
                pvzSeam->push_back(zChain);
        }
        return 0;
    });
}
