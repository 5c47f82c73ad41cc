/*
 * Brings the sweep direction of form 7 surfaces into line with a sweep code, transposing those
 * that run the other way. ax_fxswdr does the work on one surface: it reads the stored direction,
 * determines and stores it if there is none, and only then compares it with the wanted one. The
 * body and model walks carry the sweep code by value in the data word, so no record has to outlive
 * them.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxswdrAll.h"

#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/element_ops/properties/ax_TransposeSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/extension/gm_CheckSweepDir.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_surface.h"

namespace {

int st_FxswdrOfTSur(AX_ELEMENT* pzTSur, int64_t lSweep)
{
    // ax_fxswdr takes the code by address, so the value from the data word is put into a local
    // first.
    const int iSweep = static_cast<int>(lSweep);
    return ax_fxswdr(pzTSur, &iSweep);
}

int st_FxswdrOfBody(AX_ELEMENT* pzBody, int64_t lSweep)
{
    return ax_fxswdrInBody(pzBody, static_cast<int>(lSweep));
}

} // namespace

int ax_fxswdr(AX_ELEMENT* pzTSur, const int* piSweep)
{
    static const char* const acName = "ax_fxswdr";
    if (pzTSur == nullptr || piSweep == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    NF_SURFACE* pzGeom = nullptr;
    // A null geometry returned with code 0 is reported as 2; passing the 0 on would look like
    // success.
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzGeom); iRc != 0 || pzGeom == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 2, "ax_GetTSurGeometryPtr");
    int iForm = 0;
    if (const int iRc = ac_GetNbfType(pzGeom, &iForm))
        return ax_Fail(acName, iRc, "ac_GetNbfType");
    if (iForm != 7)
        return 0;
    int iRot = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzGeom, &iRot))
        return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
    if (iRot == -1) {
        int32_t iDir = -1;
        if (const int iRc = gm_CheckSweepDir(adTol, pzGeom, &iDir))
            return ax_Fail(acName, iRc, "gm_CheckSweepDir");
        // An undecided direction is not an error. The surface is given form 0, so later runs leave
        // at the form test, and the sweep code is not looked at for it.
        if (iDir == -1) {
            ax_Warn(acName, 90, "Tabcyl sweep direction was not decided");
            if (const int iRc = ac_SetNbfType(pzGeom, 0))
                return ax_Fail(acName, iRc, "ac_SetNbfType");
            return 0;
        }
        // The direction found is stored even if it turns out to be the wanted one and no
        // transposition follows.
        if (const int iRc = ac_SetNbfRotationParam(pzGeom, iDir))
            return ax_Fail(acName, iRc, "ac_SetNbfRotationParam");
        iRot = iDir;
    }
    int iWanted = -1;
    // Kernel codes to parameter directions: 1 -> 0, 2 -> 1, -1 -> -1.
    if (const int iRc = ac_CnvRotDirAXtoZB(*piSweep, &iWanted))
        return ax_Fail(acName, iRc, "ac_CnvRotDirAXtoZB");
    // Code 2 wants direction 1, so a surface with direction 0 is transposed; code -1 wants nothing
    // in particular and leaves the surface as it is.
    if (iWanted != -1 && iWanted != iRot) {
        if (const int iRc = ax_TransposeSurface(pzTSur))
            return ax_Fail(acName, iRc, "ax_TransposeSurface");
    }
    return 0;
}

int ax_fxswdrInBody(AX_ELEMENT* pzBody, int iSweep)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_fxswdrInBody", 1, "NULL pointer");
    return ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_TSUR, st_FxswdrOfTSur, 0, iSweep, 0, 100);
}

int ax_fxswdrAll(int iSweep)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_FxswdrOfBody, 0, iSweep);
}
