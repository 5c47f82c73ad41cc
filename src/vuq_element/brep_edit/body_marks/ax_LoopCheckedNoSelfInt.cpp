/*
 * Stores a pair of tolerances as a property on a loop, compares a given pair with it and removes
 * it again. Setting first compares and replaces only a pair that differs; the curve variant goes
 * from the curve to its edge, from there to the loops, and clears each one. The helpers raise on
 * failure, and the guard around each entry point turns that into 99.
 */
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

using mox::KxmBrepLoop;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_LOOPMARK_RC_EXCEPTION = 99 };

const char* const s_acLoopMarkKey = "$LoopCheckedNoSelfInt";
const int AX_TOL_PAIR_EQUALITY = 1;

KxmSmartPtr<KxmBrepLoop> st_Loop(AX_ELEMENT* pzLoop)
{
    return vuq::st_BrepOrRaise<KxmBrepLoop>(pzLoop, "KacQox2Element::CreateForLoop");
}

// Both parts must differ by strictly less than the tolerance. With 1e-12 and a stored 0.01, a
// request for 0.01 + 0.5e-12 matches and one for 0.01 + 2e-12 does not. A loop without the
// property is simply unmarked, and the tolerance is not read then.
bool st_IsMarkedWith(const KxmSmartPtr<KxmBrepLoop>& pzLoop, double dTol1, double dTol2)
{
    double adStored[2] = {0.0, 0.0};
    if (!pzLoop->GetFloatingPoint2Property(mox::KxmPropertyKey(s_acLoopMarkKey), adStored))
        return false;
    double dEqual = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_PAIR_EQUALITY, &dEqual) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return std::fabs(adStored[0] - dTol1) < dEqual && std::fabs(adStored[1] - dTol2) < dEqual;
}

void st_Remove(const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    pzLoop->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acLoopMarkKey));
}

} // namespace

int ax_LoopCheckedNoSelfIntIsMarked(AX_ELEMENT* pzLoop, double dTol1, double dTol2, int* pbExist)
{
    return KXU_GUARD_RC("ax_LoopCheckedNoSelfIntIsMarked", static_cast<int>(AX_LOOPMARK_RC_EXCEPTION), [&] {
        AX_CHECK(pzLoop != 0);
        AX_CHECK(pbExist != 0);
        *pbExist = 0;
        // Yields null for a handle that is not a loop, so that the failure carries this function's
        // own text and not the one st_Loop raises.
        KxmSmartPtr<KxmBrepLoop> pz = vuq::st_BrepOf<KxmBrepLoop>(pzLoop);
        if (pz.IsNull())
            AX_RAISE("pzLoop != 0");
        *pbExist = st_IsMarkedWith(pz, dTol1, dTol2) ? 1 : 0;
        return 0;
    });
}

int ax_SetLoopCheckedNoSelfInt(AX_ELEMENT* pzLoop, double dTol1, double dTol2)
{
    return KXU_GUARD_RC("ax_SetLoopCheckedNoSelfInt", static_cast<int>(AX_LOOPMARK_RC_EXCEPTION), [&] {
        KxmSmartPtr<KxmBrepLoop> pz = st_Loop(pzLoop);
        // An equal pair stays as first stored, so repeated calls with slightly different values
        // cannot make it drift.
        if (st_IsMarkedWith(pz, dTol1, dTol2))
            return 0;
        st_Remove(pz);
        const double adPair[2] = {dTol1, dTol2};
        pz->SetFloatingPoint2Property(mox::KxmPropertyKey(s_acLoopMarkKey), adPair, mox::KXM_PROPTYPE_FLOATING_POINT_2);
        return 0;
    });
}

int ax_RemoveLoopCheckedNoSelfInt(AX_ELEMENT* pzLoop)
{
    return KXU_GUARD_RC("ax_RemoveLoopCheckedNoSelfInt", static_cast<int>(AX_LOOPMARK_RC_EXCEPTION), [&] {
        st_Remove(st_Loop(pzLoop));
        return 0;
    });
}

int ax_RemoveLoopCheckedNoSelfIntFromCurve(AX_ELEMENT* pzCurve)
{
    return KXU_GUARD_RC("ax_RemoveLoopCheckedNoSelfIntFromCurve", static_cast<int>(AX_LOOPMARK_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepCurve> pz = vuq::st_BrepOrRaise<mox::KxmBrepCurve>(pzCurve, "pzCurve != 0");
        AX_ELEMENT* pzEdge = vuq::st_HandleOf(pz->GetEdge());
        if (pzEdge == nullptr)
            AX_RAISE("ax_GetCurveEdge");
        std::vector<AX_ELEMENT*> vLoop;
        if (!vuq::st_EdgeLoops(pzEdge, &vLoop))
            AX_RAISE("ax_GetEdgeAllLoop");
        // Stops at the first failure; loops handled before it have already lost their marks.
        for (AX_ELEMENT* pzLoop : vLoop)
            if (ax_RemoveLoopCheckedNoSelfInt(pzLoop) != 0)
                AX_RAISE("ax_RemoveLoopCheckedNoSelfInt");
        return 0;
    });
}
