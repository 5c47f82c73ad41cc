/*
 * Fits one new surface to a face, or to a connected group of faces, from curves sampled on the old
 * surfaces and from the edge curves that bound them. For a single face the result is kept if its
 * deviation is within tolerance, or if the old surface does not hold at that deviation. For a
 * group the curves of the faces go into one fitting, and on request a new face is built on the
 * result and trimmed by the group's edge loops. Small scope types own the curves, arrays, loops,
 * fitting limits and the unfinished face, so an early return cleans up, and a result is handed out
 * by clearing its owner. Visitors over uv-curves receive their data as a pointer carried in an
 * int64_t.
 */
#include "vuq_topology/edge_sequence/ax_CalcApxRectSurfaceOfFace.h"
#include "vuq_topology/edge_sequence/st_IsoParaCrvOfFace.h"

#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeLoopsFromFaces.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_MaintainDirectionFlag.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

// Bounds on the number of iso-parameters taken in one direction: too few knots are filled up to
// the lower one, too many are thinned to the upper one.
enum : int { AX_ISO_MIN_PARAMS = 4, AX_ISO_MAX_PARAMS = 12 };

// Owns a knot array that the geometry query allocates, so each early return of the sampling frees
// it. Copying is disabled because two owners would free the same array twice.
struct KnotArray {
    int n = 0;
    double* p = nullptr;
    KnotArray() = default;
    KnotArray(const KnotArray&) = delete;
    KnotArray& operator=(const KnotArray&) = delete;
    ~KnotArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

// Cuts an ascending knot array down to the range dLow to dHigh, in place; the count can shrink but
// does not grow. The nearest knot outside each end is not dropped but replaced by a value just
// inside the range, so the area next to the boundary is still sampled. With limits 2 and 6, the
// knots 0, 1, 4, 8 become 2.5, 4, 5.5.
int st_LimitKnotArrayToEffectiveArea(double dLow, double dHigh, int* pnKnot, double adKnot[])
{
    static const char* const acName = "st_LimitKnotArrayToEffectiveArea";
    if (pnKnot == nullptr || adKnot == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = *pnKnot;
    int i = 0;
    while (i < n && adKnot[i] < dLow)
        ++i;
    // No knot reaches dLow, or the array is empty, so there is nothing inside to sample from.
    if (i >= n)
        return ax_Fail(acName, 11, "Invalid knot array");
    if (i > 0) {
        // The new first value lies a quarter of the way from dLow to the first knot inside, but at
        // most a quarter of the whole range from dLow. The cap matters when the range lies within
        // one knot span: with limits 2 and 6 and knots 0 and 10, the plain quarter gives 4 and the
        // cap gives 3.
        adKnot[i - 1] = std::min(0.25 * adKnot[i] + 0.75 * dLow, 0.25 * dHigh + 0.75 * dLow);
        // The slot just before the first knot inside now holds the new value, so the shift starts
        // there and i - 1 entries fall away.
        std::copy(adKnot + i - 1, adKnot + n, adKnot);
        n -= i - 1;
    }
    int j = n - 1;
    while (j >= 0 && adKnot[j] >= dHigh)
        --j;
    // Nothing changes when all values are below dHigh, or when none is. Otherwise one slot after
    // the last value below dHigh is reused, so no extra room is needed.
    if (j >= 0 && j < n - 1) {
        // The mirror of the lower end. For 3 and 10 with limits 2 and 6, the quarter rule gives
        // 0.75 + 4.5 = 5.25 and the cap gives 5, so 5.25 is taken.
        adKnot[j + 1] = std::max(0.25 * adKnot[j] + 0.75 * dHigh, 0.25 * dLow + 0.75 * dHigh);
        n = j + 2;
    }
    *pnKnot = n;
    return 0;
}

// Clamps the knot count to the allowed number of samples: 2 knots give 4, 7 give 7 and 20 give 12.
// st_IsoParameter relies on the same count, so the two must stay in step.
int st_IsoParameterCount(int nKnot)
{
    if (nKnot < AX_ISO_MIN_PARAMS)
        return AX_ISO_MIN_PARAMS;
    return std::min(nKnot, static_cast<int>(AX_ISO_MAX_PARAMS));
}

// Gives the i-th sample parameter, for i from 0 to st_IsoParameterCount(nKnot) - 1, and needs at
// least one knot. If the count was not clamped, the knots themselves are the samples. Otherwise
// the span is divided evenly: the two knots 3 and 5.25 give 3, 3.75, 4.5 and 5.25.
double st_IsoParameter(int nKnot, const double adKnot[], int i)
{
    const int n = st_IsoParameterCount(nKnot);
    if (n == nKnot)
        return adKnot[i];
    // Evenly from the first knot to the last, both included.
    const double t = static_cast<double>(i) / (n - 1);
    // The last sample returns b itself rather than the computed sum, so rounding cannot push it
    // past the last knot.
    const double a = adKnot[0], b = adKnot[nKnot - 1];
    return i == n - 1 ? b : a + t * (b - a);
}

// Samples iso-parametric curves of the face's surface in both directions, limited to the area of
// its outer loop where possible. The array and count are filled as the work goes on, so after a
// failure the caller may already hold curves and must free them; the callers here do so by passing
// the members of a CurveArray.
int st_GetIsoParaCrvOfFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** papzCurve)
{
    static const char* const acName = "st_GetIsoParaCrvOfFace";
    if (pnCurve == nullptr || papzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnCurve = 0;
    *papzCurve = nullptr;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");

    // Set when the uv-curves could not be made. The samples then cover the surface's full
    // parameter range, and the extraction is told so through the same flag.
    int bWhole = 0;
    // A failure here is recovered from, so the error stack is cleared to keep it from being
    // reported as the cause of something later.
    if (ax_stfcpu(pzFace) != 0) {
        // Without uv-curves the loop cannot bound the samples.
        erClear();
        bWhole = 1;
    } else {
        ax_cluvfc(pzFace);
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstOuterLoop");
    double adBox[4] = {0, 0, 0, 0}; // u min, v min, u max, v max
    // Both branches fill adBox in the order u min, v min, u max, v max. The range query returns
    // its values as u min, u max, v min, v max, which is why the indices run 0, 2, 1, 3.
    if (bWhole != 0) {
        if (gm_GetSurfParamRange(pzSurface, &adBox[0], &adBox[2], &adBox[1], &adBox[3]) != 0)
            return ax_Fail(acName, 14, "gm_GetSurfParamRange");
    } else if (ax_CalculateUVMinMaxOfLoop(adTol, pzLoop, adBox) != 0) {
        return ax_Fail(acName, 14, "ax_CalculateUVMinMaxOfLoop");
    }

    KnotArray zU, zV;
    if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &zU.n, &zU.p) != 0)
        return ax_Fail(acName, 21, "gm_GetNbfKnots");
    // Index 0 and 2 bound u, 1 and 3 bound v; the limits must match the direction of the knots
    // just read.
    if (st_LimitKnotArrayToEffectiveArea(adBox[0], adBox[2], &zU.n, zU.p) != 0)
        return ax_Fail(acName, 22, "st_LimitKnotArrayToEffectiveArea");
    if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &zV.n, &zV.p) != 0)
        return ax_Fail(acName, 23, "gm_GetNbfKnots");
    if (st_LimitKnotArrayToEffectiveArea(adBox[1], adBox[3], &zV.n, zV.p) != 0)
        return ax_Fail(acName, 24, "st_LimitKnotArrayToEffectiveArea");

    const int nU = st_IsoParameterCount(zU.n), nV = st_IsoParameterCount(zV.n);
    void* pv = nullptr;
    // Sized from the sample counts, with room to spare: the loops below fill at most nU + nV
    // slots, one for each parameter.
    if (ax_calloc(static_cast<size_t>(2 * (nU + nV) + 2), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 25, "ax_calloc");
    *papzCurve = static_cast<NW_CURVE**>(pv);

    // One row for each direction, so both run through the same loop. The knot arrays are held by
    // reference because KnotArray cannot be copied, and each direction has its own failure code.
    const struct {
        int iDirection, n;
        const KnotArray& z;
        int iFail;
    } azDir[2] = {{AX_ISO_AT_U, nU, zU, 31}, {AX_ISO_AT_V, nV, zV, 33}};
    for (const auto& d : azDir)
        for (int i = 0; i < d.n; ++i) {
            // The next free slot. The count advances only when a curve is kept, so a parameter
            // without a curve leaves no hole in the array.
            NW_CURVE** ppzSlot = *papzCurve + *pnCurve;
            const int iRc = ax_ExtractIsoCrvInLoopArea(pzSurface, d.iDirection, st_IsoParameter(d.z.n, d.z.p, i),
                                                       pzLoop, bWhole, ppzSlot, nullptr, nullptr, nullptr);
            // A positive code is a failure and ends the sampling. A negative code, or no curve,
            // only means that this parameter contributes nothing.
            if (iRc > 0)
                return ax_Fail(acName, d.iFail, "ax_ExtractIsoCrvInLoopArea");
            if (iRc < 0 || *ppzSlot == nullptr)
                continue;
            // Counted before the reversal, so if that fails the unreversed curve is already part
            // of what the caller frees. The count runs on from u into v and leaves out skipped
            // parameters, so the alternation follows the kept curves and not the index i.
            ++*pnCurve;
            // Consecutive curves run in opposite senses.
            if (*pnCurve % 2 == 0) {
                NW_CURVE* pzReversed = nullptr;
                if (nwRevNbs(*ppzSlot, &pzReversed) != 0 || pzReversed == nullptr)
                    return ax_Fail(acName, 32, "nwRevNbs");
                // The original is freed only after its reversed copy exists; the slot then takes
                // the copy.
                nwFreNbs(ppzSlot);
                *ppzSlot = pzReversed;
            }
        }
    return 0;
}

namespace {

// Curves owned by whoever holds the array: each freed, then the array.
struct CurveArray {
    // Slots in use, counted from the front; only these are freed as curves.
    int n = 0;
    // Slots allocated, which can be more than n while the list grows.
    int nCapacity = 0;
    NW_CURVE** p = nullptr;
    CurveArray() = default;
    CurveArray(const CurveArray&) = delete;
    CurveArray& operator=(const CurveArray&) = delete;
    ~CurveArray() { Clear(); }
    // Frees the curves and the array and leaves an empty list. Code that hands the array on must
    // set p to null first, or the curves would be freed under their new owner.
    void Clear()
    {
        for (int i = 0; p != nullptr && i < n; ++i)
            nwFreNbs(&p[i]);
        void* pv = p;
        ax_free(&pv);
        p = nullptr;
        n = nCapacity = 0;
    }
};

// The process-wide fitting limits of this call, the old ones restored on
// every way out (only those that were set).
class FittingLimitsScope {
public:
    FittingLimitsScope() = default;
    FittingLimitsScope(const FittingLimitsScope&) = delete;
    FittingLimitsScope& operator=(const FittingLimitsScope&) = delete;
    ~FittingLimitsScope()
    {
        if (m_bIteration)
            gm_SetMaxIteration4FittingSurface(m_nIteration);
        if (m_bCntrl)
            gm_SetMaxNumCntrl4FittingSurface(m_nCntrl);
    }
    // Reads the old limit before setting the new one, and records it only when both calls succeed.
    // A failed call therefore leaves the flag unset, and the destructor does not write back a
    // value that was never replaced.
    int SetIteration(int n)
    {
        int nOld = 0;
        if (gm_GetMaxIteration4FittingSurface(&nOld) != 0)
            return 1;
        if (gm_SetMaxIteration4FittingSurface(n) != 0)
            return 1;
        m_nIteration = nOld;
        m_bIteration = true;
        return 0;
    }
    int SetCntrl(int n)
    {
        int nOld = 0;
        if (gm_GetMaxNumCntrl4FittingSurface(&nOld) != 0)
            return 1;
        if (gm_SetMaxNumCntrl4FittingSurface(n) != 0)
            return 1;
        m_nCntrl = nOld;
        m_bCntrl = true;
        return 0;
    }

private:
    int m_nIteration = 0, m_nCntrl = 0;
    bool m_bIteration = false, m_bCntrl = false;
};

// Every uv-curve of every loop of pzParent's face (or of one loop).
struct UvcWalk {
    // Called for each uv-curve, with lData as its argument.
    AX_LIST_VISITOR_WITH_DATA pfVisitor;
    int64_t lData;
};

// The inner half of the walk: called for one loop, it unpacks the UvcWalk and runs the real
// visitor over that loop's uv-curves. A nonzero result from the visitor is returned to the outer
// walk.
int st_VisitUvcsOfLoop(AX_ELEMENT* pzLoop, int64_t lWalk)
{
    const UvcWalk* pW = reinterpret_cast<const UvcWalk*>(lWalk);
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, pW->pfVisitor, 1, pW->lData);
}

// Runs a visitor over the uv-curves of all loops of a face by nesting two list walks. The list
// functions carry a single int64_t, so the visitor and its data are packed into a local UvcWalk,
// which has to live until the outer walk returns.
int st_ForAllUvcOfFace(AX_ELEMENT* pzFace, AX_LIST_VISITOR_WITH_DATA pfVisitor, void* pData)
{
    UvcWalk zWalk{pfVisitor, reinterpret_cast<int64_t>(pData)};
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_VisitUvcsOfLoop, 1, reinterpret_cast<int64_t>(&zWalk));
}

// Adds the edge curve of a uv-curve, oriented as the loop runs.
int st_AddNbsOfUvc(AX_ELEMENT* pzUvc, int64_t lList)
{
    static const char* const acName = "st_AddNbsOfUvc";
    CurveArray* pList = reinterpret_cast<CurveArray*>(lList);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    if (bDegen != 0)
        return 0;
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvc3DCurveGeometryPtr");
    // The callers allocate one slot for each collected edge; this growth covers loops with more
    // uv-curves than that. Capacity doubles, for example from 3 to 6, and an empty list starts
    // with 1.
    if (pList->n >= pList->nCapacity) {
        const int nNew = std::max(1, 2 * pList->nCapacity);
        void* pv = pList->p;
        if (ax_realloc(static_cast<size_t>(pList->nCapacity), sizeof(NW_CURVE*), static_cast<size_t>(nNew), &pv) !=
                0 ||
            pv == nullptr)
            return ax_Fail(acName, 22, "ax_realloc");
        pList->p = static_cast<NW_CURVE**>(pv);
        pList->nCapacity = nNew;
    }
    NW_CURVE* pzCopy = nullptr;
    // With direction 1 the edge curve already runs as the loop does and is copied; with -1 a
    // reversed copy is made. Other values are refused rather than guessed at, because the curves
    // must follow one another around the loop.
    if (iDir == 1) {
        if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 22, "nwCpyNbs");
    } else if (iDir == -1) {
        if (nwRevNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 23, "nwRevNbs");
    } else {
        return ax_Fail(acName, 24, "illegal direction flag");
    }
    // The count advances only once the copy exists, so a failure above never leaves an unfilled
    // entry for the owner to free.
    pList->p[pList->n++] = pzCopy;
    return 0;
}

} // namespace

// Collects oriented copies of the edge curves from all loops of the face. The caller owns the
// returned array and its curves. A face without edges succeeds with zero curves and a null array,
// and a failure leaves the outputs in the same empty state.
int st_CollectTrimmingCurveOnFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** papzCurve)
{
    static const char* const acName = "st_CollectTrimmingCurveOnFace";
    if (pnCurve == nullptr || papzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnCurve = 0;
    *papzCurve = nullptr;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    // Only the number of edges is wanted, as the first capacity of the list, so the edge array is
    // freed at once.
    void* pvEdge = apzEdge;
    ax_free(&pvEdge);
    if (nEdge <= 0)
        return 0;
    CurveArray zList;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nEdge), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    zList.p = static_cast<NW_CURVE**>(pv);
    zList.nCapacity = nEdge;
    if (st_ForAllUvcOfFace(pzFace, st_AddNbsOfUvc, &zList) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllWithData");
    *pnCurve = zList.n;
    *papzCurve = zList.p;
    // Ownership has passed to the caller; clearing the list keeps its destructor from freeing what
    // was just handed out.
    zList.p = nullptr;
    zList.n = zList.nCapacity = 0;
    return 0;
}

namespace {

// The largest gap of one uv-curve's edge curve from its surface.
int st_GetMaxESGapInUvc(AX_ELEMENT* pzUvc, int64_t lGap)
{
    static const char* const acName = "st_GetMaxESGapInUvc";
    double* pdGap = reinterpret_cast<double*>(lGap);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double adStartUv[2] = {0, 0};
    if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adStartUv, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcVtxPrm");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvc3DCurveGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcSurfaceGeometryPtr");
    double dGap = 0.0;
    if (gm_CheckCurveSurfMaxGap(adTol, pzCurve, pzSurface, adStartUv, &dGap, nullptr, nullptr) != 0)
        return ax_Fail(acName, 15, "gm_CheckCurveSurfMaxGap");
    *pdGap = std::max(*pdGap, dGap);
    return 0;
}

} // namespace

// Finds the largest distance between the face's edge curves and its surface. The result starts at
// -1.0 and keeps that value when there is no uv-curve to measure; the caller below then treats it
// as a gap under tolerance.
int st_GetMaxESGapInFace(AX_ELEMENT* pzFace, double* pdGap)
{
    static const char* const acName = "st_GetMaxESGapInFace";
    if (pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdGap = -1.0;
    if (st_ForAllUvcOfFace(pzFace, st_GetMaxESGapInUvc, pdGap) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    return 0;
}

// Fits a replacement surface for one face and returns it in ppzSurface, owned by the caller. The
// old surface is judged first, which sets the gap asked of the fitting, then the curves are
// collected and fitted, and a result that deviates too much is compared with the old surface
// again. A positive failure of the fitting gets a code of this function, while a negative one is
// passed on unchanged. The face itself is not given the new surface here.
int ax_CalcApxRectSurfaceOfFace2(const double adTol[3], AX_ELEMENT* pzFace, int bUseIso, int bNoCylinder,
                                 int iFitOption, int nMaxIteration, int nMaxCntrl, NF_SURFACE** ppzSurface,
                                 int* piKind)
{
    static const char* const acName = "ax_CalcApxRectSurfaceOfFace2";
    if (adTol == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    if (piKind != nullptr)
        *piKind = 0;

    // The sampling below must run to its end; the fitting may be stopped.
    KutInterruptCallbackOut zInterrupt;
    FittingLimitsScope zLimits;
    // A limit of zero or less leaves the process-wide setting as it is.
    if (nMaxIteration > 0 && zLimits.SetIteration(nMaxIteration) != 0)
        return ax_Fail(acName, 1, "gm_SetMaxIteration4FittingSurface");
    if (nMaxCntrl > 0 && zLimits.SetCntrl(nMaxCntrl) != 0)
        return ax_Fail(acName, 2, "gm_SetMaxNumCntrl4FittingSurface");

    double dTol8 = 0.0, dTol0 = 0.0;
    if (ax_GetTolByIndex(8, &dTol8) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    // The gap allowed when the old surface does not fit its face. With dTol8 at 0.01, a dTol0 of
    // 0.005 gives 0.01, while a dTol0 of 0.02 gives the larger of 0.1 and 2, so 2.
    double dGapTol = dTol0 <= dTol8 ? dTol8 : std::max(0.1, 100.0 * dTol0);

    NF_SURFACE* pzOld = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(acName, 5, "ax_GetFaceSurfGeometryPtr");
    int bGood = 0;
    if (hl_IsGoodSurfaceForFace(adTol, dGapTol, pzFace, pzOld, &bGood) != 0)
        return ax_Fail(acName, 6, "hl_IsGoodSurfaceForFace");
    if (bGood != 0) {
        // The present surface carries the edges: ask the new one to do better.
        double dEdgeGap = 0.0;
        if (st_GetMaxESGapInFace(pzFace, &dEdgeGap) != 0)
            return ax_Fail(acName, 7, "st_GetMaxESGapInFace");
        // Asks for a gap halfway between the tolerance and the present one: with dTol0 at 0.01 and
        // an edge gap of 0.05 the fitting gets 0.03. If the edges are already within tolerance
        // there is no such midpoint, and -1.0 is passed instead.
        dGapTol = dEdgeGap < dTol0 ? -1.0 : dTol0 + (dEdgeGap - dTol0) / 2.0;
    }

    CurveArray zIso, zTrim;
    // The iso curves are collected whatever bUseIso says; the flag only goes on to the fitting.
    if (st_GetIsoParaCrvOfFace(pzFace, &zIso.n, &zIso.p) != 0)
        return ax_Fail(acName, 11, "st_GetIsoParaCrvOfFace");
    if (st_CollectTrimmingCurveOnFace(pzFace, &zTrim.n, &zTrim.p) != 0)
        return ax_Fail(acName, 12, "st_CollectTrimmingCurveOnFace");
    zInterrupt.PutBack();

    NF_SURFACE* pzNew = nullptr;
    double dDeviation = 0.0;
    const int iRc = ax_CalcRectSurfaceFromCurves2(adTol, dGapTol, bUseIso, zIso.n, zIso.p, zTrim.n, zTrim.p,
                                                  bNoCylinder, 1, 0, iFitOption, &pzNew, &dDeviation, piKind);
    if (iRc != 0) {
        // No surface goes out with a refusal of the fitting either.
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        if (iRc > 0)
            return ax_Fail(acName, 13, "ax_CalcRectSurfaceFromCurves2");
        ax_ErrorPush(acName, iRc, "ax_CalcRectSurfaceFromCurves2", __FILE__, __LINE__);
        return iRc;
    }
    // A deviation within dTol0 is accepted without comparison. Above that, the old surface is
    // tested with the new deviation as its tolerance: if the new one is off by 0.04 and the old
    // one also holds at 0.04, nothing is gained and the new one is refused.
    if (dDeviation > dTol0) {
        // No scope type owns pzNew here, so each return from this block has to drop it first.
        const auto Drop = [&pzNew]() {
            if (pzNew != nullptr)
                nfFreNbf(&pzNew);
        };
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr) {
            Drop();
            return ax_Fail(acName, 14, "ax_GetFaceSurfGeometryPtr");
        }
        bGood = 0;
        if (hl_IsGoodSurfaceForFace(adTol, dDeviation, pzFace, pzOld, &bGood) != 0) {
            Drop();
            return ax_Fail(acName, 15, "hl_IsGoodSurfaceForFace");
        }
        if (bGood != 0) {
            Drop();
            return ax_Fail(acName, AX_APX_RECT_NOT_BETTER, "not good surface by ax_CalcRectSurfaceFromCurves2");
        }
    }
    *ppzSurface = pzNew;
    return 0;
}

// The usual settings: cylinders are not excluded, fit option 1, the iteration limit left alone
// because -1 is not positive, and at most 50000 control points.
int ax_CalcApxRectSurfaceOfFace(const double adTol[3], AX_ELEMENT* pzFace, int bUseIso, NF_SURFACE** ppzSurface)
{
    return ax_CalcApxRectSurfaceOfFace2(adTol, pzFace, bUseIso, 0, 1, -1, 50000, ppzSurface, nullptr);
}

namespace {

const char* const MULTI_NAME = "ax_CalcApxRectSurfaceOfMultiFaces2";

// An ax_calloc array of elements, freed with ax_free.
template <typename T>
struct CallocArray {
    T* p = nullptr;
    CallocArray() = default;
    CallocArray(const CallocArray&) = delete;
    CallocArray& operator=(const CallocArray&) = delete;
    ~CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// A temporary loop deleted when its scope ends, unless handed on.
struct TemporaryLoop {
    AX_ELEMENT* p = nullptr;
    TemporaryLoop() = default;
    TemporaryLoop(const TemporaryLoop&) = delete;
    TemporaryLoop& operator=(const TemporaryLoop&) = delete;
    ~TemporaryLoop()
    {
        if (p != nullptr)
            ax_dellop(1, p);
    }
};

// Marks loop i with 1 as soon as one of its edges is missing from the first loops of the given
// faces, and with 0 if all are found there. For a face with outer edges a, b, c, d and a hole e,
// f, the loop e, f gets 1. This relies on a face's first loop being its outer one, the order
// st_SetLoopTypeInFace also sets up. pbInner needs room for nLoop values.
int st_CheckEdgeLoopsAreRelatedInnerLoopOfFaces(int nFace, AX_ELEMENT** apzFace, int nLoop, const int* pnSize,
                                                AX_ELEMENT*** papzEdge, int* pbInner)
{
    static const char* const acName = "st_CheckEdgeLoopsAreRelatedInnerLoopOfFaces";
    if (pbInner == nullptr || (nLoop > 0 && (pnSize == nullptr || papzEdge == nullptr)))
        return ax_Fail(acName, 1, "NULL pointer");
    // Only membership is asked, so the set's order does not matter.
    std::unordered_set<AX_ELEMENT*> zFirst;
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(apzFace[i], &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
        int nEdge = 0;
        CallocArray<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &zEdge.p) != 0)
            return ax_Fail(acName, 12, "ax_CollectAllEdgeInLoop");
        for (int k = 0; k < nEdge; ++k)
            zFirst.insert(zEdge.p[k]);
    }
    for (int i = 0; i < nLoop; ++i) {
        pbInner[i] = 0;
        for (int k = 0; k < pnSize[i] && pbInner[i] == 0; ++k)
            if (zFirst.count(papzEdge[i][k]) == 0)
                pbInner[i] = 1;
    }
    return 0;
}

// The counterpart of st_CollectTrimmingCurveOnFace for a single loop, using the same visitor and
// the same ownership rules: the caller frees the curves and the array, and a loop without edges
// gives zero curves.
int st_CollectTrimmingCurveOnLoop(AX_ELEMENT* pzLoop, int* pnCurve, NW_CURVE*** papzCurve)
{
    static const char* const acName = "st_CollectTrimmingCurveOnLoop";
    if (pnCurve == nullptr || papzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnCurve = 0;
    *papzCurve = nullptr;
    int nEdge = 0;
    CallocArray<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &zEdge.p) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInLoop");
    if (nEdge <= 0)
        return 0;
    CurveArray zList;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nEdge), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    zList.p = static_cast<NW_CURVE**>(pv);
    zList.nCapacity = nEdge;
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_AddNbsOfUvc, 1, reinterpret_cast<int64_t>(&zList)) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllWithData");
    *pnCurve = zList.n;
    *papzCurve = zList.p;
    zList.p = nullptr;
    zList.n = zList.nCapacity = 0;
    return 0;
}

// Makes a trimmed surface for the fitted geometry, modelled on that of pzFace. pzSurface is
// normalized in place, so the caller's surface changes too, and the caller still holds it
// afterwards.
int st_CreateNewSurface(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "st_CreateNewSurface";
    if (ppzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzTSur = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    if (ax_NormalizeSurface(pzSurface) != 0)
        return ax_Fail(acName, 14, "ax_NormalizeSurface");
    if (ax_CopyTSurAndSurfaceSkeleton(pzTSur, pzSurface, ppzTSur) != 0 || *ppzTSur == nullptr)
        return ax_Fail(acName, 15, "ax_CopyTSurAndSurfaceSkeleton");
    return 0;
}

// Makes a face without loops on pzTSur and adds it to each shell in which pzFace is used. The old
// face is not taken out of those shells here.
int st_CreateEmptyFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_CreateEmptyFace";
    if (ppzNewFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzNewFace = nullptr;
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 10, "ax_CopyFaceSkeleton");
    // From here the caller owns the face and deletes it on failure.
    *ppzNewFace = pzNew;
    int nUse = 0;
    CallocArray<AX_ELEMENT*> zUse;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nUse, &zUse.p) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    for (int i = 0; i < nUse; ++i) {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(zUse.p[i], &pzShell) != 0)
            return ax_Fail(acName, 21, "ax_GetTFaceShell");
        if (ax_addtfc(pzNew, pzShell, 0, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_addtfc");
    }
    return 0;
}

// Builds a loop from the edges and appends it to the face, then points its uv-curves to the face's
// trimmed surface. If a later step fails the loop stays with the face and goes when the face is
// deleted.
int st_SetTrimmingCurveOnFace(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT** apzEdge)
{
    static const char* const acName = "st_SetTrimmingCurveOnFace";
    TemporaryLoop zLoop;
    if (ax_CreateTemporaryLoop(nEdge, apzEdge, &zLoop.p, nullptr) != 0 || zLoop.p == nullptr)
        return ax_Fail(acName, 1, "ax_CreateTemporaryLoop");
    // Only after this succeeds does the face own the loop; until then the scope object must still
    // delete it.
    if (ax_PushBack(zLoop.p, pzFace, AX_LIST_FACE_LOOP) != 0)
        return ax_Fail(acName, 3, "ax_PushBack");
    AX_ELEMENT* pzLoop = zLoop.p;
    zLoop.p = nullptr; // the face's now
    int nUvc = 0;
    CallocArray<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, &zUvc.p) != 0)
        return ax_Fail(acName, 5, "ax_GetLoopAllUVc");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 7, "ax_GetFaceTSur");
    for (int i = 0; i < nUvc; ++i)
        if (ax_SetUvcTSur(zUvc.p[i], pzTSur) != 0)
            return ax_Fail(acName, 10, "ax_SetUvcTSur");
    return 0;
}

// The loop of largest uv area becomes the outer loop, first in the face,
// running counter-clockwise; the others inner loops, clockwise.
int st_SetLoopTypeInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_SetLoopTypeInFace";
    // The uv-curves have to exist and be cleaned up first, because the areas below are measured
    // from them.
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 99, "ax_stfcpu");
    if (ax_cluvfc(pzFace) != 0)
        return ax_Fail(acName, 99, "ax_cluvfc");
    int nLoop = 0;
    CallocArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoop.p) != 0)
        return ax_Fail(acName, 99, "ax_GetFaceAllLoop");
    if (nLoop <= 0)
        return 0;
    std::vector<double> vArea(static_cast<size_t>(nLoop), 0.0);
    int iOuter = 0;
    for (int i = 0; i < nLoop; ++i) {
        if (ax_cllpar(4, zLoop.p[i], &vArea[i]) != 0)
            return ax_Fail(acName, 99, "ax_cllpar");
        // The sign only tells the sense of the loop, so sizes are compared without it. On a tie
        // the earlier loop stays the outer one.
        if (std::fabs(vArea[i]) > std::fabs(vArea[iOuter]))
            iOuter = i;
    }
    for (int i = 0; i < nLoop; ++i) {
        const bool bOuter = i == iOuter;
        if (ax_SetLoopType(zLoop.p[i], bOuter ? 0 : 1) != 0)
            return ax_Fail(acName, 99, "ax_SetLoopType");
        // Areas of -6 and 1 make the first loop outer and reverse both: the outer one has to be
        // positive, the inner one negative. A loop of zero area is left as it runs. The stored
        // areas are not updated, which is fine because each is read once here.
        if ((bOuter && vArea[i] < 0.0) || (!bOuter && vArea[i] > 0.0))
            if (ax_ReverseLoop(zLoop.p[i]) != 0)
                return ax_Fail(acName, 99, "ax_ReverseLoop");
    }
    int bEmpty = 0;
    // The outer loop is taken out and put back at the front, since other code here takes a face's
    // first loop to be its outer one.
    if (ax_RemoveFromList(zLoop.p[iOuter], AX_LIST_FACE_LOOP, &bEmpty) != 0)
        return ax_Fail(acName, 99, "ax_RemoveFromList");
    if (ax_PushFront(zLoop.p[iOuter], pzFace, AX_LIST_FACE_LOOP) != 0)
        return ax_Fail(acName, 99, "ax_PushFront");
    return 0;
}

// The replacing face, deleted with its trimmed surface unless the work
// completes.
class NewFaceScope {
public:
    NewFaceScope() = default;
    NewFaceScope(const NewFaceScope&) = delete;
    NewFaceScope& operator=(const NewFaceScope&) = delete;
    ~NewFaceScope()
    {
        // Deleting the face covers its trimmed surface, so the surface is deleted on its own only
        // when the face was not yet made.
        if (pzFace != nullptr)
            ax_delfac(0, pzFace);
        else if (pzTSur != nullptr)
            ax_deltsr(pzTSur);
    }
    // Clears both pointers, so the destructor does nothing afterwards. Anything that still needs
    // pzTSur has to run before this call.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* p = pzFace;
        pzFace = pzTSur = nullptr;
        return p;
    }
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzFace = nullptr;
};

} // namespace

// Fits one surface to a connected group of faces and, if bCreateFace is set, builds a new face on
// it. Outputs are null until the whole work has succeeded. A nonzero return does not always mean
// failure: when iso curves of some face were left out, the warning code is returned together with
// a valid surface.
int ax_CalcApxRectSurfaceOfMultiFaces2(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int bUseIso,
                                       int bCreateFace, AX_ELEMENT** ppzNewFace, NF_SURFACE** ppzSurface)
{
    static const char* const acName = MULTI_NAME;
    if (ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    if (bCreateFace != 0 && ppzNewFace == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    if (ppzNewFace != nullptr)
        *ppzNewFace = nullptr;
    if (adTol == nullptr || nFace <= 0 || apzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");

    int nGroup = 0;
    if (ax_ClassifyFacesIntoConnectedFaces(nFace, apzFace, &nGroup, nullptr, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_ClassifyFacesIntoConnectedFaces");
    // One surface can only replace faces that hang together, so more than one group is refused.
    if (nGroup != 1)
        return ax_Fail(acName, AX_APX_RECT_NOT_CONNECTED, "Illegal Loop!!");

    KtpEdgeLoopArrays zLoops;
    if (ax_CreateEdgeLoopsFromFaces(nFace, apzFace, &zLoops.n, &zLoops.an, &zLoops.aap) != 0)
        return ax_Fail(acName, 5, "ax_CreateEdgeLoopsFromFaces");
    if (zLoops.n <= 0)
        return ax_Fail(acName, AX_APX_RECT_NO_LOOP, "Cannot find a loop");

    // Holds the last warning about iso curves, which is returned at the end in place of 0. A later
    // warning replaces an earlier one.
    int iResult = 0;
    na::CurveVector zIso;
    if (bUseIso != 0)
        for (int i = 0; i < nFace; ++i) {
            CurveArray zFace;
            // A face that cannot be sampled is left out, and the fitting goes on with the others.
            // Curves it had already made are freed with zFace.
            if (st_GetIsoParaCrvOfFace(apzFace[i], &zFace.n, &zFace.p) != 0) {
                ax_Warn(acName, AX_APX_RECT_ISO_NOT_MADE, "st_GetIsoParaCrvOfFace");
                iResult = AX_APX_RECT_ISO_NOT_MADE;
                continue;
            }
            try {
                // Room is reserved before curves move, so push_back cannot fail halfway with a
                // curve held by both lists.
                zIso.v.reserve(zIso.v.size() + static_cast<size_t>(zFace.n));
            } catch (const std::bad_alloc&) {
                ax_Warn(acName, AX_APX_RECT_ISO_NOT_KEPT, "std::vector::reserve");
                iResult = AX_APX_RECT_ISO_NOT_KEPT;
                continue;
            }
            for (int k = 0; k < zFace.n; ++k) {
                zIso.v.push_back(zFace.p[k]);
                // The curve now belongs to zIso, so zFace must give up its pointer before its
                // destructor runs.
                zFace.p[k] = nullptr;
            }
        }

    CallocArray<int> zInner;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(zLoops.n), sizeof(int), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 23, "ax_calloc");
    zInner.p = static_cast<int*>(pv);
    if (st_CheckEdgeLoopsAreRelatedInnerLoopOfFaces(nFace, apzFace, zLoops.n, zLoops.an, zLoops.aap,
                                                    zInner.p) != 0)
        return ax_Fail(acName, 24, "st_CheckEdgeLoopsAreRelatedInnerLoopOfFaces");

    CurveArray zTrim;
    for (int i = 0; i < zLoops.n; ++i) {
        // Loops marked as inner do not take part in the fitting, but they still trim the new face
        // further down.
        if (zInner.p[i] != 0)
            continue;
        TemporaryLoop zLoop;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(zLoops.an[i], zLoops.aap[i], &zLoop.p, &bOpen) != 0 || zLoop.p == nullptr)
            return ax_Fail(acName, 25, "ax_CreateTemporaryLoop");
        // The trimming curves have to close around the area, so an open chain of edges ends the
        // work.
        if (bOpen != 0)
            return ax_Fail(acName, 26, "Invalid loop");
        CurveArray zLoopCurves;
        if (st_CollectTrimmingCurveOnLoop(zLoop.p, &zLoopCurves.n, &zLoopCurves.p) != 0)
            return ax_Fail(acName, 27, "st_CollectTrimmingCurveOnLoop");
        if (zLoopCurves.n <= 0)
            continue;
        void* pvTrim = zTrim.p;
        // Grown to just the size needed, for example from 4 to 7 when a loop adds 3 curves. The
        // curve pointers are then moved over, while zLoopCurves still frees its own array.
        if (ax_realloc(static_cast<size_t>(zTrim.nCapacity), sizeof(NW_CURVE*),
                       static_cast<size_t>(zTrim.n + zLoopCurves.n), &pvTrim) != 0 ||
            pvTrim == nullptr)
            return ax_Fail(acName, 28, "ax_realloc");
        zTrim.p = static_cast<NW_CURVE**>(pvTrim);
        zTrim.nCapacity = zTrim.n + zLoopCurves.n;
        for (int k = 0; k < zLoopCurves.n; ++k) {
            zTrim.p[zTrim.n++] = zLoopCurves.p[k];
            zLoopCurves.p[k] = nullptr;
        }
    }

    NF_SURFACE* pzSurface = nullptr;
    const int iFit = ax_CalcRectSurfaceFromCurves(adTol, bUseIso, static_cast<int>(zIso.v.size()), zIso.v.data(),
                                                  zTrim.n, zTrim.p, &pzSurface);
    if (iFit != 0) {
        if (pzSurface != nullptr)
            nfFreNbf(&pzSurface);
        if (iFit > 0)
            return ax_Fail(acName, 29, "ax_CalcRectSurfaceFromCurves");
        ax_ErrorPush(acName, iFit, "ax_CalcRectSurfaceFromCurves", __FILE__, __LINE__);
        return iFit;
    }
    // Handed out only with a complete result.
    struct SurfaceOwner {
        NF_SURFACE* p;
        ~SurfaceOwner() { nfFreNbf(&p); }
    } zSurface{pzSurface};
    // Without a new face the surface goes out as it was fitted; the normalizing in
    // st_CreateNewSurface is not applied.
    if (bCreateFace == 0) {
        *ppzSurface = zSurface.p;
        zSurface.p = nullptr;
        return iResult;
    }

    NewFaceScope zNew;
    // The first face is the model for the trimmed surface, the face data and the shells of the new
    // face, so the order of apzFace matters.
    if (st_CreateNewSurface(apzFace[0], pzSurface, &zNew.pzTSur) != 0)
        return ax_Fail(acName, 31, "st_CreateNewSurface");
    if (st_CreateEmptyFace(apzFace[0], zNew.pzTSur, &zNew.pzFace) != 0)
        return ax_Fail(acName, 32, "st_CreateEmptyFace");
    for (int i = 0; i < zLoops.n; ++i)
        if (st_SetTrimmingCurveOnFace(zNew.pzFace, zLoops.an[i], zLoops.aap[i]) != 0)
            return ax_Fail(acName, 33, "st_SetTrimmingCurveOnFace");
    // Needs all loops in place, because the outer one is found by comparing their areas.
    if (st_SetLoopTypeInFace(zNew.pzFace) != 0)
        return ax_Fail(acName, 34, "st_SetLoopTypeInFace");
    // Comes after the loop senses are settled, as st_SetLoopTypeInFace may have reversed some of
    // them.
    if (ax_MaintainDirectionFlag(zNew.pzFace, nullptr) != 0)
        return ax_Fail(acName, 35, "ax_MaintainDirectionFlag");
    // Attributes of all the old faces and their trimmed surfaces are gathered on the new ones. A
    // failure here only warns and does not change the return value, since the geometry is already
    // complete.
    for (int i = 0; i < nFace; ++i) {
        if (ax_CopyNonAssemblyAttribute(apzFace[i], zNew.pzFace) != 0)
            ax_Warn(acName, 36, "ax_CopyNonAssemblyAttribute");
        AX_ELEMENT* pzOldTSur = nullptr;
        if (ax_GetFaceTSur(apzFace[i], &pzOldTSur) != 0 || ax_CopyRelationsOfAttribute(pzOldTSur, zNew.pzTSur) != 0)
            ax_Warn(acName, 37, "ax_CopyRelationsOfAttribute");
    }
    *ppzNewFace = zNew.Release();
    *ppzSurface = zSurface.p;
    zSurface.p = nullptr;
    return iResult;
}

// The variant that always builds the new face, so ppzNewFace must not be null. Its nonzero return
// can likewise be a warning that comes with a result.
int ax_CalcApxRectSurfaceOfMultiFaces(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int bUseIso,
                                      AX_ELEMENT** ppzNewFace, NF_SURFACE** ppzSurface)
{
    return ax_CalcApxRectSurfaceOfMultiFaces2(adTol, nFace, apzFace, bUseIso, 1, ppzNewFace, ppzSurface);
}
