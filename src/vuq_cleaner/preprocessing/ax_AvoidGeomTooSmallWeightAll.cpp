/*
 * Finds NURBS control weights that are too close to zero and repairs the model geometry that holds
 * them. Edges and trimmed surfaces go through a copy: the smallest weight is measured, the copy is
 * scaled by a power of ten if needed, and it is written back only when it changed. UV curves are
 * not scaled but lose their UV geometry. Inside a guarded function a failed call throws and the
 * guard turns that into 99, while a hopeless weight travels as the plain return value -1. The body
 * and model forms walk the element lists and call these repairs.
 */
#include "vuq_cleaner/preprocessing/ax_AvoidGeomTooSmallWeightAll.h"

#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace {

// This is an expected outcome and not a failure: it is returned and not thrown, and the edge and
// surface forms turn it into a warning.
constexpr int RC_HOPELESS = -1;
constexpr int RC_FAILED = 99;

// A failed callee ends the repair with an exception naming it.
void Require(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

double ZeroTolerance()
{
    double dZero = 0.0;
    Require(ax_GetTolByIndex(1, &dZero), "ax_GetTolByIndex");
    return dZero;
}

// |w|, with NaN and infinities taken as 0 so that they count as hopeless.
double AbsWeight(double w)
{
    return std::isfinite(w) ? std::fabs(w) : 0.0;
}

// The power of ten that lifts the smallest weight to about 1e-10, or 0 when
// it cannot be lifted. The test comes before the logarithm: log10(0) is
// -inf and its floor does not convert to an integer.
double ScaleFactor(double dSmallest)
{
    // The negated comparison also refuses NaN. A weight of exactly 1e-30 still passes.
    if (!(dSmallest >= AX_HOPELESS_WEIGHT))
        return 0.0;
    // For 5e-13 the logarithm is about -12.3, its floor is -13 and n is 13, so the factor is 10^3
    // and the weight becomes 5e-10. For 1e-12 n is 12, the factor is 100 and the weight becomes
    // 1e-10.
    const int n = -static_cast<int>(std::floor(std::log10(dSmallest)));
    // This caps the factor at 1e20, even if rounding in the logarithm pushes a weight at the limit
    // down to the next power.
    if (n > 30)
        return 0.0;
    return std::pow(10.0, n - 10);
}

// Steps 2-4 of the repair for either kind of record.
template <class Record, class Smallest, class Magnify>
int Repair(Record* pzRecord, int* piChanged, double* pdSmallest, const char* acSmallest, Smallest fSmallest,
           const char* acMagnify, Magnify fMagnify)
{
    // The two function arguments let curves and surfaces share this sequence, and the two names go
    // into the exception if one of them fails.
    const double dZero = ZeroTolerance();
    Require(fSmallest(pzRecord, pdSmallest), acSmallest);
    // A weight equal to the tolerance goes on to be scaled. The smallest weight has already been
    // stored, so callers can report it whatever the outcome.
    if (*pdSmallest > dZero)
        return 0;
    const double dFactor = ScaleFactor(*pdSmallest);
    // An exact comparison works here because ScaleFactor returns the literal 0.0 for a refusal.
    if (dFactor == 0.0)
        return RC_HOPELESS;
    // The change flag is set after all points have been scaled. A failure halfway leaves a record
    // with mixed factors, so the edge and surface forms pass in a copy and drop it on failure.
    Require(fMagnify(pzRecord, dFactor), acMagnify);
    *piChanged = 1;
    return 0;
}

int32_t DebugId(AX_ELEMENT* pzElement)
{
    // The id is needed for debug messages alone, so at debug level 0 the lookup is skipped and the
    // id stays 0.
    int32_t iId = 0;
    if (ax_GetDebugLevel() > 0)
        ax_getidx(pzElement, &iId);
    return iId;
}

void Warn(const char* acFormat, int32_t iId, double dWeight)
{
    if (ax_GetDebugLevel() <= 0)
        return;
    // The format must take an int32_t and then a double. Longer text is cut off at the buffer size
    // by snprintf.
    char acText[160];
    std::snprintf(acText, sizeof acText, acFormat, iId, dWeight);
    ax_ShowMessageString(AX_MESSAGE_WARNING, 1, acText);
}

}  // namespace

int st_GetSmallestAbsWeightInCurve(const NW_CURVE* pzCurve, double* pdSmallest)
{
    return KXU_GUARD_RC("st_GetSmallestAbsWeightInCurve", RC_FAILED, [&] {
        if (pzCurve == nullptr || pdSmallest == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        int n = 0;
        Require(ac_GetNbcNumCpt(pzCurve, &n), "ac_GetNbcNumCpt");
        // Starting from 1 means that a record whose weights are all larger, or one without points,
        // reports 1.
        double dSmallest = 1.0;
        for (int i = 0; i < n; ++i) {
            double ad[4];
            Require(ac_GetNbcCptHom(pzCurve, i, ad), "ac_GetNbcCptHom");
            // AbsWeight has to come first: fmin ignores a NaN operand, so a raw NaN weight would
            // go unnoticed instead of counting as 0.
            dSmallest = std::fmin(dSmallest, AbsWeight(ad[3]));
        }
        *pdSmallest = dSmallest;
        return 0;
    });
}

int st_GetSmallestAbsWeightInSurface(const NF_SURFACE* pzSurface, double* pdSmallest)
{
    return KXU_GUARD_RC("st_GetSmallestAbsWeightInSurface", RC_FAILED, [&] {
        if (pzSurface == nullptr || pdSmallest == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        int nU = 0, nV = 0;
        Require(ac_GetNbfNumCpt(pzSurface, 0, &nU), "ac_GetNbfNumCpt");
        Require(ac_GetNbfNumCpt(pzSurface, 1, &nV), "ac_GetNbfNumCpt");
        // The result is gathered in a local variable and stored after the whole net has been read,
        // so a failed read leaves the caller's value as it was.
        double dSmallest = 1.0;
        for (int j = 0; j < nV; ++j)
            for (int i = 0; i < nU; ++i) {
                double ad[4];
                Require(ac_GetNbfCntrolPoint(pzSurface, i, j, ad), "ac_GetNbfCntrolPoint");
                dSmallest = std::fmin(dSmallest, AbsWeight(ad[3]));
            }
        *pdSmallest = dSmallest;
        return 0;
    });
}

int st_MagnifyCtrlPntCodInCurve(NW_CURVE* pzCurve, double dFactor)
{
    return KXU_GUARD_RC("st_MagnifyCtrlPntCodInCurve", RC_FAILED, [&] {
        int n = 0;
        Require(ac_GetNbcNumCpt(pzCurve, &n), "ac_GetNbcNumCpt");
        for (int i = 0; i < n; ++i) {
            double ad[4];
            Require(ac_GetNbcCptHom(pzCurve, i, ad), "ac_GetNbcCptHom");
            // The weight and the weighted coordinates get the same factor, so it cancels in the
            // division: (x w f) / (w f) = x. Scaling the weight alone would move the point.
            for (double& d : ad)
                d *= dFactor;
            Require(nwStXYZW(pzCurve, i, ad), "nwStXYZW");
        }
        return 0;
    });
}

int st_MagnifyCtrlPntCodInSurface(NF_SURFACE* pzSurface, double dFactor)
{
    return KXU_GUARD_RC("st_MagnifyCtrlPntCodInSurface", RC_FAILED, [&] {
        int nU = 0, nV = 0;
        Require(ac_GetNbfNumCpt(pzSurface, 0, &nU), "ac_GetNbfNumCpt");
        Require(ac_GetNbfNumCpt(pzSurface, 1, &nV), "ac_GetNbfNumCpt");
        // The whole net must get one common factor. If single points were scaled by themselves,
        // their influence on the surface would change and so would its shape.
        for (int j = 0; j < nV; ++j)
            for (int i = 0; i < nU; ++i) {
                double ad[4];
                Require(ac_GetNbfCntrolPoint(pzSurface, i, j, ad), "ac_GetNbfCntrolPoint");
                for (double& d : ad)
                    d *= dFactor;
                Require(ac_SetNbfCntrolPoint(pzSurface, i, j, ad), "ac_SetNbfCntrolPoint");
            }
        return 0;
    });
}

int st_AvoidTooSmallWeightInCurve(NW_CURVE* pzCurve, int* piChanged, double* pdSmallest)
{
    return KXU_GUARD_RC("st_AvoidTooSmallWeightInCurve", RC_FAILED, [&] {
        if (pzCurve == nullptr || piChanged == nullptr || pdSmallest == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        *pdSmallest = 1.0;
        *piChanged = 0;
        // The outputs already hold 1 and 0 here, so a curve that is not rational returns with
        // defined results and without its weights being read.
        int iRational = 0;
        Require(ac_GetNbcRational(pzCurve, &iRational), "ac_GetNbcRational");
        if (iRational == 0)
            return 0;
        // A result of -1 passes through the guard as an ordinary value; exceptions alone become
        // 99.
        return Repair(pzCurve, piChanged, pdSmallest, "st_GetSmallestAbsWeightInCurve",
                      st_GetSmallestAbsWeightInCurve, "st_MagnifyCtrlPntCodInCurve", st_MagnifyCtrlPntCodInCurve);
    });
}

int st_AvoidTooSmallWeightInSurface(NF_SURFACE* pzSurface, int* piChanged, double* pdSmallest)
{
    return KXU_GUARD_RC("st_AvoidTooSmallWeightInSurface", RC_FAILED, [&] {
        if (pzSurface == nullptr || piChanged == nullptr || pdSmallest == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        *pdSmallest = 1.0;
        *piChanged = 0;
        // The record counts as rational if either direction is flagged. It is skipped when both
        // flags are 0.
        int iU = 0, iV = 0;
        Require(ac_GetNbfRational(pzSurface, 0, &iU), "ac_GetNbfRational");
        Require(ac_GetNbfRational(pzSurface, 1, &iV), "ac_GetNbfRational");
        if (iU == 0 && iV == 0)
            return 0;
        return Repair(pzSurface, piChanged, pdSmallest, "st_GetSmallestAbsWeightInSurface",
                      st_GetSmallestAbsWeightInSurface, "st_MagnifyCtrlPntCodInSurface",
                      st_MagnifyCtrlPntCodInSurface);
    });
}

int st_AvoidTooSmallWeightInEdge(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_AvoidTooSmallWeightInEdge";
    return KXU_GUARD_RC(NAME, RC_FAILED, [&] {
        const int32_t iId = DebugId(pzEdge);
        // The guard holds the copy for the length of the call. The edge keeps its old geometry
        // until the update below succeeds.
        NwCachedDataGuard zCopy;
        Require(ax_CopyEdgeGeometry(pzEdge, zCopy.Out()), "ax_CopyEdgeGeometry");
        int iChanged = 0;
        double dSmallest = 1.0;
        const int iRc = st_AvoidTooSmallWeightInCurve(zCopy.Get(), &iChanged, &dSmallest);
        // The hopeless case must be handled before Require, which would throw on -1 just as on any
        // other nonzero code.
        if (iRc == RC_HOPELESS) {
            ax_Warn(NAME, 1, "too small weight");
            Warn("too small weight (edge = %" PRId32 ", weight = %g)", iId, dSmallest);
            // Returning 0 lets the walk over the body's edges go on; the curve stays as it was.
            return 0;
        }
        Require(iRc, "st_AvoidTooSmallWeightInCurve");
        // Edges whose curve needed no scaling are not written to. The update goes to the curve
        // element that the edge refers to, and the message gives the weight from before the
        // scaling.
        if (iChanged) {
            AX_ELEMENT* pzCurve = nullptr;
            Require(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
            Require(ax_UpdateCurveGeometry2(pzCurve, zCopy.Get(), 1), "ax_UpdateCurveGeometry2");
            Warn("weight is lower than zero tolerance (edge = %" PRId32 ", weight = %g)", iId, dSmallest);
        }
        return 0;
    });
}

int st_AvoidTooSmallWeightInTSur(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_AvoidTooSmallWeightInTSur";
    return KXU_GUARD_RC(NAME, RC_FAILED, [&] {
        const int32_t iId = DebugId(pzTSur);
        NfCachedDataGuard zCopy;
        Require(ax_CopyTSurGeometry(pzTSur, zCopy.Out()), "ax_CopyTSurGeometry");
        int iChanged = 0;
        double dSmallest = 1.0;
        const int iRc = st_AvoidTooSmallWeightInSurface(zCopy.Get(), &iChanged, &dSmallest);
        if (iRc == RC_HOPELESS) {
            ax_Warn(NAME, 1, "too small weight");
            Warn("too small weight (surf = %" PRId32 ", weight = %g)", iId, dSmallest);
            return 0;
        }
        Require(iRc, "st_AvoidTooSmallWeightInSurface");
        // Scaling touches control points and not knots, so a parameter pair (u, v) still gives the
        // same surface point after the update.
        if (iChanged) {
            AX_ELEMENT* pzSurface = nullptr;
            Require(ax_GetTSurSurface(pzTSur, &pzSurface), "ax_GetTSurSurface");
            Require(ax_UpdateSurfGeometryWithOrgUv2(pzSurface, zCopy.Get(), 1), "ax_UpdateSurfGeometryWithOrgUv2");
            Warn("weight is lower than zero tolerance (surf = %" PRId32 ", weight = %g)", iId, dSmallest);
        }
        return 0;
    });
}

int st_RemoveUvAndUv3DWithTooSmallWeightInUvc(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("st_RemoveUvAndUv3DWithTooSmallWeightInUvc", RC_FAILED, [&] {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NW_CURVE* pz3D = nullptr;
        const int iRc = ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D);
        // Code 4 and a status of 0 both mean that there is nothing to remove. Other nonzero codes
        // are failures.
        if (iRc == 4 || (iRc == 0 && iStatus == 0))
            return 0;  // no UV geometry
        Require(iRc, "ax_GetUvcUVGeomDataPtr");
        const double dZero = ZeroTolerance();
        double dSmallest = 1.0;
        bool bRemove = false;
        // The 2D curve decides when there is one, and the UV-3D curve is looked at only when it is
        // missing. A tiny weight in the UV-3D curve alone therefore does not lead to removal if a
        // 2D curve exists.
        if (pz2D != nullptr) {
            Require(st_GetSmallestAbsWeightInCurve(pz2D, &dSmallest), "st_GetSmallestAbsWeightInCurve");
            // The comparison is strict, unlike the repair above: a weight equal to the tolerance
            // keeps the UV geometry. Zero and non-finite weights fall below it and lead to
            // removal, since nothing has to be scaled here.
            bRemove = dSmallest < dZero;
        } else if (pz3D != nullptr) {
            Require(st_GetSmallestAbsWeightInCurve(pz3D, &dSmallest), "st_GetSmallestAbsWeightInCurve");
            bRemove = dSmallest < dZero;
        }
        // The curve pointers came from the UV curve itself and must not be used after this
        // removal.
        if (bRemove)
            Require(ax_RemoveUvc2DGeometry(pzUvc), "ax_RemoveUvc2DGeometry");
        return 0;
    });
}

namespace {

int VisitLoopUvcs(AX_ELEMENT* pzLoop)
{
    // UV curves are listed per loop, so the body walk visits loops and this function makes the
    // inner walk over one loop's UV curves.
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_RemoveUvAndUv3DWithTooSmallWeightInUvc, 0);
}

}  // namespace

int ax_AvoidEdgeTooSmallWeightInBody(AX_ELEMENT* pzBody)
{
    // The edge repair reports a hopeless weight as 0, so a nonzero result here comes from a real
    // failure.
    return ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_AvoidTooSmallWeightInEdge, 0);
}

int ax_AvoidSurfaceTooSmallWeightInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_TSUR, st_AvoidTooSmallWeightInTSur, 0);
}

int ax_AvoidUvcTooSmallWeightInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_LOOP, VisitLoopUvcs, 0);
}

int ax_AvoidEdgeTooSmallWeightAll()
{
    // The body form doubles as the callback of the model walk, so its signature must stay one
    // element in and an int out.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_AvoidEdgeTooSmallWeightInBody, 0);
}

int ax_AvoidSurfaceTooSmallWeightAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_AvoidSurfaceTooSmallWeightInBody, 0);
}

int ax_AvoidUvcTooSmallWeightAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_AvoidUvcTooSmallWeightInBody, 0);
}
