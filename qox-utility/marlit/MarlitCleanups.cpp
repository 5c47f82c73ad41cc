#include "MarlitCleanups.h"

#include "MarlitKernelArray.h"
#include "MarlitMessage.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_GetCompRepProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <string>
#include <vector>

namespace marlit {

namespace {

bool st_Fail(const char* acName, int iRc, const char* acText)
{
    st_ShowError(acName, iRc, acText);
    return false;
}

// The model's components; false (shown) when the session or the list fails.
bool st_AllComponents(const char* acName, mox::KxmModelSession** ppzSession, std::vector<mox::KxmComponent*>& vecOut,
                      bool bCheck)
{
    int iRc = q3_GetModel(ax_GetModel(), ppzSession);
    if (iRc != 0 || *ppzSession == nullptr)
        return st_Fail(acName, iRc, "q3_GetModel");
    int n = 0;
    KernelArray<mox::KxmComponent*> apz;
    iRc = q3_CollectAllComponentInModel(*ppzSession, &n, apz.Out());
    if (iRc != 0) {
        if (bCheck)
            return st_Fail(acName, iRc, "q3_CollectAllComponentInModel");
        n = 0;
    }
    for (int i = 0; i < n; ++i)
        vecOut.push_back(apz[i]);
    return true;
}

// The child instances of an occurrence, following the circular list.
std::vector<mox::KxmOccInst*> st_ChildInstances(mox::KxmOccInst* pzFirst)
{
    std::vector<mox::KxmOccInst*> vec;
    mox::KxmOccInst* pz = pzFirst;
    // The list is circular; a list broken in the middle ends the walk.
    while (pz != nullptr) {
        vec.push_back(pz);
        mox::KxmOccInst* pzNext = nullptr;
        if (q3_GetOccInstNextInParentOccurrence(pz, &pzNext) != 0 || pzNext == nullptr || pzNext == pzFirst)
            break;
        pz = pzNext;
    }
    return vec;
}

} // namespace

bool st_RemoveSuppressInstance()
{
    static const char* const NAME = "st_RemoveSuppressInstance";
    mox::KxmModelSession* pzSession = nullptr;
    std::vector<mox::KxmComponent*> vecComponents;
    if (!st_AllComponents(NAME, &pzSession, vecComponents, false))
        return false;
    for (mox::KxmComponent* pzComponent : vecComponents) {
        int nTree = 0;
        KernelArray<mox::KxmOccTree*> apzTree;
        if (q3_GetComponentAllOccTree(pzComponent, &nTree, apzTree.Out()) != 0 || nTree < 1)
            continue;
        mox::KxmOccurrence* pzRoot = nullptr;
        if (q3_GetOccTreeRootOccurrence(apzTree[0], &pzRoot) != 0 || pzRoot == nullptr)
            continue;
        mox::KxmOccInst* pzFirst = nullptr;
        if (q3_GetOccurrenceFirstChildOccInst(pzRoot, &pzFirst) != 0 || pzFirst == nullptr)
            continue;
        for (mox::KxmOccInst* pzInst : st_ChildInstances(pzFirst)) {
            int iSuppress = 0;
            const int iRc = q3_GetOccInstSuppress(pzInst, &iSuppress);
            if (iRc >= 1)
                return st_Fail(NAME, iRc, "q3_GetOccInstSuppress");
            if (iRc == 0 && iSuppress != 0) {
                mox::KxmOccInst* p = pzInst;
                const int iDelete = q3_DeleteOccInst(&p);
                if (iDelete != 0)
                    return st_Fail(NAME, iDelete, "q3_DeleteOccInst");
            }
        }
    }
    return true;
}

bool st_CollectComponentInSameTbk(mox::KxmComponent* pzTop, std::set<mox::KxmComponent*>& setOut)
{
    static const char* const NAME = "st_CollectComponentInSameTbk";
    auto fail = [](int iRc, const char* acText) {
        ax_ErrorPushHere(NAME, iRc, acText);
        return false;
    };
    int nTree = 0;
    KernelArray<mox::KxmOccTree*> apzTree;
    int iRc = q3_GetComponentAllOccTree(pzTop, &nTree, apzTree.Out());
    if (iRc != 0)
        return fail(iRc, "q3_GetComponentAllOccTree");
    if (nTree == 0)
        return fail(1, "q3_GetComponentAllOccTree nTree == 0");
    if (nTree >= 2)
        return fail(1, "q3_GetComponentAllOccTree nTree >= 2");
    mox::KxmOccurrence* pzRoot = nullptr;
    iRc = q3_GetOccTreeRootOccurrence(apzTree[0], &pzRoot);
    if (iRc != 0 || pzRoot == nullptr)
        return fail(iRc != 0 ? iRc : 1, "q3_GetOccTreeRootOccurrence");
    mox::KxmOccInst* pzFirst = nullptr;
    iRc = q3_GetOccurrenceFirstChildOccInst(pzRoot, &pzFirst);
    if (iRc > 0)
        return fail(iRc, "q3_GetOccurrenceFirstChildOccInst");
    if (pzFirst == nullptr)
        return true;
    for (mox::KxmOccInst* pzInst : st_ChildInstances(pzFirst)) {
        mox::KxmOccurrence* pzChild = nullptr;
        iRc = q3_GetOccInstChildOccurrence(pzInst, &pzChild);
        if (iRc != 0 || pzChild == nullptr)
            return fail(iRc != 0 ? iRc : 1, "q3_GetOccInstChildOccurrence");
        mox::KxmOccurrence* pzBase = nullptr;
        iRc = q3_GetOccurrenceBaseOccurrence(pzChild, &pzBase);
        if (iRc != 0 || pzBase == nullptr)
            return fail(iRc != 0 ? iRc : 1, "q3_GetOccurrenceBaseOccurrence");
        mox::KxmOccTree* pzTree = nullptr;
        iRc = q3_GetOccurrenceOccTree(pzBase, &pzTree);
        if (iRc != 0 || pzTree == nullptr)
            return fail(iRc != 0 ? iRc : 1, "q3_GetOccurrenceOccTree");
        mox::KxmComponent* pzComponent = nullptr;
        iRc = q3_GetOccTreeComponent(pzTree, &pzComponent);
        if (iRc != 0 || pzComponent == nullptr)
            return fail(iRc != 0 ? iRc : 1, "q3_GetOccTreeComponent");
        int nLength = 0;
        iRc = q3_GetComponentPermanentId(pzComponent, 0, &nLength, nullptr);
        if (iRc > 0)
            return st_Fail(NAME, iRc, "q3_GetComponentPermanentId");
        if (iRc < 0 || nLength == 0)
            setOut.insert(pzComponent);
    }
    return true;
}

bool st_RemoveChildComponent(mox::KxmComponent* pzTop, bool* pbHasGeometry)
{
    static const char* const NAME = "st_RemoveChildComponent";
    bool bDummy = false;
    bool& bHasGeometry = pbHasGeometry != nullptr ? *pbHasGeometry : bDummy;
    bHasGeometry = false;
    int iType = 0;
    int iRc = q3_GetComponentType(pzTop, &iType);
    if (iRc != 0)
        return st_Fail(NAME, iRc, "q3_GetComponentType");
    if (iType == MARLIT_COMPONENT_PART) {
        bHasGeometry = true;
        return true;
    }
    std::set<mox::KxmComponent*> setKeep;
    if (!st_CollectComponentInSameTbk(pzTop, setKeep))
        return st_Fail(NAME, 1, "st_CollectComponentInSameTbk");
    for (mox::KxmComponent* pzComponent : setKeep) {
        iRc = q3_GetComponentType(pzComponent, &iType);
        if (iRc != 0)
            return st_Fail(NAME, iRc, "q3_GetComponentType");
        if (iType == MARLIT_COMPONENT_PART) {
            bHasGeometry = true;
            break;
        }
    }
    if (!bHasGeometry)
        return true;
    setKeep.insert(pzTop);
    mox::KxmModelSession* pzSession = nullptr;
    std::vector<mox::KxmComponent*> vecComponents;
    if (!st_AllComponents(NAME, &pzSession, vecComponents, true))
        return false;
    for (mox::KxmComponent* pzComponent : vecComponents) {
        if (setKeep.count(pzComponent) != 0)
            continue;
        mox::KxmElement* pzElement = pzComponent;
        iRc = q3_DeleteElement(&pzElement);
        if (iRc != 0)
            return st_Fail(NAME, iRc, "q3_DeleteElement");
    }
    return true;
}

mox::KxmSmartPtr<mox::KxmAttribute> st_GetOrCreateModelHealingOption(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzModel)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = pzModel->GetFirstAttributeOfType(MARLIT_HEALING_OPTION_TYPE);
    if (pzAttribute.IsNull()) {
        pzAttribute = pzModel->CreateAttribute();
        pzAttribute->SetAttributeType(MARLIT_HEALING_OPTION_TYPE);
    }
    return pzAttribute;
}

bool st_CopyHealingOption(mox::KxmAttribute* pzFrom, mox::KxmAttribute* pzTo)
{
    auto copyInteger = [&](const mox::KxmPropertyKey& zKey) {
        int32_t i = 0;
        if (pzFrom->GetIntegerProperty(zKey, &i))
            pzTo->SetIntegerProperty(zKey, i);
        return i;
    };
    copyInteger(mox::KxmPropertyKey("$ProductID"));
    const mox::KxmPropertyKey zTol("$Tol");
    for (uint64_t i = 0; i < 16; ++i) {
        double d = 0;
        const mox::KxmPropertyKey zKey = zTol.GetArrayElementKey(i);
        if (pzFrom->GetFloatingPointProperty(zKey, &d))
            pzTo->SetFloatingPointProperty(zKey, d);
    }
    const mox::KxmPropertyKey zSwitch("$Switch");
    for (uint64_t i = 0; i < 324; ++i)
        copyInteger(zSwitch.GetArrayElementKey(i));
    int32_t nHealed = 0;
    if (pzFrom->GetIntegerProperty(mox::KxmPropertyKey("$NumHealed"), &nHealed)) {
        pzTo->SetIntegerProperty(mox::KxmPropertyKey("$NumHealed"), nHealed);
        int32_t nExecution = 0;
        if (ax_GetModelNumExecution(ax_GetModel(), &nExecution) == 0 && nHealed > nExecution)
            ax_SetModelNumExecution(ax_GetModel(), nHealed);
    }
    std::string strVersion;
    if (pzFrom->GetTextProperty(mox::KxmPropertyKey("$VuqVersion"), &strVersion))
        pzTo->SetTextProperty(mox::KxmPropertyKey("$VuqVersion"), strVersion);
    copyInteger(mox::KxmPropertyKey("$Date"));
    copyInteger(mox::KxmPropertyKey("$Time"));
    return true;
}

bool st_CopyHealingOptionToModel()
{
    static const char* const NAME = "st_CopyHealingOptionToModel";
    mox::KxmModelSession* pzSession = nullptr;
    std::vector<mox::KxmComponent*> vecComponents;
    if (!st_AllComponents(NAME, &pzSession, vecComponents, true))
        return false;
    if (vecComponents.size() != 1)
        return st_Fail(NAME, 1, "nComponent != 1");
    int nRep = 0;
    KernelArray<mox::KxmCompRep*> apzRep;
    int iRc = q3_GetComponentAllCompRep(vecComponents[0], &nRep, apzRep.Out());
    if (iRc != 0)
        return st_Fail(NAME, iRc, "q3_GetComponentAllCompRep");
    mox::KxmCompRep* pzRep = nullptr;
    for (int i = 0; i < nRep && pzRep == nullptr; ++i)
        if (apzRep[i] != nullptr && apzRep[i]->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
            pzRep = apzRep[i];
    if (pzRep == nullptr)
        return true;

    _AX_BODY* pzBody = nullptr;
    iRc = q3_GetCompRepQox2Body(pzRep, &pzBody);
    if (iRc != 0)
        return st_Fail(NAME, iRc, "q3_GetCompRepQox2Body");
    if (pzBody != nullptr)
        ax_LoadBodyData(pzBody);
    const mox::KxmSmartPtr<mox::KxmAttribute> pzOption = pzRep->GetFirstAttributeOfType(MARLIT_HEALING_OPTION_TYPE);
    if (!pzOption.IsNull()) {
        const mox::KxmSmartPtr<mox::KxmAttribute> pzModelOption =
            st_GetOrCreateModelHealingOption(pzSession->GetModelComponent());
        if (pzModelOption.IsNull() || !st_CopyHealingOption(pzOption.Get(), pzModelOption.Get()))
            return st_Fail(NAME, 1, "st_CopyHealingOption");
    }
    if (pzBody != nullptr) {
        iRc = ax_SaveBodyToTemporaryFile(pzBody);
        if (iRc != 0)
            return st_Fail(NAME, iRc, "ax_SaveBodyToTemporaryFile");
    }

    _AX_MODEL* pzModel = ax_GetModel();
    auto copyDouble = [&](int (*get)(mox::KxmCompRep*, double*), const char* acGet, auto set, const char* acSet) {
        double d = 0;
        const int iGet = get(pzRep, &d);
        if (iGet > 0)
            return st_Fail(NAME, iGet, acGet);
        if (iGet == 0) {
            const int iSet = set(d);
            if (iSet != 0)
                return st_Fail(NAME, iSet, acSet);
        }
        return true;
    };
    auto copyInt = [&](int (*get)(mox::KxmCompRep*, int*), const char* acGet, int (*set)(int32_t), const char* acSet) {
        int i = 0;
        const int iGet = get(pzRep, &i);
        if (iGet > 0)
            return st_Fail(NAME, iGet, acGet);
        if (iGet == 0) {
            const int iSet = set(i);
            if (iSet != 0)
                return st_Fail(NAME, iSet, acSet);
        }
        return true;
    };
    return copyDouble(q3_GetCompRepLengthUnit, "q3_GetCompRepLengthUnit",
                      [&](double d) { return ax_SetModelOrgUnit(pzModel, d); }, "ax_SetModelOrgUnit") &&
           copyDouble(q3_GetCompRepWeightUnit, "q3_GetCompRepWeightUnit",
                      [&](double d) { return ax_SetModelWeightUnit(pzModel, d); }, "ax_SetModelWeightUnit") &&
           copyDouble(q3_GetCompRepTolCoincOrg, "q3_GetCompRepTolCoincOrg",
                      [&](double d) { return ax_SetModelTolCoincOrg(pzModel, d); }, "ax_SetModelTolCoincOrg") &&
           copyInt(q3_GetCompRepOrgCadId, "q3_GetCompRepOrgCadId", ax_SetSourceSystem, "ax_SetSourceSystem") &&
           copyInt(q3_GetCompRepDstCadId, "q3_GetCompRepDstCadId", ax_SetTargetSystem, "ax_SetTargetSystem");
}

} // namespace marlit
