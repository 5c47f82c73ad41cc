/*
 * Compares the rotation parameter of each surface of revolution with the one a rotation code asks
 * for and transposes the surface when they differ. st_SurfShouldBeReversed only decides,
 * st_SetSameRotDir acts on the answer, and the two walks bring the surfaces to it. Code and
 * tolerances travel as the address of an AX_SURF_DIR_DATA in the data word, which must outlive the
 * walk.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxrtdr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/element_ops/properties/ax_TransposeSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_surface.h"

namespace {

// The wanted rotation parameter of a form 2 to 6 under the code; -1 for an
// unknown code.
int st_WantedRotation(int iCode, int iForm)
{
    // Under code 8 form 6 gives 1 and forms 2 to 5 give 0; under code 9 forms 2 and 3 give 1 and
    // forms 4 to 6 give 0. Codes 3 to 6 are not in the table and give -1.
    switch (iCode) {
    case 1: return 0;
    case 2: return 1;
    case 7:
    case 8: return iForm == 6 ? 1 : 0;
    case 9: return iForm == 2 || iForm == 3 ? 1 : 0;
    default: return -1;
    }
}

int st_SetSameRotDirOfTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SetSameRotDir(pzTSur, reinterpret_cast<const AX_SURF_DIR_DATA*>(lData));
}

int st_FxrtdrOfBody(AX_ELEMENT* pzBody, int64_t lData)
{
    const AX_SURF_DIR_DATA* pz = reinterpret_cast<const AX_SURF_DIR_DATA*>(lData);
    return ax_fxrtdrInBody(pz->adTol, pzBody, pz->iCode);
}

} // namespace

int st_SurfShouldBeReversed(AX_ELEMENT* pzTSur, const AX_SURF_DIR_DATA* pzData, int* pbReverse)
{
    static const char* const acName = "st_SurfShouldBeReversed";
    // Cleared ahead of the null checks, so that a caller with a valid pointer reads 0 after every
    // failure.
    if (pbReverse != nullptr)
        *pbReverse = 0;
    if (pzTSur == nullptr || pzData == nullptr || pbReverse == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iForm = 0;
    if (ac_GetNbfType(pzGeom, &iForm) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    // This return comes before the code is looked up, so an unknown code is reported just for
    // surfaces of forms 2 to 6.
    if (iForm < 2 || iForm > 6)
        return 0;
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzGeom, &iRot) != 0)
        return ax_Fail(acName, 21, "ac_GetNbfRotationParam");
    // With -1 stored, the direction is worked out from the geometry. It serves this comparison
    // alone and is not written back to the surface.
    if (iRot == -1) {
        int32_t iDir = -1;
        if (gm_CheckRotDir(pzData->adTol, pzGeom, &iDir) != 0)
            return ax_Fail(acName, 22, "gm_CheckRotDir");
        iRot = iDir;
    }
    // For example, code 9 on form 3 wants 1: a surface with 0 is to be reversed, one with 1 is
    // left as it is.
    const int iWanted = st_WantedRotation(pzData->iCode, iForm);
    if (iWanted < 0)
        return ax_Fail(acName, 25, "ac_CnvRotDirAXtoNH");
    *pbReverse = iRot != iWanted ? 1 : 0;
    return 0;
}

int st_SetSameRotDir(AX_ELEMENT* pzTSur, const AX_SURF_DIR_DATA* pzData)
{
    static const char* const acName = "st_SetSameRotDir";
    int bReverse = 0;
    if (st_SurfShouldBeReversed(pzTSur, pzData, &bReverse) != 0)
        return ax_Fail(acName, 11, "st_SurfShouldBeReversed");
    // The short circuit keeps ax_TransposeSurface from running on a surface that already has the
    // wanted direction.
    if (bReverse && ax_TransposeSurface(pzTSur) != 0)
        return ax_Fail(acName, 12, "ax_TransposeSurface");
    return 0;
}

int ax_fxrtdrInBody(const double adTol[3], AX_ELEMENT* pzBody, int iRotation)
{
    if (adTol == nullptr || pzBody == nullptr)
        return ax_Fail("ax_fxrtdrInBody", 1, "NULL pointer");
    // The tolerances are copied, so the record does not depend on the caller's array.
    AX_SURF_DIR_DATA zData{{adTol[0], adTol[1], adTol[2]}, iRotation};
    return ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_TSUR, st_SetSameRotDirOfTSur, 0,
                                        reinterpret_cast<int64_t>(&zData), 0, 100);
}

int ax_fxrtdr(const double adTol[3], int iRotation)
{
    if (adTol == nullptr)
        return ax_Fail("ax_fxrtdr", 1, "NULL pointer");
    AX_SURF_DIR_DATA zData{{adTol[0], adTol[1], adTol[2]}, iRotation};
    if (ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_FxrtdrOfBody, 0, reinterpret_cast<int64_t>(&zData)) !=
        0)
        return ax_Fail("ax_fxrtdr", 11, "ax_DoForAllLoadedBodyInModel");
    return 0;
}
