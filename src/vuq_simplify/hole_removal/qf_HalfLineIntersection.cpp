/*
 * Decides whether a half-line from a point runs into the material of a set of faces, and works out
 * where such test half-lines may start. The body and volume tests only gather faces and
 * exclusions, then hand over to one shared loop that narrows each face down to an exact line
 * intersection. The tree test casts a ray through a mesh instead, steps past hits that do not
 * count, and confirms the first entering one on the face's surface. Helpers raise on failure, and
 * the enclosing guard or handler turns that into the answer true for the half-line tests, or into
 * a positive code for the functions that return an int. State that outlives a call is the caller's
 * optional oriented-box cache and the patch boxes kept on each surface.
 */
#include "vuq_simplify/hole_removal/qf_HalfLineIntersection.h"

#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_CreateFaceNfTrimSf.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_mesh/bsp_tree/KBspTree.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/it/itSrfLin.h"
#include "nurbs/it/itTsfLin.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_trim.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Positive on purpose: callers read a value above zero as an error and a value below zero as
// "nothing found", so this must not collide with -1.
const int QF_RC_INTERNAL = 99;
// Appears only in log records; no function here returns it.
const int QF_RC_SMALL_NORMAL = 1;

// Records are copied with memcpy between VM_OBB and the caller's plain double array, so the two
// layouts must agree exactly.
static_assert(sizeof(VM_OBB) == QF_OBB_RECORD_SIZE * sizeof(double), "an oriented-box record is 15 doubles");
// Twelve doubles come before half, so slot 12 is its first entry. Reordering the struct's members
// would make the cache test read some other value.
static_assert(offsetof(VM_OBB, half) == QF_OBB_UNSET_SLOT * sizeof(double), "the unset mark is the first half");

// Lets the line be released on every way out of the loops below, including the early returns and
// raised errors.
struct st_LineFree {
    void operator()(NW_LINE* p) const
    {
        // nwFreGeo takes the address of a void pointer, and an NW_LINE** does not convert to
        // void**, hence the local copy.
        void* pv = p;
        nwFreGeo(&pv);
    }
};
using st_Line = std::unique_ptr<NW_LINE, st_LineFree>;

// The intersection routines hand back a malloc-style array, so it is released with free and not
// with delete.
struct st_PointsFree {
    void operator()(IT_SURF_LINE_POINT* p) const { std::free(p); }
};
using st_Points = std::unique_ptr<IT_SURF_LINE_POINT, st_PointsFree>;

// The free routine gets the address of the deleter's own parameter; whatever it writes there does
// not reach the unique_ptr.
struct st_TrimFree {
    void operator()(NF_TRIM_SF* p) const { nfFreeTrimSf(&p); }
};
using st_Trim = std::unique_ptr<NF_TRIM_SF, st_TrimFree>;

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Distance(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(st_Dot(d, d));
}

// Raises instead of returning a code, so it must be called inside a guard or a try block.
void st_GetTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

// Reads the single tolerance with index 0, which the callers use as the distance for ignoring or
// stepping off the starting geometry.
double st_ModelTol0()
{
    double d = 0.0;
    if (ax_GetTolByIndex(0, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// A failure the search goes on after: one record under the test's name,
// then the stack printed and cleared.
void st_LogAndClear(const char* acName, int iCode, const char* acStep, int iLine)
{
    KxuErrorLog::ErrorClear(acName, iCode, acStep, __FILE__, iLine);
}

// The surface's patch boxes, which the line intersections cull by; made
// once per surface. A failure leaves the intersections to make their own.
void st_PreparePatchBoxes(const ZB_TOL& zTol, NF_SURFACE* pzSurface)
{
    // Boxes already on the surface are kept, so repeated tests against the same face do not pay
    // for them again.
    if (pzSurface->mmbox != nullptr)
        return;
    // The error is dropped from the stack here, because the search continues and a later check
    // should not find a stale entry.
    if (nfSetMMB(&zTol, pzSurface) != 0)
        erClear();
}

// The normal of the face's surface at (u, v), out of the material; false
// for a normal too short to turn into a direction.
bool st_FaceNormalAt(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, double u, double v,
                     double adNormal[3])
{
    const double adUv[2] = {u, v};
    double adRaw[3] = {0.0, 0.0, 0.0};
    // No logging on this path: the caller writes the record and clears the stack when it gets
    // false.
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adRaw) != 0)
        return false;
    // The length before scaling is what counts; below adTol[1] the direction would be mostly
    // rounding noise.
    if (hxVecNrm(adTol[1], adRaw, adNormal) < adTol[1])
        return false;
    AX_ELEMENT* pzTFace = nullptr;
    int iDir = 0;
    // The flip needs both lookups to succeed and the direction to be -1. If either lookup fails,
    // the surface's own normal is returned as it stands and the result is still true.
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr &&
        ax_GetTFaceDirection(pzTFace, &iDir) == 0 && iDir == -1) {
        for (int k = 0; k < 3; ++k)
            adNormal[k] = -adNormal[k];
    }
    return true;
}

void st_ObbOfSegment(const ZB_TOL& zTol, double dMargin, const double adA[3], const double adB[3], VM_OBB* pzObb)
{
    // Both the full test segment and its shortened form come through here, so the two are boxed in
    // the same way and stay comparable with the face boxes.
    const double aadPts[2][3] = {{adA[0], adA[1], adA[2]}, {adB[0], adB[1], adB[2]}};
    if (vmOBBPnt(&zTol, dMargin, 2, aadPts, pzObb) != 0)
        AX_RAISE("vmOBBPnt");
}

// The uv-curve count of an ST-edge.
int st_UvcCount(AX_ELEMENT* pzSTEdge)
{
    qfarr::ElementList zUvc;
    qfarr::AxArray<int> aeDir;
    if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &zUvc.n, zUvc.a.Out(), aeDir.Out()) != 0)
        AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
    return zUvc.Count();
}

using st_StepFn = int (*)(AX_ELEMENT*, int, AX_ELEMENT**);

// Walks the S-loop one way from the ST-edge to the first non-degenerate
// ST-edge with a uv-curve; the walk ends where it started.
int st_MeaningfulNeighbour(const char* acName, const char* acCheck, const char* acStep, st_StepFn pfStep,
                           AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzOut)
{
    // Shared by the next and previous lookups, which differ only in the step function and in the
    // names written to the error records.
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        if (ppzOut == nullptr)
            AX_RAISE(acCheck);
        *ppzOut = nullptr;
        AX_ELEMENT* pzCurrent = pzSTEdge;
        for (;;) {
            AX_ELEMENT* pzNext = nullptr;
            const int iRc = pfStep(pzCurrent, 1, &pzNext);
            // The step's sign carries the meaning: above zero is an error and raises, below zero
            // means there is no neighbour and becomes -1.
            if (iRc > 0)
                AX_RAISE(acStep);
            if (iRc < 0 || pzNext == nullptr)
                return -1;
            // Tested before the check for having come round, so the start edge can be its own
            // answer. In a loop A, B, C started at A, with curves on A alone, the walk visits B,
            // C, then A and returns A.
            if (st_UvcCount(pzNext) > 0) {
                *ppzOut = pzNext;
                return 0;
            }
            // Back at the start without finding any curve; going on would repeat the same round
            // for ever.
            if (pzNext == pzSTEdge)
                return -1;
            pzCurrent = pzNext;
        }
    });
}

// The middle of the 3D curve of the ST-edge's first or last uv-curve.
bool st_MiddleOfUvc(const double adTol[3], AX_ELEMENT* pzSTEdge, bool bLast, double adPoint[3])
{
    qfarr::ElementList zUvc;
    qfarr::AxArray<int> aeDir;
    if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &zUvc.n, zUvc.a.Out(), aeDir.Out()) != 0)
        AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
    // An empty list is an ordinary outcome reported as false, while failed lookups raise.
    if (zUvc.Count() == 0)
        return false;
    AX_ELEMENT* const pzUvc = zUvc.a[bLast ? zUvc.Count() - 1 : 0];
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    // Half way in parameter, not in arc length: a range of 0 to 4 is evaluated at 2, wherever that
    // falls along the curve.
    if (ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzCurve, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    return true;
}

// Moves the point off the ST-edge's S-edge along the normals of the
// S-faces that meet there, at most two, which go into the slots.
void st_OffsetFromSEdge(const char* acName, AX_ELEMENT* pzSTEdge, double dOffset, double adPoint[3],
                        AX_ELEMENT* apzSFace[2])
{
    // Cleared first, so that an S-edge with fewer than two ST-edges leaves null in the unused
    // slots.
    apzSFace[0] = nullptr;
    apzSFace[1] = nullptr;
    AX_ELEMENT* pzSEdge = nullptr;
    if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
        AX_RAISE("ax_GetSTEdgeSEdge");
    qfarr::ElementList zSTEdges;
    if (ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdges.n, zSTEdges.a.Out()) != 0)
        AX_RAISE("ax_GetSEdgeAllSTEdge");
    // The caller's array has two slots, so further ST-edges on the same S-edge are ignored.
    for (int i = 0; i < zSTEdges.Count() && i < 2; ++i) {
        AX_ELEMENT* pzSLoop = nullptr;
        if (ax_GetSTEdgeSLoop(zSTEdges.a[i], &pzSLoop) != 0 || pzSLoop == nullptr)
            AX_RAISE("ax_GetSTEdgeSLoop");
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetSLoopSFace(pzSLoop, &pzSFace) != 0 || pzSFace == nullptr)
            AX_RAISE("ax_GetSLoopSFace");
        // Stored before the normal is asked for: an S-face whose normal fails is still reported to
        // the caller, although it does not move the point.
        apzSFace[i] = pzSFace;
        double adNormal[3] = {0.0, 0.0, 0.0};
        if (qf_GetSFaceRepresentativeNormal(pzSFace, adNormal) != 0) {
            st_LogAndClear(acName, QF_RC_INTERNAL, "qf_GetSFaceRepresentativeNormal", __LINE__);
            continue;
        }
        // The shifts add up. With dOffset 2 and normals (1,0,0) and (0,1,0) the point moves by
        // (2,2,0), about 2.83 in length; two equal normals would move it by 4.
        for (int k = 0; k < 3; ++k)
            adPoint[k] += dOffset * adNormal[k];
    }
}

} // namespace

// The faces are filtered cheaply before any exact intersection: the axis
// box of the test segment against the face's box, then the oriented boxes,
// and only then the trimmed surface. In the nearest-face mode each accepted
// crossing shortens the segment's oriented box, so that farther faces drop
// out at the box filters.
bool st_IsHalfLineIntersectingFaces(const double* pdBoxTol, const double adP0[3], const double adDir[3],
                                    AX_ELEMENT* pzStartFace, const double* adBox, int nFace,
                                    AX_ELEMENT* const* apzFace, const double* adFaceBoxes, double* adObbCache,
                                    AX_ELEMENT* pzExcludedFace, const std::set<AX_ELEMENT*>* pzExcluded,
                                    AX_ELEMENT** ppzHitFace, double adHitPoint[3])
{
    const char* const acName = "st_IsHalfLineIntersectingFaces";
    // The guard's value is true, so a raised error anywhere in the search reads as blocked.
    return KXU_GUARD_RC(acName, true, [&]() -> bool {
        // Cleared ahead of the argument checks, so a failed call that answers true can be told
        // from a real hit by its null face.
        if (ppzHitFace != nullptr)
            *ppzHitFace = nullptr;
        AX_CHECK(adP0 != nullptr);
        AX_CHECK(adDir != nullptr);
        AX_CHECK(nFace >= 0);
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        // The two corners lie three doubles apart. A box from (0,0,0) to (3,4,12) gives a search
        // length of 13; without a box the length is 0.
        const double c = adBox != nullptr ? st_Distance(adBox, adBox + 3) : 0.0;
        double adDn[3] = {0.0, 0.0, 0.0};
        // With a unit direction, the line parameters below are true lengths and can be mixed with
        // c and the tolerances. A direction that cannot be normalised raises.
        if (hxVecUnt(adTol[1], adDir, adDn) != 0)
            AX_RAISE("hxVecUnt");
        const double F = st_ModelTol0();
        double adNear[3], adFar[3];
        for (int k = 0; k < 3; ++k) {
            // The segment used for the box filters begins adTol[2] ahead of the start, while its
            // far end is measured from the start itself.
            adNear[k] = adP0[k] + adTol[2] * adDn[k];
            adFar[k] = adP0[k] + c * adDn[k];
        }
        double adSegBox[6];
        // Taken per axis, because a negative direction component puts the far end below the near
        // one.
        for (int k = 0; k < 3; ++k) {
            adSegBox[k] = std::fmin(adNear[k], adFar[k]);
            adSegBox[3 + k] = std::fmax(adNear[k], adFar[k]);
        }
        NW_LINE* pzRawLine = nullptr;
        // Parameters count from adNear, not from adP0. With adTol[2] = 0.01, F = 0.001 and c = 13,
        // the line runs from 0.009 to 13 away from adP0, so its end coincides with adFar.
        if (ac_CreateLine(adNear, adDn, -F, c - adTol[2], &pzRawLine) != 0 || pzRawLine == nullptr)
            AX_RAISE("ac_CreateLine");
        const st_Line zLine(pzRawLine);
        VM_OBB zSegObb;
        st_ObbOfSegment(zTol, adTol[2], adNear, adFar, &zSegObb);
        // A caller's box tolerance is doubled; without one, adTol[1] is used undoubled.
        const double dBoxTol = pdBoxTol != nullptr ? 2.0 * *pdBoxTol : adTol[1];

        // Infinity lets the first accepted crossing win without a special case.
        double dBest = std::numeric_limits<double>::infinity();
        AX_ELEMENT* pzBest = nullptr;
        double adBest[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* const pzFace = apzFace[i];
            if (pzFace == nullptr)
                continue;
            // A single excluded face takes precedence: when it is given, the set is not consulted
            // at all.
            if (pzExcludedFace != nullptr) {
                if (pzFace == pzExcludedFace)
                    continue;
            } else if (pzExcluded != nullptr && pzExcluded->count(pzFace) != 0) {
                continue;
            }
            double adFaceBox[6];
            if (adFaceBoxes != nullptr) {
                // Indexed by the position in apzFace, null entries included, so the box array must
                // run parallel to the face list. The same holds for the oriented-box cache.
                std::memcpy(adFaceBox, adFaceBoxes + 6 * i, sizeof adFaceBox);
            } else if (qf_GetFaceMinMaxBoxPropertyWithCalc(pzFace, adFaceBox) != 0) {
                AX_RAISE("qf_GetFaceMinMaxBoxPropertyWithCalc");
            }
            if (hxBoxInt(dBoxTol, adFaceBox, adSegBox) == 0)
                continue;

            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            // Failure is tolerated: the error is cleared and the surface is used as it is.
            if (ac_PrepareNbfPolynomial(pzSurface) != 0)
                erClear();
            VM_OBB zFaceObb;
            double* const pdCached = adObbCache != nullptr ? adObbCache + QF_OBB_RECORD_SIZE * i : nullptr;
            // The caller must preset this slot below -0.5, for instance to -1, before first use. A
            // cache filled with zeros would pass the test and be read as finished boxes.
            if (pdCached != nullptr && pdCached[QF_OBB_UNSET_SLOT] >= -0.5) {
                std::memcpy(&zFaceObb, pdCached, sizeof zFaceObb);
            } else {
                if (vmOBBNbf(&zTol, adTol[2], pzSurface, &zFaceObb) != 0)
                    AX_RAISE("vmOBBNbf");
                // Written back for later calls, which may reuse the cache only with the same faces
                // in the same order.
                if (pdCached != nullptr)
                    std::memcpy(pdCached, &zFaceObb, sizeof zFaceObb);
            }
            int iMeet = 0;
            if (vmOBBsInt(adTol[2], &zFaceObb, &zSegObb, &iMeet) != 0)
                AX_RAISE("vmOBBsInt");
            if (iMeet == 0)
                continue;

            int bPrecise = 0;
            if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
                AX_RAISE("ax_CheckPreciseUVCurveIsSet");
            // Both preparation steps are attempted, the second even if the first failed. Their
            // failures are logged and do not drop the face.
            if (bPrecise == 0) {
                int iRc = ax_stfcpu(pzFace);
                if (iRc != 0)
                    st_LogAndClear(acName, iRc, "ax_stfcpu", __LINE__);
                iRc = ax_cluvfc(pzFace);
                if (iRc != 0)
                    st_LogAndClear(acName, iRc, "ax_cluvfc", __LINE__);
            }
            st_PreparePatchBoxes(zTol, pzSurface);
            NF_TRIM_SF* pzRawTrim = nullptr;
            const int iTrim = ax_CreateFaceNfTrimSf(pzFace, &pzRawTrim, nullptr, nullptr, nullptr);
            // Ownership is taken before the result is checked, so a trimmed surface returned along
            // with an error code is released too.
            const st_Trim zTrim(pzRawTrim);
            if (iTrim != 0 || pzRawTrim == nullptr) {
                // Gives up this face only and moves on, unlike the raises above, which end the
                // whole search with true.
                st_LogAndClear(acName, iTrim, "ax_CreateFaceNfTrimSf", __LINE__);
                continue;
            }
            int32_t nHit = 0;
            IT_SURF_LINE_POINT* pzRawHits = nullptr;
            const int iHit = itTsfLin(&zTol, zTrim.get(), zLine.get(), &nHit, &pzRawHits);
            const st_Points zHits(pzRawHits);
            if (iHit != 0) {
                st_LogAndClear(acName, iHit, "itTsfLin", __LINE__);
                continue;
            }
            if (nHit <= 0 || pzRawHits == nullptr)
                continue;
            // Without an output for the face, one crossing settles the answer; the start-face
            // allowance and the entering test below apply only when the nearest face is wanted.
            if (ppzHitFace == nullptr)
                return true;

            int iNearest = -1;
            double dNearest = std::numeric_limits<double>::infinity();
            for (int32_t j = 0; j < nHit; ++j) {
                // Measured from the true start adP0 and not from adNear, so distances from
                // different faces compare directly.
                const double d = st_Distance(pzRawHits[j].pnt, adP0);
                // Drops the crossing where the half-line leaves its own start face, but keeps real
                // ones farther on. With F = 0.001 and crossings at 0.0004 and 5, the one at 5 is
                // taken.
                if (pzFace == pzStartFace && d < F)
                    continue;
                if (d < dNearest) {
                    dNearest = d;
                    iNearest = j;
                }
            }
            // Rejects a face with no usable crossing or one no nearer than the best so far, before
            // the cost of a normal. On a tie the face earlier in the list stays.
            if (iNearest < 0 || !(dNearest < dBest))
                continue;
            const IT_SURF_LINE_POINT& zHit = pzRawHits[iNearest];
            double adNormal[3] = {0.0, 0.0, 0.0};
            if (!st_FaceNormalAt(adTol, pzFace, pzSurface, zHit.u, zHit.v, adNormal)) {
                st_LogAndClear(acName, QF_RC_SMALL_NORMAL, "small normal vector", __LINE__);
                continue;
            }
            // Leaving the material here: the start lies inside this face.
            if (st_Dot(adNormal, adDn) > 0.0)
                continue;
            // A crossing that only grazes the surface, with a dot product of 0, also counts as
            // entering and reaches this point.
            dBest = dNearest;
            pzBest = pzFace;
            std::memcpy(adBest, zHit.pnt, sizeof adBest);
            // Only the oriented box shrinks. The axis box and the line keep their full length, so
            // a later face can still yield a farther crossing, and the comparison with dBest stays
            // necessary.
            st_ObbOfSegment(zTol, adTol[2], adNear, adBest, &zSegObb);
        }
        if (ppzHitFace != nullptr)
            *ppzHitFace = pzBest;
        // The point is left untouched when nothing is found, so callers must look at the result or
        // the face first.
        if (pzBest != nullptr && adHitPoint != nullptr)
            std::memcpy(adHitPoint, adBest, sizeof adBest);
        return pzBest != nullptr;
    });
}

bool qf_IsHalfLineIntersectingBody(const double adP0[3], const double adDir[3], AX_ELEMENT* pzBody,
                                   AX_ELEMENT* const* apzSFace)
{
    return KXU_GUARD_RC("qf_IsHalfLineIntersectingBody", true, [&]() -> bool {
        std::set<AX_ELEMENT*> setExcluded;
        // The null test sits in the loop condition: without an S-face array nothing is excluded.
        for (int i = 0; apzSFace != nullptr && i < 2; ++i) {
            if (apzSFace[i] == nullptr)
                continue;
            qfarr::ElementList zFaces;
            qfarr::AxArray<int> aeDir;
            if (ax_GetSFaceAllFace(apzSFace[i], &zFaces.n, zFaces.a.Out(), aeDir.Out()) != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            // The set absorbs duplicates, so a face reached through both S-faces does no harm.
            for (int j = 0; j < zFaces.Count(); ++j)
                setExcluded.insert(zFaces.a[j]);
        }
        // The box fixes the search length: from a start inside it, no point of the box is farther
        // away than its diagonal.
        double adBox[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (ax_GetBodyMinMaxBoxProperty(pzBody, adBox) != 0)
            AX_RAISE("ax_GetBodyMinMaxBoxProperty");
        qfarr::ElementList zFaces;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFaces.n, zFaces.a.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        // A null hit-face output selects the mode that stops at the first crossing. With no cache
        // passed, oriented boxes are computed afresh for the faces that reach that filter.
        return st_IsHalfLineIntersectingFaces(nullptr, adP0, adDir, nullptr, adBox, zFaces.Count(), zFaces.a.Get(),
                                              nullptr, nullptr, nullptr, &setExcluded, nullptr, nullptr);
    });
}

bool qf_IsHalfLineIntersectingVolume(const double* pdBoxTol, const double adP0[3], const double adDir[3],
                                     AX_ELEMENT* pzStartFace, const double* adBox, int nFace,
                                     AX_ELEMENT* const* apzFace, const double* adFaceBoxes, double* adObbCache,
                                     AX_ELEMENT* pzExcludedFace, AX_ELEMENT** ppzHitFace, double adHitPoint[3])
{
    return KXU_GUARD_RC("qf_IsHalfLineIntersectingVolume", true, [&]() -> bool {
        // Holds the same face that is passed on its own below; the shared loop looks at the single
        // pointer first.
        std::set<AX_ELEMENT*> setExcluded;
        if (pzExcludedFace != nullptr)
            setExcluded.insert(pzExcludedFace);
        return st_IsHalfLineIntersectingFaces(pdBoxTol, adP0, adDir, pzStartFace, adBox, nFace, apzFace,
                                              adFaceBoxes, adObbCache, pzExcludedFace, &setExcluded, ppzHitFace,
                                              adHitPoint);
    });
}

bool qf_IsHalfLineIntersectingVolumeBspTree(const double adTol[3], const double* pdWindow, const vuq::KBspTree* pzTree,
                                            const double adP0[3], const double adDir[3], const double* adBox,
                                            AX_ELEMENT* pzExcludedFace, AX_ELEMENT** ppzHitFace,
                                            double adHitPoint[3])
{
    const char* const acName = "qf_IsHalfLineIntersectingVolumeBspTree";
    // Done before the try block, so the output is null on every path that does not confirm a hit.
    if (ppzHitFace != nullptr)
        *ppzHitFace = nullptr;
    try {
        AX_CHECK(pzTree != 0);
        AX_CHECK(adTol != nullptr);
        AX_CHECK(pdWindow != nullptr);
        AX_CHECK(adP0 != nullptr);
        AX_CHECK(adDir != nullptr);
        const double dTol0 = adTol[0];
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        // Without a box the length is 0, so with a positive tol0 the loop below does not run and
        // the answer is false.
        const double c = adBox != nullptr ? st_Distance(adBox, adBox + 3) : 0.0;
        const double w = *pdWindow;
        // The exact check measures its window in lengths along a unit line,
        // so the ray is cast along the unit direction too.
        double adDn[3] = {0.0, 0.0, 0.0};
        if (hxVecUnt(adTol[1], adDir, adDn) != 0)
            AX_RAISE("hxVecUnt");
        // Starting at tol0 keeps the cast from reporting the surface on which the start point
        // itself lies.
        double s = dTol0;
        while (s <= c) {
            double t = 0.0;
            AX_ELEMENT* pzFace = nullptr;
            // Nothing is left between s and the diagonal, so the half-line is free.
            if (!pzTree->RayIntersect(adP0, adDn, s, c, &t, &pzFace))
                return false;
            // The next cast starts past this hit, so that the search moves on.
            s = t + dTol0;
            // Skips this hit, not the search. With tol0 = 0.001, an excluded face hit at 4 makes
            // the next cast begin at 4.001.
            if (pzFace == nullptr || pzFace == pzExcludedFace)
                continue;
            double adAt[3];
            for (int k = 0; k < 3; ++k)
                adAt[k] = adP0[k] + t * adDn[k];
            bool bOutToIn = false;
            // A check that fails is logged and treated like a face that is not entered: the cast
            // goes on behind it.
            if (st_IsIntersectOutToIn(adTol, pzFace, adAt, adP0, adDn, &bOutToIn) != 0) {
                st_LogAndClear(acName, QF_RC_INTERNAL, "st_IsIntersectOutToIn", __LINE__);
                continue;
            }
            if (!bOutToIn)
                continue;
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            const double t0 = std::fmax(t - 2.0 * w, s - dTol0);
            NW_LINE* pzRawLine = nullptr;
            if (ac_CreateLine(adP0, adDn, t0, t + 2.0 * w, &pzRawLine) != 0 || pzRawLine == nullptr)
                AX_RAISE("ac_CreateLine");
            const st_Line zLine(pzRawLine);
            st_PreparePatchBoxes(zTol, pzSurface);
            int32_t nHit = 0;
            IT_SURF_LINE_POINT* pzRawHits = nullptr;
            // The line meets the face's whole surface here, without its trimming; which face is
            // concerned was already settled by the mesh hit.
            const int iHit = itSrfLin(&zTol, pzSurface, zLine.get(), &nHit, &pzRawHits);
            const st_Points zHits(pzRawHits);
            if (iHit != 0)
                AX_RAISE("itSrfLin");
            if (nHit <= 0 || pzRawHits == nullptr)
                return false;
            // The intersection may return several points in any order, so the one closest to the
            // start is picked out.
            int iNearest = 0;
            for (int32_t j = 1; j < nHit; ++j) {
                if (st_Distance(pzRawHits[j].pnt, adP0) < st_Distance(pzRawHits[iNearest].pnt, adP0))
                    iNearest = j;
            }
            // Outputs are written only once the hit is confirmed, never for a mesh hit that was
            // passed over.
            if (adHitPoint != nullptr)
                std::memcpy(adHitPoint, pzRawHits[iNearest].pnt, 3 * sizeof(double));
            if (ppzHitFace != nullptr)
                *ppzHitFace = pzFace;
            return true;
        }
        // Reached when stepping past skipped hits has carried s beyond the diagonal.
        return false;
    } catch (KxuException& e) {
        // Handlers are tried in order, so the one that can keep the error code comes first. Each
        // only records the failure and falls through to the shared return at the end.
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 0, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", __FILE__, __LINE__);
    }
    // Taken as blocked, as the other half-line tests take a failure: a
    // caller never accepts a candidate on a test that did not run.
    KxuErrorLog::ErrorPush(acName, QF_RC_INTERNAL, "unexpected exception", __FILE__, __LINE__);
    return true;
}

int st_IsIntersectOutToIn(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3], const double adP0[3],
                          const double adDir[3], bool* pbOutToIn)
{
    const char* const acName = "st_IsIntersectOutToIn";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        // Checked before the answer is preset to false on the next line; after that, every early
        // return leaves a defined value.
        AX_CHECK(pbOutToIn != nullptr);
        *pbOutToIn = false;
        AX_CHECK(adTol != nullptr);
        AX_CHECK(adPoint != nullptr);
        AX_CHECK(adP0 != nullptr);
        AX_CHECK(adDir != nullptr);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adFoot[3] = {0.0, 0.0, 0.0}, u = 0.0, v = 0.0, dDist = 0.0;
        int iStatus = 0;
        const int iPrj = nfSfPrp0(pzSurface, adPoint, adFoot, &u, &v, &dDist, &iStatus);
        // Only a positive code is a failure. It returns 0 with the answer false, so the caller
        // sees a face that is not entered rather than an error.
        if (iPrj > 0) {
            st_LogAndClear(acName, iPrj, "nfSfPrp0", __LINE__);
            return 0;
        }
        const double adUv[2] = {u, v};
        double adRaw[3] = {0.0, 0.0, 0.0}, adNormal[3] = {0.0, 0.0, 0.0};
        // A surface normal too short to normalise ends the same way as a failed projection:
        // logged, with the answer false.
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adRaw) != 0 ||
            hxVecUnt(adTol[1], adRaw, adNormal) != 0) {
            st_LogAndClear(acName, QF_RC_SMALL_NORMAL, "gm_GetVectorsOnSrf", __LINE__);
            return 0;
        }
        int bHasUse = 0, iDir = 1;
        if (ax_GetFaceDirectionInShell(pzFace, &bHasUse, &iDir) != 0)
            AX_RAISE("ax_GetFaceDirectionInShell");
        // Turns the surface normal to the face's side in the shell. A raw normal (0,0,1) with -1
        // becomes (0,0,-1); a direction (0,0,1) then gives -1, which counts as entering, as does a
        // grazing 0.
        if (iDir == -1) {
            for (double& d : adNormal)
                d = -d;
        }
        *pbOutToIn = st_Dot(adDir, adNormal) <= 0.0;
        return 0;
    });
}

int st_GetTestHalfLine(AX_ELEMENT* pzEdge, int bForward, const double adDir[3], double adStart[3],
                       double adDirOut[3])
{
    return KXU_GUARD_RC("st_GetTestHalfLine", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adDir != nullptr);
        AX_CHECK(adStart != nullptr);
        AX_CHECK(adDirOut != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double adMid[3] = {0.0, 0.0, 0.0};
        // Evaluated at the middle of the parameter range, which keeps the start away from the
        // edge's ends, where other edges meet.
        if (ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzCurve, adMid, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double adWay[3];
        // Copied into a local array before any output is written, so adDir and adDirOut may be the
        // same array.
        for (int k = 0; k < 3; ++k)
            adWay[k] = bForward != 0 ? adDir[k] : -adDir[k];
        double adUnit[3] = {0.0, 0.0, 0.0};
        // A zero direction raises here, before the outputs are touched.
        if (hxVecUnt(adTol[1], adWay, adUnit) != 0)
            AX_RAISE("hxVecUnt");
        const double F = st_ModelTol0();
        // For a middle point (5,0,0), direction (0,0,-2) and bForward 0, the unit direction is
        // (0,0,1) and the start is (5,0,F).
        for (int k = 0; k < 3; ++k) {
            adDirOut[k] = adUnit[k];
            adStart[k] = adMid[k] + F * adUnit[k];
        }
        return 0;
    });
}

int st_GetMeaningfullSTEdgeNextInSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzNext)
{
    // The strings are only for error records; the function passed in decides which way the walk
    // goes.
    return st_MeaningfulNeighbour("st_GetMeaningfullSTEdgeNextInSLoop", "ppzNext", "ax_GetSTEdgeNextInSLoop",
                                  ax_GetSTEdgeNextInLoop, pzSTEdge, ppzNext);
}

int st_GetMeaningfullSTEdgePrevInSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzPrev)
{
    return st_MeaningfulNeighbour("st_GetMeaningfullSTEdgePrevInSLoop", "ppzPrev", "ax_GetSTEdgePrevInSLoop",
                                  ax_GetSTEdgePrevInSLoop, pzSTEdge, ppzPrev);
}

int st_GetSamplePoint4TestingHalfLine(AX_ELEMENT* pzSTEdge, double dOffset, double adPrevPoint[3],
                                      double adNextPoint[3], AX_ELEMENT* apzPrevSFace[2],
                                      AX_ELEMENT* apzNextSFace[2])
{
    const char* const acName = "st_GetSamplePoint4TestingHalfLine";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adPrevPoint != nullptr);
        AX_CHECK(adNextPoint != nullptr);
        AX_CHECK(apzPrevSFace != nullptr);
        AX_CHECK(apzNextSFace != nullptr);
        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        // If the given ST-edge is the only one in its loop with a curve, both walks return that
        // edge itself and both sample points start from its own curves.
        int iRc = st_GetMeaningfullSTEdgePrevInSLoop(pzSTEdge, &pzPrev);
        if (iRc > 0)
            AX_RAISE("st_GetMeaningfullSTEdgePrevInSLoop");
        if (iRc < 0)
            return -1;
        iRc = st_GetMeaningfullSTEdgeNextInSLoop(pzSTEdge, &pzNext);
        if (iRc > 0)
            AX_RAISE("st_GetMeaningfullSTEdgeNextInSLoop");
        if (iRc < 0)
            return -1;
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        double adPrev[3] = {0.0, 0.0, 0.0}, adNext[3] = {0.0, 0.0, 0.0};
        // Takes the last curve of the preceding ST-edge and the first of the following one; an
        // ST-edge without curves ends in -1.
        if (!st_MiddleOfUvc(adTol, pzPrev, true, adPrev) || !st_MiddleOfUvc(adTol, pzNext, false, adNext))
            return -1;
        // Results are built in locals and copied out at the end, so a return of -1 or an error
        // leaves the caller's points and slots unchanged.
        AX_ELEMENT* apzPrev[2] = {nullptr, nullptr};
        AX_ELEMENT* apzNext[2] = {nullptr, nullptr};
        // The slots filled here have the same two-entry form, nulls allowed, that
        // qf_IsHalfLineIntersectingBody accepts as its S-faces to leave out.
        st_OffsetFromSEdge(acName, pzPrev, dOffset, adPrev, apzPrev);
        st_OffsetFromSEdge(acName, pzNext, dOffset, adNext, apzNext);
        for (int k = 0; k < 3; ++k) {
            adPrevPoint[k] = adPrev[k];
            adNextPoint[k] = adNext[k];
        }
        for (int i = 0; i < 2; ++i) {
            apzPrevSFace[i] = apzPrev[i];
            apzNextSFace[i] = apzNext[i];
        }
        return 0;
    });
}
