/*
 * Prepares the curves and surfaces of a body in place before it is written, then numbers its
 * elements. The entry function fetches the model's tolerances once and hands them to a helper for
 * each edge and each surface. Switches decide whether the edges, the surfaces, both or neither are
 * touched; the numbering does not depend on them. The helpers return a code, which the entry
 * function turns into a warning, so one bad element does not stop the rest.
 */
#include "vuq_file/record_file/ax_ModifyBodyBrepEntitiesBeforeWritingQox.h"

#include "vuq_file/record_file/ax_wrtcrv.h"
#include "vuq_file/record_file/ax_wrtsur.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const ST_NAME = "ax_ModifyBodyBrepEntitiesBeforeWritingQox";

// Bits that the pre-processing sets once it has run on a body.
enum : int32_t { ST_PREPROCESSED_BITS = 1 | 2 };

// Values of switch 195.
enum : int { ST_UV3D_PREPARE = 2 };

// One of the eight switches being nonzero is enough, whatever its value. All surfaces of the body
// are then handed to the preparation, not just those of the matching form.
bool st_IsNeededToModifyTSur()
{
    for (int iSwitch : {AX_SW_NURBS_SF_BEZIER, AX_SW_NON_LIMIT_PLANE, AX_SW_SPHERE_FORM, AX_SW_CYLINDER_FORM,
                        AX_SW_CONE_FORM, AX_SW_TORUS_FORM, AX_SW_REVOLVE_FORM, AX_SW_TABCYL_FORM})
        if (ax_GetSwitch(iSwitch, nullptr) != 0)
            return true;
    return false;
}

// A missing edge or curve is returned as a failure. A preparation that fails is only warned about
// here and 0 is returned, so the caller does not log the same edge twice.
int st_ModifyEdge(AX_ELEMENT* pzEdge, const double adTol[3])
{
    return KXU_GUARD_RC("st_ModifyEdge", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_RecordObject<mox::KxmBrepEdge>(pzEdge);
        if (pz.IsNull() || pz->GetCurve().IsNull())
            return ax_Fail("st_ModifyEdge", 1, "ax_GetEdgeCurve");
        if (ax_PrepareCurveGeometryForWritingQox(adTol, vuq::st_RecordHandle(pz->GetCurve()), 1, -1) != 0)
            ax_Warn("st_ModifyEdge", 2, "ax_PrepareCurveGeometryForWritingQox");
        return 0;
    });
}

// Unlike for an edge, a failed preparation is returned here, and the caller adds its own warning
// and goes on to the next surface.
int st_ModifyTSur(AX_ELEMENT* pzTSur, const double adTol[3])
{
    return KXU_GUARD_RC("st_ModifyTSur", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepTSurface> pz = vuq::st_RecordObject<mox::KxmBrepTSurface>(pzTSur);
        if (pz.IsNull() || pz->GetSurface().IsNull())
            return ax_Fail("st_ModifyTSur", 99, "ax_GetTSurSurface");
        if (ax_PrepareSurfaceGeometryForWritingQox(adTol, vuq::st_RecordHandle(pz->GetSurface()), 1) != 0)
            return ax_Fail("st_ModifyTSur", 99, "ax_PrepareSurfaceGeometryForWritingQox");
        return 0;
    });
}

int st_ClearPreProcessFlag(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("st_ClearPreProcessFlag", 99, [&] {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
            return ax_Fail("st_ClearPreProcessFlag", 1, "ax_GetBodyQox3CompRep");
        // The bits are cleared one by one, 1 and then 2, so other bits of the flags, such as 4,
        // keep their value.
        for (int32_t iBit : {1, 2})
            pzRep->SetPreprocessedFlag(false, iBit);
        return 0;
    });
}

} // namespace

int ax_ModifyBodyBrepEntitiesBeforeWritingQox(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        double adTol[3];
        // Both preparations work with these tolerances. Without them the function ends here with a
        // warning and 0, before the numbering too.
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0) {
            ax_Warn(ST_NAME, 1, "ax_GetModelCalcTolerances");
            return 0;
        }
        std::vector<AX_ELEMENT*> v;
        if (ax_GetSwitch(AX_SW_UV3D_WRITE_SWITCH, nullptr) == ST_UV3D_PREPARE) {
            if (!vuq::st_RecordList(pzBody, AX_LIST_BODY_EDGE, &v))
                ax_Warn(ST_NAME, 11, "ax_DoForAll(st_ModifyEdge)");
            for (AX_ELEMENT* pzEdge : v)
                if (st_ModifyEdge(pzEdge, adTol) != 0)
                    ax_Warn(ST_NAME, 11, "st_ModifyEdge");
        }
        if (st_IsNeededToModifyTSur()) {
            if (!vuq::st_RecordList(pzBody, AX_LIST_BODY_TSUR, &v))
                ax_Warn(ST_NAME, 21, "ax_DoForAll(st_ModifyTSur)");
            for (AX_ELEMENT* pzTSur : v)
                if (st_ModifyTSur(pzTSur, adTol) != 0)
                    ax_Warn(ST_NAME, 21, "st_ModifyTSur");
            // Runs once after the loop, even when some surfaces failed, since others may have been
            // changed by then.
            if (st_ClearPreProcessFlag(pzBody) != 0)
                ax_Warn(ST_NAME, 22, "st_ClearPreProcessFlag");
        }
        // Numbering comes last and runs with all the switches off as well.
        if (ax_SetSequentialIdInBody(pzBody) != 0)
            ax_Warn(ST_NAME, 51, "ax_SetSequentialIdInBody");
        return 0;
    });
}
