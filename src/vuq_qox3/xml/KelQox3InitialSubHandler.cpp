/*
 * Splits a main document into its top-level parts as the parser reports elements. At depth 1 the
 * root's attributes are taken; at depth 2 the element name decides which sub-handler gets the
 * content, and null means that no handler takes it. A component is made and registered with the
 * reader under its id number before its content is read, so it can be looked up by that number.
 * References go through the reader's file operator instead; a failure there costs only that
 * reference, while a failure in creating a component ends the read.
 */
#include "vuq_qox3/xml/KelQox3InitialSubHandler.h"

#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char START_ELEMENT[] = "KelQox3InitialSubHandler::StartElement";

// The component number of an id text "c<number>"; false for any other text.
bool st_ReadComponentNumber(const std::string& strIdText, int32_t* piNumber)
{
    // On false *piNumber keeps its value, so the callers' starting 0 stays for an id such as "7";
    // for "c12" the letter is skipped and 12 is stored.
    if (strIdText.empty() || strIdText[0] != 'c')
        return false;
    *piNumber = mog_atol(strIdText.c_str() + 1);
    return true;
}

} // namespace

// The names are converted to UTF-16 once here, because they are compared again and again during
// the parse. Both component sub-handlers are members and are reused for one component after
// another.
KelQox3InitialSubHandler::KelQox3InitialSubHandler(const KxmModelSessionPtr& pzModel, KelQox3XmlReader* pzReader)
    : KelQox3Sax2InitialSubHandler(pzReader), m_strComponentName(MakeXmlName(vuq::qox3::COMPONENT)),
      m_strComponentRefName(MakeXmlName(vuq::qox3::COMPONENT_REF)), m_strIdName(MakeXmlName(vuq::qox3::A_ID)),
      m_strRefName(MakeXmlName(vuq::qox3::A_REF)), m_strEncodeName(MakeXmlName(vuq::qox3::A_ENCODE)),
      m_strFileName(MakeXmlName(vuq::qox3::A_FILE)), m_strEncodePathName(MakeXmlName(vuq::qox3::A_ENCODE_PATH)),
      m_strTrueText(MakeXmlName(vuq::qox3::TRUE_TEXT)), m_pzModel(pzModel), m_zComponentSubHandler(pzReader),
      m_zModelComponentSubHandler(pzReader)
{
    m_zHeaderSubHandler.SetModelSession(pzModel);
}

KelQox3InitialSubHandler::~KelQox3InitialSubHandler() = default;

KelQox3Sax2SubHandler* KelQox3InitialSubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                              const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD(START_ELEMENT, [&]() -> KelQox3Sax2SubHandler* {
        if (GetDepth() == 1) {
            // A root with another name does not stop the read; its attributes, the version among
            // them, are just not taken.
            if (IsName(acQName, m_strQox3Name))
                StartQox3(zAttributes);
            return nullptr;
        }
        // Only direct children of the root start a part; a "Component" nested deeper creates
        // nothing.
        if (GetDepth() != 2)
            return nullptr;
        if (IsName(acQName, m_strHeadName))
            return &m_zHeaderSubHandler;
        if (IsName(acQName, m_strComponentName)) {
            const KxmSmartPtr<KxmComponent> pzComponent = AddComponent(zAttributes);
            KelComponentSubHandler& zHandler = pzComponent->GetType() == KXM_COMPONENT_TYPE_MODEL
                                                   ? m_zModelComponentSubHandler
                                                   : m_zComponentSubHandler;
            // Must come before the handler is returned: the same object may have served the
            // previous component, and the new content has to go to this one.
            zHandler.SetComponent(pzComponent);
            return &zHandler;
        }
        if (IsName(acQName, m_strComponentRefName)) {
            // A reference that cannot be resolved is reported and the read
            // goes on; its content lies in its own file either way.
            try {
                const KxmSmartPtr<KxmComponent> pzComp = ResolveComponentReference(zAttributes);
                // Stands inside the try so that a null result is reported and skipped like a
                // thrown error.
                KXU_ASSERT(!pzComp.IsNull());
            } catch (KxuException& e) {
                ax_ErrorClear(START_ELEMENT, e.GetErrorCode(), "Failed to resolve component reference.", __FILE__,
                              __LINE__);
            }
            return nullptr;
        }
        return nullptr;
    });
}

void KelQox3InitialSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* /*acQName*/) {}

KxmSmartPtr<KxmComponent> KelQox3InitialSubHandler::AddComponent(const Attributes& zAttributes)
{
    return KXU_GUARD("KelQox3InitialSubHandler::AddComponent", [&] {
        KXU_ASSERT(!m_pzModel.IsNull());
        std::string strType;
        // Stays 0 without a "c" id; several such components then share the number 0.
        int32_t iNumber = 0;
        const XMLSize_t n = zAttributes.getLength();
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strTypeName))
                strType = ToAcpText(zAttributes.getValue(i));
            else if (IsName(acName, m_strIdName))
                st_ReadComponentNumber(ToAcpText(zAttributes.getValue(i)), &iNumber);
        }
        // The type text must match exactly: "Part" is not "part", and an unknown kind makes
        // CreateComponent fail, which ends the read.
        const int32_t iKind = vuq::KelEnumComponentType::EnumFromString(strType);
        const KxmSmartPtr<KxmModel> pzModel = m_pzModel->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        KxmSmartPtr<KxmComponent> pzComponent;
        if (iKind == KXM_COMPONENT_TYPE_MODEL) {
            // The model already has this component, so none is created, and no anchor id is set on
            // it.
            pzComponent = pzModel->GetModelComponentForVuqInternalUse();
        } else {
            pzComponent = pzModel->CreateComponent(iKind);
            SetAnchorId(KxmSmartPtr<KxmElement>(pzComponent), iNumber);
        }
        m_pzReader->RegisterCreatedComponent(iNumber, pzComponent);
        return pzComponent;
    });
}

KxmSmartPtr<KxmComponent> KelQox3InitialSubHandler::ResolveComponentReference(const Attributes& zAttributes)
{
    return KXU_GUARD("KelQox3InitialSubHandler::ResolveComponentReference", [&] {
        KelQox3XmlReader::ComponentFileOperator* pzOperator = m_pzReader->m_pzComponentFileOperator;
        // Without an operator nothing can be resolved; StartElement catches the failure and the
        // reference is skipped.
        KXU_ASSERT(pzOperator != 0);
        int32_t iNumber = 0;
        std::string strReference;
        std::string strFile;
        // Only the exact text "true" turns decoding on; with "TRUE" the value stays as written.
        bool bEncode = false;
        bool bEncodePath = false;
        const XMLSize_t n = zAttributes.getLength();
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            const XMLCh* acValue = zAttributes.getValue(i);
            if (IsName(acName, m_strIdName))
                st_ReadComponentNumber(ToAcpText(acValue), &iNumber);
            else if (IsName(acName, m_strRefName))
                strReference = ToUtf8Text(acValue);
            else if (IsName(acName, m_strFileName))
                strFile = ToUtf8Text(acValue);
            else if (IsName(acName, m_strEncodeName))
                bEncode = IsName(acValue, m_strTrueText);
            else if (IsName(acName, m_strEncodePathName))
                bEncodePath = IsName(acValue, m_strTrueText);
        }
        // Decoding waits for the end of the loop, because "encode" may follow "ref" in the
        // attribute list.
        if (bEncode)
            strReference = vuq::KelBinaryDataCoder::Decode(strReference);
        // Must precede the name check, which has to see the name that is really used and not its
        // coded form.
        if (bEncodePath && !strFile.empty())
            strFile = vuq::KelBinaryDataCoder::Decode(strFile);
        // The file lies beside the document: never a path the document chooses.
        if (!strFile.empty())
            vuq::KelCheckPlainFileName(strFile);
        const KxmSmartPtr<KxmComponent> pzComponent = pzOperator->GetReferencedComponent(strReference, strFile);
        // A null result registers nothing, so a lookup of this number finds no component.
        if (!pzComponent.IsNull()) {
            m_pzReader->RegisterCreatedComponent(iNumber, pzComponent);
            SetAnchorId(KxmSmartPtr<KxmElement>(pzComponent), iNumber);
        }
        return pzComponent;
    });
}

} // namespace mox
