/*
 * Moves chosen children from one comp rep to another in steps whose order matters. Adding roots
 * gathers what moves with them and the aliases those elements have. Relocate then copies shared
 * vertices, sorts the source's attributes into whole and partial ones, detaches and attaches the
 * roots, moves or splits the attributes, and last renews the aliases and repoints the references
 * to them. The moving set and the alias map carry the result of the adding calls into these steps.
 * The attribute sorter is a recursive walk over attribute relations that remembers what it has
 * visited.
 */
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclCompRepChildElementRelocator.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <unordered_set>

namespace vuq {

using mox::KxmAttribute;
using mox::KxmCompRep;
using mox::KxmCompRepChildElement;
using mox::KxmElement;
using mox::KxmElementAlias;
using mox::KxmSmartPtr;

namespace {

using AttributeList = std::vector<KxmSmartPtr<KxmAttribute>>;

// Turns a non-zero return code into an exception, so a guarded method stops at the first failing
// call. The message is the callee's name; the code itself is not passed on.
void st_Call(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

// False also for an element that is no comp rep child at all; callers that go on to treat it as a
// non-B-rep child assert the cast themselves.
bool st_IsBrep(const KxmSmartPtr<KxmElement>& pzElm)
{
    KxmSmartPtr<KxmCompRepChildElement> pzChild;
    return pzElm.DynamicCast(pzChild) && pzChild->IsBrepElement();
}

// B-rep elements are their own version-2 handles.
AX_ELEMENT* st_Handle(const KxmSmartPtr<KxmElement>& pzElm)
{
    AX_ELEMENT* pz = KacElementCast::GetQox2PointerForAttrUse(pzElm);
    KXU_ASSERT(pz != 0);
    return pz;
}

// The result may be null for an element without an alias, so callers test it before using it as a
// map key.
KxmSmartPtr<KxmElementAlias> st_CurrentAlias(const KxmSmartPtr<KxmElement>& pzElm)
{
    return pzElm->GetAliasLinkForMoxInternalUse().GetPair();
}

// The elements an element relates to as master of its generic relations,
// every meaning code, in list order.
std::vector<KxmSmartPtr<KxmElement>> st_MasterRelated(const KxmSmartPtr<KxmElement>& pzElm)
{
    // Slaves are pushed unchecked, so the caller has to skip null entries. Working on a copied
    // list also keeps the hooks out of the caller's recursion.
    std::vector<KxmSmartPtr<KxmElement>> v;
    if (const mox::KxmGenericRUHList* pList = pzElm->GetGenericRUHListPointer())
        for (const mox::KxmGenericRUHListRelationHook* pHook : *pList)
            for (const mox::KxmGenericRUHListRelation* pRelation : pHook->GetMasterSide())
                v.push_back(pRelation->GetSlaveElement());
    return v;
}

} // namespace

// ---- KclCompRepChildElementRelocator ----

KclCompRepChildElementRelocator::KclCompRepChildElementRelocator(const KxmSmartPtr<KxmCompRep>& pzSrcCompRep,
                                                                 const KxmSmartPtr<KxmCompRep>& pzDstCompRep)
    : m_pzSrcCompRep(pzSrcCompRep), m_pzDstCompRep(pzDstCompRep)
{
}

// Two sets grow here: the root set gets just the root, because detaching and attaching are done
// per root, while the moving set gets the root's dependents too, because attributes and aliases
// are decided per element.
void KclCompRepChildElementRelocator::AddElement(const KxmSmartPtr<KxmElement>& pzRootElm)
{
    KXU_GUARD("KclCompRepChildElementRelocator::AddElement", [&] {
        KXU_ASSERT(!pzRootElm.IsNull());
        if (st_IsBrep(pzRootElm)) {
            KXU_ASSERT(m_pzSrcCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
            _AX_BODY* pzSrcBody = KelElementCast::GetQox2Body(m_pzSrcCompRep);
            KXU_ASSERT(pzSrcBody != 0);
            std::vector<AX_ELEMENT*> vpzDetachee;
            // The body itself says what would leave with the root, so the source must still be
            // intact when roots are added. For a cube's volume the moving set then also takes in
            // its faces, edges and vertices.
            st_Call(ax_CollectDetacheeElementFromGroup(reinterpret_cast<AX_ELEMENT*>(pzSrcBody), st_Handle(pzRootElm),
                                                       &vpzDetachee),
                    "ax_CollectDetacheeElementFromGroup");
            for (AX_ELEMENT* pz : vpzDetachee) {
                const KxmSmartPtr<KxmElement> pzElm = KacElementCast::GetElementForAttrUse(pz, false);
                // A null lookup result is skipped, so the moving set holds no null from this loop.
                if (!pzElm.IsNull())
                    m_ospzMovingElm.Insert(pzElm);
            }
        } else {
            m_ospzMovingElm.Insert(pzRootElm);
        }
        // Aliases are noted as they stand now, while the elements are still in the source. The
        // loop covers the whole moving set, so elements of earlier roots are looked at again with
        // each new root.
        for (const KxmSmartPtr<KxmElement>& pzElm : m_ospzMovingElm.List()) {
            const KxmSmartPtr<KxmElementAlias> pzAlias = st_CurrentAlias(pzElm);
            if (!pzAlias.IsNull())
                m_ompzAliasToElm.Insert(pzAlias, pzElm);
        }
        // Recorded last, so a root whose collection threw is not detached or attached later.
        m_ospzRootElm.Insert(pzRootElm);
    });
}

// A null handle fails the assertion here; a handle without an element gives a null that
// AddElement's own assertion refuses.
void KclCompRepChildElementRelocator::AddQox2Element(AX_ELEMENT* pzQox2ChildElm)
{
    KXU_GUARD("KclCompRepChildElementRelocator::AddQox2Element", [&] {
        KXU_ASSERT(pzQox2ChildElm != 0);
        const KxmSmartPtr<KxmElement> pzElm = KacElementCast::GetElementForAttrUse(pzQox2ChildElm, false);
        AddElement(pzElm);
    });
}

// Picks the edges out of the moving set and passes them on together. It has to run before any root
// is detached, while moving and staying edges still hang on the same vertices in the source body.
void KclCompRepChildElementRelocator::DuplicateSharedElement()
{
    KXU_GUARD("KclCompRepChildElementRelocator::DuplicateSharedElement", [&] {
        // Every moving edge, also one that moves with a face or volume root:
        // a vertex it shares with a staying edge would otherwise end up in
        // one body and be used from both.
        std::vector<AX_ELEMENT*> vpzEdge;
        for (const KxmSmartPtr<KxmElement>& pzElm : m_ospzMovingElm.List()) {
            if (!st_IsBrep(pzElm))
                continue;
            AX_ELEMENT* pz = st_Handle(pzElm);
            char cType = 0;
            st_Call(ax_GetElementType(pz, &cType), "ax_GetElementType");
            if (cType == AX_TYPE_EDGE)
                vpzEdge.push_back(pz);
        }
        if (!vpzEdge.empty())
            DuplicateSharedVertex(vpzEdge);
    });
}

// The original vertex goes with the moving edges and a copy takes over the staying uses. Take edge
// E0 from V0 to V1 staying and E1 from V1 to V2 moving: V1 has a use by E0, so it is copied and E0
// ends at the copy, while V2 has no staying use and is left alone.
void KclCompRepChildElementRelocator::DuplicateSharedVertex(const std::vector<AX_ELEMENT*>& vpzEdge)
{
    KXU_GUARD("KclCompRepChildElementRelocator::DuplicateSharedVertex", [&] {
        _AX_BODY* pzSrcBody = KelElementCast::GetQox2Body(m_pzSrcCompRep);
        KXU_ASSERT(pzSrcBody != 0);
        // The set answers quickly whether an edge moves. The vertices below are kept in a vector
        // beside their set, so copies are made in the order the edges list them and not in hash
        // order.
        const std::unordered_set<AX_ELEMENT*> setEdge(vpzEdge.begin(), vpzEdge.end());
        std::vector<AX_ELEMENT*> vpzVertex;
        std::unordered_set<AX_ELEMENT*> setVertex;
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            // An end may be null, and edges may share an end or have the same vertex twice; the
            // set lets each vertex through once, so it is not copied again.
            AX_ELEMENT* apz[2] = {nullptr, nullptr};
            st_Call(ax_GetEdgeVertices(pzEdge, &apz[0], &apz[1]), "ax_GetEdgeVertices");
            for (AX_ELEMENT* pz : apz)
                if (pz != nullptr && setVertex.insert(pz).second)
                    vpzVertex.push_back(pz);
        }
        for (AX_ELEMENT* pzVertex : vpzVertex) {
            int nVxe = 0;
            AX_ELEMENT** ppzVxe = nullptr;
            st_Call(ax_GetVertexAllVxe(pzVertex, &nVxe, &ppzVxe), "ax_GetVertexAllVxe");
            const KutAxBlock<AX_ELEMENT*> zFree(ppzVxe);
            std::vector<AX_ELEMENT*> vpzStaying;
            for (int i = 0; i < nVxe; ++i) {
                AX_ELEMENT* pzEdge = nullptr;
                st_Call(ax_GetVxeEdge(ppzVxe[i], &pzEdge), "ax_GetVxeEdge");
                // The uses are told apart by their edge. Passing all moving edges in one call
                // matters: an edge left out of vpzEdge would count as staying and be cut off from
                // its vertex.
                if (setEdge.count(pzEdge) == 0)
                    vpzStaying.push_back(ppzVxe[i]);
            }
            if (vpzStaying.empty())
                continue;
            AX_ELEMENT* pzCopy = nullptr;
            {
                // The copy has to be made in the source body, where the staying edges remain, so
                // that body is current for this call and the former one comes back at the end of
                // the block.
                const KacRollbackCurrentBody zCurrent(pzSrcBody);
                st_Call(ax_CopyVertex(pzVertex, 0, nullptr, nullptr, &pzCopy), "ax_CopyVertex");
            }
            KXU_ASSERT(pzCopy != 0);
            // A use is taken off the old vertex's list before it joins the copy's. The moving edge
            // that led to this vertex keeps its own use there, so fEmpty needs no handling.
            for (AX_ELEMENT* pzUse : vpzStaying) {
                int fEmpty = 0;
                st_Call(ax_RemoveFromList(pzUse, AX_LIST_VERTEX_VXE, &fEmpty), "ax_RemoveFromList");
                st_Call(ax_PushBack(pzUse, pzCopy, AX_LIST_VERTEX_VXE), "ax_PushBack");
            }
            const KxmSmartPtr<KxmElement> pzOrg = KacElementCast::GetElementForAttrUse(pzVertex, false);
            // The copy gets an element, properties and attribute uses if the original has an
            // element. An attribute on the original then relates to both vertices, one moving and
            // one staying, which makes the sorter treat it as partial and split it.
            if (!pzOrg.IsNull()) {
                const KxmSmartPtr<KxmElement> pzNew = KacElementCast::GetElementForAttrUse(pzCopy, true);
                KXU_ASSERT(!pzNew.IsNull());
                pzNew->CopyPropertiesFrom(pzOrg);
                pzNew->CopyAttrUseFrom(pzOrg, false);
                pzNew->CopyElementReferenceRelationFrom(pzOrg);
            }
        }
    });
}

// Works through the source in a fixed order and stops at the first exception, leaving the steps
// already done in place.
void KclCompRepChildElementRelocator::Relocate()
{
    KXU_GUARD("KclCompRepChildElementRelocator::Relocate", [&] {
        DuplicateSharedElement();

        AttributeList vpzMoving, vpzPartial;
        // Sorted after the vertex copies, whose attribute uses must be counted, and before
        // anything is detached, while the source scope still lists its attributes.
        MovingAttributeCollector(m_pzSrcCompRep).CollectMovingAttributes(m_ospzMovingElm, &vpzMoving, &vpzPartial);

        _AX_BODY* pzSrcBody = nullptr;
        _AX_BODY* pzDstBody = nullptr;
        // This pass finishes before the first attach, so no root enters the destination while
        // another is still held by the source.
        for (const KxmSmartPtr<KxmElement>& pzRoot : m_ospzRootElm.List()) {
            if (!st_IsBrep(pzRoot)) {
                KxmSmartPtr<KxmCompRepChildElement> pzChild;
                KXU_ASSERT(pzRoot.DynamicCast(pzChild));
                pzChild->RemoveFromOwnerCompRepScope();
                continue;
            }
            // Looked up inside the loop, so a run with no B-rep roots does not need the source to
            // have a version-2 body. The destination is handled the same way below.
            pzSrcBody = KelElementCast::GetQox2Body(m_pzSrcCompRep);
            KXU_ASSERT(pzSrcBody != 0);
            st_Call(ax_DetachElementFromGroup(reinterpret_cast<AX_ELEMENT*>(pzSrcBody), st_Handle(pzRoot)),
                    "ax_DetachElementFromGroup");
        }
        for (const KxmSmartPtr<KxmElement>& pzRoot : m_ospzRootElm.List()) {
            if (!st_IsBrep(pzRoot)) {
                KxmSmartPtr<KxmCompRepChildElement> pzChild;
                KXU_ASSERT(pzRoot.DynamicCast(pzChild));
                m_pzDstCompRep->GetCompRepScope()->AddChildElement(pzChild);
                continue;
            }
            pzDstBody = KelElementCast::GetQox2Body(m_pzDstCompRep);
            KXU_ASSERT(pzDstBody != 0);
            st_Call(ax_AttachElementToGroup(reinterpret_cast<AX_ELEMENT*>(pzDstBody), st_Handle(pzRoot)),
                    "ax_AttachElementToGroup");
        }

        const KxmSmartPtr<mox::KxmElementOwnerScope> pzDstScope = m_pzDstCompRep->GetCompRepScope();
        // A whole attribute moves as the same object, so pointers to it stay valid. It must leave
        // its old owner before the new scope takes it in.
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vpzMoving) {
            const KxmSmartPtr<KxmElementAlias> pzAlias = st_CurrentAlias(pzAttr);
            // AddElement noted the aliases of elements; those of moving attributes join here so
            // that the last loop renews them too.
            if (!pzAlias.IsNull())
                m_ompzAliasToElm.Insert(pzAlias, pzAttr);
            pzAttr->DetachFromElementOwner();
            pzDstScope->InsertAttribute(KxmSmartPtr<KxmAttribute>(), pzAttr);
        }

        // A partial attribute stays in the source and gets a counterpart of the same type and
        // properties in the destination. If it relates to staying face A and moving face B, the
        // new one takes B and the old one keeps A.
        for (const KxmSmartPtr<KxmAttribute>& pzOld : vpzPartial) {
            const KxmSmartPtr<KxmAttribute> pzNew = m_pzDstCompRep->CreateAttribute();
            KXU_ASSERT(!pzNew.IsNull());
            pzNew->SetAttributeType(pzOld->GetAttributeType());
            pzNew->CopyPropertiesFrom(pzOld);
            pzNew->CopyElementReferenceRelationFrom(pzOld);
            const mox::KxmGenericRUHList* pList = pzOld->GetGenericRUHListPointer();
            if (pList == nullptr || pzOld->GetGruhWholeListSize(true, false) == 0)
                continue;
            const mox::KxmGenericRUHListRelationHook* pzFirstHook = pList->GetHead();
            KXU_ASSERT(pzFirstHook != 0);
            // Keys first: moving relations changes the hooks.
            std::vector<KxuString> vstrKey;
            for (const mox::KxmGenericRUHListRelationHook* pHook : *pList)
                if (pHook->GetMasterCount() != 0)
                    vstrKey.push_back(pzOld->GetGruhKeyStringFromMeaningCode(pHook->GetMeaningCode()));
            for (const KxuString& strKey : vstrKey) {
                const std::string strUtf8 = strKey.GetUTF8String();
                int32_t nRelation = 0;
                // The relations are gathered into a vector first, so removing pairs below does not
                // disturb the loop. A key that yields none is passed over.
                std::vector<mox::KxmGenericRUHListRelation*> vpRelation;
                if (!pzOld->GetElementProperty(strUtf8.c_str(), &nRelation, &vpRelation))
                    continue;
                for (mox::KxmGenericRUHListRelation* pRelation : vpRelation) {
                    const KxmSmartPtr<KxmElement> pzRelated = pRelation->GetSlaveElement();
                    // Relations to elements outside the moving set remain with the old attribute.
                    if (pzRelated.IsNull() || !m_ospzMovingElm.Contains(pzRelated))
                        continue;
                    // The new relation is filed under the same key string, and pzRelated holds the
                    // element while its old pair is removed.
                    pzNew->InsertElementProperty(strUtf8.c_str(), pzRelated);
                    pzOld->RemoveGruhPair(pzRelated, pRelation->GetMeaningCode());
                }
            }
        }

        // Runs last because an alias is made in the scope the element belongs to, which must
        // already be the destination's.
        for (const auto& zPair : m_ompzAliasToElm.List()) {
            const KxmSmartPtr<KxmElementAlias>& pzOldAlias = zPair.first;
            const KxmSmartPtr<KxmElement>& pzElm = zPair.second;
            // Collected before the old alias is unlinked, since these references have to be
            // pointed at the new alias afterwards.
            const std::vector<KxmSmartPtr<mox::KxmImportedElementBase>> vpzReferring =
                pzOldAlias->CollectReferringElements();
            // The element's link to its old alias goes; no saved index may
            // carry the old number into the new scope.
            if (st_CurrentAlias(pzElm) == pzOldAlias)
                pzOldAlias->UnlinkElementForMoxInternalUse();
            pzElm->SetSavedAliasIndexForMoxInternalUse(0);
            const KxmSmartPtr<KxmElementAlias> pzNewAlias = pzElm->PrepareElementAlias();
            KXU_ASSERT(!pzNewAlias.IsNull());
            for (const KxmSmartPtr<mox::KxmImportedElementBase>& pzRef : vpzReferring) {
                KxmSmartPtr<mox::KxmImportedElement> pzImported;
                // References of another kind than KxmImportedElement are left as they are.
                if (pzRef.DynamicCast(pzImported))
                    pzImported->SetLoadedImportedElementData(pzNewAlias);
            }
        }
    });
}

// ---- MovingAttributeCollector ----

MovingAttributeCollector::MovingAttributeCollector(const KxmSmartPtr<KxmCompRep>& pzSrcCompRep)
    : m_pzSrcCompRep(pzSrcCompRep)
{
}

// Goes through the source's attributes in scope order. The visited set lives in the object, so a
// second call on the same collector would add nothing for attributes already seen; use a fresh one
// per run.
void MovingAttributeCollector::CollectMovingAttributes(const KelElementSet& ospzMovingElm,
                                                       AttributeList* pupzMovingAttr,
                                                       AttributeList* pupzPartiallyMovingAttr)
{
    KXU_GUARD("MovingAttributeCollector::CollectMovingAttributes", [&] {
        KXU_ASSERT(!m_pzSrcCompRep.IsNull());
        AttributeList vpzAttr;
        // Walks a copy of the scope's list, so the recursion does not depend on the scope's own
        // iterator.
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : m_pzSrcCompRep->GetCompRepScope()->GetAttributeList())
            vpzAttr.push_back(pzAttr);
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vpzAttr)
            AddMovingAttributesIfNeeded(pzAttr, ospzMovingElm, pupzMovingAttr, pupzPartiallyMovingAttr);
    });
}

// Decides an attribute after those it relates to. If attribute 1004 relates to 1001 and 1001 to a
// moving face, 1001 is put in the moving list first and 1004 follows because the inner call
// returned true.
bool MovingAttributeCollector::AddMovingAttributesIfNeeded(const KxmSmartPtr<KxmAttribute>& pzAttr,
                                                           const KelElementSet& ospzMovingElm,
                                                           AttributeList* pupzMovingAttr,
                                                           AttributeList* pupzPartiallyMovingAttr)
{
    return KXU_GUARD("MovingAttributeCollector::AddMovingAttributesIfNeeded", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        KXU_ASSERT(pupzMovingAttr != 0);
        KXU_ASSERT(pupzPartiallyMovingAttr != 0);
        // An attribute reached again is answered from the moving list and not added twice. This
        // also ends cycles: one still being decided is not in the list yet and counts as staying.
        if (!m_setVisited.Insert(pzAttr)) {
            for (const KxmSmartPtr<KxmAttribute>& pz : *pupzMovingAttr)
                if (pz == pzAttr)
                    return true;
            return false;
        }
        // With no related element that is non-null, bAllMove stays true and the attribute goes to
        // the moving list.
        bool bAllMove = true, bAnyMove = false;
        for (const KxmSmartPtr<KxmElement>& pzRelated : st_MasterRelated(pzAttr)) {
            if (pzRelated.IsNull())
                continue;
            KxmSmartPtr<KxmAttribute> pzSub;
            // A sub-attribute that is merely split returns false, so it counts as staying for the
            // attribute above it.
            const bool bMoves = pzRelated.DynamicCast(pzSub)
                                    ? AddMovingAttributesIfNeeded(pzSub, ospzMovingElm, pupzMovingAttr,
                                                                  pupzPartiallyMovingAttr)
                                    : ospzMovingElm.Contains(pzRelated);
            if (bMoves)
                bAnyMove = true;
            else
                bAllMove = false;
        }
        if (bAllMove) {
            pupzMovingAttr->push_back(pzAttr);
            return true;
        }
        // With nothing moving, the attribute enters neither list and stays in the source
        // unchanged.
        if (bAnyMove)
            pupzPartiallyMovingAttr->push_back(pzAttr);
        return false;
    });
}

} // namespace vuq
