/*
 * Brings the normals of analytic surfaces to one side by reversing the trimmed surfaces whose
 * normal flag is the wrong one. For each body the data is loaded if needed, each trimmed surface
 * is checked, and a body loaded here is saved back. The check needs the analytic form attached to
 * the geometry before the normal or the torus can be asked for.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_FixNormalDirectionOfRevolutionAll.h"

#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_surface.h"

int st_FixNormalDirectionOfRevolution(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_FixNormalDirectionOfRevolution";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    int iForm = 0;
    if (ac_GetNbfType(pzGeom, &iForm) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfType");
    // Types outside 2 to 6 are left alone before any attaching; a plane, type 1, is one of them.
    if (iForm < 2 || iForm > 6)
        return 0;
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzGeom);
    // -1 is no failure here: the surface has no analytic form to judge by, so the logged error is
    // cleared and the surface stays as it is.
    if (iAttach == -1) {
        ax_ErrorClear(acName, -1, "gm_AttachAnalyticSurface", __FILE__, __LINE__);
        return 0;
    }
    if (iAttach != 0)
        return ax_Fail(acName, 14, "gm_AttachAnalyticSurface");
    int iNormal = -1;
    if (ac_GetNbfNormalDirection(pzGeom, &iNormal) != 0)
        return ax_Fail(acName, 21, "ac_GetNbfNormalDirection");
    int bLemon = 0;
    // Only a torus can be a lemon, the inner part of a torus that crosses its own axis; for the
    // other types bLemon stays 0.
    if (iForm == 5) {
        NF_TORUS* pzTorus = nullptr;
        if (ac_GetNbfTorus(pzGeom, &pzTorus) != 0 || pzTorus == nullptr)
            return ax_Fail(acName, 22, "ac_GetNbfTorus");
        if (ac_TorusIsLemon(pzTorus, &bLemon) != 0)
            return ax_Fail(acName, 23, "ac_TorusIsLemon");
    }
    // The wanted flag is 1 normally and 0 for a lemon. An ordinary torus with 0 is reversed, a
    // lemon with 0 is kept, and a lemon with 1 is reversed. Any other flag value changes nothing.
    if ((iNormal == 0 && !bLemon) || (iNormal == 1 && bLemon)) {
        if (ax_ReverseSurface(1, pzTSur) != 0)
            return ax_Fail(acName, 25, "ax_ReverseSurface");
    }
    return 0;
}

int ax_FixNormalDirectionOfRevolutionInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_FixNormalDirectionOfRevolutionInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    _AX_BODY* pz = reinterpret_cast<_AX_BODY*>(pzBody);
    int iLoadF = 1;
    if (ax_GetBodyLoadF(pz, &iLoadF) != 0)
        return ax_Fail(acName, 2, "ax_GetBodyLoadF");
    // Remembered before loading, since it decides later whether to save: a body that was already
    // loaded is neither loaded nor saved here.
    const bool bLoadHere = iLoadF != 1;
    if (bLoadHere && ax_LoadBodyData(pz) != 0)
        return ax_Fail(acName, 3, "ax_LoadBodyData");
    // The code is kept rather than returned at once, so that the save can come first. A failed
    // save is just a warning, and the walk's code alone decides the result.
    const int iWalk = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_FixNormalDirectionOfRevolution, 0, 0, 100);
    // Saved back also after a failed walk: the body goes back as it came.
    if (bLoadHere && ax_SaveBodyToTemporaryFile(pz) != 0)
        ax_Warn(acName, 4, "ax_SaveBodyToTemporaryFile");
    if (iWalk != 0)
        return ax_Fail(acName, 21, "ax_DoForAllByTable");
    return 0;
}

int ax_FixNormalDirectionOfRevolutionAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_FixNormalDirectionOfRevolutionInBody, 0);
}
