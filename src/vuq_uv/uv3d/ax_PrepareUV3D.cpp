/*
 * Computes the 3D image of a UV curve's 2D curve on its surface and stores it in the UV geometry
 * record. The work has three steps: UV3DCalculator::Prepare fills a command with the 2D curve and
 * the surface, the command executes, and UpdateResult takes its curve, removes knots and stores
 * it. ax_PrepareUV3D runs these steps for one UV curve, the face form repeats that over the loops,
 * and the array form gives the same steps to a parallel for-all. Two further functions work beside
 * this path: one computes an image without storing it, the other compares the stored curve with
 * such a fresh one.
 */
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "gr_geometry/routines/intersection/GrgCalculateUV3DCommand.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/uv/uvUv3dc.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

const char* const NAME = "ax_PrepareUV3D";
const char* const NAME_GET = "ax_PrepareAndGetUV3DPtr";
const char* const NAME_FACE = "ax_PrepareUV3DInFace";
const char* const NAME_CURVES = "ax_PrepareUV3DCurves";
const char* const NAME_FROM_UV = "ax_CalculateUV3DGeometryFromUV";
const char* const NAME_DIST = "ax_CheckDistBetweenUvAndUv3d";

// Owns a NURBS curve until released.
struct st_Curve {
    // To hand the curve on, copy the pointer out and set p to null, or the destructor frees it. Do
    // not copy the struct itself: both copies would free the same curve.
    NW_CURVE* p = nullptr;
    ~st_Curve() { nwFreNbs(&p); }
};

// Knot removal works to 1 % of the distance tolerance, never below 1e-7.
void st_KnotTolerances(const double adTol[3], double adKnot[3])
{
    adKnot[0] = adTol[0];
    adKnot[1] = adTol[1];
    // A distance tolerance of 1e-3 gives 1e-5; 1e-6 would give 1e-8 and is lifted to 1e-7.
    adKnot[2] = std::max(0.01 * adTol[2], 1e-7);
}

// The model's own UV-3D tolerance when it is set, else the knot-removal one.
double st_Uv3dTolerance(const double adKnot[3])
{
    const double d = ax_GetTol4CalculatingUv3dGeometry(ax_GetModel());
    // Zero and negative values both count as not set.
    return d > 0.0 ? d : adKnot[2];
}

// The settings shared read-only by the commands; the leading fields are
// what the command reads.
struct UV3DCalculator : UV3DCalculatorSettings {
    // Kept apart from the inherited adTol, which holds the tolerances as given; UpdateResult uses
    // this set for knot removal.
    double adKnotTol[3] = {0, 0, 0};

    explicit UV3DCalculator(const double adCalcTol[3])
    {
        std::copy(adCalcTol, adCalcTol + 3, adTol);
        // Must come before the next step, which falls back on adKnotTol[2].
        st_KnotTolerances(adCalcTol, adKnotTol);
        dTol = st_Uv3dTolerance(adKnotTol);
        iMode = ax_GetFlagToUseOldRoutineToCalculateUv3d(ax_GetModel());
    }

    // Hands the 2D curve and the surface to the command when the UV curve
    // has UV geometry and no UV-3D curve yet.
    int Prepare(AX_ELEMENT* pzUvc, GrgCalculateUV3DCommand* pzCommand) const
    {
        return KXU_GUARD_RC("UV3DCalculator::Prepare", 99, [&] {
            if (pzCommand == nullptr)
                return ax_Fail("UV3DCalculator::Prepare", 1, "pzCommand != 0");
            // The command keeps a pointer to this calculator, so the calculator has to outlive it.
            // It is set before the early return below because ax_PrepareUV3D executes the command
            // even when there is nothing to compute.
            pzCommand->m_pzConfig = this;
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            NW_CURVE* pz3D = nullptr;
            if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D) != 0)
                return ax_Fail("UV3DCalculator::Prepare", 11, "ax_GetUvcUVGeomDataPtr");
            // Success with the command left without curve and surface. This is what makes a second
            // call cheap: an existing UV-3D curve is kept and not computed again.
            if (pz3D != nullptr || pz2D == nullptr)
                return 0;
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail("UV3DCalculator::Prepare", 12, "ax_GetUvcSurfaceGeometryPtr");
            // Both pointers are borrowed from the model, so the element must stay unchanged until
            // the command has run.
            pzCommand->m_pzUvCurve = pz2D;
            pzCommand->m_pzSurface = pzSurface;
            // A failure here is only logged, and the computation still goes ahead.
            if (ac_PrepareNbfPolynomial(pzSurface) != 0)
                ax_Warn("UV3DCalculator::Prepare", 13, "ac_PrepareNbfPolynomial");
            return 0;
        });
    }

    // Stores the computed curve, its removable knots taken out, as the UV
    // curve's UV-3D curve.
    int UpdateResult(AX_ELEMENT* pzUvc, GrgCalculateUV3DCommand* pzCommand) const
    {
        return KXU_GUARD_RC("UV3DCalculator::UpdateResult", 99, [&] {
            st_Curve zResult, zReduced;
            // Ownership passes from the command to zResult, so the curve is freed on every return
            // below and on an exception.
            zResult.p = pzCommand->TakeResult();
            // No curve is not an error: this is the normal end when Prepare found nothing to do.
            if (zResult.p == nullptr)
                return 0;
            int nRemoved = 0;
            if (ax_RemoveKnotsFromCurve(adKnotTol, zResult.p, &nRemoved, &zReduced.p) != 0)
                return ax_Fail("UV3DCalculator::UpdateResult", 11, "ax_RemoveKnotsFromCurve");
            AX_ELEMENT* pzUVGeom = nullptr;
            if (ax_GetUvcGeom(pzUvc, &pzUVGeom) != 0 || pzUVGeom == nullptr)
                return ax_Fail("UV3DCalculator::UpdateResult", 12, "ax_GetUvcGeom");
            // Knot removal may succeed without delivering a curve; the unreduced one is stored
            // then.
            if (ax_UpdateUvg3DGeometry(pzUVGeom, zReduced.p != nullptr ? zReduced.p : zResult.p) != 0)
                return ax_Fail("UV3DCalculator::UpdateResult", 13, "ax_UpdateUvg3DGeometry");
            return 0;
        });
    }
};

// The for-all's view of the calculator: one command per UV curve.
struct UV3DPolicy {
    using ParallelCommand = GrgCalculateUV3DCommand;
    // Not owned; ax_PrepareUV3DCurves keeps the calculator on its stack until the for-all returns.
    const UV3DCalculator* pzCalculator;
    int Prepare(AX_ELEMENT*& pzUvc, GrgCalculateUV3DCommand& zCommand) const
    {
        return pzCalculator->Prepare(pzUvc, &zCommand);
    }
    int UpdateResult(AX_ELEMENT*& pzUvc, GrgCalculateUV3DCommand& zCommand) const
    {
        return pzCalculator->UpdateResult(pzUvc, &zCommand);
    }
};

// Commands on one surface run on one thread, in item order, so a surface
// and its prepared polynomial form serve one computation at a time.
struct UV3DGroupBySurface {
    // The surface's address is the group key, so two UV curves share a group only when they refer
    // to the same surface object.
    const void* operator()(const GrgCalculateUV3DCommand& zCommand) const { return zCommand.m_pzSurface; }
};

int st_PrepareUvc(AX_ELEMENT* pzUvc) { return ax_PrepareUV3D(pzUvc); }
// The inner level of the face walk: ax_PrepareUV3DInFace visits the loops, and this visits the UV
// curves of one loop.
int st_PrepareLoop(AX_ELEMENT* pzLoop) { return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_PrepareUvc, 0); }

} // namespace

int ax_PrepareUV3D(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3];
        // The tolerances come from the model at each call, unlike the array form, where the caller
        // passes them.
        if (int iRc = ax_GetTol(adTol); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_GetTol");
        const UV3DCalculator zCalculator(adTol);
        GrgCalculateUV3DCommand zCommand;
        // The failing step's own code is passed on, so a 12 returned here can come from Prepare
        // (no surface) or from UpdateResult (no UV geometry element); the log tells them apart.
        if (int iRc = zCalculator.Prepare(pzUvc, &zCommand); iRc != 0)
            return ax_Fail(NAME, iRc, "UV3DCalculator::Prepare");
        if (int iRc = zCommand.Execute(); iRc != 0)
            return ax_Fail(NAME, iRc, "GrgCalculateUV3DCommand::Execute");
        if (int iRc = zCalculator.UpdateResult(pzUvc, &zCommand); iRc != 0)
            return ax_Fail(NAME, iRc, "UV3DCalculator::UpdateResult");
        return 0;
    });
}

int ax_PrepareAndGetUV3DPtr(AX_ELEMENT* pzUvc, NW_CURVE** ppzUv3d)
{
    return KXU_GUARD_RC(NAME_GET, 99, [&] {
        if (ppzUv3d == nullptr)
            return ax_Fail(NAME_GET, 21, "NULL pointer");
        *ppzUv3d = nullptr;
        // Every preparation failure becomes 11 here; the detailed code is found only in the log.
        if (ax_PrepareUV3D(pzUvc) != 0)
            return ax_Fail(NAME_GET, 11, "ax_PrepareUV3D");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, ppzUv3d) != 0)
            return ax_Fail(NAME_GET, 21, "ax_GetUvcUVGeomDataPtr");
        return 0;
    });
}

int ax_PrepareUV3DInFace(AX_ELEMENT* pzFace)
{
    // Each UV curve goes through ax_PrepareUV3D on its own, so tolerances and model settings are
    // read again for each one.
    return KXU_GUARD_RC(NAME_FACE, 99, [&] { return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_PrepareLoop, 0); });
}

int ax_PrepareUV3DCurves(const double adTol[3], int nCount, AX_ELEMENT** apzUvc)
{
    return KXU_GUARD_RC(NAME_CURVES, 99, [&] {
        // A null array is accepted when nCount is 0.
        if (adTol == nullptr || (nCount > 0 && apzUvc == nullptr))
            return ax_Fail(NAME_CURVES, 1, "NULL pointer");
        // One calculator serves all the commands. Its methods are const, so the threads only read
        // it.
        const UV3DCalculator zCalculator(adTol);
        UV3DPolicy zPolicy{&zCalculator};
        // Error mode 0: a failing UV curve is logged and the others go on.
        return ax_DoForAllParallel2(nCount, apzUvc, zPolicy, UV3DGroupBySurface(), 0, 0, 100);
    });
}

int ax_CalculateUV3DGeometryFromUV(const double adTol[3], const NW_CURVE* pz2D, const NF_SURFACE* pzSurface,
                                   NW_CURVE** ppzUv3d)
{
    return KXU_GUARD_RC(NAME_FROM_UV, 99, [&] {
        if (adTol == nullptr || pz2D == nullptr || pzSurface == nullptr || ppzUv3d == nullptr)
            return ax_Fail(NAME_FROM_UV, 1, "NULL pointer");
        double adKnot[3];
        st_KnotTolerances(adTol, adKnot);
        const double adPair[2] = {adTol[0], adTol[1]};
        st_Curve zResult, zReduced;
        // The first two tolerances go in as a pair, while the fitting distance goes in separately,
        // as it may be the model's own value.
        if (uvUv3dc(adPair, st_Uv3dTolerance(adKnot), pzSurface, pz2D, 0, &zResult.p) != 0)
            return ax_Fail(NAME_FROM_UV, 31, "uvUv3dc");
        // The result is 0 although no curve came out, so a caller has to set its pointer to null
        // beforehand and test it afterwards.
        if (zResult.p == nullptr) {
            ax_Warn(NAME_FROM_UV, 0, "failed to create UV3D curve");
            return 0;
        }
        int nRemoved = 0;
        if (ax_RemoveKnotsFromCurve(adKnot, zResult.p, &nRemoved, &zReduced.p) != 0)
            return ax_Fail(NAME_FROM_UV, 32, "ax_RemoveKnotsFromCurve");
        // A reference, so that clearing p below releases the right holder; the other one still
        // frees its curve.
        st_Curve& zOut = zReduced.p != nullptr ? zReduced : zResult;
        *ppzUv3d = zOut.p;
        zOut.p = nullptr;
        return 0;
    });
}

int ax_CheckDistBetweenUvAndUv3d(const double adTol[3], double dTol, AX_ELEMENT* pzUvc, int* piState,
                                 double* pdDistance)
{
    return KXU_GUARD_RC(NAME_DIST, 99, [&] {
        // The outputs are reset before any check. A failing call therefore also leaves state 0 and
        // distance 0, and the return code must be looked at first.
        if (piState != nullptr)
            *piState = 0;
        if (pdDistance != nullptr)
            *pdDistance = 0.0;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NW_CURVE* pz3D = nullptr;
        if (adTol == nullptr || ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D) != 0)
            return ax_Fail(NAME_DIST, 11, "ax_GetUvcUVGeomDataPtr");
        if (iStatus != 1 || pz2D == nullptr || pz3D == nullptr) {
            // Missing UV geometry takes precedence: with neither a 2D nor a 3D curve the state is
            // 1, and 2 means that only the 3D curve is missing.
            if (piState != nullptr)
                *piState = (iStatus != 1 || pz2D == nullptr) ? 1 : 2;
            return 0;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME_DIST, 22, "ax_GetUvcSurfaceGeometryPtr");
        st_Curve zFresh;
        // A call that succeeds without a curve counts as a failure here, since there is nothing to
        // compare with.
        if (ax_CalculateUV3DGeometryFromUV(adTol, pz2D, pzSurface, &zFresh.p) != 0 || zFresh.p == nullptr)
            return ax_Fail(NAME_DIST, 23, "ax_CalculateUV3DGeometryFromUV");
        double d1 = 0, d2 = 0;
        if (gm_CalcDistBetweenTwoNbc2(adTol, dTol, pz3D, zFresh.p, GM_DIST_MAXIMUM, &d1, nullptr, nullptr, nullptr) !=
            0)
            return ax_Fail(NAME_DIST, 31, "gm_CalcDistBetweenTwoNbc2");
        // The second direction is needed because a stored curve that covers only part of the fresh
        // one shows no distance in the first.
        if (gm_CalcDistBetweenTwoNbc2(adTol, dTol, zFresh.p, pz3D, GM_DIST_MAXIMUM, &d2, nullptr, nullptr, nullptr) !=
            0)
            return ax_Fail(NAME_DIST, 32, "gm_CalcDistBetweenTwoNbc2");
        if (pdDistance != nullptr)
            *pdDistance = std::max(d1, d2);
        return 0;
    });
}
