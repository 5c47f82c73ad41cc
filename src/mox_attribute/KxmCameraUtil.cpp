/*
 * Moves cameras and captures out of the model component into the place that belongs to the
 * component each one names under "$RelElem". A run first checks the whole model without changing
 * it, then splits cameras that name several components, groups cameras and root folders by new
 * owner, and moves them owner by owner. Moving a camera also carries over its visibility and
 * hatching relations, its layer filter, its folder membership and the user attributes that refer
 * to it. The order matters: grouping reads "$RelElem", which a move removes, and folders must move
 * before their cameras.
 */
#include "mox_attribute/KxmCameraUtil.h"

#include "mox_attribute/KxmCameraBase.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace mox {

void KxmCameraOwnerChangeCallBack::OnPreChangeOwner(const KxmSmartPtr<KxmCompRep>&) {}
void KxmCameraOwnerChangeCallBack::OnPostChangeOwner(const KxmSmartPtr<KxmCompRep>&) {}

namespace {

using AttrPtr = KxmSmartPtr<KxmAttribute>;
using ElemPtr = KxmSmartPtr<KxmElement>;
using OwnerPtr = KxmSmartPtr<KxmElementOwner>;
using ComponentPtr = KxmSmartPtr<KxmComponent>;

enum : int32_t { st_AX_USER_ATTR = 23 };
const char st_acRelElem[] = "$RelElem";
const char st_acChildren[] = "$Children";

// Objects compared by identity, kept with the order of first insertion.
template <class TValue>
class st_IdentityMap {
public:
    // Returns the list for the owner, adding an empty one on first use. Owners A, B, A give
    // indexes 0, 1, 0, so the entries stay in the order A, B. The reference is valid until a call
    // adds another owner, which may reallocate the vector; the callers push to it at once.
    std::vector<TValue>& At(const OwnerPtr& pzOwner)
    {
        auto it = m_mapIndex.find(pzOwner.GetIdentity());
        if (it != m_mapIndex.end())
            return m_vecEntries[it->second].second;
        m_mapIndex.emplace(pzOwner.GetIdentity(), m_vecEntries.size());
        m_vecEntries.emplace_back(pzOwner, std::vector<TValue>());
        return m_vecEntries.back().second;
    }
    // Unlike At, this adds nothing; an unknown owner gives null.
    const std::vector<TValue>* Find(const OwnerPtr& pzOwner) const
    {
        auto it = m_mapIndex.find(pzOwner.GetIdentity());
        return it != m_mapIndex.end() ? &m_vecEntries[it->second].second : nullptr;
    }
    const std::vector<std::pair<OwnerPtr, std::vector<TValue>>>& Entries() const { return m_vecEntries; }

private:
    // Maps an identity to a position in m_vecEntries, not to an address, so it stays right when
    // the vector grows. The map alone would iterate in address order, which can differ between
    // runs.
    std::map<const KxmObjectHeader*, size_t> m_mapIndex;
    std::vector<std::pair<OwnerPtr, std::vector<TValue>>> m_vecEntries;
};

// The elements at the other end of the element's relations of the code.
std::vector<ElemPtr> st_Related(const ElemPtr& pzElement, int32_t iCode, bool bAsMaster)
{
    // The result is a separate list, so callers can remove or delete relations while looping over
    // it without disturbing a live iterator.
    std::vector<ElemPtr> vec;
    KxmGenericRUHList* pList = pzElement->GetGenericRUHListPointer();
    if (pList == nullptr)
        return vec;
    KxmGenericRUHListIterator it = bAsMaster ? KxmGenericRUHListIterator::GetMasterBeginIterator(pList, iCode)
                                             : KxmGenericRUHListIterator::GetSlaveBeginIterator(pList, iCode);
    // The end iterator takes the same role and code as the begin iterator; exactly one of the two
    // role flags is true.
    const KxmGenericRUHListIterator itEnd = KxmGenericRUHListIterator::GetEndIterator(pList, bAsMaster, !bAsMaster, iCode);
    for (; it != itEnd; ++it)
        vec.push_back(*it);
    return vec;
}

// The attribute leaves its old owner before it enters the new scope. The caller's smart pointer
// holds it in between, when no owner does.
void st_MoveAttribute(const AttrPtr& pzAttr, const OwnerPtr& pzNewOwner)
{
    pzAttr->DetachFromElementOwner();
    pzNewOwner->OnGetChildScope()->AddAttribute(pzAttr);
}

// Climbs from owner to owner and returns the last element reached, whatever its type. An element
// without an owner is returned itself.
ElemPtr st_GetOwnerComponent(const ElemPtr& pzElem)
{
    return KXU_GUARD("st_GetOwnerComponent", [&] {
        KXU_ASSERT(!pzElem.IsNull());
        ElemPtr pzTop = pzElem;
        // Bounded: an owner chain never loops, but a broken one must not hang.
        for (int i = 0; i < 1024; ++i) {
            OwnerPtr pzOwner = pzTop->GetElementOwner();
            if (pzOwner.IsNull())
                break;
            pzTop = ElemPtr(pzOwner);
        }
        return pzTop;
    });
}

// Finds where a component's cameras belong. Type 2 gives the current occurrence tree; type 3 gives
// a representation used by the root occurrence. For other types no owner is set and the final
// check throws, so a null owner is never returned.
OwnerPtr st_GetAttrOwnerFromComponent(const ComponentPtr& pzOwnerComp)
{
    return KXU_GUARD("st_GetAttrOwnerFromComponent", [&] {
        KXU_ASSERT(!pzOwnerComp.IsNull());
        KxmSmartPtr<KxmOccTree> pzOccTree = pzOwnerComp->GetCurrentOccTree();
        KXU_ASSERT(!pzOccTree.IsNull());
        OwnerPtr pzNewOwner;
        if (pzOwnerComp->GetType() == 2) {
            pzNewOwner = OwnerPtr(pzOccTree);
        } else if (pzOwnerComp->GetType() == 3) {
            KxmSmartPtr<KxmOccurrence> pzRoot = pzOccTree->GetRootOccurrence();
            KXU_ASSERT(!pzRoot.IsNull());
            KxmSmartPtr<KxmCompRep> pzUsedCompRep = pzRoot->GetUsedRepresentation();
            KXU_ASSERT(!pzUsedCompRep.IsNull());
            KxmSmartPtr<KxmCompRep> pzMain;
            KxmSmartPtr<KxmCompRep> pzSecond;
            pzUsedCompRep->GetMainCompRep(&pzMain, &pzSecond);
            // The main representation is preferred and the second is the fallback; if both are
            // null, the check below fails.
            pzNewOwner = OwnerPtr(pzMain.IsNull() ? pzSecond : pzMain);
        }
        KXU_ASSERT(!pzNewOwner.IsNull());
        return pzNewOwner;
    });
}

// Creates the copy directly in the given owner and gives it the source's type, properties and
// attribute use. Relations that must differ from the source have to be replaced by the caller, as
// st_UnshareCamera does.
AttrPtr st_CopyAttribute(const OwnerPtr& pzOwner, const AttrPtr& pzAttr)
{
    return KXU_GUARD("st_CopyAttribute", [&] {
        AttrPtr pzCopy = pzOwner->CreateAttribute();
        KXU_ASSERT(!pzCopy.IsNull());
        pzCopy->SetAttributeType(pzAttr->GetAttributeType());
        pzCopy->CopyPropertiesFrom(ElemPtr(pzAttr));
        pzCopy->CopyAttrUseFrom(ElemPtr(pzAttr), false);
        pzCopy->CopyAttrUseRelationsFrom(pzAttr, nullptr);
        return pzCopy;
    });
}

// A camera of n components becomes n cameras, each naming one.
void st_UnshareCamera(const AttrPtr& pzCamera)
{
    KXU_GUARD("st_UnshareCamera", [&] {
        int32_t nCount = 0;
        std::vector<ElemPtr> vecElement;
        // The full component list is read before the loop, because the first pass already cuts the
        // original's own list down to one.
        pzCamera->GetElementPropertyAsElement(st_acRelElem, &nCount, &vecElement);
        if (vecElement.size() <= 1)
            return;
        const OwnerPtr pzOwner = pzCamera->GetElementOwner();
        const int32_t iCode = pzCamera->PrepareGruhMeaningCode(st_acRelElem);
        for (size_t i = 0; i < vecElement.size(); ++i) {
            ComponentPtr pzOwnerComp;
            vecElement[i].DynamicCast(pzOwnerComp);
            KXU_ASSERT(!pzOwnerComp.IsNull());
            // For components A, B and C the original keeps A, and two copies are made for B and C.
            // The copies are taken from the original after it was reduced to A, so their
            // "$RelElem" is cleared before the right component is inserted.
            const AttrPtr pzTarget = i == 0 ? pzCamera : st_CopyAttribute(pzOwner, pzCamera);
            pzTarget->RemoveAllMasterGruhPairByMeaningCode(iCode);
            pzTarget->InsertElementProperty(st_acRelElem, ElemPtr(pzOwnerComp));
        }
    });
}

void st_UnshareCameras(const OwnerPtr& pzOwner)
{
    KXU_GUARD("st_UnshareCameras", [&] {
        for (int32_t iType : {AX_CAMERA, AX_CAPTURE}) {
            // The cameras are listed before any is split, so the copies made in the loop are not
            // visited; they already name one component each.
            std::vector<AttrPtr> vecCamera;
            pzOwner->GetAllAttributeOfType(iType, &vecCamera);
            for (const AttrPtr& pzCamera : vecCamera)
                st_UnshareCamera(pzCamera);
        }
    });
}

// The original components of the tree's occurrences, descending only
// through configured occurrences.
class st_DescendantComponentCollector : public KxmOccTreeOccurrenceVisitor {
public:
    explicit st_DescendantComponentCollector(std::set<const KxmObjectHeader*>* psetComponent)
        : m_psetComponent(psetComponent)
    {
    }
    bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) override
    {
        const ComponentPtr pzComp = pzOcc->GetOriginalComponent();
        if (!pzComp.IsNull())
            m_psetComponent->insert(pzComp.GetIdentity());
        return true;
    }
    bool ShouldVisitChildOccInst(const KxmSmartPtr<KxmOccurrence>& pzOcc) override { return pzOcc->IsConfigured(); }

private:
    // Borrowed from the caller, which must keep the set alive while the visitor runs.
    std::set<const KxmObjectHeader*>* m_psetComponent;
};

// Carries out one run. The layer filter copies are remembered in the object, so cameras moved in
// the same run can share them; a second run needs a new object.
class st_CameraOwnerReplacer {
public:
    bool Execute(const KxmModelSessionPtr& pzSession, KxmCameraOwnerChangeCallBack* pzCallBack)
    {
        return KXU_GUARD("st_CameraOwnerReplacer::Execute", [&] {
            KXU_ASSERT(!pzSession.IsNull());
            const OwnerPtr pzModelComp = pzSession->GetModelComponent();
            KXU_ASSERT(!pzModelComp.IsNull());
            // Every check of the run is made before the first change, so that a
            // run that cannot finish leaves the model as it was.
            if (!CanMoveAll(pzSession, pzModelComp))
                return false;
            // Splitting comes before grouping because GetOwner looks at the first component alone;
            // the other components of a shared camera would otherwise be ignored.
            st_UnshareCameras(pzModelComp);

            st_IdentityMap<AttrPtr> zCamerasByOwner;
            for (int32_t iType : {AX_CAMERA, AX_CAPTURE}) {
                std::vector<AttrPtr> vecCamera;
                pzModelComp->GetAllAttributeOfType(iType, &vecCamera);
                CollectCamerasByOwner(vecCamera, &zCamerasByOwner);
            }
            st_IdentityMap<AttrPtr> zFoldersByOwner;
            // Folders are assigned while their cameras still name their components. After a move
            // "$RelElem" is gone and GetOwner would return null for them.
            CollectFoldersByOwner(pzSession, &zFoldersByOwner);

            for (const auto& zEntry : zCamerasByOwner.Entries()) {
                const OwnerPtr& pzOwner = zEntry.first;
                KxmSmartPtr<KxmCompRep> pzUnloaded;
                pzOwner.DynamicCast(pzUnloaded);
                // The pointer stays set just for a representation that is not loaded. For an
                // occurrence tree the cast gives null, and for a loaded representation it is
                // released, so neither triggers the callbacks.
                if (!pzUnloaded.IsNull() && pzUnloaded->IsLoadedInVuq())
                    pzUnloaded.Release();
                if (!pzUnloaded.IsNull() && pzCallBack != nullptr)
                    pzCallBack->OnPreChangeOwner(pzUnloaded);
                // Folders go first so that, when a camera arrives, its folder already has the same
                // owner. In the other order DetachFromFoldersOfOtherOwners would take the camera
                // out of its folder.
                if (const std::vector<AttrPtr>* pvecFolder = zFoldersByOwner.Find(pzOwner)) {
                    for (const AttrPtr& pzFolder : *pvecFolder)
                        st_MoveAttribute(pzFolder, pzOwner);
                }
                for (const AttrPtr& pzCamera : zEntry.second) {
                    if (!ChangeOwner(pzOwner, pzCamera))
                        return false;
                }
                if (!pzUnloaded.IsNull() && pzCallBack != nullptr)
                    pzCallBack->OnPostChangeOwner(pzUnloaded);
            }
            return true;
        });
    }

private:
    // Returns the place for the first component the camera names, or null when it names none. An
    // entry that is not a component throws.
    OwnerPtr GetOwner(const AttrPtr& pzCamera)
    {
        return KXU_GUARD("st_CameraOwnerReplacer::GetOwner", [&] {
            int32_t nCount = 0;
            std::vector<ElemPtr> vecElement;
            pzCamera->GetElementPropertyAsElement(st_acRelElem, &nCount, &vecElement);
            if (vecElement.empty())
                return OwnerPtr();
            ComponentPtr pzOwnerComp;
            vecElement.front().DynamicCast(pzOwnerComp);
            KXU_ASSERT(!pzOwnerComp.IsNull());
            return st_GetAttrOwnerFromComponent(pzOwnerComp);
        });
    }

    void CollectCamerasByOwner(const std::vector<AttrPtr>& vecCamera, st_IdentityMap<AttrPtr>* pzMap)
    {
        for (const AttrPtr& pzCamera : vecCamera) {
            const OwnerPtr pzOwner = GetOwner(pzCamera);
            // A camera that names no component has no place to go and stays in the model
            // component.
            if (!pzOwner.IsNull())
                pzMap->At(pzOwner).push_back(pzCamera);
        }
    }

    // Picks the root folders that can move as a whole: those without subfolders whose cameras
    // share one new owner. Cameras bound for X and X send the folder to X; X and Y, or a camera
    // without an owner, leave it where it is. An empty folder also stays.
    void CollectFoldersByOwner(const KxmModelSessionPtr& pzSession, st_IdentityMap<AttrPtr>* pzMap)
    {
        std::vector<AttrPtr> vecRoot;
        KxmCameraFolder::GetAllRootCameraFolderInModel(pzSession, &vecRoot);
        for (const AttrPtr& pzFolder : vecRoot) {
            KxmCameraFolder zFolder(pzFolder);
            std::vector<AttrPtr> vecChild;
            zFolder.GetChildFolder(&vecChild);
            if (!vecChild.empty())
                continue;
            // GetChildCamera appends, which is fine here because the vector was just found to be
            // empty.
            zFolder.GetChildCamera(&vecChild);
            OwnerPtr pzCommon;
            for (const AttrPtr& pzCamera : vecChild) {
                const OwnerPtr pzOwner = GetOwner(pzCamera);
                if (pzOwner.IsNull() || (!pzCommon.IsNull() && pzOwner != pzCommon)) {
                    // A null common owner marks the folder as not movable, so the value found so
                    // far is dropped before leaving the loop.
                    pzCommon.Release();
                    break;
                }
                pzCommon = pzOwner;
            }
            if (!pzCommon.IsNull())
                pzMap->At(pzCommon).push_back(pzFolder);
        }
    }

    // What a move does with one object that the camera relates to under a
    // carried-over code; objects that resolve to nothing keep their relation.
    enum st_RelatedAction { ST_RELATE_RESOLVED, ST_DELETE_REFERENCE, ST_MOVE_REFERENCE };
    // One planned action for one reference under one relation code. The resolved object is used by
    // ST_RELATE_RESOLVED; the other two actions work on the reference.
    struct st_RelatedStep {
        st_RelatedAction eAction;
        int32_t iCode;
        KxmSmartPtr<KxmImportedElementBase> pzRef;
        ElemPtr pzResolved;
    };

    // The codes whose relations follow the camera, in the order they are handled.
    static std::vector<int32_t> CarriedCodes(const AttrPtr& pzCamera)
    {
        // Gives seven codes: three children for each of the two visibility keys, then the hatching
        // code. The order counts, because a reference deleted under an early code is skipped under
        // later ones.
        std::vector<int32_t> vecCode;
        for (const char* acKey : {"$ElementVisibility", "$PmiVisibility"}) {
            for (const char* acChild : {"AsIs", "Visible", "Invisible"})
                vecCode.push_back(pzCamera->PrepareGruhMeaningCode(std::string(acKey) + "/" + acChild));
        }
        vecCode.push_back(pzCamera->PrepareGruhMeaningCode("$RelatedHatching"));
        return vecCode;
    }

    // Decides, without changing anything, what moving the camera to the new
    // owner does with each related object; false when one of them is no
    // imported element, which the move cannot carry over.
    bool PlanRelatedSteps(const OwnerPtr& pzNewOwner, const AttrPtr& pzCamera, std::vector<st_RelatedStep>* pvecStep)
    {
        // Filled when the new owner is an occurrence tree with a root occurrence; otherwise it
        // stays empty and no reference qualifies for moving through it.
        std::set<const KxmObjectHeader*> setDescendant;
        KxmSmartPtr<KxmOccTree> pzTree;
        if (pzNewOwner.DynamicCast(pzTree)) {
            st_DescendantComponentCollector zCollector(&setDescendant);
            const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
            if (!pzRoot.IsNull())
                zCollector.VisitOccurrence(pzRoot);
        }
        const bool bToCompRep = pzNewOwner->IsKindOf(KXM_RUNTIME_CLASS(KxmCompRep));
        for (int32_t iCode : CarriedCodes(pzCamera)) {
            for (const ElemPtr& pzRelated : st_Related(ElemPtr(pzCamera), iCode, true)) {
                KxmSmartPtr<KxmImportedElementBase> pzRef;
                // Steps planned so far may already be in the output here, so a caller that gets
                // false must discard them.
                if (!pzRelated.DynamicCast(pzRef))
                    return false;
                ElemPtr pzResolved;
                const KxmSmartPtr<KxmElementAlias> pzAlias = pzRef->GetReferredElementAlias();
                if (!pzAlias.IsNull()) {
                    std::vector<ElemPtr> vecResolved;
                    pzAlias->Resolve(&vecResolved);
                    // An alias may resolve to several elements; the first one decides the action.
                    if (!vecResolved.empty())
                        pzResolved = vecResolved.front();
                }
                if (pzResolved.IsNull())
                    continue;
                // Deletion is the default. An object in the new owner itself is related directly,
                // without the reference. For a tree, a reference is kept and moved when its
                // object's topmost owner is a component found in that tree, for example a part
                // placed below the new owner. For a representation that last case does not apply.
                st_RelatedAction eAction = ST_DELETE_REFERENCE;
                if (pzResolved->GetElementOwner() == pzNewOwner)
                    eAction = ST_RELATE_RESOLVED;
                else if (!bToCompRep && setDescendant.count(st_GetOwnerComponent(pzResolved).GetIdentity()) != 0)
                    eAction = ST_MOVE_REFERENCE;
                // CanMoveAll passes null because it needs just the answer; ChangeOwner passes a
                // vector and carries out the steps.
                if (pvecStep != nullptr)
                    pvecStep->push_back({eAction, iCode, pzRef, pzResolved});
            }
        }
        return true;
    }

    // The checks of a whole run on the model as it is: every camera of the
    // model component (and each of its components, as unsharing will make
    // one camera per component) has a place to go and relations it can carry
    // over, and the root folders' cameras name components with a place.
    // Checks that fail throw as they would during the run.
    bool CanMoveAll(const KxmModelSessionPtr& pzSession, const OwnerPtr& pzModelComp)
    {
        for (int32_t iType : {AX_CAMERA, AX_CAPTURE}) {
            std::vector<AttrPtr> vecCamera;
            pzModelComp->GetAllAttributeOfType(iType, &vecCamera);
            for (const AttrPtr& pzCamera : vecCamera) {
                int32_t nCount = 0;
                std::vector<ElemPtr> vecElement;
                pzCamera->GetElementPropertyAsElement(st_acRelElem, &nCount, &vecElement);
                // Each named component is tried against the unsplit camera, since after splitting
                // each one becomes the target of its own camera with the same relations.
                for (const ElemPtr& pzElement : vecElement) {
                    ComponentPtr pzOwnerComp;
                    pzElement.DynamicCast(pzOwnerComp);
                    KXU_ASSERT(!pzOwnerComp.IsNull());
                    if (!PlanRelatedSteps(st_GetAttrOwnerFromComponent(pzOwnerComp), pzCamera, nullptr))
                        return false;
                }
            }
        }
        // The grouping itself is thrown away. The call is made for its checks, such as a root
        // folder without its flag or a folder's camera that names something other than a
        // component, which then throw before anything has changed.
        st_IdentityMap<AttrPtr> zFoldersByOwner;
        CollectFoldersByOwner(pzSession, &zFoldersByOwner);
        return true;
    }

    // Moves one camera in a fixed order: plan, drop "$RelElem", change owner, apply the plan, then
    // repair the filter, the folders and the referring attributes. Those last three steps rely on
    // the camera already having its new owner.
    bool ChangeOwner(const OwnerPtr& pzNewOwner, const AttrPtr& pzCamera)
    {
        return KXU_GUARD("st_CameraOwnerReplacer::ChangeOwner", [&] {
            // Planned on the camera as it is: a camera that cannot be moved
            // whole is not moved at all.
            std::vector<st_RelatedStep> vecStep;
            if (!PlanRelatedSteps(pzNewOwner, pzCamera, &vecStep))
                return false;
            // Removes the relations in which the camera is the master. User attributes that point
            // at the camera use the same code with the camera as slave; those pairs remain for
            // ReconnectReferenceFromAttr.
            pzCamera->RemoveAllMasterGruhPairByMeaningCode(pzCamera->PrepareGruhMeaningCode(st_acRelElem));
            st_MoveAttribute(pzCamera, pzNewOwner);
            // A reference related under several codes is gone for the later
            // codes once an earlier one deleted it.
            std::set<const KxmObjectHeader*> setDeleted;
            for (const st_RelatedStep& zStep : vecStep) {
                if (setDeleted.count(zStep.pzRef.GetIdentity()) != 0)
                    continue;
                switch (zStep.eAction) {
                case ST_RELATE_RESOLVED:
                    // The camera now relates to the object itself under the same code, so the
                    // imported element that stood in for it is deleted.
                    pzCamera->AddGruhPair(zStep.pzResolved, zStep.iCode, 0, false);
                    zStep.pzRef->DeleteElement();
                    setDeleted.insert(zStep.pzRef.GetIdentity());
                    break;
                case ST_DELETE_REFERENCE:
                    zStep.pzRef->DeleteElement();
                    setDeleted.insert(zStep.pzRef.GetIdentity());
                    break;
                case ST_MOVE_REFERENCE:
                    // The camera's relation to the reference is left as it is; just the reference
                    // changes owner, following the camera.
                    zStep.pzRef->DetachFromElementOwner();
                    pzNewOwner->OnGetChildScope()->AddImportedElement(zStep.pzRef);
                    break;
                }
            }
            CopyLayerFilterToNewOwner(pzCamera, pzNewOwner);
            DetachFromFoldersOfOtherOwners(pzCamera);
            ReconnectReferenceFromAttr(pzCamera);
            return true;
        });
    }

    // A camera accepts only a filter of its own owner, so the filter is copied into the new owner,
    // not moved; cameras bound for other owners may still use the original. Without a filter
    // nothing happens.
    void CopyLayerFilterToNewOwner(const AttrPtr& pzCamera, const OwnerPtr& pzNewOwner)
    {
        KXU_GUARD("st_CameraOwnerReplacer::CopyLayerFilterToNewOwner", [&] {
            KxmCameraBase zCamera(pzCamera);
            AttrPtr pzFilter;
            if (!zCamera.GetLayerFilter(&pzFilter))
                return;
            // The key pairs the new owner with the original filter. If three cameras share one
            // filter and two go to X and one to Y, two copies are made: one for X, used twice, and
            // one for Y.
            const std::pair<const KxmObjectHeader*, const KxmObjectHeader*> zKey(pzNewOwner.GetIdentity(),
                                                                                 pzFilter.GetIdentity());
            auto it = m_mapLayerFilterCopy.find(zKey);
            AttrPtr pzCopy;
            if (it != m_mapLayerFilterCopy.end()) {
                pzCopy = it->second;
            } else {
                pzCopy = pzNewOwner->CreateAttribute();
                KXU_ASSERT(!pzCopy.IsNull());
                pzCopy->SetAttributeType(pzFilter->GetAttributeType());
                pzCopy->CopyPropertiesFrom(ElemPtr(pzFilter));
                m_mapLayerFilterCopy.emplace(zKey, pzCopy);
                // The filter is kept alive by the table, so its identity
                // cannot be taken by a new object during the run.
                m_vecHeldFilters.push_back(pzFilter);
            }
            // Replaces the relation to the old filter. It would fail its owner check if the camera
            // had not been moved before.
            zCamera.SetLayerFilter(pzCopy);
        });
    }

    // Removes the camera from folders that did not move with it, as a folder may hold children of
    // its own owner only. A folder moved earlier in the run has the same owner by now and keeps
    // the camera. Captures are skipped, since folders take cameras and folders.
    void DetachFromFoldersOfOtherOwners(const AttrPtr& pzCamera)
    {
        if (pzCamera->GetAttributeType() != AX_CAMERA)
            return;
        const int32_t iCode = pzCamera->PrepareGruhMeaningCode(st_acChildren);
        for (const ElemPtr& pzMaster : st_Related(ElemPtr(pzCamera), iCode, false)) {
            AttrPtr pzFolder;
            // Masters that are not camera folders are left alone, even when they use the
            // "$Children" code.
            if (!pzMaster.DynamicCast(pzFolder) || pzFolder->GetAttributeType() != AX_CAMERA_FOLDER)
                continue;
            if (pzFolder->GetElementOwner() != pzCamera->GetElementOwner())
                KxmCameraFolder(pzFolder).RemoveChild(pzCamera);
        }
    }

    // User attributes that refer to the camera from another owner get their relation remade after
    // the move: the old pair is removed and the camera is inserted again through the property
    // call. An attribute in the camera's new owner keeps its pair.
    void ReconnectReferenceFromAttr(const AttrPtr& pzCamera)
    {
        KXU_GUARD("st_CameraOwnerReplacer::ReconnectReferenceFromAttr", [&] {
            const int32_t iCode = pzCamera->PrepareGruhMeaningCode(st_acRelElem);
            for (const ElemPtr& pzMaster : st_Related(ElemPtr(pzCamera), iCode, false)) {
                AttrPtr pzUserAttr;
                if (!pzMaster.DynamicCast(pzUserAttr) || pzUserAttr->GetAttributeType() != st_AX_USER_ATTR)
                    continue;
                if (pzUserAttr->GetElementOwner() == pzCamera->GetElementOwner())
                    continue;
                pzUserAttr->RemoveGruhPair(ElemPtr(pzCamera), iCode);
                pzUserAttr->InsertElementProperty(st_acRelElem, ElemPtr(pzCamera));
            }
        });
    }

    // Maps new owner and original filter to the copy made for them; it lasts as long as the
    // replacer, which is one run.
    std::map<std::pair<const KxmObjectHeader*, const KxmObjectHeader*>, AttrPtr> m_mapLayerFilterCopy;
    std::vector<AttrPtr> m_vecHeldFilters;
};

} // namespace

bool KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent(const KxmModelSessionPtr& pzModel,
                                                                KxmCameraOwnerChangeCallBack* pzCallBack)
{
    // A fresh replacer for each call starts with no remembered filter copies. The result is false
    // when a camera has a carried relation to something that is not an imported element; failed
    // checks throw instead.
    return KXU_GUARD("KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent", [&] {
        st_CameraOwnerReplacer zReplacer;
        return zReplacer.Execute(pzModel, pzCallBack);
    });
}

} // namespace mox
