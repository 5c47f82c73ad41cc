/*
 * Determines two deviation bounds once per body and hands them to a walk over its trimmed
 * surfaces, which tests each surface and marks the almost plane ones. The bounds travel as an
 * address packed into the walk's integer argument. The body function owns them, and they outlive
 * the walk because it ends before that function returns.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkSurfaceAlmostPlaneAll.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/heal_helper/ax_HandleSurfaceAlmostPlane.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <cstdint>

namespace {

enum : int { ST_WALK_GO_ON = 0 };

// Model tolerance 0 at 0.01 gives a default upper bound of 0.03.
const double ST_UPPER_BY_TOL0 = 3.0;
const double ST_DEFAULT_LOWER = 1e-5;

struct AlmostPlaneBounds {
    double dLower;
    double dUpper;
};

// lBounds must be the address of an AlmostPlaneBounds that stays alive during the walk.
int st_CheckSurfaceAlmostPlane(AX_ELEMENT* pzTSur, int64_t lBounds)
{
    static const char* const acName = "st_CheckSurfaceAlmostPlane";
    const AlmostPlaneBounds* pz = reinterpret_cast<const AlmostPlaneBounds*>(lBounds);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nMark = 0;
    // Asked before the geometric test, so a repeated run adds no second mark.
    if (ax_GetElmRelatedAttribute(pzTSur, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE, &nMark, nullptr) != 0)
        return ax_Fail(acName, 10, "ax_GetElmRelatedAttribute");
    if (nMark > 0)
        return 0;
    int bAlmost = 0;
    if (ax_CheckSurfaceAlmostPlane(adTol, pz->dLower, pz->dUpper, pzTSur, &bAlmost) != 0)
        return ax_Fail(acName, 11, "ax_CheckSurfaceAlmostPlane");
    if (bAlmost != 0 && ax_MarkSurfaceAlmostPlane(pzTSur) != 0)
        return ax_Fail(acName, 12, "ax_MarkSurfaceAlmostPlane");
    return 0;
}

}  // namespace

int ax_MarkSurfaceAlmostPlaneInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MarkSurfaceAlmostPlaneInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // A missing key is no error: its default holds.
    AlmostPlaneBounds zBounds{ST_DEFAULT_LOWER, 0.0};
    // Falling back to the default is a normal outcome, so the error of the failed read is cleared.
    // The tolerance is read just in this case: with the key present, code 11 cannot occur.
    if (ax_ReadConfigFileReal(AX_CONFIG_SECTION, "SrfAlmostPlaneUpperBnd", &zBounds.dUpper) != 0) {
        erClear();
        double dTol0 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            return ax_Fail(acName, 11, "ax_GetModelTolerance");
        zBounds.dUpper = ST_UPPER_BY_TOL0 * dTol0;
    }
    if (ax_ReadConfigFileReal(AX_CONFIG_SECTION, "SrfAlmostPlaneLowerBnd", &zBounds.dLower) != 0) {
        erClear();
        // Set again so that the fallback does not depend on what the failed read left in the
        // field.
        zBounds.dLower = ST_DEFAULT_LOWER;
    }
    if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceAlmostPlane, ST_WALK_GO_ON,
                                          reinterpret_cast<int64_t>(&zBounds), 0, 100) != 0)
        return ax_Fail(acName, 12, "st_CheckSurfaceAlmostPlane");
    return 0;
}

int ax_MarkSurfaceAlmostPlaneAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MarkSurfaceAlmostPlaneInBody, ST_WALK_GO_ON);
}
