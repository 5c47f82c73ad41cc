/*
 * Carries model-level data from one session to another and repoints the elements that refer to it.
 * Colours, hatching patterns and attached files are first collected from the source into a vector,
 * then each is looked up in the destination and added if it is missing. The pattern merge fills a
 * map that the property overwrite reads, so the merge has to run before it when patterns are to be
 * exchanged. The alias step works on representations instead of sessions and relies on an element
 * map the caller has filled beforehand.
 */
#include "mox_model/archive/KxmModelMerge.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include <vector>

namespace mox {

void MogMergeMaterialColor(const KxmModelSessionPtr& pzSource, const KxmModelSessionPtr& pzDestination)
{
    KXU_GUARD("MogMergeMaterialColor", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        KXU_ASSERT(!pzDestination.IsNull());
        std::vector<KxmMaterialColor*> vecColor;
        pzSource->GetAllMaterialColorInstance(&vecColor);
        // Asking by value registers a colour only when the destination lacks it, and one already
        // there keeps its id. If grey has id 1 in the destination and the source holds red and
        // grey, grey stays 1 and red becomes 2.
        for (const KxmMaterialColor* pzColor : vecColor)
            pzDestination->GetMaterialColorInstanceFor(pzColor->GetValue());
    });
}

void MogMergeHatchingPatternContainer(const KxmModelSessionPtr& pzSource, const KxmModelSessionPtr& pzDestination,
                                      KxmHatchingPatternMap* pmapPattern)
{
    KXU_GUARD("MogMergeHatchingPatternContainer", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        KXU_ASSERT(!pzDestination.IsNull());
        KXU_ASSERT(pmapPattern != NULL);
        KxmSmartPtr<KxmModel> pzSourceModel = pzSource->GetModel();
        KxmSmartPtr<KxmModel> pzDestinationModel = pzDestination->GetModel();
        KXU_ASSERT(!pzSourceModel.IsNull());
        KXU_ASSERT(!pzDestinationModel.IsNull());
        std::vector<KxmHatchingPatternPtr> vecPattern;
        pzSourceModel->GetHatchingPatternContainer().GetAllHatchingPattern(&vecPattern);
        for (const KxmHatchingPatternPtr& pzPattern : vecPattern) {
            // The search runs afresh for each source pattern, so it also sees copies made in
            // earlier rounds: of two equal source patterns the second finds the first one's copy,
            // and both map to it. The modifying accessor is used only when a copy is really
            // needed.
            KxmHatchingPatternPtr pzSame = pzDestinationModel->GetHatchingPatternContainer().FindSamePattern(pzPattern);
            if (pzSame.IsNull())
                pzSame = pzDestinationModel->ModifyHatchingPatternContainer().CopyPattern(pzPattern);
            (*pmapPattern)[pzPattern] = pzSame;
        }
    });
}

void MogOverWriteHatchingPatternProperty(const KxmSmartPtr<KxmObject>& pzObject, KxmObjectFamily* pzFamily,
                                         const KxmHatchingPatternMap& mapPattern)
{
    KXU_GUARD("MogOverWriteHatchingPatternProperty", [&] {
        KxmSmartPtr<KxmElement> pzElement;
        if (!pzObject.DynamicCast(pzElement))
            return;
        KxmPropertyKeySet setOther;
        pzElement->CollectAllPropertyKeyWithoutPersistId(&setOther);
        // This set serves only as a test for properties besides the persistent id; the keys to
        // work on are collected separately below.
        if (setOther.empty())
            return;
        KxmPropertyKeySet setKey;
        // The keys are gathered up front because the loop removes and sets properties of the same
        // element.
        pzElement->CollectAllStoredPropertyKey(&setKey);
        for (const KxmPropertyKey& key : setKey) {
            const KxmPropertyValue* pValue = pzElement->GetProperty(key);
            if (pValue == nullptr || pValue->GetPropertyMajorType() != KXM_PROPTYPE_HATCHING_PATTERN)
                continue;
            KxmHatchingPatternPtr pzPattern = pValue->GetHatchingPattern();
            // With an empty map the pattern stays the same, but the property is still removed and
            // set again under the new family. With a filled map, a pattern it doesn't list leaves
            // that property untouched.
            if (!mapPattern.empty()) {
                const auto it = mapPattern.find(pzPattern);
                if (it == mapPattern.end())
                    continue;
                pzPattern = it->second;
            }
            // The new value is built before the removal, and pValue is not used after it. The old
            // property goes while the element still has its former family; the new one is set when
            // pzFamily is already in place.
            const KxmPropertyValue zNew(pzPattern);
            pzElement->RemoveProperty(key);
            pzElement->SetObjectFamilyForMoxInternalUse(pzFamily);
            pzElement->SetProperty(key, zNew);
        }
    });
}

void MogMergeModelAttachedFile(const KxmModelSessionPtr& pzSource, const KxmModelSessionPtr& pzDestination)
{
    KXU_GUARD("MogMergeModelAttachedFile", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        KXU_ASSERT(!pzDestination.IsNull());
        std::vector<KxuString> vecFileId;
        pzSource->CollectAllAttachedFileId(&vecFileId);
        for (KxuString& strFileId : vecFileId) {
            const std::string strId = strFileId.GetString();
            // Checked before any bytes are fetched, so a file the destination already has costs no
            // copy.
            if (pzDestination->IsAttachedFileId(strId))
                continue;
            // Through a copy of the bytes: the two sessions keep their own
            // storages, and neither outlives the other's files.
            KxuMemFile zBytes(4096, nullptr);
            // An id whose bytes the source can't deliver is passed over, and the remaining files
            // are still merged.
            if (!pzSource->GetModelAttachedFile(strId, &zBytes))
                continue;
            // Back to the start, so that the destination reads the bytes just stored in zBytes
            // from the first one on.
            zBytes.OnSeek(0, KxuFile::FROM_BEGIN);
            pzDestination->AddModelAttachedFile(strId, &zBytes);
        }
    });
}

void MogCopyElementReferenceOfPointerElementProperty(const KxmSmartPtr<KxmCompRep>& pzOriginalPointee,
                                                     const KxmSmartPtr<KxmCompRep>& pzNewPointee,
                                                     KxmElementMap* pzElementMap)
{
    KXU_GUARD("MogCopyElementReferenceOfPointerElementProperty", [&] {
        KXU_ASSERT(! pzOriginalPointee.IsNull());
        KXU_ASSERT(! pzNewPointee.IsNull());
        KXU_ASSERT(pzOriginalPointee->IsAliasLoaded());
        KXU_ASSERT(pzNewPointee->IsAliasLoaded());
        KXU_ASSERT(pzElementMap != NULL);
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOriginalPointee->OnGetChildScope();
        if (pzScope.IsNull())
            return;
        // A snapshot: copying relations may add aliases to the scope.
        std::vector<KxmSmartPtr<KxmElementAlias>> vecAlias;
        const KxmReadableRUH1ToN<KxmAliasListRUH> zAliases = pzScope->GetAliasList();
        for (auto it = zAliases.Begin(); it != zAliases.End(); ++it)
            vecAlias.push_back(KxmSmartPtr<KxmElementAlias>(it.GetRawObject()));
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vecAlias) {
            std::vector<KxmSmartPtr<KxmElement>> vecElement;
            pzAlias->Resolve(&vecElement);
            // An alias that resolves to nothing is skipped; front() below needs at least one
            // element.
            if (vecElement.empty())
                continue;
            // Only the first resolved element is looked up, and its counterpart takes the
            // relations of all of them. If an alias resolves to E1 and E2 and the map gives D1 for
            // E1, D1 copies from E1 and then from E2. The map must therefore know the first
            // element of every alias that resolves, or the assertion fails.
            const KxmSmartPtr<KxmElement> pzDstElm = pzElementMap->FindElement(vecElement.front());
            KXU_ASSERT(! pzDstElm.IsNull());
            for (const KxmSmartPtr<KxmElement>& pzSource : vecElement)
                pzDstElm->CopyElementReferenceRelationFrom(pzSource);
        }
    });
}

} // namespace mox
