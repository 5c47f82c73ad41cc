/*
 * Brings the pole flags of surfaces up to date and lets the control points follow them. The model
 * entry reads three switches for each loaded body and calls the body function, which packs its
 * arguments into a work record that every surface step reads through an integer-cast address. A
 * step first decides whether to recompute the flags, then calls Maintain if they changed.
 * Otherwise it calls Maintain only when asked to and when a direction has a pole.
 */
#include "vuq_cleaner/preprocessing/ax_ResetSurPoleFlag.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

const char* const NAME_STEP = "st_ResetPoleFlagOfTSur";

enum { FORM_FREE = 0, FORM_PLANE = 1 };

// Collapses the poles and turns a plane whose points moved into a free form.
int Maintain(const ST_POLE_FLAG_WORK& zWork, NF_SURFACE* pzSurface, int iType, int iCode)
{
    int iMoved = 0;
    if (gm_MaintainDegenCpt2(zWork.adTol, pzSurface, &iMoved) != 0)
        return ax_Fail(NAME_STEP, iCode, "gm_MaintainDegenCpt2");
    // iType is the form read before any flag or point was touched. A plane whose points moved is
    // no longer described by its plane form, while other forms keep their type.
    if (iMoved != 0 && iType == FORM_PLANE)
        ac_SetNbfType(pzSurface, FORM_FREE);
    return 0;
}

// Holds only the caller's pointer, so the tolerance array must stay valid until the model walk
// returns.
struct ModelRun {
    const double* adTol;
};

int VisitBody(AX_ELEMENT* pzBody, int64_t lRun)
{
    const ModelRun* pz = reinterpret_cast<const ModelRun*>(lRun);
    int iMode = 0, iMaintain = 0, iAlmost = 0;
    ax_GetSwitch(AX_SW_RESET_SUR_POLE, &iMode);
    ax_GetSwitch(AX_SW_MAINTAIN_SUR_DEGEN, &iMaintain);
    ax_GetSwitch(AX_SW_CHECK_ALMOST_SUR_POLE, &iAlmost);
    return ax_ResetSurPoleFlagInBody(pz->adTol, iMode, iMaintain != 0, iAlmost != 0, pzBody);
}

}  // namespace

int st_ResetPoleFlagOfTSur(AX_ELEMENT* pzTSur, int64_t lWork)
{
    const ST_POLE_FLAG_WORK& zWork = *reinterpret_cast<const ST_POLE_FLAG_WORK*>(lWork);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_STEP, 10, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME_STEP, 11, "ac_GetNbfType");
    int iU = 0, iV = 0;
    if (ac_GetNbfPoleFlags(pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_STEP, 12, "ac_GetNbfPoleFlags");

    // With flags (1, 0), mode 2 recomputes because one direction is zero, and mode 1 leaves them
    // alone. A single -1 is enough to recompute both directions in every mode.
    const bool bRecompute = iU == -1 || iV == -1 || zWork.iForce == 1 ||
                            (zWork.iOnlyIfNotBoth == 1 && !(iU != 0 && iV != 0));
    bool bChanged = false;
    if (bRecompute) {
        if (ac_SetNbfPoleFlag(pzSurface, 0, -1) != 0)
            return ax_Fail(NAME_STEP, 21, "ac_SetNbfPoleFlag");
        if (ac_SetNbfPoleFlag(pzSurface, 1, -1) != 0)
            return ax_Fail(NAME_STEP, 22, "ac_SetNbfPoleFlag");
        double dPoleTol = -1.0;
        if (zWork.iCheckAlmostPole == 1) {
            if (ax_GetModelTolerance(ax_GetModel(), 5, &dPoleTol) != 0)
                return ax_Fail(NAME_STEP, 23, "ax_GetModelTolerance");
            // The separate pole tolerance counts only if it is larger than the third tolerance.
            // With a third tolerance of 0.005, a value of 0.01 is used and 0.004 is dropped.
            if (!(zWork.adTol[2] < dPoleTol))
                dPoleTol = -1.0;
        }
        // The flag routine judges a pole within the first tolerance; a pole
        // tolerance of its own replaces it, -1 keeps the routine's default.
        double adPoleTol[3] = {zWork.adTol[0], zWork.adTol[1], zWork.adTol[2]};
        // Only the copy changes. zWork is shared by the surfaces still to come, and Maintain goes
        // on using its first tolerance as the caller gave it.
        if (dPoleTol > 0.0)
            adPoleTol[0] = dPoleTol;
        if (gm_SetNbfPoleFlag(adPoleTol, pzSurface) != 0)
            return ax_Fail(NAME_STEP, 24, "gm_SetNbfPoleFlag");
        int iNewU = 0, iNewV = 0;
        if (ac_GetNbfPoleFlags(pzSurface, &iNewU, &iNewV) != 0)
            return ax_Fail(NAME_STEP, 25, "ac_GetNbfPoleFlags");
        // The comparison is with the flags found at the start, so going from (-1, -1) to (0, 0)
        // counts as a change and runs Maintain although there is no pole. A forced run that finds
        // the same flags again does not.
        if (iNewU != iU || iNewV != iV) {
            bChanged = true;
            if (int iRc = Maintain(zWork, pzSurface, iType, 26); iRc != 0)
                return iRc;
        }
    }
    // Skipped after a change, because Maintain has already run then. The flags are read again
    // since a recomputation may lie in between.
    if (zWork.iMaintainDegen == 1 && !bChanged) {
        if (ac_GetNbfPoleFlags(pzSurface, &iU, &iV) != 0)
            return ax_Fail(NAME_STEP, 31, "ac_GetNbfPoleFlags");
        if (iU > 0 || iV > 0)
            return Maintain(zWork, pzSurface, iType, 32);
    }
    return 0;
}

int ax_ResetSurPoleFlagInBody(const double adTol[3], long lMode, long lMaintainDegen, long lCheckAlmostPole,
                              AX_ELEMENT* pzBody)
{
    static const char* const NAME = "ax_ResetSurPoleFlagInBody";
    if (adTol == nullptr || pzBody == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    // The cast turns a negative mode into a huge value, so one comparison rejects both -1 and 4.
    if (static_cast<unsigned long>(lMode) > 3)
        return ax_Fail(NAME, 2, "invalid input");
    ST_POLE_FLAG_WORK zWork{};
    zWork.iOnlyIfNotBoth = lMode == 2 ? 1 : 0;
    zWork.iForce = lMode == 3 ? 1 : 0;
    zWork.iMaintainDegen = lMaintainDegen != 0 ? 1 : 0;
    zWork.iCheckAlmostPole = lCheckAlmostPole != 0 ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        zWork.adTol[i] = adTol[i];
    // A failing step has pushed its own code by now; the caller gets 11 whichever step failed.
    if (ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_ResetPoleFlagOfTSur, 0,
                              reinterpret_cast<int64_t>(&zWork), 0, 100) != 0)
        return ax_Fail(NAME, 11, "st_ResetPoleFlagOfTSur");
    return 0;
}

int ax_ResetSurPoleFlag(const double adTol[3])
{
    ModelRun zRun{adTol};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, reinterpret_cast<int64_t>(&zRun));
}
