/*
 * Splits comp reps that hold several volumes, so that each volume gets a part component of its
 * own, shown where the source is shown. The entry function prepares the model, gathers the used
 * comp reps and hands them one by one to VolumeToBodySeparator::Separate, which picks the
 * elements, moves them, places the new parts and removes a source left empty. The constructor
 * translates the mode number into flags once, and the other methods look only at those. The map
 * from assembly occurrences to source occurrences grows over all Separate calls, so
 * RetargetAssemblyElements has to run after the last one.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateBodyForVolumeAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveIsolatedDegenCurveInBody.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInVolumes.h"
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclCompRepChildElementRelocator.h"
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclSiblingCompRepAttacher.h"
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/body_marks/EmptyElementRemover.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/heal_helper/ax_HandleTexture.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_qox3/model_walk/KelUsedRepCollector.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace mox;

namespace {

using ElementList = std::vector<KxmSmartPtr<KxmCompRepChildElement>>;
using RepList = std::vector<KxmSmartPtr<KxmCompRep>>;

const KutVersionInfo st_zUnloadVersion(3, 4, 0, 0);

// Turns a non-zero return code into an exception, so that the C-style calls fail the same way as
// the assertions and end in the enclosing guard.
void st_Call(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

bool st_IsBrepVolume(const KxmSmartPtr<KxmCompRepChildElement>& pzChildElm)
{
    KXU_ASSERT(!pzChildElm.IsNull());
    KxmSmartPtr<KxmBrepVolume> pz;
    return pzChildElm.DynamicCast(pz);
}

bool st_IsPolygonVolume(const KxmSmartPtr<KxmCompRepChildElement>& pzChildElm)
{
    KXU_ASSERT(!pzChildElm.IsNull());
    KxmSmartPtr<KxmPolygonVolume> pz;
    return pzChildElm.DynamicCast(pz);
}

bool st_IsVolume(const KxmSmartPtr<KxmCompRepChildElement>& pzChildElm)
{
    return st_IsBrepVolume(pzChildElm) || st_IsPolygonVolume(pzChildElm);
}

// A copy of the live direct children; null and deleted entries are left out. Callers can move
// elements while they walk the result.
ElementList st_DirectChildren(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    ElementList v;
    for (const KxmSmartPtr<KxmCompRepChildElement>& pz : pzRep->GetCompRepScope()->GetChildElementList())
        if (!pz.IsNull() && !pz->IsDeletedObject())
            v.push_back(pz);
    return v;
}

// True for a volume that is the only live direct child of its comp rep. A volume beside one loose
// curve makes two children and gives false.
bool st_IsOrphanVolume(const KxmSmartPtr<KxmCompRepChildElement>& pzChildElm)
{
    KXU_ASSERT(!pzChildElm.IsNull());
    if (!st_IsVolume(pzChildElm))
        return false;
    const KxmSmartPtr<KxmCompRep> pzRep = pzChildElm->GetOwnerCompRep();
    return !pzRep.IsNull() && st_DirectChildren(pzRep).size() == 1;
}

// The result stays empty when the element has no such text, and callers use that as "unnamed".
std::string st_Name(const KxmSmartPtr<KxmElement>& pz)
{
    std::string str;
    pz->GetTextProperty("$Name", &str);
    return str;
}

// A volume's own name comes first. For an unnamed volume in component "P" the result is "P" with
// bUseCompName and empty without it; an element that is no volume takes the component's name in
// both cases.
std::string st_GetNewComponentName(const KxmSmartPtr<KxmComponent>& pzOrigComp,
                                   const KxmSmartPtr<KxmCompRepChildElement>& pzSrcElm, bool bUseCompName)
{
    KXU_ASSERT(!pzOrigComp.IsNull());
    KXU_ASSERT(!pzSrcElm.IsNull());
    if (st_IsVolume(pzSrcElm)) {
        const std::string str = st_Name(pzSrcElm);
        if (!str.empty() || !bUseCompName)
            return str;
    }
    return st_Name(pzOrigComp);
}

std::string st_GetNameWithIndex(const KxmSmartPtr<KxmComponent>& pzComp, long nIndex)
{
    return st_Name(pzComp) + std::to_string(nIndex);
}

// Builds the whole part around the comp rep: component, scope entry and occurrence tree. Later
// steps go from the returned comp rep to its owner component and that component's first tree, so
// all three have to exist.
KxmSmartPtr<KxmCompRep> st_CreateComponentCompRep(const KxmModelSessionPtr& pzSession, bool bPolygon)
{
    return KXU_GUARD("st_CreateComponentCompRep", [&] {
        KxmSmartPtr<KxmCompRep> pzRep;
        if (bPolygon) {
            pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
            pzRep->SetCompRepTypeName("PolygonRep");
        } else {
            pzRep = vuq::KelCompRepImpl::CreateBrep(0);
        }
        KXU_ASSERT(!pzRep.IsNull());
        const KxmSmartPtr<KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        KXU_ASSERT(!pzComp.IsNull());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        KXU_ASSERT(!pzComp->CreateOccTree(pzRep).IsNull());
        return pzRep;
    });
}

// The comp rep stays without elements; it is there because the occurrence tree is created on one.
// The caller gets the tree and decides where it is shown.
KxmSmartPtr<KxmOccTree> st_CreateComponentAssembly(const KxmModelSessionPtr& pzSession, const std::string& strName)
{
    return KXU_GUARD("st_CreateComponentAssembly", [&] {
        const KxmSmartPtr<KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
        KXU_ASSERT(!pzComp.IsNull());
        pzComp->SetTextProperty("$Name", strName);
        const KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        const KxmSmartPtr<KxmOccTree> pzTree = pzComp->CreateOccTree(pzRep);
        KXU_ASSERT(!pzTree.IsNull());
        return pzTree;
    });
}

// Goes from each tree of the child to its root, from there to the derived occurrences, and up
// through the parent instance to the component that shows them. The set removes duplicates; the
// optional vector keeps the order in which parents were first met. A derived occurrence without a
// parent instance raises.
void st_GetParentAssemblyComponents(const KxmSmartPtr<KxmComponent>& pzChildComp,
                                    std::set<KxmSmartPtr<KxmComponent>>* pspzParentComp,
                                    std::vector<KxmSmartPtr<KxmComponent>>* pvpzOrdered)
{
    KXU_GUARD("st_GetParentAssemblyComponents", [&] {
        KXU_ASSERT(!pzChildComp.IsNull());
        KXU_ASSERT(pspzParentComp != 0);
        for (const KxmSmartPtr<KxmElementOwner>& pzOwner : pzChildComp->GetComponentScope()->GetOccTreeRUHList()) {
            KxmSmartPtr<KxmOccTree> pzTree;
            KXU_ASSERT(pzOwner.DynamicCast(pzTree));
            const KxmSmartPtr<KxmOccurrence> pzChildRootOcc = pzTree->GetRootOccurrence();
            KXU_ASSERT(!pzChildRootOcc.IsNull());
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzChildRootOcc->GetDerivedOccurrenceList()) {
                const KxmSmartPtr<KxmOccInst> pzDerivedParentInst = pzDerived->GetParentOccInst();
                KXU_ASSERT(!pzDerivedParentInst.IsNull());
                const KxmSmartPtr<KxmOccurrence> pzDerivedParentOcc = pzDerivedParentInst->GetParentOccurrence();
                KXU_ASSERT(!pzDerivedParentOcc.IsNull());
                const KxmSmartPtr<KxmComponent> pzParentComp = pzDerivedParentOcc->GetComponent();
                KXU_ASSERT(!pzParentComp.IsNull());
                if (pspzParentComp->insert(pzParentComp).second && pvpzOrdered != nullptr)
                    pvpzOrdered->push_back(pzParentComp);
            }
        }
    });
}

// Makes the attributes that relate to the first component relate to the second one instead.
void st_SwitchAttributeRelatedComponent(const KxmSmartPtr<KxmComponent>& pzFromComp,
                                        const KxmSmartPtr<KxmComponent>& pzToComp)
{
    KXU_GUARD("st_SwitchAttributeRelatedComponent", [&] {
        KXU_ASSERT(!pzFromComp.IsNull());
        KXU_ASSERT(!pzToComp.IsNull());
        // The attributes that relate to the component: masters of the
        // relations in which it is the slave.
        std::vector<KxmSmartPtr<KxmAttribute>> vpzAttr;
        if (const KxmGenericRUHList* pList = pzFromComp->GetGenericRUHListPointer())
            for (const KxmGenericRUHListRelationHook* pHook : *pList)
                for (const KxmGenericRUHListRelation* pRelation : pHook->GetSlaveSide()) {
                    KxmSmartPtr<KxmAttribute> pzAttr;
                    if (pRelation->GetMasterElement().DynamicCast(pzAttr))
                        vpzAttr.push_back(pzAttr);
                }
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vpzAttr) {
            const KxmGenericRUHList* pList = pzAttr->GetGenericRUHListPointer();
            const KxmGenericRUHListRelationHook* pzFirstHook = pList != nullptr ? pList->GetHead() : nullptr;
            KXU_ASSERT(pzFirstHook != 0);
            // The meaning codes are collected first, because removing a pair changes the relation
            // list that this loop walks. Hooks without a master entry are left out.
            std::vector<int32_t> viCode;
            for (const KxmGenericRUHListRelationHook* pHook : *pList)
                if (pHook->GetMasterCount() != 0)
                    viCode.push_back(pHook->GetMeaningCode());
            for (int32_t iCode : viCode)
                pzAttr->RemoveGruhPair(pzFromComp, iCode);
            pzAttr->InsertElementProperty("$RelElem", pzToComp);
        }
    });
}

// Moves the properties: everything is copied to the target, then each stored key except "$Name" is
// removed from the source, which keeps its name.
void st_PromoteComponentProperty(const KxmSmartPtr<KxmComponent>& pzFromComp, const KxmSmartPtr<KxmComponent>& pzToComp)
{
    KXU_GUARD("st_PromoteComponentProperty", [&] {
        KXU_ASSERT(!pzFromComp.IsNull());
        KXU_ASSERT(!pzToComp.IsNull());
        pzToComp->CopyPropertiesFrom(pzFromComp);
        // The keys are gathered in a set of their own, so removing properties does not disturb the
        // loop.
        KxmPropertyKeySet setKey;
        pzFromComp->CollectAllStoredPropertyKey(&setKey);
        for (const KxmPropertyKey& key : setKey)
            if (key.GetText() != "$Name")
                pzFromComp->RemoveProperty(key);
    });
}

// Copies the list into a vector, because the block behind ppzVol is released when zFree goes out
// of scope. A body without volumes gives an empty vector.
std::vector<AX_ELEMENT*> st_BodyVolumes(_AX_BODY* pzBody)
{
    int nVol = 0;
    AX_ELEMENT** ppzVol = nullptr;
    st_Call(ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME, &nVol, &ppzVol),
            "ax_GetAllElement");
    const KutAxBlock<AX_ELEMENT*> zFree(ppzVol);
    return std::vector<AX_ELEMENT*>(ppzVol, ppzVol + nVol);
}

// Expects a body with exactly one volume, as left by the separation; none or several raise instead
// of picking one.
void st_PromoteElementPropertyVolumeToBody(_AX_BODY* pzBody, int iValue)
{
    KXU_GUARD("st_PromoteElementPropertyVolumeToBody", [&] {
        KXU_ASSERT(pzBody != 0);
        const std::vector<AX_ELEMENT*> vpzVol = st_BodyVolumes(pzBody);
        const size_t nVol = vpzVol.size();
        KXU_ASSERT(nVol == 1);
        st_Call(ax_PromoteElementPropertyVolumeToBody(vpzVol[0], reinterpret_cast<AX_ELEMENT*>(pzBody), iValue),
                "ax_PromoteElementPropertyVolumeToBody");
    });
}

// A snapshot of the live occurrences using the comp rep, so that the caller can delete trees
// without walking a ring that changes under it.
std::vector<KxmSmartPtr<KxmOccurrence>> st_Users(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    std::vector<KxmSmartPtr<KxmOccurrence>> v;
    const KxmCompRep::UsingOccurrenceRing& zUsers = pzRep->GetUsingOccurrenceRUHForMoxInternalUse();
    for (auto it = zUsers.Begin(); it != zUsers.End(); ++it) {
        const KxmSmartPtr<KxmOccurrence> pz = *it;
        if (!pz.IsNull() && !pz->IsDeletedObject())
            v.push_back(pz);
    }
    return v;
}

// Deletes the comp rep only when its remaining users are roots of occurrence trees. One live
// non-root occurrence, such as a placement that refers to it directly, keeps everything.
void st_RemoveRepIfPossible(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    KXU_GUARD("st_RemoveRepIfPossible", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        const std::vector<KxmSmartPtr<KxmOccurrence>> vpzUser = st_Users(pzRep);
        for (const KxmSmartPtr<KxmOccurrence>& pz : vpzUser)
            if (!pz->IsRoot())
                return;
        // The owner is fetched before the deletions, since it is needed afterwards to decide
        // whether the component goes too.
        const KxmSmartPtr<KxmComponent> pzComp = pzRep->GetOwnerComponent();
        for (const KxmSmartPtr<KxmOccurrence>& pz : vpzUser) {
            const KxmSmartPtr<KxmOccTree> pzTree = pz->GetOwnerOccTree();
            if (!pzTree.IsNull() && !pzTree->IsDeletedObject())
                pzTree->DeleteElement();
        }
        pzRep->DeleteElement();
        // The component goes only when neither a tree nor another comp rep is left in it; a
        // sibling comp rep, for example a polygon form, keeps it.
        if (!pzComp.IsNull() && !pzComp->IsDeletedObject() &&
            pzComp->GetComponentScope()->GetOccTreeRUHList().GetSize() == 0 &&
            pzComp->GetComponentScope()->GetCompRepRUHList().GetSize() == 0)
            pzComp->DeleteElement();
    });
}

void st_UnloadToTemporaryFile(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    KXU_GUARD("st_UnloadToTemporaryFile", [&] {
        st_Call(ax_UnloadToTemporaryFileImpl(pzRep, st_zUnloadVersion), "ax_UnloadToTemporaryFileImpl");
    });
}

// Holds the settings of one run and is used for all comp reps in turn. Apart from the occurrence
// map, nothing is carried from one comp rep to the next.
class VolumeToBodySeparator {
public:
    VolumeToBodySeparator(const KxmModelSessionPtr& pzSession, int iMode, int iKeepAttribute,
                          int iVolumePropertyToBody, int iCollectAll)
        : m_pzSession(pzSession)
    {
        int iPromote = 0;
        ax_GetSwitch(295, &iPromote);
        m_bPromoteAttribute = iPromote != 0;
        // Modes 1 and 3 may rename a component that needs no split, and mode 2 puts the parts
        // under a new assembly. A mode outside 1 to 5 sets none of these and keeps the default
        // naming.
        m_bRenameSingleComponent = iMode == 1 || iMode == 3;
        m_bCreateAssembly = iMode == 2;
        // 0 takes the volumes and lets the other isolated elements go with the first one, 1 takes
        // the volumes alone, 2 gives each isolated element its own part. Mode 3 forces 2 whatever
        // iCollectAll says.
        m_nCollectMode = iMode == 3 ? 2 : (iCollectAll != 0 ? 0 : 1);
        // 0 names a part after its volume, 1 after the component plus a running number, 2 after
        // the component alone.
        m_nNameMode = iMode == 4 ? 1 : (iMode == 5 ? 2 : 0);
        // Only the value 1 keeps attributes; other non-zero values count as no.
        m_bKeepAttribute = iKeepAttribute == 1;
        m_nPropertyPromotion = iVolumePropertyToBody;
    }

    void Separate(const KxmSmartPtr<KxmCompRep>& pzOrigUsedRep);
    void RetargetAssemblyElements();

private:
    void CollectElementToSeparate(const KxmSmartPtr<KxmCompRep>& pzRep, ElementList* pvpzSprtElm);
    void CollectAllVolumeAndPolygonVolume(const KxmSmartPtr<KxmCompRep>& pzRep, ElementList* pvpzVlmChldElm);
    void CollectAllIsolatedChildElement(const KxmSmartPtr<KxmCompRep>& pzRep, ElementList* pvpzIsoChldElm);
    // Tells whether there is nothing to split. With one volume and a loose curve, collect mode 0
    // says yes, because the curve would travel with the volume anyway; modes 1 and 2 say no,
    // because the volume is not the only child.
    bool IsSingle(const ElementList& vpzElm) const
    {
        return vpzElm.size() == 1 && (m_nCollectMode == 0 || st_IsOrphanVolume(vpzElm[0]));
    }
    // Returns false when the elements stayed where they were, in which case no new comp reps exist
    // and nothing needs attaching.
    bool SeparateIntoRep(const KxmSmartPtr<KxmCompRep>& pzOrigRep, const ElementList& vpzElm, RepList* pvpzNewRep);
    void AttachIntoAssemblyTree(const KxmSmartPtr<KxmCompRep>& pzOrigRep, const RepList& vpzNewRep);
    void PromoteAttribute(const KxmSmartPtr<KxmCompRep>& pzOrgRep, const RepList& vpzNewRep);

    KxmModelSessionPtr m_pzSession;
    bool m_bPromoteAttribute = false;
    bool m_bRenameSingleComponent = false;
    bool m_bCreateAssembly = false;
    int m_nCollectMode = 1;
    int m_nNameMode = 0;
    bool m_bKeepAttribute = false;
    int m_nPropertyPromotion = 0;
    // Key: a placement of an inserted assembly. Value: the occurrence below it that shows the
    // source comp rep.
    std::map<KxmSmartPtr<KxmOccurrence>, KxmSmartPtr<KxmOccurrence>> m_mpzAssmOccToRepOcc;
};

// Takes the direct children whose link to an owner scope is attached, whatever their class.
void VolumeToBodySeparator::CollectAllIsolatedChildElement(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                           ElementList* pvpzIsoChldElm)
{
    KXU_GUARD("VolumeToBodySeparator::CollectAllIsolatedChildElement", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(pvpzIsoChldElm != 0);
        for (const KxmSmartPtr<KxmCompRepChildElement>& pz : st_DirectChildren(pzRep))
            if (pz->GetOwnerScopeRUHForMoxInternalUse().IsAttached())
                pvpzIsoChldElm->push_back(pz);
    });
}

// Narrows the isolated elements to B-rep and polygon volumes, keeping their order, which later
// decides the running numbers in the names.
void VolumeToBodySeparator::CollectAllVolumeAndPolygonVolume(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                             ElementList* pvpzVlmChldElm)
{
    KXU_GUARD("VolumeToBodySeparator::CollectAllVolumeAndPolygonVolume", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(pvpzVlmChldElm != 0);
        ElementList v;
        CollectAllIsolatedChildElement(pzRep, &v);
        for (const KxmSmartPtr<KxmCompRepChildElement>& pz : v)
            if (st_IsVolume(pz))
                pvpzVlmChldElm->push_back(pz);
    });
}

void VolumeToBodySeparator::CollectElementToSeparate(const KxmSmartPtr<KxmCompRep>& pzRep, ElementList* pvpzSprtElm)
{
    KXU_GUARD("VolumeToBodySeparator::CollectElementToSeparate", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(pvpzSprtElm != 0);
        if (m_nCollectMode == 2)
            CollectAllIsolatedChildElement(pzRep, pvpzSprtElm);
        else
            CollectAllVolumeAndPolygonVolume(pzRep, pvpzSprtElm);
    });
}

void VolumeToBodySeparator::Separate(const KxmSmartPtr<KxmCompRep>& pzOrigUsedRep)
{
    KXU_GUARD("VolumeToBodySeparator::Separate", [&] {
        KXU_ASSERT(!pzOrigUsedRep.IsNull());
        // Two comp reps are told apart from here on: pzWorkRep holds the elements to move,
        // pzOrigUsedRep is the one the occurrences refer to. They differ only for a nominal comp
        // rep whose component has a main polygon form but no main B-rep.
        KxmSmartPtr<KxmCompRep> pzWorkRep = pzOrigUsedRep;
        bool bNominalReplaced = false;
        int32_t iNominal = 0;
        if (pzOrigUsedRep->GetIntegerProperty("$Nominal", &iNominal) && iNominal != 0) {
            KxmSmartPtr<KxmCompRep> pzMainBrep, pzMainPolygon;
            pzOrigUsedRep->GetMainCompRep(&pzMainBrep, &pzMainPolygon);
            if (pzMainBrep.IsNull() && !pzMainPolygon.IsNull()) {
                pzWorkRep = pzMainPolygon;
                bNominalReplaced = true;
            }
        }
        bool bLoadedHere = false;
        if (!pzWorkRep->IsLoadedInVuq()) {
            pzWorkRep->LoadTemporaryFile(nullptr);
            if (pzWorkRep->GetCompRepType() == KxmCompRep::BREP_TYPE)
                pzWorkRep->ClearUnloadedBrepData();
            // Remembered so that the source and the new comp reps go back to temporary files at
            // the end, and also on the early return below. A comp rep that was loaded on entry
            // stays loaded.
            bLoadedHere = true;
        }
        ElementList vpzElm;
        CollectElementToSeparate(pzWorkRep, &vpzElm);
        const bool bSingle = IsSingle(vpzElm);
        // Leaves when there is nothing to move and nothing to rename. A single volume in mode 4
        // without promotion stops here; in mode 1 it goes on, because its component may still be
        // renamed.
        if (vpzElm.empty() ||
            (bSingle && !m_bPromoteAttribute && (m_bCreateAssembly || m_nNameMode != 0))) {
            if (bLoadedHere)
                st_UnloadToTemporaryFile(pzWorkRep);
            return;
        }
        // A new B-rep comp rep of a non-volume element would have no volume
        // to promote: refused before anything changes.
        if (m_bPromoteAttribute && !(bSingle && !m_bCreateAssembly))
            for (const KxmSmartPtr<KxmCompRepChildElement>& pz : vpzElm)
                if (pz->IsBrepElement() && !st_IsBrepVolume(pz))
                    KXU_THROW("nVol == 1");
        // Equality with the other form holds no more once elements move.
        const bool bMoves = !bSingle || (m_bCreateAssembly && m_bPromoteAttribute);
        // bMoves has to stay the exact opposite of the stay-in-place test in SeparateIntoRep. A
        // single volume still moves when an assembly is created and attributes are promoted.
        if (bMoves && !bNominalReplaced)
            pzOrigUsedRep->CleanAllEqualCompRep();

        RepList vpzNewRep;
        // The elements come out of the work comp rep, but the new parts are placed beside the
        // occurrences of the used one.
        if (SeparateIntoRep(pzWorkRep, vpzElm, &vpzNewRep))
            AttachIntoAssemblyTree(pzOrigUsedRep, vpzNewRep);
        if (m_bPromoteAttribute)
            PromoteAttribute(pzWorkRep, vpzNewRep);

        bool bWorkRepGone = false;
        // Asked only after the promotion, which still reads the source comp rep and its component.
        if (vuq::EmptyElementRemover::IsEmptyCompRep(pzWorkRep, m_bKeepAttribute, false)) {
            // The nominal comp rep still needs a polygon form, so the emptied one is merged with
            // the first new comp rep, and that comp rep's component is dropped. With three new
            // parts, two remain beside the source.
            if (bNominalReplaced && !vpzNewRep.empty()) {
                // The component is looked up before the merge, after which the comp rep may no
                // longer lead to it.
                const KxmSmartPtr<KxmComponent> pzNewComp = vpzNewRep[0]->GetOwnerComponent();
                KxmSmartPtr<KxmCompRep> pzFirst = vpzNewRep[0];
                pzWorkRep->MergeCompRepWith(&pzFirst);
                vpzNewRep.erase(vpzNewRep.begin());
                if (!pzNewComp.IsNull() && !pzNewComp->IsDeletedObject())
                    pzNewComp->DeleteElement();
            } else {
                // The polygon form is about to be removed, so the used comp rep must no longer be
                // marked as nominal.
                if (bNominalReplaced)
                    pzOrigUsedRep->RemoveProperty("$Nominal");
                st_RemoveRepIfPossible(pzWorkRep);
                // The removal may have been declined because of another user, so the object itself
                // is asked. A comp rep that survived still has to be unloaded.
                bWorkRepGone = pzWorkRep->IsDeletedObject();
            }
        }
        if (bLoadedHere) {
            if (!bWorkRepGone)
                st_UnloadToTemporaryFile(pzWorkRep);
            for (const KxmSmartPtr<KxmCompRep>& pz : vpzNewRep)
                if (!pz->IsDeletedObject())
                    st_UnloadToTemporaryFile(pz);
        }
    });
}

bool VolumeToBodySeparator::SeparateIntoRep(const KxmSmartPtr<KxmCompRep>& pzOrigRep, const ElementList& vpzElm,
                                            RepList* pvpzNewRep)
{
    return KXU_GUARD("VolumeToBodySeparator::SeparateIntoRep", [&] {
        KXU_ASSERT(!pzOrigRep.IsNull());
        KXU_ASSERT(pvpzNewRep != 0);
        const KxmSmartPtr<KxmComponent> pzOrigComp = pzOrigRep->GetOwnerComponent();
        KXU_ASSERT(!pzOrigComp.IsNull());
        const bool bSingle = IsSingle(vpzElm);
        // A single element stays in its comp rep, except when a new assembly must be made to
        // receive the promoted attributes.
        if (bSingle && !(m_bCreateAssembly && m_bPromoteAttribute)) {
            // The rename is skipped when the component has further comp reps, because its name
            // stands for all of them.
            if (m_bRenameSingleComponent && pzOrigComp->GetComponentScope()->GetCompRepRUHList().GetSize() == 1) {
                pzOrigComp->SetTextProperty("$Name", st_GetNewComponentName(pzOrigComp, vpzElm[0], true));
                if (pzOrigRep->GetCompRepType() == KxmCompRep::BREP_TYPE) {
                    _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzOrigRep);
                    if (pzBody != nullptr) {
                        const std::vector<AX_ELEMENT*> vpzVol = st_BodyVolumes(pzBody);
                        // Unlike in st_PromoteElementPropertyVolumeToBody, a missing body or
                        // another number of volumes is accepted here and simply promotes nothing.
                        if (vpzVol.size() == 1)
                            st_Call(ax_PromoteElementPropertyVolumeToBody(
                                        vpzVol[0], reinterpret_cast<AX_ELEMENT*>(pzBody), m_nPropertyPromotion),
                                    "ax_PromoteElementPropertyVolumeToBody");
                    }
                }
            }
            return false;
        }
        long nVolume = 0;
        for (size_t i = 0; i < vpzElm.size(); ++i) {
            const KxmSmartPtr<KxmCompRepChildElement>& pzElm = vpzElm[i];
            // The new comp rep is of the element's kind: B-rep for a B-rep element, polygon for
            // the others.
            const KxmSmartPtr<KxmCompRep> pzNewRep = st_CreateComponentCompRep(m_pzSession, !pzElm->IsBrepElement());
            pvpzNewRep->push_back(pzNewRep);
            vuq::KclCompRepChildElementRelocator zRelocator(pzOrigRep, pzNewRep);
            zRelocator.AddElement(pzElm);
            // In collect mode 0 the isolated elements that are no volumes join the first part.
            // With volumes V1 and V2 and a curve c, the first part gets V1 and c, the second V2.
            // Elements in vpzElm are left out, since each of them gets its own part.
            if (i == 0 && m_nCollectMode == 0) {
                ElementList vpzIso;
                CollectAllIsolatedChildElement(pzOrigRep, &vpzIso);
                for (const KxmSmartPtr<KxmCompRepChildElement>& pz : vpzIso)
                    if (std::find(vpzElm.begin(), vpzElm.end(), pz) == vpzElm.end())
                        zRelocator.AddElement(pz);
            }
            // All elements for this part have to be added by now, so that they move together in
            // one step.
            zRelocator.Relocate();
            const KxmSmartPtr<KxmComponent> pzNewComp = pzNewRep->GetOwnerComponent();
            std::string strName;
            // bSingle decides the fallback: an unnamed volume takes the component's name only when
            // it is the only one. In name mode 1 the volumes of "P" become "P0", "P1" and so on.
            if (m_nNameMode == 0 || !st_IsVolume(pzElm))
                strName = st_GetNewComponentName(pzOrigComp, pzElm, bSingle);
            else if (m_nNameMode == 1)
                strName = st_GetNameWithIndex(pzOrigComp, nVolume++);
            else
                strName = st_Name(pzOrigComp);
            pzNewComp->SetTextProperty("$Name", strName);
            // Done after the name is set and without overwriting, so the "$Name" just given is not
            // replaced by the source's. With promotion this copy is left out.
            if (!m_bPromoteAttribute) {
                pzNewComp->CopyPropertiesWithoutOverwritingFrom(pzOrigComp);
                pzNewRep->CopyPropertiesWithoutOverwritingFrom(pzOrigRep);
            }
            pzNewComp->CopyElementReferenceRelationFrom(pzOrigComp);
            pzNewRep->CopyElementReferenceRelationFrom(pzOrigRep);
            st_Call(q3_CopyCompRepAllTextureImageFile(pzOrigRep.Get(), pzNewRep.Get()),
                    "q3_CopyCompRepAllTextureImageFile");
        }
        return true;
    });
}

// Shows the new parts wherever the source is shown. In assembly mode a new assembly, named after
// the source's component, first takes the source's place.
void VolumeToBodySeparator::AttachIntoAssemblyTree(const KxmSmartPtr<KxmCompRep>& pzOrigRep, const RepList& vpzNewRep)
{
    KXU_GUARD("VolumeToBodySeparator::AttachIntoAssemblyTree", [&] {
        KXU_ASSERT(!pzOrigRep.IsNull());
        if (m_bCreateAssembly) {
            const KxmSmartPtr<KxmOccTree> pzAssmTree =
                st_CreateComponentAssembly(m_pzSession, st_Name(pzOrigRep->GetOwnerComponent()));
            // Detached so that the assembly does not also stand at the top of the model as a tree
            // of its own.
            m_pzSession->GetModel()->DetachOccTree(pzAssmTree);
            KxmSmartPtr<KxmOccurrence> pzRepOcc;
            vuq::KclSiblingCompRepAttacher::InsertAssembly(pzOrigRep, pzAssmTree, &pzRepOcc);
            // Each placement of the new assembly has its own child derived from pzRepOcc. An
            // assembly placed twice therefore adds two entries, each leading to the source
            // occurrence under that same placement.
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzAssmTree->GetRootOccurrence()->GetDerivedOccurrenceList())
                for (const KxmSmartPtr<KxmOccInst>& pzInst : pzDerived->GetChildOccInstList()) {
                    const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
                    if (!pzChild.IsNull() && pzChild->GetBaseOccurrence() == pzRepOcc)
                        m_mpzAssmOccToRepOcc.emplace(pzDerived, pzChild);
                }
        }
        // Comes after the insertion, so that in assembly mode the new parts become siblings of the
        // source inside the new assembly.
        vuq::KclSiblingCompRepAttacher zAttacher(pzOrigRep);
        for (const KxmSmartPtr<KxmCompRep>& pz : vpzNewRep) {
            // A new part shows only where the source is shown.
            m_pzSession->GetModel()->DetachOccTree(pz->GetOwnerComponent()->GetFirstOccTree());
            zAttacher.Attach(pz);
        }
    });
}

// Passes attributes one level up: those of the source component to the new assembly, those of each
// volume to its body. Needs the parts to be attached already, because the assembly is found
// through their placements.
void VolumeToBodySeparator::PromoteAttribute(const KxmSmartPtr<KxmCompRep>& pzOrgRep, const RepList& vpzNewRep)
{
    KXU_GUARD("VolumeToBodySeparator::PromoteAttribute", [&] {
        KXU_ASSERT(!pzOrgRep.IsNull());
        if (m_bCreateAssembly && !vpzNewRep.empty()) {
            std::set<KxmSmartPtr<KxmComponent>> spzParentComponents;
            std::vector<KxmSmartPtr<KxmComponent>> vpzParent;
            // All new parts sit in the same assembly, so asking the first one is enough. More than
            // one parent would leave the receiver undecided and raises.
            st_GetParentAssemblyComponents(vpzNewRep[0]->GetOwnerComponent(), &spzParentComponents, &vpzParent);
            KXU_ASSERT(spzParentComponents.size() == 1);
            const KxmSmartPtr<KxmComponent> pzParentAssmComp = vpzParent[0];
            KXU_ASSERT(pzParentAssmComp->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY);
            st_SwitchAttributeRelatedComponent(pzOrgRep->GetOwnerComponent(), pzParentAssmComp);
            st_PromoteComponentProperty(pzOrgRep->GetOwnerComponent(), pzParentAssmComp);
        }
        for (const KxmSmartPtr<KxmCompRep>& pz : vpzNewRep) {
            // A polygon comp rep has no kernel body to promote to and is passed over.
            if (pz->GetCompRepType() != KxmCompRep::BREP_TYPE)
                continue;
            _AX_BODY* pzNewBody = vuq::KelElementCast::GetQox2Body(pz);
            KXU_ASSERT(pzNewBody != 0);
            st_Call(ax_PromoteVolumeRelatedAttrToBodyRelated(reinterpret_cast<AX_ELEMENT*>(pzNewBody)),
                    "ax_PromoteVolumeRelatedAttrToBodyRelated");
            st_PromoteElementPropertyVolumeToBody(pzNewBody, m_nPropertyPromotion);
        }
    });
}

// After an assembly was inserted, the occurrence an assembly element names is the new assembly's
// placement and no longer the source's. Such elements are pointed at the source occurrence below
// it. Without inserted assemblies the map is empty and the model is not walked.
void VolumeToBodySeparator::RetargetAssemblyElements()
{
    if (m_mpzAssmOccToRepOcc.empty())
        return;
    std::vector<KxmSmartPtr<KxmComponent>> vpzComp;
    m_pzSession->GetModel()->CollectAllComponentInModel(&vpzComp);
    for (const KxmSmartPtr<KxmComponent>& pzComp : vpzComp) {
        const KxmSmartPtr<KxmOccTree> pzTree = pzComp->GetCurrentOccTree();
        if (pzTree.IsNull() || !pzTree->HasOccTreeScope())
            continue;
        std::vector<KxmSmartPtr<KxmAssyElement>> vpzAssy;
        for (const auto& pzImported : pzTree->GetOccTreeScope()->GetImportedElementList()) {
            KxmSmartPtr<KxmAssyElement> pzAssy;
            if (pzImported.DynamicCast(pzAssy))
                vpzAssy.push_back(pzAssy);
        }
        for (const KxmSmartPtr<KxmAssyElement>& pzAssy : vpzAssy) {
            // Occurrences that are no placement of an inserted assembly are not in the map, and
            // their elements keep what they specify.
            const auto it = m_mpzAssmOccToRepOcc.find(pzAssy->GetSpecifyingOcc());
            if (it != m_mpzAssmOccToRepOcc.end())
                pzAssy->SetSpecifyingOcc(it->second);
        }
    }
}

} // namespace

// The short form for callers that leave iCollectAll at 0, so that only volumes are separated,
// except in mode 3.
int q3_SeparateBodyForVolumeAll(int iMode, int iKeepAttribute, int iVolumePropertyToBody)
{
    return q3_SeparateBodyForVolumeAll(iMode, iKeepAttribute, iVolumePropertyToBody, 0);
}

int q3_SeparateBodyForVolumeAll(int iMode, int iKeepAttribute, int iVolumePropertyToBody, int iCollectAll)
{
    return KXU_GUARD_RC("q3_SeparateBodyForVolumeAll", 99, [&] {
        // Mode 0 leaves before the preparation steps, so it does not touch the model at all.
        if (iMode == 0)
            return 0;
        if (ax_RemoveIsolatedDegenCurve() != 0)
            throw KxuRuntimeErrorWithMsg("ax_RemoveIsolatedDegenCurve", __FILE__, __LINE__);
        if (ax_MapOneFaceToOneSrfAll() != 0)
            throw KxuRuntimeErrorWithMsg("ax_MapOneFaceToOneSrfAll", __FILE__, __LINE__);
        // Each volume is about to move to a comp rep of its own, so it must not share elements
        // with a neighbour that stays behind.
        if (ax_UnShareElementsInVolumes() != 0)
            throw KxuRuntimeErrorWithMsg("ax_UnShareElementsInVolumes", __FILE__, __LINE__);
        const KxmModelSessionPtr pzSession = st_CurrentSession();
        // Modes above 5 run with the defaults.
        VolumeToBodySeparator zSeparator(pzSession, iMode > 5 ? -1 : iMode, iKeepAttribute, iVolumePropertyToBody,
                                         iMode > 5 ? 0 : iCollectAll);
        // Runs before the used comp reps are gathered, so that the collector sees the components
        // as this step leaves them.
        if (iMode == 2 && ax_UnconfigureAndSeparateComponentInModel(pzSession.Get()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_UnconfigureTreeAndSeparateComponentInModel", __FILE__, __LINE__);
        vuq::KelUsedRepCollector zCollector(true);
        if (!zCollector.Visit(pzSession.Get()))
            throw KxuRuntimeErrorWithMsg("KelUsedRepCollector::VerifyModel", __FILE__, __LINE__);
        // The list was completed before the first split, so the comp reps created in this loop are
        // not separated again.
        for (const KxmSmartPtr<KxmCompRep>& pzRep : zCollector.usedReps)
            zSeparator.Separate(pzRep);
        // One pass after the loop covers the assemblies inserted for all comp reps.
        zSeparator.RetargetAssemblyElements();
        return 0;
    });
}
