/*
 * Splits edges at inner knots where their curve stands still. The model form walks the loaded
 * bodies and the body form walks the edges, and each edge then passes through three steps: its
 * curve is fetched, the knots with a vanishing derivative are collected, and one call breaks the
 * edge at all of them. In the walks model tolerance 1 serves both as the derivative limit and as
 * the knot and breaking tolerance.
 */
#include "vuq_topology/face_division/ax_BreakGeometricCuspAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"

#include <cmath>
#include <memory>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Model tolerance 1: the underflow length.
constexpr int ST_TOL_UNDERFLOW = 1;

// ax_free takes the address of a pointer, so the deleter hands it its own by-value copy.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

// Callback for the table walk. The break clears the edge pointer it is given, which here is only
// the local parameter, so the walk's own pointer is not touched.
int st_BreakGeometricCuspOfEdge(AX_ELEMENT* pzEdge)
{
    double dTol = 0.0;
    if (ax_GetTolByIndex(ST_TOL_UNDERFLOW, &dTol) != 0)
        return ax_Fail("st_BreakGeometricCuspOfEdge", 11, "ax_GetTolByIndex");
    return st_BreakGeometricCusp(dTol, &pzEdge);
}

} // namespace

int st_CheckNbcGeometricCusp(double dDerivTol, double dKnotTol, NW_CURVE* pzCurve, int* pnCusp, double** ppdCusp)
{
    static const char* const acName = "st_CheckNbcGeometricCusp";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pnCusp != nullptr)
            *pnCusp = 0;
        if (ppdCusp != nullptr)
            *ppdCusp = nullptr;
        if (pzCurve == nullptr || pnCusp == nullptr || ppdCusp == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Only speeds the evaluations up.
        if (ac_PrepareNbcPolynomial(pzCurve) != 0)
            ax_Warn(acName, 0, "ac_PrepareNbcPolynomial");

        int32_t nKnot = 0;
        double* pdKnot = nullptr;
        int32_t* piMult = nullptr;
        const int iKnots = gm_GetNbcKnots2(dKnotTol, pzCurve, &nKnot, &pdKnot, &piMult);
        // Both arrays are owned before the return code is tested, so whatever a failing call
        // handed out is freed too.
        std::unique_ptr<double, st_AxFree> zKnot(pdKnot);
        std::unique_ptr<int32_t, st_AxFree> zMult(piMult);
        if (iKnots != 0)
            return ax_Fail(acName, 11, "gm_GetNbcKnots2");
        // Two distinct knots are just the ends. Leaving here also keeps the count nKnot - 2 below
        // from being zero or negative.
        if (nKnot < 3)
            return 0;

        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nKnot - 2), sizeof(double), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        std::unique_ptr<double, st_AxFree> zCusp(static_cast<double*>(pv));
        int nCusp = 0;
        for (int32_t i = 1; i + 1 < nKnot; ++i) {
            double adPoint[3], adDeriv[3];
            // The derivative is taken per unit of parameter, so its length depends on the knot
            // scale: the same curve over [0, 2] instead of [0, 1] has half the derivative. A
            // length equal to dDerivTol is not a cusp.
            if (nwCvVect(pzCurve, pdKnot[i], 1, adPoint, adDeriv) != 0)
                return ax_Fail(acName, 13, "nwCvVect");
            if (std::sqrt(adDeriv[0] * adDeriv[0] + adDeriv[1] * adDeriv[1] + adDeriv[2] * adDeriv[2]) < dDerivTol)
                zCusp.get()[nCusp++] = pdKnot[i];
        }
        // Without a cusp the array stays with its holder and is freed, and the outputs keep the 0
        // and null set at the start.
        if (nCusp > 0) {
            *pnCusp = nCusp;
            *ppdCusp = zCusp.release();
        }
        return 0;
    });
}

int st_BreakGeometricCusp(double dDerivTol, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_BreakGeometricCusp";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (ppzEdge == nullptr || *ppzEdge == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        double dTol1 = 0.0;
        if (ax_GetTolByIndex(ST_TOL_UNDERFLOW, &dTol1) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
        int nCusp = 0;
        double* pdCusp = nullptr;
        if (st_CheckNbcGeometricCusp(dDerivTol, dTol1, pzCurve, &nCusp, &pdCusp) != 0)
            return ax_Fail(acName, 13, "st_CheckNbcGeometricCusp");
        std::unique_ptr<double, st_AxFree> zCusp(pdCusp);
        // The parameters belong to the unbroken curve, so all breaks go into one call; after a
        // first break they would have to be matched to the pieces.
        if (nCusp > 0 && ax_brkedg2(ppzEdge, nCusp, zCusp.get(), dTol1, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_brkedg2");
        return 0;
    });
}

int ax_BreakGeometricCuspInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_BreakGeometricCuspOfEdge, 0, 0, 100);
}

int ax_BreakGeometricCuspAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_BreakGeometricCuspInBody, 0);
}
