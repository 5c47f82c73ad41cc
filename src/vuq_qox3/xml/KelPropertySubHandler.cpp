/*
 * Turns the property elements of one owner at a time into typed values, element references and
 * attribute data. SetPropertyOwner names the owner before the handler starts; each property then
 * passes through its start, its text and its end, which share the key, the value, the type and
 * m_bInProperty. Items of "$QOX2Data" gather in a list that goes to the attribute when the handler
 * ends. A reference whose alias or occurrence is not there yet leaves a post-process with the
 * reader. The document's version chooses between UTF-8 and ACP text and decides how QOX2
 * properties are told from data.
 */
#include "vuq_qox3/xml/KelPropertySubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelVuqEnumPropertyType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

#include <algorithm>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// Documents do not use this key by itself here: its array-size key carries the count and its
// indexed keys carry the items.
const char QOX2_DATA_KEY[] = "$QOX2Data";
const char END_PROPERTY[] = "KelPropertySubHandler::EndProperty";

// Room made in advance for announced data items; more grow as they come.
enum : int32_t { QOX2_DATA_RESERVE_LIMIT = 1024 };

// Major types that a value text can give; the others are not stored.
inline bool st_IsStorableType(uint32_t uType)
{
    // Only the low byte is the major type. A type of 0x0203, for example, is judged by 0x03,
    // whatever the higher bits say.
    return (uType & 0xFFu) < KXM_PROPTYPE_MAJOR_END;
}

// The first of the elements that the path's alias resolves to that is an
// occurrence; null while the alias is not there.
KxmSmartPtr<KxmOccurrence> st_GetOccurrence(const KxmAliasPath& zOccPath)
{
    KxmSmartPtr<KxmOccurrence> pzOcc;
    // An invalid path gives the same null as an alias that has not come, so a caller cannot tell
    // the two apart from the result.
    if (!zOccPath.IsValid())
        return pzOcc;
    const KxmSmartPtr<KxmElementAlias> pzAlias = zOccPath.FindAlias(nullptr);
    if (pzAlias.IsNull())
        return pzOcc;
    std::vector<KxmSmartPtr<KxmElement>> vecElements;
    pzAlias->Resolve(&vecElements);
    for (const KxmSmartPtr<KxmElement>& pzElement : vecElements) {
        if (pzElement.DynamicCast(pzOcc))
            return pzOcc;
    }
    // A fresh null is returned, so the result does not depend on what the last failed cast left in
    // pzOcc.
    return KxmSmartPtr<KxmOccurrence>();
}

// Stops with an assertion when the owner or its scope is null, so callers use the result without a
// check of their own.
KxmSmartPtr<KxmElementOwnerScope> st_ChildScope(const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    KXU_ASSERT(!pzOwner.IsNull());
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
    KXU_ASSERT(!pzScope.IsNull());
    return pzScope;
}

// A reference whose alias comes with its root element's "Aliases".
class st_PostProcessToFindAliasOfReference : public KelQox3XmlReader::PostProcess {
public:
    // The reference is already entered as a property when this object is made. Only its link to
    // the alias is still open.
    explicit st_PostProcessToFindAliasOfReference(const KxmSmartPtr<KxmImportedElementBase>& pzReference)
        : m_pzReference(pzReference)
    {
    }
    void ExecPostProcess(KxmSmartPtr<KxmElement>& /*pzNextOwner*/, const KxmSmartPtr<KxmElement>& /*pzOwner*/) override
    {
        KXU_GUARD("st_PostProcessToFindAliasOfReference::ExecPostProcess", [&] {
            // One run is all there is: pzNextOwner stays as it is, and a reference whose alias is
            // still absent is left in place.
            if (!m_pzReference.IsNull())
                m_pzReference->FindLoadedAlias();
        });
    }
    // The root never completed: the reference refers to nothing.
    void OnPreDeleteWithFailure() override
    {
        KXU_GUARD("st_PostProcessToFindAliasOfReference::OnPreDeleteWithFailure", [&] {
            if (!m_pzReference.IsNull())
                m_pzReference->DeleteElement();
            // Letting go of the pointer keeps a later call from deleting the element twice.
            m_pzReference = nullptr;
        });
    }

private:
    KxmSmartPtr<KxmImportedElementBase> m_pzReference;
};

// An assembly-element property whose occurrence is not read yet.
class st_PostProcessForAssyElementProperty : public KelQox3XmlReader::PostProcess {
public:
    // The key and both paths are kept as copies, because the handler reuses its strings for the
    // next property long before this object runs.
    st_PostProcessForAssyElementProperty(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                         const KxmSmartPtr<KxmAttribute>& pzAttribute, const std::string& strKey,
                                         const KxmAliasPath& zElementPath, const KxmAliasPath& zOccPath)
        : m_pzOwner(pzOwner), m_pzAttribute(pzAttribute), m_strKey(strKey), m_zElementPath(zElementPath),
          m_zOccPath(zOccPath)
    {
    }
    // Can run twice. The first run waits for the owner of the occurrence and creates the reference
    // and the property. When the element's alias is still absent then, a second run is requested
    // for the root of the element path, which may be another component.
    void ExecPostProcess(KxmSmartPtr<KxmElement>& pzNextOwner, const KxmSmartPtr<KxmElement>& /*pzOwner*/) override
    {
        KXU_GUARD("st_PostProcessForAssyElementProperty::ExecPostProcess", [&] {
            // A reference exists only after the first run has made it, so it also tells which run
            // this is.
            if (!m_pzReference.IsNull()) {
                // Second run: the element's alias did not come.
                if (!m_pzReference->FindLoadedAlias()) {
                    m_pzReference->DeleteElement();
                    m_pzReference = nullptr;
                }
                return;
            }
            const KxmSmartPtr<KxmOccurrence> pzOcc = st_GetOccurrence(m_zOccPath);
            if (pzOcc.IsNull()) {
                // Without the occurrence no reference can be made. The miss is recorded, the
                // attribute gets no property, and no second run is requested.
                ax_ErrorPush("st_PostProcessForAssyElementProperty::ExecPostProcess", 0, "A reference is not resolved.",
                             __FILE__, __LINE__);
                return;
            }
            m_pzReference = st_ChildScope(m_pzOwner)->CreateElementReference(pzOcc, m_zElementPath);
            KXU_ASSERT(!m_pzReference.IsNull());
            // The property is entered before the alias is looked up, so the second run has only
            // the reference itself to complete or delete.
            m_pzAttribute->InsertElementProperty(m_strKey.c_str(), KxmSmartPtr<KxmElement>(m_pzReference));
            // Setting pzNextOwner is what asks for the second run. Left alone, it ends the
            // waiting.
            if (!m_pzReference->FindLoadedAlias())
                pzNextOwner = m_zElementPath.GetRootElement();
        });
    }
    void OnPreDeleteWithFailure() override {}

private:
    KxmSmartPtr<KxmElementOwner> m_pzOwner;
    KxmSmartPtr<KxmAttribute> m_pzAttribute;
    std::string m_strKey;
    KxmAliasPath m_zElementPath;
    KxmAliasPath m_zOccPath;
    // Null until the first run has found the occurrence.
    KxmSmartPtr<KxmImportedElementBase> m_pzReference;
};

} // namespace

// The element and attribute names are converted once here, because they are compared with every
// attribute of every property. The reader is used for the document version, for colours and
// patterns, and for queuing post-processes.
KelPropertySubHandler::KelPropertySubHandler(KelQox3XmlReader* pzReader)
    : m_strPropertyName(MakeXmlName(vuq::qox3::PROPERTY)), m_strQox2PropertyName(MakeXmlName(vuq::qox3::QOX2_PROPERTY)),
      m_strOccName(MakeXmlName(vuq::qox3::A_OCC)), m_strEncodeName(MakeXmlName(vuq::qox3::A_ENCODE)),
      m_pzParentSubHandler(nullptr), m_nQox2Data(0), m_uType(0), m_pzReader(pzReader), m_bInProperty(false)
{
}

KelPropertySubHandler::~KelPropertySubHandler() = default;

// The other overloads end here. The holder is kept and not its element, since EndProperty asks it
// for the element anew with each property. Count and items are cleared so that data of an earlier
// owner cannot reach this one.
void KelPropertySubHandler::SetPropertyOwner(KelElementOwnerSax2SubHandler* pzParent,
                                             const KelElementHolderPtr& pzHolder,
                                             const KxmSmartPtr<KxmAttribute>& pzAttribute)
{
    m_pzParentSubHandler = pzParent;
    m_pzPropertyOwner = pzHolder;
    m_pzAttribute = pzAttribute;
    m_nQox2Data = 0;
    m_vecstrQox2Data.clear();
}

// With no attribute, "QOX2Property" elements are ignored, and "$QOX2Data" items are collected but
// not handed to anything at the end.
void KelPropertySubHandler::SetPropertyOwner(KelElementOwnerSax2SubHandler* pzParent,
                                             const KxmSmartPtr<KxmElement>& pzElement)
{
    SetPropertyOwner(pzParent, pzElement, KxmSmartPtr<KxmAttribute>());
}

// Wraps the element in a holder, so that a finished element and one supplied through a holder are
// treated alike afterwards.
void KelPropertySubHandler::SetPropertyOwner(KelElementOwnerSax2SubHandler* pzParent,
                                             const KxmSmartPtr<KxmElement>& pzElement,
                                             const KxmSmartPtr<KxmAttribute>& pzAttribute)
{
    KXU_GUARD("KelPropertySubHandler::SetPropertyOwner", [&] {
        SetPropertyOwner(pzParent, KelElementHolderPtr(new KelElementHolder(pzElement)), pzAttribute);
    });
}

void KelPropertySubHandler::StartHandler()
{
    KXU_GUARD("KelPropertySubHandler::StartHandler", [&] {
        // EndHandler drops the owner, so SetPropertyOwner has to be called before every start and
        // not only before the first.
        KXU_ASSERT(m_pzParentSubHandler != 0);
        KXU_ASSERT(!m_pzPropertyOwner.IsNull());
        m_uType = 0;
        m_bInProperty = false;
    });
}

void KelPropertySubHandler::EndHandler()
{
    KXU_GUARD("KelPropertySubHandler::EndHandler", [&] {
        // The owner goes whatever the data do, so that the next list starts clean.
        struct st_Reset {
            KelPropertySubHandler& zHandler;
            ~st_Reset()
            {
                // This destructor also runs when SetupAttributeQox2Data throws. The rule is
                // dropped too, so it applies to one list only and has to be set again for the
                // next.
                zHandler.m_pzRule = KelReadPropertyCompatibilityRulePtr();
                zHandler.m_pzPropertyOwner = KelElementHolderPtr();
                zHandler.m_pzAttribute = nullptr;
                zHandler.m_nQox2Data = 0;
                zHandler.m_vecstrQox2Data.clear();
                zHandler.m_bInProperty = false;
            }
        } zReset{*this};
        // Runs even when the list had no data items: a count of 0 and an empty list agree. The
        // reset object clears both after this call, not before it.
        if (!m_pzAttribute.IsNull())
            SetupAttributeQox2Data(m_pzAttribute);
    });
}

KelQox3Sax2SubHandler* KelPropertySubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                           const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelPropertySubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        // Only elements at depth 1 can be properties. Anything nested deeper leaves the key, value
        // and type of the open property untouched.
        if (GetDepth() != 1)
            return nullptr;
        if (IsName(acQName, m_strPropertyName))
            StartProperty(zAttributes);
        else if (IsName(acQName, m_strQox2PropertyName) && IsQox2PropertyDocument())
            StartQox2Property(zAttributes);
        // Null in every case: the properties are handled here and no other sub-handler takes over.
        return nullptr;
    });
}

void KelPropertySubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* acQName)
{
    KXU_GUARD("KelPropertySubHandler::EndElement", [&] {
        // The flag is false when the start turned the element down, for example for an empty key.
        // Its end then stores nothing.
        if (GetDepth() != 1 || !m_bInProperty)
            return;
        // Cleared before the value is stored, so that an exception from storing does not leave the
        // property open.
        m_bInProperty = false;
        if (IsName(acQName, m_strPropertyName))
            EndProperty();
        else if (IsName(acQName, m_strQox2PropertyName))
            EndQox2Property();
    });
}

void KelPropertySubHandler::Characters(const XMLCh* acText, XMLSize_t nLength)
{
    KXU_GUARD("KelPropertySubHandler::Characters", [&] {
        // Depth 2 means that a property element is open. Text between the elements, such as line
        // breaks, arrives at a lower depth and is left out.
        if (GetDepth() < 2 || !m_bInProperty || acText == nullptr)
            return;
        // The length marks the end of the text and not a terminator. The copy supplies the
        // terminator that the conversion relies on.
        const std::u16string strText(acText, nLength);
        // Appends, because a SAX parser may deliver one text in several calls. The text also
        // follows a "value" attribute: value "ab" with the text "cd" gives "abcd".
        m_strValue += ConvertToValueData(strText.c_str());
    });
}

// ---- Text by document version ----

bool KelPropertySubHandler::IsUtf8Document() const
{
    // Written as "not less than", so the first UTF-8 version itself counts as UTF-8.
    return !(m_pzReader->GetFileVersionToRead() < vuq::KelQox3Document::Utf8PropertyVersion());
}

bool KelPropertySubHandler::IsQox2PropertyDocument() const
{
    return !(m_pzReader->GetFileVersionToRead() < vuq::KelQox3Document::Qox2PropertyVersion());
}

std::string KelPropertySubHandler::ConvertToValueData(const XMLCh* acText) const
{
    // Must make the same choice as GetPropertyValue, which labels these bytes with their character
    // set. If the two differed, text outside ASCII would be misread.
    return IsUtf8Document() ? ToUtf8Text(acText) : ToAcpText(acText);
}

KxuString KelPropertySubHandler::GetPropertyValue() const
{
    return KxuString(m_strValue, IsUtf8Document() ? KXU_CHARSET_UTF8 : KXU_CHARSET_ACP);
}

// ---- "Property" ----

void KelPropertySubHandler::StartProperty(const Attributes& zAttributes)
{
    KXU_GUARD("KelPropertySubHandler::StartProperty", [&] {
        // Closed first, so that each early return below leaves the element ignored by Characters
        // and EndElement.
        m_bInProperty = false;
        if (m_pzPropertyOwner.IsNull())
            return;
        // These members still hold the previous property. An attribute that is absent from this
        // element must not inherit its value.
        m_strKey.clear();
        m_strValue.clear();
        m_strOccurrence.clear();
        m_uType = 0;
        bool bEncode = false;
        const XMLSize_t n = zAttributes.getLength();
        // The attributes may come in any order, so decoding waits until after the loop, when the
        // value, the type and the "encode" flag are all known.
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            const XMLCh* acValue = zAttributes.getValue(i);
            if (IsName(acName, m_strValueName))
                m_strValue = ConvertToValueData(acValue);
            else if (IsName(acName, m_strKeyName))
                m_strKey = ToCurrentModeText(acValue);
            else if (IsName(acName, m_strTypeName))
                m_uType = vuq::KelVuqEnumPropertyType::EnumFromString(ToCurrentModeText(acValue));
            else if (IsName(acName, m_strOccName))
                m_strOccurrence = ToCurrentModeText(acValue);
            else if (IsName(acName, m_strEncodeName))
                bEncode = ToCurrentModeText(acValue) == vuq::qox3::TRUE_TEXT;
        }
        if (m_strKey.empty()) {
            // Type 0 is what EndProperty takes to mean that there is nothing to store.
            m_uType = 0;
            return;
        }
        m_bInProperty = true;
        // Only text values are coded; the element text after it is not.
        if (bEncode && (m_uType & 0xFFu) == KXM_PROPTYPE_TEXT)
            m_strValue = vuq::KelBinaryDataCoder::Decode(m_strValue);
    });
}

void KelPropertySubHandler::EndProperty()
{
    KXU_GUARD(END_PROPERTY, [&] {
        // The type is taken out and reset first, so no later failure can leave it behind for the
        // next property.
        const uint32_t uType = m_uType;
        m_uType = 0;
        // Zero is also what remains when the element had no type attribute.
        if (uType == 0)
            return;
        KxuString strValue = GetPropertyValue();
        // The compatibility rule comes before everything else. A property it claims is neither
        // collected as data nor stored on the element.
        if (!m_pzRule.IsNull() && m_pzRule->HandleReadProperty(uType, m_strKey, strValue, m_strOccurrence))
            return;
        bool bTaken = false;
        try {
            bTaken = StoreQox2Data(m_strKey, strValue);
        } catch (KxuException& e) {
            ax_ErrorClear(END_PROPERTY, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        }
        // Data items are taken before the type is checked, so the count and the items of
        // "$QOX2Data" are collected whatever major type they were written with.
        if (bTaken || !st_IsStorableType(uType))
            return;
        try {
            // The holder may have no element to give. The property is then dropped without an
            // error.
            const KxmSmartPtr<KxmElement> pzElement = m_pzPropertyOwner->GetElement();
            if (!pzElement.IsNull())
                SetPropertyAsText(pzElement, uType, m_strKey, strValue, m_strOccurrence);
        } catch (KxuException& e) {
            // The exception ends here, so a value that cannot be stored costs this one property
            // and reading goes on with the next.
            ax_ErrorClear(END_PROPERTY, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        }
    });
}

// ---- "QOX2Property" ----

void KelPropertySubHandler::StartQox2Property(const Attributes& zAttributes)
{
    KXU_GUARD("KelPropertySubHandler::StartQox2Property", [&] {
        m_bInProperty = false;
        // These properties can be stored on an attribute only. For other owners the element stays
        // closed and its text and end are ignored.
        if (m_pzAttribute.IsNull())
            return;
        m_strKey.clear();
        m_strValue.clear();
        m_strOccurrence.clear();
        m_uType = 0;
        bool bEncode = false;
        const XMLSize_t n = zAttributes.getLength();
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            const XMLCh* acValue = zAttributes.getValue(i);
            if (IsName(acName, m_strKeyName))
                m_strKey = ToUtf8Text(acValue);
            else if (IsName(acName, m_strValueName))
                m_strValue = ToUtf8Text(acValue);
            else if (IsName(acName, m_strEncodeName))
                bEncode = ToCurrentModeText(acValue) == vuq::qox3::TRUE_TEXT;
        }
        if (m_strKey.empty())
            return;
        m_bInProperty = true;
        // There is no type to consult here, so the flag alone decides, unlike in StartProperty,
        // where only text values are decoded.
        if (bEncode)
            m_strValue = vuq::KelBinaryDataCoder::Decode(m_strValue);
    });
}

void KelPropertySubHandler::EndQox2Property()
{
    KXU_GUARD("KelPropertySubHandler::EndQox2Property", [&] {
        if (m_pzAttribute.IsNull())
            return;
        try {
            // The key is labelled UTF-8 because StartQox2Property converted it that way in every
            // case.
            m_pzAttribute->AddQox2PropertyRawDataForVuqInternalUse(KxuString(m_strKey, KXU_CHARSET_UTF8),
                                                                   GetPropertyValue());
        } catch (KxuException& e) {
            ax_ErrorClear("KelPropertySubHandler::EndQox2Property", e.GetErrorCode(), e.GetMessage(), __FILE__,
                          __LINE__);
        }
    });
}

// ---- Neutral-format-2 data ----

bool KelPropertySubHandler::StoreQox2Data(const std::string& strKey, const KxuString& strValue)
{
    // True means that the key belonged to "$QOX2Data" and is used up; false sends the property on
    // to ordinary storage. With a count of 3, the items 0, 1 and 2 are accepted in that order.
    return KXU_GUARD("KelPropertySubHandler::StoreQox2Data", [&] {
        const KxmPropertyKey zDataKey(QOX2_DATA_KEY);
        const KxmPropertyKey zKey(strKey.c_str());
        if (zKey == zDataKey.GetArraySizeKey()) {
            KxuString strCount = strValue;
            m_nQox2Data = mog_atol(strCount.GetString().c_str());
            // The announced count is not trusted for memory: a count of 1000000 reserves 1024
            // places, and the list grows only with the items that really come.
            if (m_nQox2Data > 0)
                m_vecstrQox2Data.reserve(static_cast<size_t>(std::min<int32_t>(m_nQox2Data, QOX2_DATA_RESERVE_LIMIT)));
            return true;
        }
        uint64_t uIndex = 0;
        if (!zKey.IsArrayIndexOf(zDataKey, &uIndex))
            return false;
        // Items come in the order of their indices after their count: an
        // index beyond the count, or one that leaves a gap, would let the
        // document size the list at will.
        if (m_nQox2Data <= 0 || uIndex >= static_cast<uint64_t>(m_nQox2Data) || uIndex > m_vecstrQox2Data.size())
            throw KxuRuntimeErrorWithMsg("$QOX2Data item out of order or beyond its count", __FILE__, __LINE__);
        // An index equal to the size appends. A smaller one repeats an item and overwrites it, so
        // after the items 0 and 1 another 1 replaces the second entry and the size stays 2.
        if (uIndex == m_vecstrQox2Data.size())
            m_vecstrQox2Data.push_back(strValue);
        else
            m_vecstrQox2Data[static_cast<size_t>(uIndex)] = strValue;
        return true;
    });
}

void KelPropertySubHandler::SetupAttributeQox2Data(const KxmSmartPtr<KxmAttribute>& pzAttribute)
{
    KXU_GUARD("KelPropertySubHandler::SetupAttributeQox2Data", [&] {
        // The announced count must be met exactly: a count of 3 with two items raises. The sign is
        // checked first, because a negative count would turn into a huge number in the cast.
        if (m_nQox2Data < 0 || static_cast<size_t>(m_nQox2Data) != m_vecstrQox2Data.size())
            throw KxuRuntimeError("m_nQox2Data == m_vecstrQox2Data.size()", __FILE__, __LINE__);
        // Documents of the newer versions carry QOX2 properties in elements of their own, so every
        // item is data. In older ones the properties follow the data in the same list and have to
        // be split off.
        if (IsQox2PropertyDocument())
            pzAttribute->AddQox2Data(m_vecstrQox2Data);
        else
            SeparateAttrDataIntoQox2DataAndProperty(pzAttribute, m_vecstrQox2Data);
    });
}

void KelPropertySubHandler::SeparateAttrDataIntoQox2DataAndProperty(const KxmSmartPtr<KxmAttribute>& pzAttribute,
                                                                    const std::vector<KxuString>& vecItems)
{
    KXU_GUARD("KelPropertySubHandler::SeparateAttrDataIntoQox2DataAndProperty", [&] {
        if (vecItems.empty())
            return;
        const int32_t nAttrData = static_cast<int32_t>(vecItems.size());
        // The number of leading items that are data depends on the attribute type. A negative
        // length means there is no fixed split, and all items are then taken as data.
        int32_t nQox2Data = KxmEnumAttributeType(pzAttribute->GetAttributeType()).GetQox2DataLenBase();
        if (nQox2Data < 0)
            nQox2Data = nAttrData;
        if (nQox2Data == nAttrData) {
            pzAttribute->AddQox2Data(vecItems);
            return;
        }
        // Fewer items than the type's data length cannot be split and fail here.
        KXU_ASSERT(nQox2Data < nAttrData);
        // With 7 items and a data length of 5, items 0 to 4 become data and items 5 and 6 go on to
        // the properties.
        pzAttribute->AddQox2Data(std::vector<KxuString>(vecItems.begin(), vecItems.begin() + nQox2Data));
        std::vector<std::string> vecAcpText;
        // The property part is handed over as plain strings in ACP, whatever character set the
        // items were read in.
        for (auto it = vecItems.begin() + nQox2Data; it != vecItems.end(); ++it)
            vecAcpText.push_back(it->GetAcpString());
        pzAttribute->SetAllQox2PropertyByQox2DataFormat(vecAcpText);
    });
}

// ---- Typed values ----

void KelPropertySubHandler::SetPropertyAsText(const KxmSmartPtr<KxmElement>& pzElement, uint32_t uType,
                                              const std::string& strKey, KxuString& strValue,
                                              const std::string& strOccurrence)
{
    KXU_GUARD("KelPropertySubHandler::SetPropertyAsText", [&] {
        // Elements, colours and hatching patterns are given as references that need a lookup, so
        // they are handled apart. The whole type is compared here, not just its low byte.
        switch (uType) {
        case KXM_PROPTYPE_ELEMENT: {
            KxuString strRefData = strValue;
            SetElementProperty(pzElement, strKey, strRefData.GetString(), strOccurrence);
            return;
        }
        case KXM_PROPTYPE_COLOR: {
            KxuString strNumber = strValue;
            // A number the header did not define stores nothing.
            KxmMaterialColor* pzColor = m_pzReader->LookupColor(mog_atol(strNumber.GetString().c_str()));
            if (pzColor != nullptr)
                pzElement->SetMaterialColorProperty(strKey.c_str(), pzColor);
            return;
        }
        case KXM_PROPTYPE_HATCHING_PATTERN: {
            KxuString strNumber = strValue;
            const KxmHatchingPatternPtr pzPattern =
                m_pzReader->LookupHatchingPattern(mog_atol(strNumber.GetString().c_str()));
            // Stricter than for colours: an undefined pattern number raises. EndProperty catches
            // that, so only this property is lost.
            KXU_ASSERT(!pzPattern.IsNull());
            pzElement->SetProperty(strKey.c_str(), KxmPropertyValue(pzPattern));
            return;
        }
        default: break;
        }
        KxmPropertyValue zValue;
        // The text must convert completely before anything is set, so a failed conversion leaves
        // the element's property as it was.
        if (ax_SetPropertyValueAsText(zValue, KxmEnumPropertyType(uType), strValue) != AX_PROPERTY_TEXT_OK)
            throw KxuRuntimeErrorWithMsg("ax_SetMoxPropertyValueAsText", __FILE__, __LINE__);
        pzElement->SetProperty(strKey.c_str(), zValue);
    });
}

// Handles two forms of reference. A plain id such as "o1" names an element in the owner's scope
// and is entered directly. An id followed by alias steps, such as "c1/2/1", becomes an imported
// reference that may be entered before its alias is known. With an occurrence given, the reference
// is made through CreateAssyElement.
void KelPropertySubHandler::SetElementProperty(const KxmSmartPtr<KxmElement>& pzElement, const std::string& strKey,
                                               const std::string& strRefData, const std::string& strOccurrence)
{
    KXU_GUARD("KelPropertySubHandler::SetElementProperty", [&] {
        // An empty value is recorded and skipped, not raised.
        if (strRefData.empty()) {
            ax_ErrorPush("KelPropertySubHandler::SetElementProperty", 0, "Property value is empty.", __FILE__,
                         __LINE__);
            return;
        }
        KXU_ASSERT(m_pzParentSubHandler != 0);
        KxmSmartPtr<KxmAttribute> pzAttribute;
        pzElement.DynamicCast(pzAttribute);
        // Element properties are supported on attributes only. Any other owner of the property
        // fails here.
        KXU_ASSERT(!pzAttribute.IsNull());
        const KxmSmartPtr<KxmElementOwner> pzOwner = pzAttribute->GetElementOwner();

        std::string strIdText;
        std::string strRest;
        KelElementOwnerSax2SubHandler::SeparateReferenceData(strRefData, &strIdText, &strRest);
        const KxmSmartPtr<KxmElement> pzElementOfId = m_pzParentSubHandler->FindElementInScope(pzOwner, strIdText);
        // A plain id may belong to an element that comes later in the document. It is then noted
        // as missing under its id text, so that the relation is not lost.
        if (strRest.empty()) {
            if (!pzElementOfId.IsNull())
                m_pzParentSubHandler->AddElementPropertyInOrder(pzAttribute, strKey, pzElementOfId);
            else
                m_pzParentSubHandler->AddMissingElementPropertyInOrder(pzAttribute, strKey, strIdText);
            return;
        }

        // Unlike a plain id, the first part of a path has to be known already, because the alias
        // path is rooted at that element.
        KXU_ASSERT(!pzElementOfId.IsNull());
        const KxmAliasPath zUsedElementAliasPath(pzElementOfId, strRest);
        KXU_ASSERT(zUsedElementAliasPath.IsValid());
        KxmSmartPtr<KxmImportedElementBase> pzReference;
        if (!strOccurrence.empty()) {
            pzReference = CreateAssyElement(pzOwner, pzAttribute, strKey, strOccurrence, zUsedElementAliasPath);
            // Otherwise it waits for its occurrence.
            if (pzReference.IsNull())
                return;
        } else {
            // A null occurrence makes a reference that is not tied to a place in an assembly.
            pzReference = st_ChildScope(pzOwner)->CreateElementReference(KxmSmartPtr<KxmOccurrence>(),
                                                                         zUsedElementAliasPath);
            KXU_ASSERT(!pzReference.IsNull());
        }
        // Entered before the alias is looked up, so the property takes its place in the order even
        // when the alias comes later.
        m_pzParentSubHandler->AddElementPropertyInOrder(pzAttribute, strKey, KxmSmartPtr<KxmElement>(pzReference));
        if (!pzReference->FindLoadedAlias()) {
            // The alias can still come while its root element is being read.
            bool bOwnerLoaded = true;
            const KxmSmartPtr<KxmElementAlias> pzAlias = zUsedElementAliasPath.FindAlias(&bOwnerLoaded);
            // Waiting makes sense only when the root is loaded and merely lacks the alias. For a
            // root that is not loaded, the reference stays as it is and nothing is queued.
            if (pzAlias.IsNull() && bOwnerLoaded)
                m_pzReader->AddPostProcessFor(zUsedElementAliasPath.GetRootElement(),
                                              new st_PostProcessToFindAliasOfReference(pzReference));
        }
    });
}

// Makes the reference for an element seen through an occurrence. Null means that the occurrence is
// not there yet and that a post-process has taken over creating the reference and entering the
// property, so the caller must not enter anything itself.
KxmSmartPtr<KxmImportedElementBase> KelPropertySubHandler::CreateAssyElement(
    const KxmSmartPtr<KxmElementOwner>& pzOwner, const KxmSmartPtr<KxmAttribute>& pzAttribute,
    const std::string& strKey, const std::string& strOccurrence, const KxmAliasPath& zElementPath)
{
    return KXU_GUARD("KelPropertySubHandler::CreateAssyElement", [&] {
        std::string strIdText;
        std::string strRest;
        KelElementOwnerSax2SubHandler::SeparateReferenceData(strOccurrence, &strIdText, &strRest);
        const KxmSmartPtr<KxmElement> pzElementOfId = m_pzParentSubHandler->FindElementInScope(pzOwner, strIdText);
        KXU_ASSERT(!pzElementOfId.IsNull());
        KxmSmartPtr<KxmOccurrence> pzSpecifyingOcc;
        // With a rest, the occurrence is found through aliases under the named element. Without
        // one, the id has to be that of the occurrence itself.
        if (!strRest.empty()) {
            KxmSmartPtr<KxmElementOwner> pzRootElemOfOcc;
            pzElementOfId.DynamicCast(pzRootElemOfOcc);
            // The cast serves as a check only: aliases can be looked up under an element owner and
            // nothing else.
            KXU_ASSERT(!pzRootElemOfOcc.IsNull());
            const KxmAliasPath zOccPath(pzElementOfId, strRest);
            pzSpecifyingOcc = st_GetOccurrence(zOccPath);
            if (pzSpecifyingOcc.IsNull()) {
                const KxmSmartPtr<KxmElement> pzOccOwner = zOccPath.GetRootElement();
                KXU_ASSERT(!pzOccOwner.IsNull());
                // Queued for the root of the occurrence path, not of the element path, since the
                // occurrence is needed first. The post-process asks for the element's root itself
                // if that alias is late as well.
                m_pzReader->AddPostProcessFor(pzOccOwner, new st_PostProcessForAssyElementProperty(
                                                              pzOwner, pzAttribute, strKey, zElementPath, zOccPath));
                return KxmSmartPtr<KxmImportedElementBase>();
            }
        } else {
            pzElementOfId.DynamicCast(pzSpecifyingOcc);
            // An id that names something other than an occurrence is an error and does not wait,
            // because the element is already known.
            KXU_ASSERT(!pzSpecifyingOcc.IsNull());
        }
        return st_ChildScope(pzOwner)->CreateElementReference(pzSpecifyingOcc, zElementPath);
    });
}

} // namespace mox
