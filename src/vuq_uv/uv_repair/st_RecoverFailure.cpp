/*
 * Fills in the missing 2D curves of a loop from what surrounds them. The loop walk takes one UV
 * curve at a time, asks its two neighbours for the end points and boundary flags, and hands the
 * points to the curve builder. The builder answers with a straight segment for a very short edge.
 * Otherwise it computes a curve on a patch cut from the surface and scaled to the unit square,
 * which st_ScaleUvc then maps back to the surface's own parameters. A new curve is attached before
 * the walk moves on, so the next UV curve already finds it as its previous neighbour.
 */
#include "vuq_uv/uv_repair/st_RecoverFailure.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_mkuvcv.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_repair/st_UvRepairSupport.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "st_RecoverFailure";
const char* const NAME_ENDS = "st_GetStartEndOfUvFromLoop";
const char* const NAME_CURVE = "st_GetUvCurveFromStartEndCod";
const char* const NAME_SCALE = "st_ScaleUvc";
const char* const FAILED_TEXT = "Failed to create UV curve";
enum : int { AX_RC_EXCEPTION = 99, RC_NOT_CREATED = 2001, UVC_PRECISE = 1, MAX_ATTEMPT = 10 };
// Bounds the walk should following the next links never lead back to the first UV curve.
const int RING_LIMIT = 1000000;

struct SurfaceFree {
    // nfFreNbf wants the address of a pointer; p is the deleter's own copy, so the unique_ptr's
    // member is not touched.
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// The patch [u0, u1] x [v0, v1] of the surface with the unit square as its
// parameter range; null on failure (logged).
SurfacePtr Patch(const ZB_TOL& zTol, const NF_SURFACE* s, double u0, double u1, double v0, double v1, int* piRc)
{
    NF_SURFACE* pzU = nullptr;
    // A call that reports 0 but delivers no surface is turned into code 1. The caller returns
    // *piRc as it stands when the patch is null, so a 0 here would read as success.
    if ((*piRc = nfTrmNbf(&zTol, 0, u0, u1, s, &pzU)) != 0 || pzU == nullptr) {
        *piRc = ax_Fail(NAME_CURVE, *piRc != 0 ? *piRc : 1, "nfTrmNbf");
        return nullptr;
    }
    // Owns the strip trimmed in u only. It is an intermediate, released on return once the v trim
    // has made its own surface from it.
    const SurfacePtr zU(pzU);
    NF_SURFACE* pzUV = nullptr;
    if ((*piRc = nfTrmNbf(&zTol, 1, v0, v1, pzU, &pzUV)) != 0 || pzUV == nullptr) {
        *piRc = ax_Fail(NAME_CURVE, *piRc != 0 ? *piRc : 1, "nfTrmNbf");
        return nullptr;
    }
    // Takes ownership before the normalization so that a failure there still frees the patch.
    SurfacePtr zPatch(pzUV);
    if ((*piRc = ax_NormalizeSurface(pzUV)) != 0) {
        *piRc = ax_Fail(NAME_CURVE, *piRc, "ax_NormalizeSurface");
        return nullptr;
    }
    return zPatch;
}

} // namespace

int st_ScaleUvc(const NW_CURVE* pz2D, double u0, double u1, double v0, double v1, NW_CURVE** ppzOut)
{
    if (pz2D == nullptr || ppzOut == nullptr || pz2D->ncpnt < 1)
        return ax_Fail(NAME_SCALE, 1, "NULL pointer");
    // Passed to the control point reads below; 1e-12 stands in when the model tolerance cannot be
    // read.
    double dWeightTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dWeightTol) != 0)
        dWeightTol = 1e-12;
    std::vector<double> vCpnt;
    vCpnt.reserve(4 * static_cast<size_t>(pz2D->ncpnt));
    for (int i = 0; i < pz2D->ncpnt; ++i) {
        double adP[3] = {0, 0, 0}, w = 1.0;
        if (ac_GetNbcCptOrd(dWeightTol, pz2D, i, adP) != 0 || (pz2D->ratflg != 0 && ac_GetNbcWeight(pz2D, i, &w) != 0))
            return ax_Fail(NAME_SCALE, 2, "ac_GetNbcCptOrd");
        // Control points are stored multiplied by their weight, so the mapping is applied to the
        // plain coordinates first and the weight afterwards. On the box [2, 4] x [-1, 3] the point
        // (0.5, 1) with weight 2 maps to (3, 3) and is stored as (6, 6, 0, 2).
        vCpnt.insert(vCpnt.end(), {(u0 + (u1 - u0) * adP[0]) * w, (v0 + (v1 - v0) * adP[1]) * w, 0.0, w});
    }
    // The knots are passed on unchanged: an affine map of the control points maps the whole curve,
    // so its parametrization stays the same.
    if (nwStNURB2(pz2D->mord, pz2D->ncpnt, vCpnt.data(), pz2D->knot, 2, pz2D->ratflg != 0 ? 1 : 0, ppzOut) != 0 ||
        *ppzOut == nullptr)
        return ax_Fail(NAME_SCALE, 3, "nwStNURB2");
    return 0;
}

int st_GetStartEndOfUvFromLoop(AX_ELEMENT* pzUvc, double adStart[2], double adEnd[2], int aiFlag[2])
{
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(NAME_ENDS, 1, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(NAME_ENDS, 2, "ax_GetUvcNextInLoop");
    st_uvr::Uv a{}, b{};
    if (const int iRc = ax_GetUvValue(1, pzPrev, a.data()))
        return ax_Fail(NAME_ENDS, 10 + iRc, FAILED_TEXT);
    if (const int iRc = ax_GetUvValue(0, pzNext, b.data()))
        return ax_Fail(NAME_ENDS, 20 + iRc, FAILED_TEXT);
    // Both points are known in loop order by now; the direction decides which of them the geometry
    // starts from.
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(NAME_ENDS, 3, "ax_GetUvcDirectionFlag");
    if (iDir != 1 && iDir != -1)
        return ax_Fail(NAME_ENDS, RC_NOT_CREATED, FAILED_TEXT);
    // With direction -1, a previous curve ending at (6.28, 2) and a next one starting at (0, 2)
    // give the start (0, 2) and the end (6.28, 2).
    const st_uvr::Uv& s = iDir == 1 ? a : b;
    const st_uvr::Uv& e = iDir == 1 ? b : a;
    adStart[0] = s[0];
    adStart[1] = s[1];
    adEnd[0] = e[0];
    adEnd[1] = e[1];
    // The points are already written here, so a failing flag read returns an error with adStart
    // and adEnd filled.
    if (aiFlag != nullptr) {
        aiFlag[0] = aiFlag[1] = -1;
        if (ax_GetUvcBndFlag(pzPrev, &aiFlag[0]) != 0 || ax_GetUvcBndFlag(pzNext, &aiFlag[1]) != 0)
            return ax_Fail(NAME_ENDS, 4, "ax_GetUvcBndFlag");
    }
    return 0;
}

int st_GetUvCurveFromStartEndCod(const double adTol[3], AX_ELEMENT* pzUvc, const double adStart[2],
                                 const double adEnd[2], NW_CURVE** ppz2D)
{
    NF_SURFACE* s = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    double dLength = 0.0;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_CURVE, 2, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME_CURVE, 3, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_CURVE, 4, "ax_GetEdgeCurve");
    if (const int iRc = ax_clcvln(pzCurve, &dLength))
        return ax_Fail(NAME_CURVE, iRc, "ax_clcvln");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Below the fine tolerance the segment simply joins the two points, and neither the surface
    // nor the 3D curve is evaluated. The boundary flag is left alone on this path.
    if (dLength < adTol[0]) {
        const double p0[3] = {adStart[0], adStart[1], 0.0}, p1[3] = {adEnd[0], adEnd[1], 0.0};
        NW_CURVE* pzLine = nullptr;
        if (const int iRc = nwCvLnNb(&zTol, 0, p0, p1, &pzLine))
            return ax_Fail(NAME_CURVE, iRc, "nwCvLnNb");
        *ppz2D = pzLine;
        return 0;
    }
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_CURVE, 5, "ax_GetUvc3DCurveGeometryPtr");
    const double dTol = std::max(adTol[2], adTol[0]);
    // The points serve only to place the patch from here on; the new curve itself comes from the
    // 3D curve. Sorting them gives the lower and upper corner whichever way the curve runs.
    const double uMin = std::min(adStart[0], adEnd[0]), uMax = std::max(adStart[0], adEnd[0]);
    const double vMin = std::min(adStart[1], adEnd[1]), vMax = std::max(adStart[1], adEnd[1]);
    // Knot span indices of the two corners. Working in whole spans gives the patch an extent even
    // where both points share a u or a v, as on a circle at constant v.
    int32_t iU0 = 0, iV0 = 0, iU1 = 0, iV1 = 0;
    if (const int iRc = nfGetIs(&zTol, 0, uMin, vMin, &iU0, &iV0, s))
        return ax_Fail(NAME_CURVE, iRc, "nfGetIs");
    if (const int iRc = nfGetIs(&zTol, 0, uMax, vMax, &iU1, &iV1, s))
        return ax_Fail(NAME_CURVE, iRc, "nfGetIs");
    int32_t iUOrd = 0, iVOrd = 0, nUPoint = 0, nVPoint = 0;
    if (const int iRc = nfGetInt(s, &iUOrd, &iVOrd, &nUPoint, &nVPoint, nullptr, nullptr))
        return ax_Fail(NAME_CURVE, iRc, "nfGetInt");
    if (ax_SetUvcBndFlag(pzUvc, 0) != 0)
        return ax_Fail(NAME_CURVE, 6, "ax_SetUvcBndFlag");
    // Starts with the smallest patch of whole spans around both points and widens it after each
    // failure, for at most ten patches.
    for (int k = 0; k < MAX_ATTEMPT; ++k) {
        const double u0 = s->uknot[iU0], u1 = s->uknot[iU1 + 1], v0 = s->vknot[iV0], v1 = s->vknot[iV1 + 1];
        int iRc = 0;
        const SurfacePtr zPatch = Patch(zTol, s, u0, u1, v0, v1, &iRc);
        if (zPatch == nullptr)
            return iRc;
        NW_CURVE* pzUnit = nullptr;
        // The curve found lies in the unit square of the patch, so it is mapped with the same four
        // knots that cut the patch. The scaled result is a separate curve, and zUnit releases the
        // unit one.
        if (ax_mkuvcv(adTol, dTol, 0, pz3D, zPatch.get(), &pzUnit, nullptr, nullptr) == 0 && pzUnit != nullptr) {
            const st_uv::CurvePtr zUnit(pzUnit);
            return st_ScaleUvc(pzUnit, u0, u1, v0, v1, ppz2D);
        }
        // Covers a call that reports failure or delivers nothing; the next attempt starts with a
        // new pointer.
        nwFreNbs(&pzUnit);
        ax_Warn(NAME_CURVE, 7, "ax_mkuvcv");
        // One knot span wider on every side that can still grow (spans of
        // the parameter range only).
        bool bMoved = false;
        // Valid spans run from order - 1 to point count - 1. With order 4 and 7 control points
        // these are 3 to 6, so the patch can reach from uknot[3] to uknot[7] and no index leaves
        // the parameter range.
        if (iU0 > iUOrd - 1) {
            --iU0;
            bMoved = true;
        }
        if (iV0 > iVOrd - 1) {
            --iV0;
            bMoved = true;
        }
        if (iU1 < nUPoint - 1) {
            ++iU1;
            bMoved = true;
        }
        if (iV1 < nVPoint - 1) {
            ++iV1;
            bMoved = true;
        }
        // The patch already covers the whole parameter range, so another attempt would only repeat
        // the same computation.
        if (!bMoved)
            return 1;
    }
    return 1;
}

int st_RecoverFailure(const double adTol[3], AX_ELEMENT* pzLoop, int* pbChanged)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        AX_ELEMENT* pzFirst = nullptr;
        if (adTol == nullptr || pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst))
            return ax_Fail(NAME, iRc, "ax_GetLoopFirstUvc");
        AX_ELEMENT* c = pzFirst;
        for (int k = 0; c != nullptr && k < RING_LIMIT; ++k) {
            int iStatus = 0, bDegen = 0;
            if (const int iRc = ax_GetUvcGeomStatus(c, &iStatus))
                return ax_Fail(NAME, iRc, "ax_GetUvcGeomStatus");
            if (const int iRc = ax_CheckUvcDegen(c, &bDegen))
                return ax_Fail(NAME, iRc, "ax_CheckUvcDegen");
            double adStart[2], adEnd[2];
            int aiFlag[2] = {-1, -1};
            if (iStatus == UVC_PRECISE || bDegen == 1) {
                // nothing to recover
            } else if (st_GetStartEndOfUvFromLoop(c, adStart, adEnd, aiFlag) != 0) {
                // One UV curve without usable neighbours or direction does not end the walk; the
                // others still get their turn.
                ax_Warn(NAME, RC_NOT_CREATED, FAILED_TEXT);
            } else if (aiFlag[0] == 5 || aiFlag[0] == 6 || aiFlag[1] == 5 || aiFlag[1] == 6) {
                // a seam beside it decides its side later
            } else {
                NW_CURVE* pz2D = nullptr;
                if (st_GetUvCurveFromStartEndCod(adTol, c, adStart, adEnd, &pz2D) != 0 || pz2D == nullptr) {
                    nwFreNbs(&pz2D);
                    ax_Warn(NAME, RC_NOT_CREATED, FAILED_TEXT);
                } else {
                    // Keeps ownership across the attach call and releases the curve at the end of
                    // this block, on the failure return too.
                    const st_uv::CurvePtr z2D(pz2D);
                    if (const int iRc = ax_AttachUvcGeometry(c, pz2D, UVC_PRECISE))
                        return ax_Fail(NAME, iRc, "ax_AttachUvcGeometry");
                    // Written only on success and never cleared here, so the caller must set it to
                    // 0 beforehand.
                    if (pbChanged != nullptr)
                        *pbChanged = 1;
                }
            }
            // c is both the element asked about and the place for the answer; the comparison below
            // ends the walk after one full round.
            if (const int iRc = ax_GetUvcNextInLoop(c, &c))
                return ax_Fail(NAME, iRc, "ax_GetUvcNextInLoop");
            if (c == pzFirst)
                break;
        }
        return 0;
    });
}
