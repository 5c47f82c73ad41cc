/*
 * Checks whether a proposed surface would break tangent continuity along the G1 edges of a face
 * and, if so, looks for a surface that keeps it. The edge test decides first whether anything is
 * lost and whether the loss is tolerable; then a switch chooses between the constraint-curve fit,
 * which starts from the proposed surface, and a G1 fit that works on the face itself. The second
 * way changes the face's surface for a while, so a copy is saved before it and put back on the
 * ways out after it. The shorter public form runs the longer one without an edge.
 */
#include "vuq_heal/primitives/surface_fit/hl_CalcNewNbf2KeepG1Continuity.h"

#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToConstraintCurves.h"
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int TOL_COINCIDENT = 0;
constexpr int TOL_ANGLE = 3;

// The constraint-curve fit with every edge of the face as G0 constraint and
// the G1 edges as G1 constraints toward their neighbours. 0 with a
// surface; 21 a failure; a negative answer of the fit as it is.
int st_CalculateNewSurface2KeepG1Continuity(const double adTol[3], double dTol, int nG1, AX_ELEMENT* const* apzG1,
                                            AX_ELEMENT* const* apzNb, AX_ELEMENT* pzFace, NF_SURFACE* pzNew,
                                            AX_ELEMENT* pzEdge, NW_CURVE* pzEdgeCurve, NF_SURFACE** ppzG1Surface)
{
    static const char* const acName = "st_CalculateNewSurface2KeepG1Continuity";
    st_CollectedElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, &zEdges.n, &zEdges.ap) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    // One zero flag for each G1 edge; the extra element keeps the pointer non-null even when there
    // are none.
    const std::vector<unsigned int> zKinds(static_cast<size_t>(std::max(nG1, 0)) + 1, 0u);
    // The fourth value is the tolerance this fit adds to the usual three; it also steers the
    // approximation of a rational base surface.
    const double adFit[4] = {adTol[0], adTol[1], adTol[2], dTol};
    const int iRc = hl_CalcSurfaceFitToConstraintCurves3(adFit, pzFace, pzNew, zEdges.n, zEdges.ap, nG1, apzG1,
                                                         zKinds.data(), 0, nullptr, nullptr, apzNb, nullptr, pzEdge,
                                                         pzEdgeCurve, ppzG1Surface);
    // The sign matters to the caller: a positive code is a failure, while a negative one may still
    // end in a tolerated loss.
    if (iRc > 0)
        return ax_Fail(acName, 21, "hl_CalcSurfaceFitToConstraintCurves3");
    return iRc;
}

// The face's surface as it was saved.
int st_PutBack(const char* acName, AX_ELEMENT* pzFace, const NF_SURFACE* pzSaved)
{
    // The geometry hangs two steps below the face: face, then its TSur, then the surface element
    // whose geometry is replaced.
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 22, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 23, "ax_GetTSurSurface");
    if (ax_ReplaceSurfaceGeometry(pzSurf, pzSaved) != 0)
        return ax_Fail(acName, 24, "ax_ReplaceSurfaceGeometry");
    return 0;
}

} // namespace

int hl_CalcNewNbf2KeepG1Continuity2(const double adTol[3], int iMode, double /*dDistTol*/, double dAngleTol,
                                    AX_ELEMENT* pzFace, NF_SURFACE* pzNew, AX_ELEMENT* pzEdge,
                                    NW_CURVE* pzEdgeCurve, int* pbNeed, NF_SURFACE** ppzG1Surface, int* pbTolerated,
                                    NF_SURFACE** ppzCopy)
{
    static const char* const acName = "hl_CalcNewNbf2KeepG1Continuity2";
    if (pbNeed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNeed = 0;
    // The optional results are reset before the other arguments are checked, so a caller sees null
    // or 0 after those failures too.
    if (ppzG1Surface != nullptr)
        *ppzG1Surface = nullptr;
    if (pbTolerated != nullptr)
        *pbTolerated = 0;
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (adTol == nullptr || pzFace == nullptr || pzNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_CollectedElementArray zG1, zNb;
        if (ax_GetAllG1EdgeInFace(adTol, dAngleTol, pzFace, &zG1.n, &zG1.ap, &zNb.ap) != 0)
            return ax_Fail(acName, 11, "ax_GetAllG1EdgeInFace");
        // The two arrays run in parallel, but the call gives one count for both.
        zNb.n = zG1.n;
        // Without a G1 edge there is no continuity to lose, so any new surface will do.
        if (zG1.n <= 0)
            return 0;

        // bLost records that some edge loses continuity; bTolerated holds at the end only if each
        // lost edge was soft. With iMode 1 and edges soft, kept, soft it ends true; soft, hard
        // ends false and stops the loop.
        bool bLost = false, bTolerated = false;
        for (int i = 0; i < zG1.n; ++i) {
            int bFlagClear = 1, bKeep = 1;
            // The edge whose curve is about to change is tested with its new curve, the others
            // with the one they have.
            NW_CURVE* pzCurve = zG1.ap[i] == pzEdge ? pzEdgeCurve : nullptr;
            if (ax_CheckNewSurface2KeepG1Continuity2(iMode != 0 ? 1 : 0, adTol, dAngleTol, zG1.ap[i], pzCurve, pzFace,
                                                     zNb.ap[i], pzNew, &bFlagClear, &bKeep) != 0)
                return ax_Fail(acName, 14, "ax_CheckNewSurface2KeepG1Continuity2");
            if (bKeep)
                continue;
            bLost = true;
            // Surfaces that part along the edge make the loss hard.
            if (iMode == 0 || !bFlagClear) {
                bTolerated = false;
                break;
            }
            bTolerated = true;
        }
        if (!bLost)
            return 0;
        *pbNeed = 1;
        // Without a place for the surface the call only answers whether one is needed.
        if (ppzG1Surface == nullptr)
            return 0;

        // A tolerated loss the computation cannot mend keeps the given surface.
        const auto Tolerate = [&]() -> int {
            if (pbTolerated != nullptr)
                *pbTolerated = 1;
            if (ppzCopy != nullptr && nfCpyNbf(pzNew, ppzCopy) != 0)
                return ax_Fail(acName, 21, "nfCpyNbf");
            return 0;
        };
        const auto Compute = [&](double dTol, AX_ELEMENT* pzWithEdge, NW_CURVE* pzWithCurve) -> int {
            const int iRc = st_CalculateNewSurface2KeepG1Continuity(adTol, dTol, zG1.n, zG1.ap, zNb.ap, pzFace, pzNew,
                                                                    pzWithEdge, pzWithCurve, ppzG1Surface);
            if (iRc > 0)
                return ax_Fail(acName, 21, "st_CalculateNewSurface2KeepG1Continuity");
            // A negative code of the fit is dropped when the loss is tolerable: the caller then
            // gets 0, the tolerated mark and a copy of pzNew.
            if (iRc < 0)
                return bTolerated ? Tolerate() : iRc;
            return 0;
        };
        if (ax_GetSwitch(AX_SW_USE_OLD_FIT_SURF_TO_EDGES_G1, nullptr) != 0)
            return Compute(dAngleTol, pzEdge, pzEdgeCurve);
        // Here the caller gets 0 with *pbNeed at 1 and no surface, so the need flag has to be read
        // together with the pointer.
        if (pzEdge != nullptr)
            return 0;

        double dTol0 = 0, dTol3 = 0;
        if (ax_GetTolByIndex(TOL_COINCIDENT, &dTol0) != 0 || ax_GetTolByIndex(TOL_ANGLE, &dTol3) != 0)
            return ax_Fail(acName, 21, "ax_GetTolByIndex");
        // Half the coincidence tolerance, the angle tolerance, and ten times the angle tolerance
        // but at most 10: 0.5 gives 5, while 2 is cut to 10.
        const double adFitTol[3] = {0.5 * dTol0, dTol3, std::min(10.0, 10.0 * dTol3)};
        na::SurfaceHolder zSaved;
        // The fit below changes the face's surface in place, so this copy is the only way back. It
        // also means the fit starts from the face's present surface and not from pzNew.
        if (ax_CopyFaceSurfGeometry(pzFace, zSaved.Out()) != 0 || zSaved.Get() == nullptr)
            return ax_Fail(acName, 22, "ax_CopyFaceSurfGeometry");
        int iStatus = -1;
        const int iFit = hl_FitSurfToG1Constraints(adTol, adFitTol, pzFace, &iStatus);
        if (iFit != 0) {
            // The fit's failure is what gets reported; the result of putting back is not looked at
            // here.
            st_PutBack(acName, pzFace, zSaved.Get());
            return ax_Fail(acName, 21, "hl_FitSurfToG1Constraints");
        }
        // Status 0 is a full fit and 100 to 999 a partial one. In both cases the fitted surface
        // must be copied before the old one is put back, since it exists only on the face.
        if (iStatus == 0 || (iStatus >= 100 && iStatus < 1000)) {
            if (ax_CopyFaceSurfGeometry(pzFace, ppzG1Surface) != 0) {
                st_PutBack(acName, pzFace, zSaved.Get());
                return ax_Fail(acName, 22, "ax_CopyFaceSurfGeometry");
            }
            if (const int iRc = st_PutBack(acName, pzFace, zSaved.Get()))
                return iRc;
            if (iStatus == 0)
                return 0;
            if (bTolerated)
                return Tolerate();
            // The partial surface is already in *ppzG1Surface, so the caller has one to free in
            // spite of the negative code.
            return -100;
        }
        // The face must have its own surface again before the fallback, which reads the face for
        // its edges and uv range.
        if (const int iRc = st_PutBack(acName, pzFace, zSaved.Get()))
            return iRc;
        ax_Warn(acName, 30, "hl_FitSurfToG1Constraints : Created bad surface");
        // These statuses fall back to the constraint-curve fit from pzNew, now with the model's
        // angle tolerance in place of dAngleTol. Other statuses that reach this point, such as 5,
        // give 30 and no surface.
        if (iStatus == 8 || iStatus >= 1000)
            return Compute(dTol3, nullptr, nullptr);
        return 30;
    });
}

int hl_CalcNewNbf2KeepG1Continuity(const double adTol[3], int iMode, double dDistTol, double dAngleTol,
                                   AX_ELEMENT* pzFace, NF_SURFACE* pzNew, int* pbNeed, NF_SURFACE** ppzG1Surface,
                                   int* pbTolerated, NF_SURFACE** ppzCopy)
{
    return hl_CalcNewNbf2KeepG1Continuity2(adTol, iMode, dDistTol, dAngleTol, pzFace, pzNew, nullptr, nullptr, pbNeed,
                                           ppzG1Surface, pbTolerated, ppzCopy);
}
