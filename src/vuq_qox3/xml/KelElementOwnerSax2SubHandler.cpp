/*
 * Reads the parts common to element owners and connects elements that refer to each other, even
 * when the target is read later. StartElement passes properties and aliases to the reader's
 * sub-handlers and makes attributes itself through AddAttribute, which records the id and runs the
 * work waiting for it. Element properties that must keep their written order go through a list per
 * attribute and key, which exists only while one of its entries waits. StartHandler must run
 * before each owner to drop the previous ids, and EndHandler relates what is still queued before
 * it drops the waiting work.
 */
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_qox3/xml/KelElementAliasSubHandler.h"
#include "vuq_qox3/xml/KelPropertySubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

#include <limits>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// AddAttribute records an id only under this header; FindElementInScope sends the component header
// to the reader instead.
const char ATTRIBUTE_HEADER[] = "a";
const char COMPONENT_HEADER[] = "c";

// The alias index of one step of reference data: its decimal digits; a
// step that is no number names no index (0), one beyond the range the
// largest index.
uint64_t st_ReadIndex(const std::string& strStep)
{
    uint64_t uIndex = 0;
    for (const char c : strStep) {
        // Reading stops at the first character that is no digit and keeps the value so far: "x"
        // gives 0 and "12x" gives 12.
        if (c < '0' || c > '9')
            return uIndex;
        const uint64_t uDigit = static_cast<uint64_t>(c - '0');
        // The limit is rearranged so that the test itself cannot overflow. With
        // 1844674407370955161 read so far, a next digit 5 still fits and gives exactly the
        // maximum, while a 6 is refused and the maximum is returned.
        if (uIndex > (std::numeric_limits<uint64_t>::max() - uDigit) / 10)
            return std::numeric_limits<uint64_t>::max();
        uIndex = uIndex * 10 + uDigit;
    }
    return uIndex;
}

} // namespace

KelElementOwnerSax2SubHandler::MissingElementPostProcess::~MissingElementPostProcess() = default;

KelElementOwnerSax2SubHandler::KelElementOwnerSax2SubHandler(KelQox3XmlReader* pzReader)
    : m_strAttrsName(MakeXmlName(vuq::qox3::ATTRS)), m_strAttrName(MakeXmlName(vuq::qox3::ATTR)),
      m_strAliasesName(MakeXmlName(vuq::qox3::ALIASES)), m_strPropertiesName(MakeXmlName(vuq::qox3::PROPERTIES)),
      m_strIdName(MakeXmlName(vuq::qox3::A_ID)), m_strRefName(MakeXmlName(vuq::qox3::A_REF)), m_pzReader(pzReader)
{
}

KelElementOwnerSax2SubHandler::~KelElementOwnerSax2SubHandler() = default;

void KelElementOwnerSax2SubHandler::StartHandler()
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::StartHandler", [&] {
        m_pzAttributeOwner = nullptr;
        m_pzCurrentAttribute = nullptr;
        // Id texts are looked up without regard to the owner, so ids left from the previous owner
        // would resolve to its elements. An override of this method has to call it for the same
        // reason.
        m_mapIdToElement.clear();
        ClearMissingElementPostProcess();
    });
}

void KelElementOwnerSax2SubHandler::EndHandler()
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::EndHandler", [&] {
        m_pzAttributeOwner = nullptr;
        m_pzCurrentAttribute = nullptr;
        // This has to come before the clearing below, which would drop queued entries that already
        // have their element. The id map is left filled and is emptied by the next StartHandler.
        FlushAllOrderedElementProperty();
        ClearMissingElementPostProcess();
    });
}

KelQox3Sax2SubHandler* KelElementOwnerSax2SubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                                   const XMLCh* acQName,
                                                                   const Attributes& zAttributes)
{
    return KXU_GUARD("KelElementOwnerSax2SubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        KXU_ASSERT(m_pzReader != 0);
        if (GetDepth() == 1) {
            if (IsName(acQName, m_strAttrsName)) {
                // Set only between the start and the end of "Attrs", so that an "Attr" at depth 2
                // under another element makes no attribute.
                m_pzAttributeOwner = GetElementOwner();
                return nullptr;
            }
            if (IsName(acQName, m_strPropertiesName)) {
                KelPropertySubHandler* pzProperties = m_pzReader->GetPropertySubHandler();
                const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
                // Here the owner itself receives the properties; for an "Attr" below, the same
                // kind of handler is pointed at the new attribute. The target must be set before
                // the handler is returned.
                pzProperties->SetPropertyOwner(this, KxmSmartPtr<KxmElement>(pzOwner));
                return pzProperties;
            }
            if (IsName(acQName, m_strAliasesName)) {
                KelElementAliasSubHandler* pzAliases = m_pzReader->GetElementAliasSubHandler();
                pzAliases->SetAliasOwner(this, GetElementOwner());
                return pzAliases;
            }
            return nullptr;
        }
        if (GetDepth() == 2 && IsName(acQName, m_strAttrName) && !m_pzAttributeOwner.IsNull()) {
            // Null comes back both for a hidden type and when CreateAttribute makes nothing for
            // this owner.
            const KxmSmartPtr<KxmAttribute> pzAttribute = AddAttribute(zAttributes);
            if (pzAttribute.IsNull()) {
                // The content of this "Attr" is skipped.
                ax_ErrorClear("KelElementOwnerSax2SubHandler::StartElement", 0, "AddAttribute", __FILE__, __LINE__);
                return nullptr;
            }
            KelPropertySubHandler* pzProperties = m_pzReader->GetPropertySubHandler();
            pzProperties->SetPropertyOwner(this, KxmSmartPtr<KxmElement>(pzAttribute), pzAttribute);
            m_pzCurrentAttribute = pzAttribute;
            return pzProperties;
        }
        return nullptr;
    });
}

void KelElementOwnerSax2SubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* acQName)
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::EndElement", [&] {
        if (GetDepth() == 1 && IsName(acQName, m_strAttrsName))
            m_pzAttributeOwner = nullptr;
        else if (GetDepth() == 2 && IsName(acQName, m_strAttrName) && !m_pzCurrentAttribute.IsNull())
            m_pzCurrentAttribute = nullptr;
    });
}

KxmSmartPtr<KxmAttribute> KelElementOwnerSax2SubHandler::AddAttribute(const Attributes& zAttributes)
{
    return KXU_GUARD("KelElementOwnerSax2SubHandler::AddAttribute", [&] {
        std::string strIdText;
        int32_t iId = -1;
        int32_t iType = 0;
        const XMLSize_t n = zAttributes.getLength();
        // Both values are collected before anything is made, because "id" and "type" may come in
        // either order.
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strIdName)) {
                strIdText = ToAcpText(zAttributes.getValue(i));
                iId = -1;
                if (!strIdText.empty()) {
                    const KelXmlAnchorText zAnchor(strIdText);
                    if (zAnchor.GetHeader() == ATTRIBUTE_HEADER)
                        iId = zAnchor.GetIdNumber();
                }
            } else if (IsName(acName, m_strTypeName)) {
                iType = mog_atol(ToAcpText(zAttributes.getValue(i)).c_str());
            }
        }
        // This test precedes CreateAttribute so that a hidden type leaves nothing behind in the
        // owner. A missing "type" is treated as type 0.
        if (KxmEnumAttributeType(iType).IsHiddenAttribute())
            return KxmSmartPtr<KxmAttribute>();
        const KxmSmartPtr<KxmAttribute> pzAttribute = CreateAttribute(m_pzAttributeOwner, iType);
        if (pzAttribute.IsNull())
            return pzAttribute;
        if (iId > 0) {
            // The id is recorded before the waiting work runs, so that work which looks up this id
            // text already finds the attribute. The key is the whole text, not the number: "a7"
            // and "a07" would be different keys.
            m_mapIdToElement[strIdText] = KxmSmartPtr<KxmElement>(pzAttribute);
            CheckAndExecMissingElementPostProcess(strIdText, KxmSmartPtr<KxmElement>(pzAttribute));
            SetAnchorId(KxmSmartPtr<KxmElement>(pzAttribute), iId);
        }
        return pzAttribute;
    });
}

KxmSmartPtr<KxmElement> KelElementOwnerSax2SubHandler::FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& /*pzOwner*/,
                                                                              const std::string& strIdText)
{
    // Finds only attributes made since the last StartHandler; a caller that gets null for a later
    // one can queue work with RegisterMissingElement.
    const auto it = m_mapIdToElement.find(strIdText);
    return it == m_mapIdToElement.end() ? KxmSmartPtr<KxmElement>() : it->second;
}

KxmSmartPtr<KxmElement> KelElementOwnerSax2SubHandler::FindElementInScope(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                                          const std::string& strIdText)
{
    return KXU_GUARD("KelElementOwnerSax2SubHandler::FindElementInScope", [&] {
        if (!strIdText.empty()) {
            const KelXmlAnchorText zAnchor(strIdText);
            if (zAnchor.GetHeader() == COMPONENT_HEADER) {
                KXU_ASSERT(m_pzReader != 0);
                // The reader's answer is final for a component header: if it is null, the owner's
                // ids are not searched.
                return KxmSmartPtr<KxmElement>(m_pzReader->LookupCreatedComponent(zAnchor.GetIdNumber()));
            }
        }
        return FindElementInOwnerById(pzOwner, strIdText);
    });
}

void KelElementOwnerSax2SubHandler::SeparateReferenceData(const std::string& strText, std::string* pstrHead,
                                                          std::string* pstrRest)
{
    // The split is left to KxmAliasPath, which also interprets the path in GetAliasFromAliasIndex.
    KxmAliasPath::SeparatePath(strText, pstrHead, pstrRest);
}

KxmSmartPtr<KxmElementAlias> KelElementOwnerSax2SubHandler::GetAliasFromAliasIndex(
    const KxmSmartPtr<KxmElement>& pzScopeElement, const std::string& strPath)
{
    return KXU_GUARD("KelElementOwnerSax2SubHandler::GetAliasFromAliasIndex", [&] {
        const KxmAliasPath zPath(pzScopeElement, strPath);
        // A malformed path is answered with null, not with a failed assertion.
        if (!zPath.IsValid())
            return KxmSmartPtr<KxmElementAlias>();
        return zPath.FindAlias(nullptr);
    });
}

KxmSmartPtr<KxmElement> KelElementOwnerSax2SubHandler::GetElementFromRefData(const std::string& strRefData)
{
    return KXU_GUARD("KelElementOwnerSax2SubHandler::GetElementFromRefData", [&] {
        KXU_ASSERT(!strRefData.empty());
        KXU_ASSERT(m_pzReader != 0);
        std::string strId;
        std::string strRest;
        SeparateReferenceData(strRefData, &strId, &strRest);
        // Reference data start at a component, whose number follows the letter; "c2/5/7" gives
        // component 2 and the rest "5/7".
        KXU_ASSERT(strId[0] == 'c');
        const KxmSmartPtr<KxmComponent> pzComp = m_pzReader->LookupCreatedComponent(mog_atol(strId.c_str() + 1));
        KXU_ASSERT(!pzComp.IsNull());
        // Reference data that name no element below the component name it.
        if (strRest.empty())
            return KxmSmartPtr<KxmElement>(pzComp);

        const KelQox3XmlReader::IndexToElementMap& mapIndex = m_pzReader->GetIndexToElementMap();
        KxmSmartPtr<KxmElementOwner> pzElementOwner(pzComp);
        std::string strWalk = strRest;
        // Each round takes one index and looks it up under the current owner. For "5/7" below
        // component 2, the first round finds (component 2, 5) and makes that element the owner;
        // the second finds (that owner, 7) with no rest left and returns it. A step that is not in
        // the map ends the walk, and the aliases are tried instead.
        for (;;) {
            std::string strStep;
            SeparateReferenceData(strWalk, &strStep, &strWalk);
            const auto it = mapIndex.find(KelQox3XmlReader::IndexKey(pzElementOwner, st_ReadIndex(strStep)));
            if (it == mapIndex.end())
                break;
            const KxmSmartPtr<KxmElement>& pzElem = it->second;
            if (pzElem.IsNull() && strWalk.empty())
                break;
            if (strWalk.empty())
                return pzElem;
            // Only an element that is itself an owner can have a further step below it. The cast
            // also sets the owner for the next round.
            KXU_ASSERT(pzElem.DynamicCast(pzElementOwner));
        }

        // Not recorded while reading: the aliases themselves.
        const KxmSmartPtr<KxmElementAlias> pzAlias = GetAliasFromAliasIndex(KxmSmartPtr<KxmElement>(pzComp), strRest);
        if (pzAlias.IsNull())
            return KxmSmartPtr<KxmElement>();
        std::vector<KxmSmartPtr<KxmElement>> zElements;
        pzAlias->Resolve(&zElements);
        // A reference stands for one element, so an alias that resolves to none or to several is
        // refused.
        KXU_ASSERT(zElements.size() == 1);
        return zElements[0];
    });
}

void KelElementOwnerSax2SubHandler::RegisterMissingElement(const std::string& strIdText,
                                                           MissingElementPostProcess* pzProcess)
{
    // Ownership is taken before the guarded code, so the work is deleted even if registering it
    // fails.
    std::unique_ptr<MissingElementPostProcess> pzHeld(pzProcess);
    KXU_GUARD("KelElementOwnerSax2SubHandler::RegisterMissingElement", [&] {
        KXU_ASSERT(pzProcess != 0);
        // One id text can have several pieces of work, kept in the order of registration. Whether
        // the element already exists is not checked here, so callers have to look it up first: the
        // work runs only at a later CheckAndExecMissingElementPostProcess.
        m_mapMissingElement.emplace(strIdText, std::move(pzHeld));
    });
}

void KelElementOwnerSax2SubHandler::CheckAndExecMissingElementPostProcess(const std::string& strIdText,
                                                                          const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::CheckAndExecMissingElementPostProcess", [&] {
        // The work is moved out and its entries erased before any of it runs. ExecPostProcess may
        // register new work, even for the same id text, and that must neither disturb this loop
        // nor be erased with the old entries.
        std::vector<std::unique_ptr<MissingElementPostProcess>> vecRun;
        const auto zRange = m_mapMissingElement.equal_range(strIdText);
        for (auto it = zRange.first; it != zRange.second; ++it)
            vecRun.push_back(std::move(it->second));
        m_mapMissingElement.erase(zRange.first, zRange.second);
        for (std::unique_ptr<MissingElementPostProcess>& pzProcess : vecRun) {
            pzProcess->ExecPostProcess(strIdText, pzElement);
            pzProcess.reset();
        }
    });
}

void KelElementOwnerSax2SubHandler::ClearMissingElementPostProcess()
{
    // Both maps go together: without the waiting work, nothing would fill the empty entries of the
    // ordered lists any more.
    m_mapMissingElement.clear();
    m_mapOrdered.clear();
}

// The waiting entry of an ordered element property.
class KelElementOwnerSax2SubHandler::OrderedMissingElement : public MissingElementPostProcess {
public:
    OrderedMissingElement(KelElementOwnerSax2SubHandler* pzHandler, std::shared_ptr<OrderedElementProperty> pzList,
                          size_t iEntry)
        : m_pzHandler(pzHandler), m_pzList(std::move(pzList)), m_iEntry(iEntry)
    {
    }
    void ExecPostProcess(const std::string& /*strIdText*/, const KxmSmartPtr<KxmElement>& pzElement) override
    {
        KXU_GUARD("KelElementOwnerSax2SubHandler::OrderedMissingElement::ExecPostProcess", [&] {
            // The entry is addressed by its index because vecEntry can grow, and move its
            // contents, between registration and this call.
            m_pzList->vecEntry[m_iEntry] = pzElement;
            // Only the entries up to the next waiting one are related. If this one lies behind
            // another that still waits, it just stays filled in until that one arrives.
            m_pzHandler->FlushOrderedElementProperty(m_pzList, false);
        });
    }

private:
    KelElementOwnerSax2SubHandler* m_pzHandler;
    // Sharing the list keeps it alive during ExecPostProcess, even when the flush removes it from
    // the handler's map.
    std::shared_ptr<OrderedElementProperty> m_pzList;
    size_t m_iEntry;
};

void KelElementOwnerSax2SubHandler::AddElementPropertyInOrder(const KxmSmartPtr<KxmAttribute>& pzAttribute,
                                                              const std::string& strKey,
                                                              const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::AddElementPropertyInOrder", [&] {
        KXU_ASSERT(!pzAttribute.IsNull() && !pzElement.IsNull());
        // A list under this key means that an earlier entry still waits, so the element has to
        // queue behind it. Without a list it is related at once. For the entries A, a missing "a9"
        // and B, A is inserted directly, "a9" opens a list with one null entry and B is appended.
        // When "a9" is made, the flush inserts it and then B, and removes the list.
        const auto it = m_mapOrdered.find(OrderedKey(pzAttribute.Get(), strKey));
        if (it == m_mapOrdered.end()) {
            pzAttribute->InsertElementProperty(strKey.c_str(), pzElement);
            return;
        }
        it->second->vecEntry.push_back(pzElement);
    });
}

void KelElementOwnerSax2SubHandler::AddMissingElementPropertyInOrder(const KxmSmartPtr<KxmAttribute>& pzAttribute,
                                                                     const std::string& strKey,
                                                                     const std::string& strIdText)
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::AddMissingElementPropertyInOrder", [&] {
        KXU_ASSERT(!pzAttribute.IsNull());
        // The lookup creates an empty pointer for a new key, which is how the first missing entry
        // is told from later ones.
        std::shared_ptr<OrderedElementProperty>& pzList = m_mapOrdered[OrderedKey(pzAttribute.Get(), strKey)];
        if (pzList == nullptr) {
            pzList = std::make_shared<OrderedElementProperty>();
            pzList->pzAttribute = pzAttribute;
            pzList->strKey = strKey;
        }
        // The null entry reserves the place in the order, and its index, the size less one, goes
        // to the waiting work.
        pzList->vecEntry.emplace_back();
        RegisterMissingElement(strIdText, new OrderedMissingElement(this, pzList, pzList->vecEntry.size() - 1));
    });
}

void KelElementOwnerSax2SubHandler::FlushOrderedElementProperty(const std::shared_ptr<OrderedElementProperty>& pzList,
                                                                bool bSkipWaiting)
{
    KXU_GUARD("KelElementOwnerSax2SubHandler::FlushOrderedElementProperty", [&] {
        OrderedElementProperty& z = *pzList;
        while (z.iNext < z.vecEntry.size()) {
            const KxmSmartPtr<KxmElement> pzElement = z.vecEntry[z.iNext];
            if (pzElement.IsNull() && !bSkipWaiting)
                return;
            // The position moves on before the insertion, so an entry is not related a second time
            // if the insertion throws or leads back here.
            ++z.iNext;
            // A reference whose alias never came may be gone meanwhile.
            if (!pzElement.IsNull() && !pzElement->IsDeletedObject())
                z.pzAttribute->InsertElementProperty(z.strKey.c_str(), pzElement);
        }
        // Nothing waits any more: later entries are related at once.
        const auto it = m_mapOrdered.find(OrderedKey(z.pzAttribute.Get(), z.strKey));
        // The comparison makes sure that a list no longer in the map does not remove a newer one
        // made under the same key.
        if (it != m_mapOrdered.end() && it->second == pzList)
            m_mapOrdered.erase(it);
    });
}

void KelElementOwnerSax2SubHandler::FlushAllOrderedElementProperty()
{
    // The lists are copied first because FlushOrderedElementProperty erases from m_mapOrdered,
    // which would invalidate an iterator of a loop running over the map itself.
    std::vector<std::shared_ptr<OrderedElementProperty>> vecList;
    for (const auto& z : m_mapOrdered)
        vecList.push_back(z.second);
    for (const std::shared_ptr<OrderedElementProperty>& pzList : vecList)
        FlushOrderedElementProperty(pzList, true);
}

} // namespace mox
