#include "vuq_uv/ax_mkuvcv.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/uv/uvMkPCrv.h"
#include "nurbs/uv/uvMkPCrvByInversion.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

int ax_BoundaryCodeOfFlag(int iBoundaryFlag)
{
    switch (iBoundaryFlag) {
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 1;
    case 4:
        return 2;
    case -1:
    case 0:
    case 11:
    case 12:
    case 13:
    case 14:
        return 0;
    default:
        return -1;
    }
}

int ax_mkuvcv(const double adTol[3], double dTol, int iBoundaryFlag, const NW_CURVE* pz3D,
              const NF_SURFACE* pzSurface, NW_CURVE** ppz2D, double* pdGap, int* piSeam)
{
    static const char* const acName = "ax_mkuvcv";
    if (adTol == nullptr || pz3D == nullptr || pzSurface == nullptr || ppz2D == nullptr || *ppz2D != nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The whole group goes back: the setter derives the parameter, pole and
    // seam tolerances, and may refuse a block it did not set itself.
    const na::ThreadTolScope zKeep;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, dTol > 0.0 ? dTol : adTol[2]) != 0)
        return ax_Fail(acName, AX_MKUVCV_RC_TOLERANCE, "nfSetTol");
    const int iCode = ax_BoundaryCodeOfFlag(iBoundaryFlag);
    if (iCode < 0)
        return ax_Fail(acName, 1, "Illegal input for boundary flag.");
    // The builder reads the surface only: boundary lines come from copies and
    // the spans are built on a normalised copy.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    NW_CURVE* pz2D = nullptr;
    double dAccuracy = 0.0;
    int32_t iPole = 0, iSeam = 0;
    const int iRc = uvMkPCrv(const_cast<NF_SURFACE*>(pzSurface), pz3D, iCode, &pz2D, &dAccuracy, &iPole, &iSeam);
    if (iRc == 0 && dAccuracy == 0.0) {
        if (pdGap != nullptr)
            *pdGap = 0.0;
        if (piSeam != nullptr)
            *piSeam = iSeam;
        *ppz2D = pz2D;
        return 0;
    }
    // Where it gives up or strays beyond the tolerance (a span across a
    // seam, a curve the subdivision cannot follow) the point inversion
    // follows the curve over its own parameters; its failure decides.
    nwFreNbs(&pz2D);
    erClearTo(nKeep);
    double dGap = 0.0;
    int iInvSeam = 0;
    if (const int iInv = uvMkPCrvByInversion(pzSurface, pz3D, iCode, &pz2D, &dGap, nullptr, &iInvSeam)) {
        if (pdGap != nullptr)
            *pdGap = dGap;
        if (iInv == UV_MKPCRV_RC_OFF || iInv == UV_MKPCRV_RC_ACCURACY)
            return ax_Fail(acName, AX_MKUVCV_RC_OFF, "parameter curve off the 3D curve");
        return ax_Fail(acName, iRc != 0 ? iRc : iInv, iRc != 0 ? "uvMkPCrv" : "uvMkPCrvByInversion");
    }
    if (pdGap != nullptr)
        *pdGap = dGap;
    // Its seam code names a run along the seam as the other's does.
    if (piSeam != nullptr)
        *piSeam = iInvSeam;
    *ppz2D = pz2D;
    return 0;
}
