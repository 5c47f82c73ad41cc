#include "vuq_qox3/xml/KelOccTreeSubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelPropertySubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char OCCURRENCE_HEADER[] = "o";
const char OCC_INST_HEADER[] = "oi";
const char COMPONENT_HEADER[] = "c";
const char NO_REP_TEXT[] = "null";
const char UNRESOLVED_REP_TEXT[] = "Failed to resolve representation reference.";

// Sets an occurrence's comp rep once the owner of the alias that names it
// has been read (a component's aliases follow its occurrence trees).
class st_PostProcessForUsedRepOfOcc : public KelQox3XmlReader::PostProcess {
public:
    st_PostProcessForUsedRepOfOcc(const KxmSmartPtr<KxmOccurrence>& pzOccurrence, const std::string& strElementPart)
        : m_pzOccurrence(pzOccurrence), m_strElementPart(strElementPart)
    {
    }

    // The setting is finished either way: it never waits for a further owner.
    void ExecPostProcess(KxmSmartPtr<KxmElement>& /*pzNextOwner*/, const KxmSmartPtr<KxmElement>& pzOwner) override
    {
        KXU_GUARD("st_PostProcessForUsedRepOfOcc::ExecPostProcess", [&] {
            const KxmSmartPtr<KxmElementAlias> pzAlias =
                KelElementOwnerSax2SubHandler::GetAliasFromAliasIndex(pzOwner, m_strElementPart);
            if (pzAlias.IsNull()) {
                ax_ErrorPush("st_PostProcessForUsedRepOfOcc::ExecPostProcess", 0, UNRESOLVED_REP_TEXT, __FILE__,
                             __LINE__);
                return;
            }
            SetRepresentation(m_pzOccurrence, pzAlias);
        });
    }

    void OnPreDeleteWithFailure() override {}

    static bool SetRepresentation(const KxmSmartPtr<KxmOccurrence>& pzOccurrence,
                                  const KxmSmartPtr<KxmElementAlias>& pzAlias)
    {
        return KXU_GUARD("st_PostProcessForUsedRepOfOcc::SetRepresentation", [&] {
            std::vector<KxmSmartPtr<KxmElement>> vpzElements;
            pzAlias->Resolve(&vpzElements);
            if (vpzElements.empty()) {
                ax_ErrorPush("st_PostProcessForUsedRepOfOcc::SetRepresentation", 0, UNRESOLVED_REP_TEXT, __FILE__,
                             __LINE__);
                return false;
            }
            KxmSmartPtr<KxmCompRep> pzRep;
            vpzElements.front().DynamicCast(pzRep);
            KXU_ASSERT(!pzRep.IsNull());
            // Configuring here would build children from the base that the
            // document lists itself; the flag comes from the document.
            pzOccurrence->SetRepresentationWithoutConfigure(pzRep);
            return true;
        });
    }

private:
    KxmSmartPtr<KxmOccurrence> m_pzOccurrence;
    std::string m_strElementPart;
};

} // namespace

KelOccTreeSubHandler::KelOccTreeSubHandler(KelQox3XmlReader* pzReader)
    : KelElementOwnerSax2SubHandler(pzReader), m_strOccTreeName(MakeXmlName(vuq::qox3::OCC_TREE)),
      m_strOccName(MakeXmlName(vuq::qox3::OCC)), m_strOccInstName(MakeXmlName(vuq::qox3::OCC_INST)),
      m_strBaseName(MakeXmlName(vuq::qox3::A_BASE)), m_strRepName(MakeXmlName(vuq::qox3::A_REP)),
      m_strIsConfiguredName(MakeXmlName(vuq::qox3::A_IS_CONFIGURED)), m_bOccInstPending(false)
{
}

KelOccTreeSubHandler::~KelOccTreeSubHandler() = default;

void KelOccTreeSubHandler::SetOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    m_pzOccTree = pzOccTree;
}

void KelOccTreeSubHandler::StartHandler()
{
    KXU_GUARD("KelOccTreeSubHandler::StartHandler", [&] {
        m_vpzPropertyOwner.clear();
        m_vpzOccurrence.clear();
        PushPropertyOwner(KxmSmartPtr<KxmElement>(m_pzOccTree));
        m_mapIdToElement.clear();
        m_bOccInstPending = false;
        KelElementOwnerSax2SubHandler::StartHandler();
    });
}

void KelOccTreeSubHandler::EndHandler()
{
    KXU_GUARD("KelOccTreeSubHandler::EndHandler", [&] {
        if (!m_pzOccTree.IsNull())
            GetReader()->ExecPostProcessFor(KxmSmartPtr<KxmElement>(m_pzOccTree));
        m_vpzPropertyOwner.clear();
        m_vpzOccurrence.clear();
        m_mapIdToElement.clear();
        m_pzOccTree = nullptr;
        KelElementOwnerSax2SubHandler::EndHandler();
    });
}

KelQox3Sax2SubHandler* KelOccTreeSubHandler::StartElement(const XMLCh* acUri, const XMLCh* acLocalName,
                                                          const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelOccTreeSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        // Exactly one entry per element keeps the stack in step with the ends.
        const int32_t n = GetDepth();
        const int32_t nOccurrence = static_cast<int32_t>(m_vpzOccurrence.size());
        KxmSmartPtr<KxmElement> pzTop;
        if (!m_vpzPropertyOwner.empty())
            pzTop = m_vpzPropertyOwner.back();

        if (n == nOccurrence + 1) {
            if (IsName(acQName, m_strOccName)) {
                const KxmSmartPtr<KxmOccurrence> pzOcc = AddOccurrence(zAttributes);
                if (pzOcc.IsNull())
                    ax_ErrorClear("KelOccTreeSubHandler::StartElement", 0, "AddOccurrence", __FILE__, __LINE__);
                m_bOccInstPending = !pzOcc.IsNull();
                PushPropertyOwner(KxmSmartPtr<KxmElement>(pzOcc));
                return nullptr;
            }
            if (nOccurrence == 0) {
                // The tree's own "Properties", "Attrs" and "Aliases".
                KelQox3Sax2SubHandler* pzHandler =
                    KelElementOwnerSax2SubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
                PushPropertyOwner(KxmSmartPtr<KxmElement>());
                return pzHandler;
            }
            if (IsName(acQName, m_strOccInstName)) {
                KXU_ASSERT(nOccurrence > 1);
                KxmSmartPtr<KxmElement> pzEntry;
                if (m_bOccInstPending) {
                    pzEntry = KxmSmartPtr<KxmElement>(ModifyOccInst(zAttributes));
                    m_bOccInstPending = false;
                }
                PushPropertyOwner(pzEntry);
                return nullptr;
            }
            if (IsName(acQName, m_strPropertiesName)) {
                KelPropertySubHandler* pzProperties = GetReader()->GetPropertySubHandler();
                pzProperties->SetPropertyOwner(this, pzTop);
                PushPropertyOwner(KxmSmartPtr<KxmElement>());
                return pzProperties;
            }
        } else if (n == nOccurrence + 2 && IsName(acQName, m_strPropertiesName)) {
            KxmSmartPtr<KxmOccInst> pzInst;
            if (!pzTop.IsNull() && pzTop.DynamicCast(pzInst)) {
                KelPropertySubHandler* pzProperties = GetReader()->GetPropertySubHandler();
                pzProperties->SetPropertyOwner(this, pzTop);
                PushPropertyOwner(KxmSmartPtr<KxmElement>());
                return pzProperties;
            }
        }
        // For example the "Attr" entries of the tree's "Attrs".
        KelQox3Sax2SubHandler* pzHandler =
            KelElementOwnerSax2SubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
        PushPropertyOwner(KxmSmartPtr<KxmElement>());
        return pzHandler;
    });
}

void KelOccTreeSubHandler::EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName)
{
    KXU_GUARD("KelOccTreeSubHandler::EndElement", [&] {
        PopPropertyOwner();
        const bool bOcc = IsName(acQName, m_strOccName);
        const int32_t nOccurrence = static_cast<int32_t>(m_vpzOccurrence.size());
        if (bOcc && GetDepth() == nOccurrence) {
            KXU_ASSERT(nOccurrence > 0);
            m_vpzOccurrence.pop_back();
            m_bOccInstPending = false;
            return;
        }
        // The end of an "Occ" that made nothing also closes its chance of an
        // "OccInst": one that follows belongs to no new occurrence.
        if (bOcc)
            m_bOccInstPending = false;
        KelElementOwnerSax2SubHandler::EndElement(acUri, acLocalName, acQName);
    });
}

KxmSmartPtr<KxmElementOwner> KelOccTreeSubHandler::GetElementOwner()
{
    return KxmSmartPtr<KxmElementOwner>(m_pzOccTree);
}

KxmSmartPtr<KxmAttribute> KelOccTreeSubHandler::CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                                                int32_t iType)
{
    return KXU_GUARD("KelOccTreeSubHandler::CreateAttribute", [&] {
        if (m_pzOccTree.IsNull() || pzAttributeOwner != m_pzOccTree)
            return KxmSmartPtr<KxmAttribute>();
        const KxmSmartPtr<KxmAttribute> pzAttribute = m_pzOccTree->CreateAttribute();
        KXU_ASSERT(!pzAttribute.IsNull());
        pzAttribute->SetAttributeType(iType);
        return pzAttribute;
    });
}

KxmSmartPtr<KxmElement> KelOccTreeSubHandler::FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                                     const std::string& strIdText)
{
    return KXU_GUARD("KelOccTreeSubHandler::FindElementInOwnerById", [&] {
        KXU_ASSERT(!GetOccTree().IsNull());
        if (pzOwner != m_pzOccTree)
            return KxmSmartPtr<KxmElement>();
        const auto it = m_mapIdToElement.find(strIdText);
        if (it != m_mapIdToElement.end())
            return it->second;
        const KxmSmartPtr<KxmElement> pzFound =
            KelElementOwnerSax2SubHandler::FindElementInOwnerById(pzOwner, strIdText);
        if (pzFound.IsNull()) {
            const std::string strText = "Missing id, " + strIdText + ", in occurrence tree.";
            ax_ErrorPush("KelOccTreeSubHandler::FindElementInOwnerById", 0, strText.c_str(), __FILE__, __LINE__);
        }
        return pzFound;
    });
}

KxmSmartPtr<KxmOccurrence> KelOccTreeSubHandler::AddOccurrence(const Attributes& zAttributes)
{
    return KXU_GUARD("KelOccTreeSubHandler::AddOccurrence", [&] {
        KXU_ASSERT(!GetOccTree().IsNull());
        bool bHasBase = false;
        bool bHasRep = false;
        bool bHasConfigured = false;
        bool bConfigured = false;
        std::string strBase;
        std::string strRep;
        std::string strIdText;
        int32_t iId = 0;
        const XMLSize_t nAttributes = zAttributes.getLength();
        for (XMLSize_t i = 0; i < nAttributes; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strBaseName)) {
                bHasBase = true;
                strBase = ToAcpText(zAttributes.getValue(i));
            } else if (IsName(acName, m_strIdName)) {
                const std::string strText = ToAcpText(zAttributes.getValue(i));
                if (!strText.empty() && KelXmlAnchorText(strText).GetHeader() == OCCURRENCE_HEADER) {
                    strIdText = strText;
                    iId = KelXmlAnchorText(strText).GetIdNumber();
                    KXU_ASSERT(iId > 0);
                }
            } else if (IsName(acName, m_strRepName)) {
                strRep = ToAcpText(zAttributes.getValue(i));
                bHasRep = strRep != NO_REP_TEXT;
            } else if (IsName(acName, m_strIsConfiguredName)) {
                bHasConfigured = true;
                bConfigured = ToAcpText(zAttributes.getValue(i)) == vuq::qox3::TRUE_TEXT;
            }
        }

        KxmSmartPtr<KxmOccurrence> pzBaseOcc;
        if (bHasBase) {
            pzBaseOcc = GetBaseOccurrence(strBase);
            if (pzBaseOcc.IsNull())
                return KxmSmartPtr<KxmOccurrence>();
        }

        const KxmSmartPtr<KxmOccTreeScope> pzScope = m_pzOccTree->GetOccTreeScope();
        const KxmSmartPtr<KxmOccurrence> pzOcc = pzScope->CreateOccurrence(pzBaseOcc);
        if (!strIdText.empty()) {
            m_mapIdToElement[strIdText] = KxmSmartPtr<KxmElement>(pzOcc);
            // Element properties of the tree's attributes may wait for it.
            CheckAndExecMissingElementPostProcess(strIdText, KxmSmartPtr<KxmElement>(pzOcc));
        }

        if (bHasRep) {
            std::string strOwnerPart;
            std::string strElementPart;
            SeparateReferenceData(strRep, &strOwnerPart, &strElementPart);
            KxmSmartPtr<KxmElementOwner> pzOwner;
            if (!SetRepresentationOfOccurrence(pzOcc, strOwnerPart, strElementPart, &pzOwner) && !pzOwner.IsNull())
                GetReader()->AddPostProcessFor(KxmSmartPtr<KxmElement>(pzOwner),
                                               new st_PostProcessForUsedRepOfOcc(pzOcc, strElementPart));
        }

        const bool bRoot = m_vpzOccurrence.empty();
        if (!bRoot) {
            KXU_ASSERT(!pzBaseOcc.IsNull());
            const KxmSmartPtr<KxmOccInst> pzBaseInst = pzBaseOcc->GetParentOccInst();
            const KxmSmartPtr<KxmOccInst> pzInst = pzScope->CreateOccInst(pzBaseInst);
            pzOcc->AttachParentOccInst(pzInst);
            // The parent's configured state is the document's, not the
            // attach's: configuring it would also build the children of its
            // base, which the document lists itself.
            m_vpzOccurrence.back()->AttachChildOccInstWithoutConfigure(pzInst);
            if (pzBaseInst.IsNull() || bConfigured) {
                pzInst->PrepareChange();
                pzInst->SetConfiguredForMoxInternalUse(true);
            }
        } else {
            pzScope->SetRootOccurrence(pzOcc);
        }
        m_vpzOccurrence.push_back(pzOcc);

        if (bConfigured) {
            pzOcc->PrepareChange();
            pzOcc->SetConfiguredForMoxInternalUse(true);
        } else if (!bRoot || bHasConfigured) {
            // A root is configured by being made the root; only an explicit
            // "false" asks to undo that, which the object model refuses.
            pzOcc->Unconfigure();
        }
        return pzOcc;
    });
}

KxmSmartPtr<KxmOccInst> KelOccTreeSubHandler::ModifyOccInst(const Attributes& zAttributes)
{
    return KXU_GUARD("KelOccTreeSubHandler::ModifyOccInst", [&] {
        KxmSmartPtr<KxmOccInst> pzOccInst;
        if (!m_vpzOccurrence.empty())
            pzOccInst = m_vpzOccurrence.back()->GetParentOccInst();
        KXU_ASSERT(!pzOccInst.IsNull());
        bool bConfigured = false;
        std::string strIdText;
        const XMLSize_t nAttributes = zAttributes.getLength();
        for (XMLSize_t i = 0; i < nAttributes; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strIsConfiguredName)) {
                bConfigured = ToAcpText(zAttributes.getValue(i)) == vuq::qox3::TRUE_TEXT;
            } else if (IsName(acName, m_strIdName)) {
                const std::string strText = ToAcpText(zAttributes.getValue(i));
                if (!strText.empty() && KelXmlAnchorText(strText).GetHeader() == OCC_INST_HEADER)
                    strIdText = strText;
            }
        }
        if (bConfigured) {
            pzOccInst->PrepareChange();
            pzOccInst->SetConfiguredForMoxInternalUse(true);
        } else {
            pzOccInst->Unconfigure();
        }
        if (!strIdText.empty())
            m_mapIdToElement[strIdText] = KxmSmartPtr<KxmElement>(pzOccInst);
        return pzOccInst;
    });
}

KxmSmartPtr<KxmOccurrence> KelOccTreeSubHandler::GetBaseOccurrence(const std::string& strRefData)
{
    return KXU_GUARD("KelOccTreeSubHandler::GetBaseOccurrence", [&] {
        KXU_ASSERT(!strRefData.empty());
        const KxmSmartPtr<KxmElement> pzElement = GetElementFromRefData(strRefData);
        KxmSmartPtr<KxmOccurrence> pzOcc;
        if (!pzElement.IsNull())
            pzElement.DynamicCast(pzOcc);
        return pzOcc;
    });
}

bool KelOccTreeSubHandler::SetRepresentationOfOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence,
                                                         const std::string& strOwnerPart,
                                                         const std::string& strElementPart,
                                                         KxmSmartPtr<KxmElementOwner>* ppzOwner)
{
    return KXU_GUARD("KelOccTreeSubHandler::SetRepresentationOfOccurrence", [&] {
        KXU_ASSERT(ppzOwner != 0);
        *ppzOwner = nullptr;
        KxmSmartPtr<KxmElementOwner> pzOwner;
        if (!strOwnerPart.empty() && KelXmlAnchorText(strOwnerPart).GetHeader() == COMPONENT_HEADER) {
            pzOwner = KxmSmartPtr<KxmElementOwner>(
                GetReader()->LookupCreatedComponent(KelXmlAnchorText(strOwnerPart).GetIdNumber()));
        } else {
            const KxmSmartPtr<KxmElement> pzFound =
                FindElementInOwnerById(KxmSmartPtr<KxmElementOwner>(m_pzOccTree), strOwnerPart);
            if (!pzFound.IsNull())
                pzFound.DynamicCast(pzOwner);
        }
        if (pzOwner.IsNull())
            return false;
        *ppzOwner = pzOwner;

        KxmSmartPtr<KxmCompRep> pzRep;
        if (strElementPart.empty() && pzOwner.DynamicCast(pzRep)) {
            pzOccurrence->SetRepresentationWithoutConfigure(pzRep);
            return true;
        }
        const KxmSmartPtr<KxmElementAlias> pzAlias =
            GetAliasFromAliasIndex(KxmSmartPtr<KxmElement>(pzOwner), strElementPart);
        if (pzAlias.IsNull())
            return false;
        return st_PostProcessForUsedRepOfOcc::SetRepresentation(pzOccurrence, pzAlias);
    });
}

void KelOccTreeSubHandler::PushPropertyOwner(const KxmSmartPtr<KxmElement>& pzElement)
{
    m_vpzPropertyOwner.push_back(pzElement);
}

void KelOccTreeSubHandler::PopPropertyOwner()
{
    // The tree at the bottom stays until the handler ends.
    if (m_vpzPropertyOwner.size() > 1)
        m_vpzPropertyOwner.pop_back();
}

} // namespace mox
