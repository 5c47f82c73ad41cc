/*
 * Moves loops that no seam touches from a divided face to the new face that contains them.
 * sm_AttachInnerLoopToSeamFaceVuq decides whether the face takes part and skips loops used by
 * seams; sp_AttachInnerLoop then takes one point of the loop, projects it onto the old face's
 * surface and asks sp_CheckInOutOfLoop about the new faces in turn. The (u, v) found on the old
 * surface is compared with the new faces' 2D curves, so both must share one parametrisation. The
 * new faces need their boundary loops before this runs.
 */
#include "vuq_seam/sm_AttachInnerLoopToSeamFaceVuq.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_tolerance.h"

#include <array>
#include <utility>
#include <vector>

bool sp_IsLoopUsedBySeam(const AX_ELEMENT* pzLoop, const SM_SEAM_INFO_LIST* pzList)
{
    for (const SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p->pzStartLoop == pzLoop || p->pzEndLoop == pzLoop)
            return true;
    return false;
}

namespace {

// The loops of the face that have at least one uv-curve.
int GetFaceAllLoop(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    std::vector<AX_ELEMENT*> vLoop;
    if (sm_FaceLoops(pzFace, &vLoop) != 0)
        return 1;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopAllUvcs(pzLoop, &vUvc) != 0)
            return 1;
        // Loops without uv-curves are dropped here so that they do not count in the caller's test
        // for fewer than two loops.
        if (!vUvc.empty())
            pv->push_back(pzLoop);
    }
    return 0;
}

// Points per uv-curve of the sampled polygon, from the 2D curve's order.
int SampleCount(int iOrder)
{
    if (iOrder <= 2)
        return 2;
    // Order 3 gives 6 points; order 4 and above give 8.
    return 2 * iOrder < 7 ? 2 * iOrder : 8;
}

// Crossing-number test; a point on the polygon counts as outside.
bool InsidePolygon(const std::vector<std::array<double, 2>>& v, double u, double w)
{
    bool bIn = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const auto& a = v[i];
        const auto& b = v[j];
        // Counts a corner at height w once where the boundary passes through it, and skips level
        // sides, which keeps the divisor below from being 0. In the unit square the point (0.5,
        // 0.5) has one crossing to its right, at x = 1, and is inside.
        if ((a[1] > w) != (b[1] > w)) {
            const double x = a[0] + (w - a[1]) * (b[0] - a[0]) / (b[1] - a[1]);
            if (u < x)
                bIn = !bIn;
        }
    }
    return bIn;
}

} // namespace

// Only the first loop is looked at; other loops of the face play no part. The answer is as fine as
// the sampled polygon, whose chords cut across curved stretches.
int sp_CheckInOutOfLoop(const double adTol[3], double u, double v, AX_ELEMENT* pzFace, int* pbIn)
{
    static const char* const NAME = "sp_CheckInOutOfLoop";
    if (pbIn == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    *pbIn = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 110, "ax_GetFaceFirstLoop");
    std::vector<AX_ELEMENT*> vUvc;
    if (sm_LoopUvcs(pzLoop, &vUvc) != 0)
        return ax_Fail(NAME, 120, "ax_GetAllNonDegenUvcInLoop");
    std::vector<std::array<double, 2>> vPoly;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0, iDir = 1;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
            return ax_Fail(NAME, 140, "ax_GetUvc2DCurveGeometryPtr");
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(NAME, 220, "ax_GetUvcDirectionFlag");
        double s = 0.0, e = 0.0;
        if (ac_GetNbcStartParam(pz2D, &s) != 0 || ac_GetNbcEndParam(pz2D, &e) != 0)
            return ax_Fail(NAME, 230, "ac_GetNbcStartParam");
        // A reversed uv-curve is sampled backwards, so that the polygon follows the loop.
        if (iDir == -1)
            std::swap(s, e);
        const int m = SampleCount(pz2D->mord);
        // Sampling starts at j = 1 because the curve's start is the end of the previous one: a
        // range of 0 to 1 with m = 2 gives 0.5 and 1.
        for (int j = 1; j <= m; ++j) {
            double p[3];
            if (sm_CurvePoint(adTol, s + j * (e - s) / m, pz2D, p) != 0)
                return ax_Fail(NAME, 230, "ax_gtptvc");
            vPoly.push_back({p[0], p[1]});
        }
    }
    // Fewer than three points enclose no area, so the answer stays 0.
    if (vPoly.size() < 3)
        return 0;
    vPoly.push_back(vPoly.front());
    *pbIn = InsidePolygon(vPoly, u, v) ? 1 : 0;
    return 0;
}

// One point stands for the whole loop, which is enough as long as the loop does not cross the
// borders of the new faces. No new face, an empty loop or no face around the point all count as
// success and leave the loop where it is.
int sp_AttachInnerLoop(const double adTol[3], AX_ELEMENT* pzFace, int n, AX_ELEMENT** apzNewFace, AX_ELEMENT* pzLoop)
{
    static const char* const NAME = "sp_AttachInnerLoop";
    if (n < 1 || apzNewFace == nullptr)
        return 0;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0)
        return ax_Fail(NAME, 110, "ax_GetLoopFirstUvc");
    if (pzUvc == nullptr)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    double t0 = 0.0, adP[3];
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 120, "ax_GetUvcEdge");
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 130, "ax_GetEdgeGeometryPtr");
    if (ac_GetNbcStartParam(pzCurve, &t0) != 0 || sm_CurvePoint(adTol, t0, pzCurve, adP) != 0)
        return ax_Fail(NAME, 140, "ax_gtptvc");
    AX_ELEMENT* pzTaken = nullptr;
    // With a single new face there is no choice to make, and the projection is skipped.
    if (n == 1) {
        pzTaken = apzNewFace[0];
    } else {
        // Also puts the thread's NURBS tolerances back.
        vuq::KevAutoRestoreTolerance zGuard(true);
        const double adPair[2] = {adTol[2], adTol[1]};
        if (nfSetTol(adPair, adTol[2]) != 0)
            return ax_Fail(NAME, 150, "nfSetTol");
        NF_SURFACE* pzSurface = nullptr;
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        int iStatus = 0, iRc = 0;
        // The error is kept in iRc rather than returned at once, so that the tolerances are
        // restored first. A projection result of -1 is accepted like 0.
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            iRc = ax_Fail(NAME, 160, "ax_GetFaceSurfGeometryPtr");
        else if (const int iPrp = nfSfPrp0(pzSurface, adP, adFoot, &u, &v, &d, &iStatus); iPrp != 0 && iPrp != -1)
            iRc = ax_Fail(NAME, 170, "nfSfPrp0");
        zGuard.Restore();
        if (iRc != 0)
            return iRc;
        // The first face found to contain the point wins; later ones are not tested.
        for (int i = 0; i < n && pzTaken == nullptr; ++i) {
            int bIn = 0;
            // The new faces' uv-curves come with their 2D curves from the
            // trace; a face whose first loop has none yet is not chosen.
            if (sp_CheckInOutOfLoop(adTol, u, v, apzNewFace[i], &bIn) != 0) {
                ax_Warn(NAME, 220, "sp_CheckInOutOfLoop");
                continue;
            }
            if (bIn)
                pzTaken = apzNewFace[i];
        }
    }
    if (pzTaken == nullptr)
        return 0;
    int bEmpty = 0;
    // The loop is taken out only now that a face is found, so a loop without one keeps its place.
    if (ax_RemoveFromList(pzLoop, AX_LIST_FACE_LOOP, &bEmpty) != 0)
        return ax_Fail(NAME, 230, "ax_RemoveFromList");
    if (ax_PushBack(pzLoop, pzTaken, AX_LIST_FACE_LOOP) != 0)
        return ax_Fail(NAME, 240, "ax_PushBack");
    return 0;
}

int sm_AttachInnerLoopToSeamFaceVuq(const double adTol[3], AX_ELEMENT* pzFace, int iSavedForm,
                                    SM_SEAM_INFO_LIST* pzList, int n, AX_ELEMENT** apzNewFace)
{
    static const char* const NAME = "sm_AttachInnerLoopToSeamFaceVuq";
    // The loops are gathered up front, since moving one changes the face's loop list during the
    // pass.
    std::vector<AX_ELEMENT*> vLoop;
    if (GetFaceAllLoop(pzFace, &vLoop) != 0)
        return ax_Fail(NAME, 110, "sp_GetFaceAllLoop");
    if (vLoop.size() < 2) {
        int iForm = iSavedForm;
        // A saved form of -1 falls back on the face's type; if that cannot be read either, the
        // face is left as it is and the call returns 0.
        if (iForm == -1 && ax_GetFaceType(pzFace, &iForm) != 0) {
            ax_Warn(NAME, 120, "ax_GetFaceType");
            iForm = -1;
        }
        if (!(vLoop.size() == 1 && (iForm == 4 || iForm == 5 || iForm == 8)))
            return 0;
    }
    // A failure ends the pass; loops moved before it stay with their new faces.
    for (AX_ELEMENT* pzLoop : vLoop)
        if (!sp_IsLoopUsedBySeam(pzLoop, pzList) && sp_AttachInnerLoop(adTol, pzFace, n, apzNewFace, pzLoop) != 0)
            return ax_Fail(NAME, 210, "sp_AttachInnerLoop");
    return 0;
}

