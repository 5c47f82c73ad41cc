/*
 * Refines the surfaces under a body's trimmed surfaces by inserting knots where a Bezier patch
 * runs longer than 100 model units. The model and body entries only walk; the worker for one
 * trimmed surface runs the division twice, the second time on the first result, and then replaces
 * the geometry. A division reads the distinct knots, measures each knot interval on the iso lines
 * of the other direction, and inserts into a copy. The element is written in one last call, so a
 * step that fails or declines before it leaves the geometry as it was.
 */
#include "vuq_cleaner/topology_repair/ax_DivideWidePatchAll.h"

#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const char* const NAME = "st_DivideWidePatch";
const char* const TSUR = "st_DivideWidePatchForTSur";
const char* const BODY = "ax_DivideWidePatchInBody";

// Model length units; fixed.
const double ST_PATCH_WIDTH_LIMIT = 100.0;
// Counts the parts of one knot interval, not of the whole surface: a length of 100000 gives 1000
// parts and is cut, 100001 needs 1001 and is refused.
const int ST_MAX_PARTS = 1000;

// Copies by position, so the order of the three values matters. The second one is also what
// gm_GetNbfKnots2 gets as its tolerance.
ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The curves of a direction's control rows, freed on every way out.
struct CurveArray {
    // The destructor frees by this count, so it is set together with apz and stays 0 while there
    // is no array. Copying is deleted because two owners would free the same curves.
    int n = 0;
    NW_CURVE** apz = nullptr;
    CurveArray() = default;
    CurveArray(const CurveArray&) = delete;
    CurveArray& operator=(const CurveArray&) = delete;
    ~CurveArray() { ac_FreeNbcArray2(n, &apz); }
};

// The distinct knots of one direction and what goes with them.
struct Direction {
    int iOrder = 0;
    int nKnot = 0;
    KutAxBlock<double> zKnot;
    KutAxBlock<int> zMult;
    // Entry i is the interval from knot i to knot i + 1, so there are nKnot - 1 widths but nKnot
    // curves. The widths are measured on the other direction's curves, not on zCurve below.
    KutAxBlock<double> zWidth;
    CurveArray zCurve;
};

template <class T>
int st_Alloc(size_t n, KutAxBlock<T>& zBlock)
{
    void* pv = nullptr;
    const int iRc = ax_calloc(n, sizeof(T), &pv);
    if (iRc == 0)
        *zBlock.Out() = static_cast<T*>(pv);
    return iRc;
}

int st_Alloc(int n, CurveArray& zArray)
{
    void* pv = nullptr;
    const int iRc = ax_calloc(static_cast<size_t>(n), sizeof(NW_CURVE*), &pv);
    if (iRc == 0) {
        zArray.apz = static_cast<NW_CURVE**>(pv);
        zArray.n = n;
    }
    return iRc;
}

// Tests interior knots only; the two end knots are skipped. For order 3 the knots 0 0 0 1 1 2 2 2
// pass, since knot 1 has multiplicity 2 and 2 + 1 = 3, while a single knot 1 fails. With two
// distinct knots there is nothing to test and the answer is true.
bool st_IsBezierForm(const Direction& d)
{
    for (int i = 1; i + 1 < d.nKnot; ++i)
        if (d.zMult[static_cast<size_t>(i)] + 1 != d.iOrder)
            return false;
    return true;
}

// The curve of each distinct knot's control row: in Bezier-patch form the
// row of knot i is control index i (order - 1), the iso line at that knot.
// iDirFlag as gr_GetNbfCptCrv: 1 rows of v indices running along u.
int st_ReadRows(const NF_SURFACE* pz, int iDirFlag, Direction& d)
{
    // Order 3 with three distinct knots reads the control rows 0, 2 and 4. The index holds only
    // after st_IsBezierForm has passed. On a failure the curves read so far stay in zCurve, which
    // frees them.
    for (int i = 0; i < d.nKnot; ++i)
        if (const int iRc = gr_GetNbfCptCrv(pz, iDirFlag, static_cast<int32_t>(i) * (d.iOrder - 1), &d.zCurve.apz[i]))
            return iRc;
    return 0;
}

// The R - 1 knots that cut each too wide interval of the direction into R
// equal parameter parts. iInsDir as nfInsNt: 1 u, 2 v.
int st_InsertInWide(const double adTol[3], const Direction& d, int iInsDir, NF_SURFACE** ppzCopy)
{
    const ZB_TOL zTol = st_ZbTol(adTol);
    for (int i = 0; i + 1 < d.nKnot; ++i) {
        const double w = d.zWidth[static_cast<size_t>(i)];
        // The negated test passes a NaN width over as well; a width of exactly 100 is kept whole.
        if (!(w > ST_PATCH_WIDTH_LIMIT))
            continue;
        // Compared as a double first: a huge width must not overflow the int.
        const double dParts = std::ceil(w / ST_PATCH_WIDTH_LIMIT);
        if (!(dParts <= ST_MAX_PARTS))
            return st_StepFail(NAME, 51, 0, "too large patch");
        const int R = static_cast<int>(dParts);
        // The ends come from the knots of the original surface, so index i stays right while the
        // copy gains knots. A width of 350 on [0, 2] gives R = 4 and new knots at 0.5, 1 and 1.5.
        const double a = d.zKnot[static_cast<size_t>(i)], b = d.zKnot[static_cast<size_t>(i + 1)];
        for (int j = 1; j < R; ++j) {
            int32_t iIndex = 0;
            if (const int iRc = nfInsNt(&zTol, iInsDir, a + j * (b - a) / R, &iIndex, ppzCopy))
                return st_StepFail(NAME, iInsDir == 1 ? 52 : 54, iRc, "nfInsNt");
        }
    }
    return 0;
}

// Uses the same strict limit as st_InsertInWide, so that a surface with nothing to cut is not
// copied at all.
bool st_AnyWide(const Direction& d)
{
    for (int i = 0; i + 1 < d.nKnot; ++i)
        if (d.zWidth[static_cast<size_t>(i)] > ST_PATCH_WIDTH_LIMIT)
            return true;
    return false;
}

}  // namespace

int st_CheckLengthOfCurveFamily(const double adTol[3], int nCurve, NW_CURVE* const* apzCurve, int nKnot,
                                const double* adKnot, double* adWidth)
{
    static const char* const acName = "st_CheckLengthOfCurveFamily";
    if (adTol == nullptr || (nCurve > 0 && apzCurve == nullptr) || (nKnot > 1 && (adKnot == nullptr || adWidth == nullptr)))
        return ax_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zTol = st_ZbTol(adTol);
    for (int i = 0; i + 1 < nKnot; ++i) {
        // Set before any curve is measured: an interval for which no length can be taken ends with
        // width 0 and counts as not too wide.
        adWidth[i] = 0.0;
        for (int c = 0; c < nCurve; ++c) {
            double dLength = 0.0;
            if (apzCurve[c] == nullptr)
                continue;
            if (const int iRc = nwLenNbs(&zTol, adKnot[i], adKnot[i + 1], apzCurve[c], &dLength)) {
                ax_ErrorClear(acName, iRc, "nwLenNbs", __FILE__, __LINE__);
                continue;
            }
            // The longest curve decides, so one long iso line is enough to have the whole interval
            // cut.
            if (dLength > adWidth[i])
                adWidth[i] = dLength;
        }
    }
    return 0;
}

int st_DivideWidePatch(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (ppzNew == nullptr || adTol == nullptr || pzSurface == nullptr)
            return st_StepFail(NAME, 1, 0, "NULL pointer");
        *ppzNew = nullptr;
        Direction u, v;
        // Here and in nfMdfKnt direction 0 is u and 1 is v, but nfInsNt counts 1 for u and 2 for
        // v.
        if (const int iRc = ac_GetNbfOrder(pzSurface, 0, &u.iOrder))
            return st_StepFail(NAME, 5, iRc, "ac_GetNbfOrder");
        if (const int iRc = ac_GetNbfOrder(pzSurface, 1, &v.iOrder))
            return st_StepFail(NAME, 6, iRc, "ac_GetNbfOrder");
        if (const int iRc = gm_GetNbfKnots2(adTol[1], pzSurface, 0, &u.nKnot, u.zKnot.Out(), u.zMult.Out()))
            return st_StepFail(NAME, 11, iRc, "gm_GetNbfKnots2");
        if (!st_IsBezierForm(u))
            return -1;
        if (const int iRc = gm_GetNbfKnots2(adTol[1], pzSurface, 1, &v.nKnot, v.zKnot.Out(), v.zMult.Out()))
            return st_StepFail(NAME, 12, iRc, "gm_GetNbfKnots2");
        if (!st_IsBezierForm(v))
            return -1;
        // The sizes and indices below need this: without two knots there is no interval and nKnot
        // - 1 is no usable size, and with order 1 the step order - 1 is 0, so each knot would read
        // control row 0.
        if (u.nKnot < 2 || v.nKnot < 2 || u.iOrder < 2 || v.iOrder < 2)
            return -1;

        if (st_Alloc(static_cast<size_t>(u.nKnot - 1), u.zWidth) != 0)
            return st_StepFail(NAME, 21, 0, "ax_calloc");
        if (st_Alloc(static_cast<size_t>(v.nKnot - 1), v.zWidth) != 0)
            return st_StepFail(NAME, 22, 0, "ax_calloc");
        if (st_Alloc(u.nKnot, u.zCurve) != 0)
            return st_StepFail(NAME, 23, 0, "ax_calloc");
        if (st_Alloc(v.nKnot, v.zCurve) != 0)
            return st_StepFail(NAME, 24, 0, "ax_calloc");
        // Rows of u indices run along v, rows of v indices along u.
        if (const int iRc = st_ReadRows(pzSurface, 0, u))
            return st_StepFail(NAME, 31, iRc, "gm_GetNbfCptCrv");
        if (const int iRc = st_ReadRows(pzSurface, 1, v))
            return st_StepFail(NAME, 31, iRc, "gm_GetNbfCptCrv");

        // The u intervals are measured along the curves of the v rows.
        if (const int iRc =
                st_CheckLengthOfCurveFamily(adTol, v.nKnot, v.zCurve.apz, u.nKnot, u.zKnot.Get(), u.zWidth.Get()))
            return st_StepFail(NAME, 41, iRc, "st_CheckLengthOfCurveFamily");
        if (const int iRc =
                st_CheckLengthOfCurveFamily(adTol, u.nKnot, u.zCurve.apz, v.nKnot, v.zKnot.Get(), v.zWidth.Get()))
            return st_StepFail(NAME, 42, iRc, "st_CheckLengthOfCurveFamily");
        if (!st_AnyWide(u) && !st_AnyWide(v))
            return 0;

        grh::SurfaceHolder zCopy;
        // The input is const and may be the element's own geometry, so the knots go into a copy
        // that the holder frees if an insertion fails.
        if (const int iRc = nfCpyNbf(pzSurface, &zCopy.p))
            return st_StepFail(NAME, 50, iRc, "nfCpyNbf");
        if (const int iRc = st_InsertInWide(adTol, u, 1, &zCopy.p))
            return iRc;
        // The v widths and knots read at the start still hold here, because inserting u knots
        // changes neither the shape nor the v knots.
        if (const int iRc = st_InsertInWide(adTol, v, 2, &zCopy.p))
            return iRc;
        // The new knots are single; Bezier form wants order - 1 of each.
        const ZB_TOL zTol = st_ZbTol(adTol);
        grh::SurfaceHolder zU, zV;
        // Works in a chain, copy to zU to zV, and only zV is handed out. Without it a second round
        // would see single knots in a surface of order 3 or more and answer -1.
        if (const int iRc = nfMdfKnt(&zTol, 0, zCopy.p, &zU.p))
            return st_StepFail(NAME, 61, iRc, "nfMdfKnt");
        if (const int iRc = nfMdfKnt(&zTol, 1, zU.p, &zV.p))
            return st_StepFail(NAME, 62, iRc, "nfMdfKnt");
        *ppzNew = zV.Release();
        return 0;
    });
}

int st_DivideWidePatchForTSur(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(TSUR, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzTSur == nullptr)
            return ax_Fail(TSUR, 2, "NULL pointer");
        // Comes first, so a marked trimmed surface is turned away before its geometry is looked
        // up.
        if (const int iRc = ax_StepTSurForbidden(TSUR, AX_STEP_RC_FORBID_MARK, pzTSur))
            return iRc;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(TSUR, 1, iRc, "ax_GetTol");
        AX_ELEMENT* pzSurface = nullptr;
        // A null surface counts as a failure even when the call itself returned 0.
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(TSUR, 2, iRc, "ax_GetTSurSurface");
        NF_SURFACE* pzGeometry = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzGeometry); iRc != 0 || pzGeometry == nullptr)
            return st_StepFail(TSUR, 3, iRc, "ax_GetSurfGeometryPtr");
        for (int iUV = 0; iUV < 2; ++iUV) {
            int iRational = 0;
            if (const int iRc = ac_GetNbfRational(pzGeometry, iUV, &iRational))
                return st_StepFail(TSUR, 11 + iUV, iRc, "ac_GetNbfRational");
            // One rational direction is enough to decline the surface. It is reported and answered
            // with 0, as a surface to pass over and not as a failed step.
            if (iRational == 1) {
                ax_ErrorClear(TSUR, 0, "invalid ratiional flag", __FILE__, __LINE__);
                return 0;
            }
        }
        grh::SurfaceHolder zFirst, zSecond;
        const int iFirst = st_DivideWidePatch(adTol, pzGeometry, &zFirst.p);
        // The worker's -1 means not in Bezier form, which is no failure here either; other nonzero
        // codes are passed on as site 32.
        if (iFirst == -1) {
            ax_ErrorClear(TSUR, iFirst, "st_DivideWidePatch", __FILE__, __LINE__);
            return 0;
        }
        if (iFirst != 0)
            return st_StepFail(TSUR, 32, iFirst, "st_DivideWidePatch");
        if (zFirst.p == nullptr)
            return 0;
        // Equal parameter parts need not be equal in length: measure again.
        if (const int iRc = st_DivideWidePatch(adTol, zFirst.p, &zSecond.p)) {
            // If the second round fails, the first result is dropped with it and the element keeps
            // its original geometry.
            ax_ErrorClear(TSUR, iRc, "st_DivideWidePatch", __FILE__, __LINE__);
            return 0;
        }
        // A null second result means the first round already brought each patch within the limit,
        // so its surface is the one to store.
        const NF_SURFACE* pzNew = zSecond.p != nullptr ? zSecond.p : zFirst.p;
        if (const int iRc = ax_UpdateSurfGeometryWithOrgUv2(pzSurface, pzNew, 1))
            return st_StepFail(TSUR, 33, iRc, "ax_UpdateSurfGeometryWithOrgUv2");
        return 0;
    });
}

int ax_DivideWidePatchInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    // The walk goes on after a surface that returns a code, so one that is forbidden or too large
    // does not keep the others from being refined.
    return st_WalkDone(BODY, "ax_DoForAllPB",
                       ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_DivideWidePatchForTSur, AX_WALK_GO_ON,
                                     AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
}

int ax_DivideWidePatchAll()
{
    return st_ForEachLoadedBody(ax_DivideWidePatchInBody);
}
