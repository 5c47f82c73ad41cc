/*
 * Replaces the base surface of a face by a piece of it on the unit square and carries the face's
 * uv-curves along. Unsharing calls trimming with the full parameter range; trimming cuts and
 * normalises the surface, then hands it to the replacement, which does the editing. The
 * replacement prepares flags, curves and the new trimmed surface first and moves the face only
 * when these exist, so an early failure leaves it in place. The range check can run on its own or
 * as an optional early step of the replacement.
 */
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"

#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/brep_edit/create_delete/st_FaceSurface.h"
#include "vuq_element/brep_edit/body_marks/st_FaceTSur.h"
#include "vuq_element/brep_edit/face_geometry/st_SurfaceGeometry.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

using mox::KxmSmartPtr;
using vuq::st_BrepOf;
using vuq::st_HandleOf;

namespace {

enum : int { AX_UVMM_RC_NULL = 1, AX_RC_EXCEPTION = 99 };

// Sampling a uv-curve.
enum : int {
    AX_SAMPLE_RC_NULL = 1,
    AX_SAMPLE_RC_MODE = 2,
    AX_SAMPLE_RC_ALLOC = 11,
    AX_SAMPLE_RC_ENDS = 12,
    AX_SAMPLE_RC_ORDER = 21,
    AX_SAMPLE_RC_RATIONAL = 22,
    AX_SAMPLE_RC_SAMPLING = 23,
    AX_SAMPLE_RC_EVAL = 27,
};

// ax_ReplaceSurfaceOfFace.
enum : int {
    // The numbers do not follow the order of the steps: 51, 52 and 53 are returned before the face
    // moves, 42 and 54 after it. The size of a code therefore does not tell whether the face is
    // already on its new trimmed surface.
    AX_RSOF_RC_TOLERANCE = 11,
    AX_RSOF_RC_TSUR = 12,
    AX_RSOF_RC_SURFACE = 13,
    AX_RSOF_RC_RANGE_CHECK = 21,
    AX_RSOF_RC_OLD_GEOMETRY = 22,
    AX_RSOF_RC_OPEN_CLOSE = 25,
    AX_RSOF_RC_POLE = 31,
    AX_RSOF_RC_OLD_FLAGS = 32,
    AX_RSOF_RC_NEW_TSUR = 33,
    AX_RSOF_RC_DELETE_OLD = 42,
    AX_RSOF_RC_RESCALE = 51,
    AX_RSOF_RC_GAP = 52,
    AX_RSOF_RC_DEGEN_CPT = 53,
    AX_RSOF_RC_SEAM = 54,
};

// ax_UnshareBaseSurface.
enum : int {
    AX_UNSHARE_RC_TSUR = 1,
    AX_UNSHARE_RC_COUNT = 2,
    AX_UNSHARE_RC_GEOMETRY = 11,
    AX_UNSHARE_RC_RANGE = 12,
    AX_UNSHARE_RC_TOLERANCE = 13,
    AX_UNSHARE_RC_TRIM = 14,
    AX_UNSHARE_RC_NEW_TSUR = 15,
};

// Both ends belong to the range: types 100 and 220 are deleted from the new trimmed surface, 99
// and 221 stay.
enum : int { AX_CHECK_ATTR_FIRST = 100, AX_CHECK_ATTR_LAST = 220 };
enum : int { AX_BOUNDARY_SEAM_1 = 5, AX_BOUNDARY_SEAM_2 = 6 };

const int AX_TOL_MODEL = 0;
const int AX_TOL_WEIGHT = 1;
const int AX_TRIM_STATUS_TRIMMED = 1;
const int AX_TRIM_MESSAGE_LEVEL = 6;

// Takes the error count when constructed; Drop clears back to it. A failure that is tolerated then
// leaves no entries behind, while those from before the mark are kept. It must be constructed
// before the call whose errors may be dropped.
struct st_ErrorMark {
    int32_t nKeep = 0;
    st_ErrorMark() { erGetNum(&nKeep); }
    void Drop() const { erClearTo(nKeep); }
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// ---- The uv range check ----

int st_GetSampleUvOnUvc(const ZB_TOL& zTol, int iSampling, NW_CURVE* pzCurve, std::vector<std::pair<double, double>>* pv)
{
    static const char* const acName = "st_GetSampleUvOnUvc";
    pv->clear();
    if (pzCurve == nullptr)
        return ax_Fail(acName, AX_SAMPLE_RC_NULL, "NULL pointer");
    std::vector<double> vParam;
    if (iSampling == AX_UVRANGE_END_POINTS) {
        // The curve's valid parameters run from knot[order - 1] to knot[number of points], not
        // over the whole knot array. With order 4 and 6 control points there are 10 knots, and the
        // ends are knot[3] and knot[6].
        vParam = {pzCurve->knot[pzCurve->mord - 1], pzCurve->knot[pzCurve->ncpnt]};
    } else if (iSampling == AX_UVRANGE_ORDER_SAMPLES) {
        int32_t iOrder = 0, nPoint = 0, nKnot = 0;
        if (nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0)
            return ax_Fail(acName, AX_SAMPLE_RC_ORDER, "ac_GetNbcOrder");
        // A rational curve gets three times the steps: order 4 gives 4 for a polynomial curve and
        // 12 for a rational one.
        const int nStep = pzCurve->ratflg != 0 ? 3 * iOrder : iOrder;
        int nParam = 0;
        double* adParam = nullptr;
        if (gm_SamplePointsOnCurve(zTol.undflw, pzCurve, nStep, &nParam, &adParam) != 0)
            return ax_Fail(acName, AX_SAMPLE_RC_SAMPLING, "gm_SamplePointsOnCurve");
        // The samples are copied so that the array can be freed at once; the returns in the
        // evaluation loop below then have nothing to release.
        vParam.assign(adParam, adParam + nParam);
        void* pv0 = adParam;
        ax_free(&pv0);
    } else {
        return ax_Fail(acName, AX_SAMPLE_RC_MODE, "invalid input");
    }
    for (double t : vParam) {
        double ad[3] = {0.0, 0.0, 0.0};
        // Both modes share this evaluation, so the code is chosen by mode: 12 for end points, 27
        // for order samples. On failure *pv keeps the samples made so far, and the caller must go
        // by the return code.
        if (nwGtPtVc(&zTol, 0, t, pzCurve, ad, nullptr, nullptr) != 0)
            return ax_Fail(acName, iSampling == AX_UVRANGE_END_POINTS ? AX_SAMPLE_RC_ENDS : AX_SAMPLE_RC_EVAL,
                                "nwGtPtVc");
        pv->emplace_back(ad[0], ad[1]);
    }
    return 0;
}

// Whether the sample, clamped to the rectangle, still stands for the same
// 3D point: the path from the sample over the midpoint to the clamped
// point on the surface stays within model tolerance 0.
int st_IsSampleOut(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, double u, double v, const double adRect[4],
                   bool* pbOut)
{
    static const char* const acName = "st_CheckUvOn3D";
    *pbOut = false;
    const double uc = std::min(std::max(u, adRect[0]), adRect[1]);
    const double vc = std::min(std::max(v, adRect[2]), adRect[3]);
    // A sample that clamping does not move lies in the rectangle and is settled here, before the
    // tolerance is fetched or the surface evaluated.
    if (std::fabs(u - uc) < zTol.undflw && std::fabs(v - vc) < zTol.undflw)
        return 0;
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_MODEL, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    double adP[3], adM[3], adC[3];
    // A null surface is reported here as code 2, so it matters only once a sample really lies
    // outside the rectangle.
    if (pzSurface == nullptr || nfGtPtVc(&zTol, 0, u, v, pzSurface, adP, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "nfGtPtVc");
    // The midpoint keeps a detour from being missed. On a closed surface the sample and its
    // clamped point can coincide in 3D though the way between them is long; the two legs over the
    // midpoint still add up to more than the tolerance. For u = 1.2 and a limit of 1 the points
    // are taken at 1.2, 1.1 and 1.
    if (nfGtPtVc(&zTol, 0, (u + uc) / 2, (v + vc) / 2, pzSurface, adM, nullptr, nullptr) != 0)
        return ax_Fail(acName, 3, "nfGtPtVc");
    if (nfGtPtVc(&zTol, 0, uc, vc, pzSurface, adC, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "nfGtPtVc");
    *pbOut = st_Dist(adP, adM) + st_Dist(adM, adC) > dTol0;
    return 0;
}

// ---- Rescaling the uv-curves ----

// The 2D curve mapped from the rectangle (u0, v0) + [0, du] x [0, dv] onto
// the unit square; its end points clamped to the new surface's range.
int st_Scale2DCurve(const NW_CURVE* pz2D, const double adCorner[2], const double adSpan[2], const double adRange[4],
                    double dWeightTol, NW_CURVE** ppzOut)
{
    // The input curve is left as it is; all changes go to this copy, which is handed to the caller
    // only at the end. *ppzOut is not written on a failure.
    vuq::st_Curve zCopy;
    if (nwCpyNbs(pz2D, &zCopy.p) != 0)
        return 1;
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (nwGetInt(zCopy.p, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1)
        return 2;
    // Each control point takes four doubles: x, y and z multiplied by the weight, then the weight
    // itself.
    std::vector<double> vPoint(4 * static_cast<size_t>(nPoint)), vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(zCopy.p, vPoint.data(), vKnot.data()) != 0)
        return 3;
    for (int32_t i = 0; i < nPoint; ++i) {
        double* p = &vPoint[4 * static_cast<size_t>(i)];
        const double w = p[3];
        // The point has to be divided by its weight before it can be mapped, so a weight near zero
        // ends the rescaling with code 4.
        if (std::fabs(w) < dWeightTol)
            return 4;
        // The weight is taken out, the point mapped, and the weight put back below. With corner 2,
        // span 4, weight 2 and a stored value of 8, the true coordinate is 4, the mapped one (4 -
        // 2) / 4 = 0.5, and the stored one 0.5 * 2 = 1.
        double x = (p[0] / w - adCorner[0]) / adSpan[0];
        double y = (p[1] / w - adCorner[1]) / adSpan[1];
        // Only the first and last control points are clamped, which removes small overshoots such
        // as 1.0000001 at the ends. Inner control points may lie outside the range although the
        // curve does not, and moving them would change its shape.
        if (i == 0 || i == nPoint - 1) {
            x = std::min(std::max(x, adRange[0]), adRange[1]);
            y = std::min(std::max(y, adRange[2]), adRange[3]);
        }
        p[0] = x * w;
        p[1] = y * w;
        p[2] = 0.0;
    }
    // Only the points have changed: the mapping is affine, so the knots and weights stay valid.
    // Cached data is freed after the points are set, since it would belong to the old ones.
    if (nwSetDbl(zCopy.p, vPoint.data(), nullptr) != 0 || nwFreeCachedData(zCopy.p) != 0)
        return 5;
    *ppzOut = zCopy.Release();
    return 0;
}

// The rescaled 2D curve of each uv-curve with uv geometry, made before the
// face changes; stored once it has moved.
struct st_Rescaled {
    // The uv geometry that will receive the curve, kept with it so that storing needs no second
    // walk over the face.
    KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom;
    std::unique_ptr<vuq::st_Curve> pzCurve;
};

// ---- Flags of the new surface ----

bool st_IsClosed(int iFlag)
{
    // The values 1 and 2 both mean closed; 0 is open, and -1, used below for undecided, does not
    // count as closed.
    return iFlag == 1 || iFlag == 2;
}

// The working copy takes the old surface's flags; open/closed decided
// again when the old one was closed, poles tested by the old form.
int st_SettleFlags(const double adTol[3], double dTol0, const NF_SURFACE* pzOld, NF_SURFACE* pzWork)
{
    static const char* const acName = "ax_ReplaceSurfaceOfFace";
    int iUCls = 0, iVCls = 0, iUPol = 0, iVPol = 0, iType = 0, iURat = 0, iVRat = 0, iRot = -1, iNrm = -1;
    if (ac_GetNbfOpnCls(pzOld, 0, &iUCls) != 0 || ac_GetNbfOpnCls(pzOld, 1, &iVCls) != 0 ||
        ac_GetNbfPoleFlags(pzOld, &iUPol, &iVPol) != 0)
        return ax_Fail(acName, AX_RSOF_RC_OLD_FLAGS, "ac_GetNbfOpnCls");
    int iNewUCls = iUCls, iNewVCls = iVCls;
    // A part of an open surface stays open, so its flags are simply inherited. A part of a closed
    // one may be open: a quarter of a full cylinder no longer meets itself. One closed direction
    // is enough to have both decided again, and they are set to -1 first so that no earlier answer
    // is taken over.
    if (st_IsClosed(iUCls) || st_IsClosed(iVCls)) {
        zbSetIntField(&pzWork->chghdr, &pzWork->uclsflg, -1);
        zbSetIntField(&pzWork->chghdr, &pzWork->vclsflg, -1);
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzWork, &iNewUCls, &iNewVCls) != 0)
            return ax_Fail(acName, AX_RSOF_RC_OPEN_CLOSE, "gm_CheckNbfOpnCls");
    }
    if (ac_GetNbfType(pzOld, &iType) != 0)
        return ax_Fail(acName, AX_RSOF_RC_OLD_FLAGS, "ac_GetNbfType");
    // Which directions may have a pole follows from the old form.
    bool bTestU = true, bTestV = true;
    // Planes, cylinders and tabulated cylinders have no poles. For the revolved forms and the
    // helix a direction is tested only if the old surface had a pole there, because a cut can lose
    // a pole but not gain one. Other forms are tested in both directions.
    switch (iType) {
    case NF_TYPE_PLANE:
    case NF_TYPE_CYLINDER:
    case NF_TYPE_TABCYL: bTestU = bTestV = false; break;
    case NF_TYPE_CONE:
    case NF_TYPE_SPHERE:
    case NF_TYPE_TORUS:
    case NF_TYPE_REVOLUTION:
    case NF_TYPE_HELIX:
        bTestU = iUPol > 0;
        bTestV = iVPol > 0;
        break;
    default: break;
    }
    // Here -1 asks for a test and 0 states that there is no pole. Both fields must be set before
    // gm_CheckNbfPole runs.
    zbSetIntField(&pzWork->chghdr, &pzWork->upolflg, bTestU ? -1 : 0);
    zbSetIntField(&pzWork->chghdr, &pzWork->vpolflg, bTestV ? -1 : 0);
    int iNewUPol = 0, iNewVPol = 0;
    if (gm_CheckNbfPole(adTol, pzWork, &iNewUPol, &iNewVPol) != 0)
        return ax_Fail(acName, AX_RSOF_RC_POLE, "gr_CheckDgnOfNbf");
    if (ac_GetNbfRational(pzOld, 0, &iURat) != 0 || ac_GetNbfRational(pzOld, 1, &iVRat) != 0 ||
        ac_GetNbfRotationParam(pzOld, &iRot) != 0 || ac_GetNbfNormalDirection(pzOld, &iNrm) != 0)
        return ax_Fail(acName, AX_RSOF_RC_OLD_FLAGS, "ac_GetNbfRational");
    // The form, rational flags, rotation parameter and normal direction come from the old surface,
    // the closing and pole flags from the checks above. All are written to the working copy, whose
    // closing flags are read again after the face has moved.
    if (ac_SetNbfType(pzWork, iType) != 0 || ac_SetNbfCloseFlag(pzWork, 0, iNewUCls) != 0 ||
        ac_SetNbfCloseFlag(pzWork, 1, iNewVCls) != 0 || ac_SetNbfRationalFlag(pzWork, 0, iURat) != 0 ||
        ac_SetNbfRationalFlag(pzWork, 1, iVRat) != 0 || ac_SetNbfPoleFlag(pzWork, 0, iNewUPol) != 0 ||
        ac_SetNbfPoleFlag(pzWork, 1, iNewVPol) != 0 || ac_SetNbfRotationParam(pzWork, iRot) != 0 ||
        ac_SetNbfNormalDirection(pzWork, iNrm) != 0)
        return ax_Fail(acName, AX_RSOF_RC_OLD_FLAGS, "ac_SetNbfType");
    // This comes after the pole flags are final and is skipped when neither direction has a pole.
    if ((iNewUPol != 0 || iNewVPol != 0) && gm_MaintainDegenCpt(adTol, iNewUPol, iNewVPol, pzWork) != 0)
        return ax_Fail(acName, AX_RSOF_RC_DEGEN_CPT, "gm_MaintainDegenCpt");
    return 0;
}

// Marks of the old trimmed surface that do not hold for the new one; their
// failures are only logged.
void st_TakeOverAttributes(AX_ELEMENT* pzTSur, AX_ELEMENT* pzNew)
{
    static const char* const acName = "ax_ReplaceSurfaceOfFace";
    // The relations are copied first, because the marks removed below reach the new trimmed
    // surface with them. A failure here does not stop the removal.
    if (ax_CopyRelationsOfAttribute(pzTSur, pzNew) != 0)
        ax_Warn(acName, 0, "ax_CopyRelationsOfAttribute");
    if (ax_RemoveCheckedInfoOfSelfIntSurface(pzNew) != 0)
        ax_Warn(acName, 0, "ax_RemoveCheckedInfoOfSelfIntSurface");
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (ax_GetElmRelatedAttribute(pzNew, AX_ANY_ATTR_TYPE, &nAttr, &apzAttr) != 0) {
        ax_Warn(acName, 0, "ax_GetElmRelatedAttribute");
        return;
    }
    // The related attributes are put into a vector of their own before the loop, so deleting one
    // does not disturb the walk. A null array gives an empty vector whatever the count.
    const std::vector<AX_ELEMENT*> vAttr(apzAttr, apzAttr + (apzAttr == nullptr ? 0 : nAttr));
    void* pv = apzAttr;
    ax_free(&pv);
    for (AX_ELEMENT* pzAttr : vAttr) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            continue;
        // ax_delatr takes the address of a pointer, so it gets this local one and the vector's
        // entry stays untouched. An attribute whose type cannot be read is left alone.
        AX_ELEMENT* pzDelete = pzAttr;
        if (iType >= AX_CHECK_ATTR_FIRST && iType <= AX_CHECK_ATTR_LAST && ax_delatr(&pzDelete) != 0)
            ax_Warn(acName, 0, "ax_delatr");
    }
}

} // namespace

// Each uv-curve is tested by its box first, and only a curve whose box leaves the rectangle is
// sampled and compared in 3D. The search ends at the first curve found outside. A return of 0
// means the check could be made; the answer itself is in *pbOut.
int ax_CheckUVMinMax(AX_ELEMENT* pzFace, double dUMin, double dUMax, double dVMin, double dVMax, int iSampling,
                     int* pbOut)
{
    static const char* const acName = "ax_CheckUVMinMax";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pbOut == nullptr)
            return ax_Fail(acName, AX_UVMM_RC_NULL, "NULL pointer");
        *pbOut = 0;
        if (st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return ax_Fail(acName, AX_UVMM_RC_NULL, "NULL pointer");
        double t = 0.0, t1 = 0.0, adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &t) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 1, &t1) != 0)
            return ax_Fail(acName, 2, "ax_GetModelUVTolerance");
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, 3, "ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The second entry is the smaller of t1 and t squared: with t = 0.001 and t1 = 0.00001, t
        // squared is 0.000001 and is used.
        const ZB_TOL zBoxTol{t, t1 < t * t ? t1 : t * t, adTol[2]};
        NF_SURFACE* pzSurface = nullptr;
        // The result is not needed here: box-only mode works without a surface, and st_IsSampleOut
        // returns 2 for a null one.
        vuq::st_FaceSurfaceOf(pzFace, &pzSurface);
        const double adRect[4] = {dUMin, dUMax, dVMin, dVMax};
        std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
        if (!vuq::st_FaceUvcs(pzFace, &vUvc))
            return ax_Fail(acName, 4, "ax_DoForAll");
        for (const KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc) {
            KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
            NW_CURVE* pz2D = pzUVGeom.IsNull() ? nullptr : const_cast<NW_CURVE*>(pzUVGeom->GetUVCurveForVuqInternalUse());
            if (pz2D == nullptr)
                continue;
            double adMin[3] = {0.0, 0.0, 0.0}, adMax[3] = {0.0, 0.0, 0.0};
            const st_ErrorMark zMark;
            if (nwBoxNbs(&zBoxTol, pz2D, adMin, adMax) != 0) {
                zMark.Drop();
                continue;
            }
            // The rectangle is widened by t on all sides. With limits 0 to 1 and t = 0.01, a box
            // reaching 1.005 passes, while one reaching 1.02 goes on to the next test.
            if (dUMin - t <= adMin[0] && dVMin - t <= adMin[1] && adMax[0] <= dUMax + t && adMax[1] <= dVMax + t)
                continue;
            // Without sampling the box alone decides. It can be larger than the curve, so this
            // mode may report a curve that the sampling modes would accept.
            if (iSampling == AX_UVRANGE_BOX_ONLY) {
                *pbOut = 1;
                return 0;
            }
            std::vector<std::pair<double, double>> vSample;
            if (const int iRc = st_GetSampleUvOnUvc(zTol, iSampling, pz2D, &vSample))
                return ax_Fail(acName, iRc, "st_GetSampleUvOnUvc");
            for (const auto& uv : vSample) {
                bool bOut = false;
                if (const int iRc = st_IsSampleOut(zTol, pzSurface, uv.first, uv.second, adRect, &bOut))
                    return ax_Fail(acName, iRc, "st_CheckUvOn3D");
                if (bOut) {
                    *pbOut = 1;
                    return 0;
                }
            }
        }
        return 0;
    });
}

// Cuts, normalises and then copies the form type from the input, in that order. The result is held
// locally until all three have succeeded, so a failure leaves *ppzOut unwritten.
int ax_GetTrimmedSurface(const double adTol[3], const NF_SURFACE* pzSurface, double dUMin, double dUMax,
                         double dVMin, double dVMax, NF_SURFACE** ppzOut)
{
    static const char* const acName = "ax_GetTrimmedSurface";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzSurface == nullptr || ppzOut == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        vuq::st_Surface zTrimmed;
        if (gm_TrimSurface(adTol, pzSurface, dUMin, dUMax, dVMin, dVMax, &zTrimmed.p) != 0)
            return ax_Fail(acName, 2, "gm_TrimSurface");
        // The replacement maps uv-curves onto the unit square, so the cut surface must have that
        // parameter range before it is passed on.
        if (vuq::st_NormalizeSurface(zTrimmed.p) != 0)
            return ax_Fail(acName, 3, "ax_NormalizeSurface");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0 || ac_SetNbfType(zTrimmed.p, iType) != 0)
            return ax_Fail(acName, 4, "ac_SetNbfType");
        *ppzOut = zTrimmed.Release();
        return 0;
    });
}

// Everything that can fail without moving the face comes first: the range
// check, the working copy with its flags, the rescaled uv-curves, the new
// trimmed surface and the face's gap marks. Then the face moves and its
// uv-curves take their new curves; the old trimmed surface goes last.
int ax_ReplaceSurfaceOfFace(AX_ELEMENT* pzFace, const NF_SURFACE* pzNew, int iCheckMode, double dUMin, double dUMax,
                            double dVMin, double dVMax)
{
    static const char* const acName = "ax_ReplaceSurfaceOfFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_EXCEPTION), [&] {
        double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0, dWeightTol = 0.0;
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0 ||
            ax_GetModelTolerance(ax_GetModel(), AX_TOL_MODEL, &dTol0) != 0 ||
            ax_GetModelTolerance(ax_GetModel(), AX_TOL_WEIGHT, &dWeightTol) != 0)
            return ax_Fail(acName, AX_RSOF_RC_TOLERANCE, "ax_GetTol");
        KxmSmartPtr<mox::KxmBrepFace> pzF = st_BrepOf<mox::KxmBrepFace>(pzFace);
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = pzF.IsNull() ? nullptr : pzF->GetTSurface();
        if (pzT.IsNull() || pzNew == nullptr)
            return ax_Fail(acName, AX_RSOF_RC_TSUR, "ax_GetFaceTSur");
        KxmSmartPtr<mox::KxmBrepSurface> pzS = pzT->GetSurface();
        if (pzS.IsNull())
            return ax_Fail(acName, AX_RSOF_RC_SURFACE, "ax_GetTSurSurface");
        AX_ELEMENT* pzTSur = st_HandleOf(pzT);

        // Any other mode, AX_REPLACE_NO_CHECK included, goes on without a range check.
        if (iCheckMode == AX_REPLACE_CHECK_BOX || iCheckMode == AX_REPLACE_CHECK_END_POINTS) {
            int bOut = 0;
            const int iSampling = iCheckMode == AX_REPLACE_CHECK_BOX ? AX_UVRANGE_BOX_ONLY : AX_UVRANGE_END_POINTS;
            if (ax_CheckUVMinMax(pzFace, dUMin, dUMax, dVMin, dVMax, iSampling, &bOut) != 0)
                return ax_Fail(acName, AX_RSOF_RC_RANGE_CHECK, "ax_CheckUVMinMax");
            if (bOut != 0) {
                (void)ax_Fail(acName, AX_REPLACE_OUT_OF_RANGE, "Parameter is out of range");
                return static_cast<int>(AX_REPLACE_OUT_OF_RANGE);
            }
        }
        const NF_SURFACE* pzOld = pzS->GetSurfaceForVuqInternalUse();
        if (pzOld == nullptr)
            return ax_Fail(acName, AX_RSOF_RC_OLD_GEOMETRY, "ax_GetSurfGeometryPtr");
        vuq::st_Surface zWork;
        // The flags are settled on a copy because pzNew belongs to the caller and is const.
        if (nfCpyNbf(pzNew, &zWork.p) != 0)
            return ax_Fail(acName, AX_RSOF_RC_OLD_GEOMETRY, "nfCpyNbf");
        if (ac_PrepareNbfPolynomial(zWork.p) != 0)
            ax_Warn(acName, 0, "ac_PrepareNbfPolynomial");
        if (const int iRc = st_SettleFlags(adTol, dTol0, pzOld, zWork.p))
            return iRc;

        // The actual range of the working copy is used to clamp the curve ends in st_Scale2DCurve;
        // the mapping itself always aims at 0 to 1.
        double adRange[4] = {0.0, 1.0, 0.0, 1.0};
        if (gm_GetSurfParamRange(zWork.p, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(acName, AX_RSOF_RC_RESCALE, "gm_GetSurfParamRange");
        const double adCorner[2] = {dUMin, dVMin}, adSpan[2] = {dUMax - dUMin, dVMax - dVMin};
        // The spans are divisors in the rescaling, so a rectangle without width ends here: dUMin =
        // dUMax gives 0 and code 51. The negated comparison also refuses NaN, for which every
        // comparison is false.
        if (!(std::fabs(adSpan[0]) > adTol[1]) || !(std::fabs(adSpan[1]) > adTol[1]))
            return ax_Fail(acName, AX_RSOF_RC_RESCALE, "st_Scale2DCurveInFace");
        std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
        if (!vuq::st_FaceUvcs(pzFace, &vUvc))
            return ax_Fail(acName, AX_RSOF_RC_RESCALE, "st_Scale2DCurveInFace");
        // All curves are rescaled before one is stored. If the third of four fails, the first two
        // are dropped with this vector and the face keeps its old curves.
        std::vector<st_Rescaled> vRescaled;
        for (const KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc) {
            KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
            const NW_CURVE* pz2D = pzUVGeom.IsNull() ? nullptr : pzUVGeom->GetUVCurveForVuqInternalUse();
            if (pz2D == nullptr)
                continue;
            st_Rescaled z;
            z.pzUVGeom = pzUVGeom;
            z.pzCurve.reset(new vuq::st_Curve);
            if (st_Scale2DCurve(pz2D, adCorner, adSpan, adRange, dWeightTol, &z.pzCurve->p) != 0)
                return ax_Fail(acName, AX_RSOF_RC_RESCALE, "st_Scale2DCurve");
            vRescaled.push_back(std::move(z));
        }

        std::vector<AX_ELEMENT*> vFace;
        if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(acName, AX_RSOF_RC_TSUR, "ax_GetTSurAllFace");
        // The faces must be counted before the move, since afterwards this face is no longer on
        // the old trimmed surface. One entry means that nothing else uses it and that it can be
        // deleted.
        const bool bLast = vFace.size() == 1;
        AX_ELEMENT* pzTNew = nullptr;
        if (ax_CopyTSurAndSurfaceSkeleton(pzTSur, zWork.p, &pzTNew) != 0)
            return ax_Fail(acName, AX_RSOF_RC_NEW_TSUR, "ax_CopyTSurAndSurfaceSkeleton");
        KxmSmartPtr<mox::KxmBrepTSurface> pzTN = st_BrepOf<mox::KxmBrepTSurface>(pzTNew);
        // Both modify numbers of the new trimmed surface are raised by the old total plus one.
        // Starting from 0 with m = 4 they become 5, so they do not fall back behind the old
        // surface's count. A negative m leaves them as they are.
        const int32_t m = pzT->GetAllModifyNumberForVuqInternalUse();
        if (m >= 0)
            pzTN->SetModifyNumbersForVuqInternalUse(pzTN->GetModifyNumberForVuqInternalUse() + m + 1,
                                                    pzTN->GetAllModifyNumberForVuqInternalUse() + m + 1);
        // Done before the move, while the new trimmed surface has no face and can still be
        // discarded.
        if (const int iRc = ax_ClearFaceGapAttr(pzFace)) {
            vuq::st_DiscardTSur(pzTNew);
            (void)ax_Fail(acName, iRc, "ax_ClearFaceGapAttr");
            return ax_Fail(acName, AX_RSOF_RC_GAP, "ax_ClearFaceGapAttr");
        }
        // The last step that can be backed out of. Its code is returned unchanged, so callers see
        // which part of the move failed.
        if (const int iRc = vuq::st_MoveFaceToTSur(acName, pzFace, pzTNew)) {
            vuq::st_DiscardTSur(pzTNew);
            return iRc;
        }
        // From here on surface and curves have to change together: the old curves describe the
        // rectangle, the new ones the unit square. Release gives each curve to its uv geometry, so
        // the vector no longer frees it.
        for (st_Rescaled& z : vRescaled)
            z.pzUVGeom->SetUVCurveForVuqInternalUse(z.pzCurve->Release());
        // The relations follow once the face has moved: the new trimmed
        // surface could not be discarded any more without taking shared
        // attributes along.
        st_TakeOverAttributes(pzTSur, pzTNew);
        // A trimmed surface that other faces still use must stay. This comes after the attributes
        // are taken over, because they are read from the old one.
        if (bLast && ax_deltsr(pzTSur) != 0)
            return ax_Fail(acName, AX_RSOF_RC_DELETE_OLD, "ax_deltsr");

        int iUCls = 0, iVCls = 0;
        ac_GetNbfOpnCls(zWork.p, 0, &iUCls);
        ac_GetNbfOpnCls(zWork.p, 1, &iVCls);
        // A surface open in both directions has no seam, so seam flags inherited from a closed one
        // no longer hold. Uv-curves of the outer loop marked 5 or 6 are set to -1; other values
        // and other loops are left alone.
        if (iUCls == 0 && iVCls == 0) {
            KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pzF->GetOuterLoop();
            std::vector<AX_ELEMENT*> vLoopUvc;
            if (!pzLoop.IsNull()) {
                if (!vuq::st_ListOf(st_HandleOf(pzLoop), AX_LIST_LOOP_UVC, &vLoopUvc))
                    return ax_Fail(acName, AX_RSOF_RC_SEAM, "ax_SetUvcBndFlag");
                for (AX_ELEMENT* pzUvc : vLoopUvc) {
                    KxmSmartPtr<mox::KxmBrepTEdge> pz = st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
                    if (pz.IsNull())
                        return ax_Fail(acName, AX_RSOF_RC_SEAM, "ax_GetUvcBndFlag");
                    const int iFlag = pz->GetBoundaryForVuqInternalUse();
                    if (iFlag == AX_BOUNDARY_SEAM_1 || iFlag == AX_BOUNDARY_SEAM_2)
                        pz->SetBoundaryForVuqInternalUse(-1);
                }
            }
        }
        return 0;
    });
}

// The caller's adTol is used only for the cut; the replacement takes its tolerances from the
// model. No range check is made, so the caller must know that the uv-curves lie inside the
// rectangle: end points outside it would be clamped to its edge.
int ax_TrimSurfaceByParameter(const double adTol[3], AX_ELEMENT* pzFace, double dUMin, double dUMax, double dVMin,
                              double dVMax)
{
    static const char* const acName = "ax_TrimSurfaceByParameter";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_EXCEPTION), [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (vuq::st_FaceSurfaceOf(pzFace, &pzSurface) != 0)
            return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
        // Holds the cut surface for the length of this call only, as the replacement works on its
        // own copy.
        vuq::st_Surface zTrimmed;
        if (ax_GetTrimmedSurface(adTol, pzSurface, dUMin, dUMax, dVMin, dVMax, &zTrimmed.p) != 0)
            return ax_Fail(acName, 2, "ax_GetTrimmedSurface");
        if (const int iRc =
                ax_ReplaceSurfaceOfFace(pzFace, zTrimmed.p, AX_REPLACE_NO_CHECK, dUMin, dUMax, dVMin, dVMax))
            return ax_Fail(acName, iRc, "ax_ReplaceSurfaceOfFace");
        if (ax_GetDebugLevel() > 5) {
            int32_t iId = 0;
            ax_getidx(pzFace, &iId);
            char acText[160];
            std::snprintf(acText, sizeof(acText), "     Trimmed base surface of face[%" PRId32 "]", iId);
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_TRIM_MESSAGE_LEVEL, acText);
            std::snprintf(acText, sizeof(acText), "         (umin,umax,vmin,vmax)= (%lf,%lf,%lf,%lf)", dUMin, dUMax,
                          dVMin, dVMax);
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_TRIM_MESSAGE_LEVEL, acText);
        }
        // Set only after the replacement has succeeded, so a failed trim leaves the earlier
        // status.
        st_BrepOf<mox::KxmBrepFace>(pzFace)->SetTrimStatusForVuqInternalUse(AX_TRIM_STATUS_TRIMMED);
        return 0;
    });
}

// Sharing is ended by trimming the face to the full range of its surface, which gives it a trimmed
// surface of its own. As a side effect the trim status becomes 1 and the parameters move to the
// unit square.
int ax_UnshareBaseSurface(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_UnshareBaseSurface";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (ppzTSur != nullptr)
            *ppzTSur = nullptr;
        KxmSmartPtr<mox::KxmBrepFace> pzF = st_BrepOf<mox::KxmBrepFace>(pzFace);
        AX_ELEMENT* pzTSur = pzF.IsNull() ? nullptr : st_HandleOf(pzF->GetTSurface());
        if (pzTSur == nullptr)
            return ax_Fail(acName, AX_UNSHARE_RC_TSUR, "ax_GetFaceTSur");
        // Set before the count, so that a face which shares nothing returns 0 with its present
        // trimmed surface.
        if (ppzTSur != nullptr)
            *ppzTSur = pzTSur;
        std::vector<AX_ELEMENT*> vFace;
        if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(acName, AX_UNSHARE_RC_COUNT, "ax_GetTSurAllFace");
        if (vFace.size() < 2)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (vuq::st_FaceSurfaceOf(pzFace, &pzSurface) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_GEOMETRY, "ax_GetFaceSurfGeometryPtr");
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        // The full range cuts nothing away but still rescales. For a surface over 0 to 2 and 0 to
        // 5, the uv point (1, 2.5) becomes (0.5, 0.5).
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_RANGE, "gm_GetSurfParamRange");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_TOLERANCE, "ax_GetTol");
        if (ax_TrimSurfaceByParameter(adTol, pzFace, u0, u1, v0, v1) != 0)
            return ax_Fail(acName, AX_UNSHARE_RC_TRIM, "ax_TrimSurfaceByParameter");
        // Must be asked for again: pzTSur is still the old trimmed surface, which stays with the
        // other faces.
        AX_ELEMENT* pzNew = st_HandleOf(pzF->GetTSurface());
        if (pzNew == nullptr)
            return ax_Fail(acName, AX_UNSHARE_RC_NEW_TSUR, "ax_GetFaceTSur");
        if (ppzTSur != nullptr)
            *ppzTSur = pzNew;
        return 0;
    });
}
