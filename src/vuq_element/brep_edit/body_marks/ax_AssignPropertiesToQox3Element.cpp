/*
 * Copies the current model's units, original coincidence tolerance and CAD ids into comp rep
 * properties, and in the other direction derives the model's source and target systems from the
 * ids found there. The copying is driven by the table s_azModelValue, which
 * ax_AssignPropertiesToCompRep walks for one comp rep; the component form calls it per comp rep
 * and the whole-model form goes through the components. The derivation first condenses the comp
 * reps to one id per component, then the components to one id. Helpers report failure by raising,
 * so they have to run inside a KXU_GUARD_RC body.
 */
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The CAD id that stands for "no system" and for an absent property.
constexpr int32_t CAD_ID_NONE = 100;
// A model getter's answer for a property the model does not have.
constexpr int RC_ABSENT = -1;

// ALWAYS stores the value as read; both other rules are strict comparisons, so a CAD id of 100 is
// left out and 101 is stored.
enum class WriteRule { ALWAYS, ABOVE_UNDERFLOW_TOL, ABOVE_CAD_ID_NONE };

// One model value that a comp rep receives. Integer values travel as
// doubles here; every 32-bit integer is exact in a double.
struct ModelValueRow {
    const char* acKey;
    bool bInteger;
    WriteRule eRule;
    // The name a failure is reported with.
    const char* acGetter;
    int (*pfnGetValue)(_AX_MODEL* pzModel, double* pdValue);
};

// Being a template argument, the getter is fixed at compile time, so an instantiation is a plain
// function that fits pfnGetValue without captured state.
template <int (*pfnGet)(const _AX_MODEL*, int32_t*)>
int st_GetIntegerAsDouble(_AX_MODEL* pzModel, double* pdValue)
{
    int32_t iValue = -1;
    const int iRc = pfnGet(pzModel, &iValue);
    *pdValue = iValue;
    return iRc;
}

// Rows are handled from top to bottom, so when a getter fails the rows above it are already
// stored. The integer flag has to match the getter, because it picks the setter in
// ax_AssignPropertiesToCompRep.
const ModelValueRow s_azModelValue[] = {
    {"$LengthUnit", false, WriteRule::ALWAYS, "pfnGetValue",
     [](_AX_MODEL* pzModel, double* pdValue) { return ax_GetModelUnit(pzModel, pdValue); }},
    {"$WeightUnit", false, WriteRule::ALWAYS, "pfnGetValue",
     [](_AX_MODEL* pzModel, double* pdValue) { return ax_GetModelWeightUnit(pzModel, pdValue); }},
    {"$OrgCoincTol", false, WriteRule::ABOVE_UNDERFLOW_TOL, "ax_GetModelTolCoincOrg", ax_GetModelTolCoincOrg},
    {"$OrgCadId", true, WriteRule::ABOVE_CAD_ID_NONE, "ax_GetModelOrgCadId",
     st_GetIntegerAsDouble<ax_GetModelOrgCadId>},
    {"$TargetCadId", true, WriteRule::ABOVE_CAD_ID_NONE, "ax_GetModelDstCadId",
     st_GetIntegerAsDouble<ax_GetModelDstCadId>},
};

// The underflow tolerance of the current model's calculation tolerances.
double st_GetUnderflowTolerance()
{
    double adTol[3] = {0.0, 0.0, 0.0};
    // Raises instead of returning a code, so a failed read ends the caller's guarded body and is
    // not mistaken for a tolerance of 0.
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        AX_RAISE("ax_GetTol");
    return adTol[1];
}

bool st_IsWritten(WriteRule eRule, double dValue)
{
    switch (eRule) {
    case WriteRule::ALWAYS:
        return true;
    case WriteRule::ABOVE_UNDERFLOW_TOL:
        return dValue > st_GetUnderflowTolerance();
    case WriteRule::ABOVE_CAD_ID_NONE:
        return dValue > CAD_ID_NONE;
    }
    return false;
}

KxmSmartPtr<mox::KxmModel> st_GetCurrentKxmModel()
{
    mox::KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
        AX_RAISE("ax_GetModelQox3Model");
    const KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
    KXU_ASSERT(!pzModel.IsNull());
    return pzModel;
}

std::vector<KxmSmartPtr<mox::KxmCompRep>> st_GetAllCompRep(mox::KxmComponent* pzComponent)
{
    // The comp reps are gathered into a vector of smart pointers first, so the callers set
    // properties while walking their own copy and not the scope's list. A component without a
    // scope gives an empty vector, which the callers treat as nothing to do.
    std::vector<KxmSmartPtr<mox::KxmCompRep>> vecRep;
    const KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
    if (pzScope.IsNull())
        return vecRep;
    for (const KxmSmartPtr<mox::KxmElementOwner>& pzOwner : pzScope->GetCompRepRUHList().CollectMembers()) {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (pzOwner.DynamicCast(pzRep))
            vecRep.push_back(pzRep);
    }
    return vecRep;
}

int32_t st_GetIntegerOrNone(const KxmSmartPtr<mox::KxmCompRep>& pzRep, const char* acKey)
{
    // The getter's answer is not looked at: the preset 100 stands when it writes nothing.
    int32_t iValue = CAD_ID_NONE;
    pzRep->GetIntegerProperty(acKey, &iValue);
    return iValue;
}

// The product id on which all comp reps of the component agree, into *piId;
// *piId keeps its value when they disagree or there is none.
int st_GetCompProductID(mox::KxmComponent* pzComponent, int32_t* piId)
{
    return KXU_GUARD_RC("st_GetCompProductID", 99, [&] {
        vuq::q3_RequireObject(pzComponent, "pzComponent != 0", "pzComponent");
        KXU_ASSERT(piId != 0);
        int32_t iCandidate = 0;
        // A flag marks the first comp rep instead of a zero iCandidate, so a first id that happens
        // to be 0 still takes part in the comparison.
        bool bFirst = true;
        for (const KxmSmartPtr<mox::KxmCompRep>& pzRep : st_GetAllCompRep(pzComponent)) {
            // For "$OrgCadId" 110 and "$TargetCadId" 123 this is 110000 + 1230 - 999 = 110231.
            const int32_t iId =
                ax_MakeProductID(st_GetIntegerOrNone(pzRep, "$OrgCadId"), st_GetIntegerOrNone(pzRep, "$TargetCadId"));
            if (bFirst) {
                iCandidate = iId;
                bFirst = false;
            } else if (iId != iCandidate) {
                // Disagreement is an answer and not a failure: the code is 0 and *piId stays
                // untouched, which the caller has preset to 0.
                return 0;
            }
        }
        if (iCandidate > 0)
            *piId = iCandidate;
        return 0;
    });
}

} // namespace

int ax_AssignPropertiesToCompRep(mox::KxmCompRep* pzCompRep)
{
    return KXU_GUARD_RC("ax_AssignPropertiesToCompRep", 99, [&] {
        vuq::q3_RequireObject(pzCompRep, "pzCompRep != 0", "pzCompRep");
        _AX_MODEL* pzModel = ax_GetModel();
        for (const ModelValueRow& zRow : s_azModelValue) {
            // The test comes before the getter, so a key that is present needs no model access and
            // cannot make the call fail.
            if (pzCompRep->OnGetPropertyTypeForVuqInternalUse(zRow.acKey) != mox::KXM_PROPTYPE_UNKNOWN)
                continue;
            double dValue = -1.0;
            const int iRc = zRow.pfnGetValue(pzModel, &dValue);
            // A unit the model does not know has nothing to copy.
            if (iRc == RC_ABSENT)
                continue;
            // RC_ABSENT has to be sorted out above, or a missing unit would end the call here.
            if (iRc != 0)
                AX_RAISE(zRow.acGetter);
            if (!st_IsWritten(zRow.eRule, dValue))
                continue;
            if (zRow.bInteger)
                pzCompRep->SetIntegerProperty(zRow.acKey, static_cast<int32_t>(dValue));
            else
                pzCompRep->SetFloatingPointProperty(zRow.acKey, dValue);
        }
        return 0;
    });
}

int ax_AssignPropertiesToQox3ElementInComponent(mox::KxmComponent* pzComponent)
{
    return KXU_GUARD_RC("ax_AssignPropertiesToQox3ElementInComponent", 99, [&] {
        vuq::q3_RequireObject(pzComponent, "pzComponent != 0", "pzComponent");
        for (const KxmSmartPtr<mox::KxmCompRep>& pzRep : st_GetAllCompRep(pzComponent)) {
            const int iRc = ax_AssignPropertiesToCompRep(pzRep.Get());
            if (iRc != 0)
                ax_ErrorClear("ax_AssignPropertiesToQox3ElementInComponent", iRc, "ax_AssignPropertiesToCompRep",
                              __FILE__, __LINE__);
        }
        return 0;
    });
}

int ax_AssignPropertiesToQox3Element()
{
    return KXU_GUARD_RC("ax_AssignPropertiesToQox3Element", 99, [&] {
        std::vector<KxmSmartPtr<mox::KxmComponent>> vecComponent;
        st_GetCurrentKxmModel()->CollectAllComponentInModel(&vecComponent);
        // The code of a component is dropped, so a failing component does not keep the next one
        // from being assigned.
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : vecComponent)
            ax_AssignPropertiesToQox3ElementInComponent(pzComponent.Get());
        return 0;
    });
}

int ax_SetCommonProductIDFromQox3Element()
{
    return KXU_GUARD_RC("ax_SetCommonProductIDFromQox3Element", 99, [&] {
        int32_t iModelId = -1;
        if (ax_GetModelProductId(ax_GetModel(), &iModelId) != 0)
            AX_RAISE("ax_GetModelProductId");
        if (iModelId > 0)
            return 0;
        std::vector<KxmSmartPtr<mox::KxmComponent>> vecComponent;
        st_GetCurrentKxmModel()->CollectAllComponentInModel(&vecComponent);
        // 0 stands for no id yet, which works because components without an id are skipped before
        // the comparison.
        int32_t iCommon = 0;
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : vecComponent) {
            int32_t iId = 0;
            const int iRc = st_GetCompProductID(pzComponent.Get(), &iId);
            if (iRc != 0) {
                ax_ErrorClear("ax_SetCommonProductIDFromQox3Element", iRc, "st_GetCompProductID", __FILE__, __LINE__);
                iId = 0;
            }
            if (iId == 0)
                continue;
            if (iCommon == 0) {
                iCommon = iId;
            } else if (iId != iCommon) {
                // The break matters: with 0 back in iCommon, a third component would otherwise be
                // taken as the first id and win.
                iCommon = 0;
                break;
            }
        }
        if (iCommon <= 0)
            return 0;
        int32_t iSource = CAD_ID_NONE;
        int32_t iTarget = CAD_ID_NONE;
        // A refused id leaves both at "no system".
        ax_ParseProductID(iCommon, &iSource, &iTarget);
        // The source goes first, and nothing here takes it back when the target is refused
        // afterwards.
        if (ax_SetSourceSystem(iSource) != 0)
            AX_RAISE("ax_SetSourceSystem");
        if (ax_SetTargetSystem(iTarget) != 0)
            AX_RAISE("ax_SetTargetSystem");
        return 0;
    });
}
