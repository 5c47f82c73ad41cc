/*
 * Turns the child elements of a component into model objects as the parser reports them.
 * StartElement makes the comp rep or the tree of a direct child and returns the sub-handler that
 * reads its content; other elements go to the base. AddCompRep and AddOccTree put each new object
 * with a usable id into one id map, and FindElementInOwnerById answers references from that map
 * before it asks the base. SetComponent must come before the first element, and the component, the
 * map and the current tree last until EndHandler, which runs the waiting work before it lets them
 * go.
 */
#include "vuq_qox3/xml/KelComponentSubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <xercesc/sax2/Attributes.hpp>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char COMP_REP_HEADER[] = "r";
const char OCC_TREE_HEADER[] = "t";

// Missing ids are told from this debug level on.
enum : int32_t { MISSING_ID_DEBUG_LEVEL = 3 };

// The number of an id text with the kind's header, else -1.
int32_t st_IdNumberOfKind(const std::string& strIdText, const char* acHeader)
{
    if (strIdText.empty())
        return -1;
    const KelXmlAnchorText zAnchor(strIdText);
    return zAnchor.GetHeader() == acHeader ? zAnchor.GetIdNumber() : -1;
}

} // namespace

// The element names are converted once here, so that each parser event only compares. The tree
// sub-handler gets the reader now; the relation sub-handler gets its owner and parent later, each
// time it is entered.
KelComponentSubHandler::KelComponentSubHandler(KelQox3XmlReader* pzReader)
    : KelElementOwnerSax2SubHandler(pzReader), m_strComponentName(MakeXmlName(vuq::qox3::COMPONENT)),
      m_strRepName(MakeXmlName(vuq::qox3::REP)), m_strRepRelationsName(MakeXmlName(vuq::qox3::REP_RELATIONS)),
      m_strOccTreeName(MakeXmlName(vuq::qox3::OCC_TREE)), m_strFileName(MakeXmlName(vuq::qox3::A_FILE)),
      m_zOccTreeSubHandler(pzReader)
{
}

KelComponentSubHandler::~KelComponentSubHandler() = default;

// The component is left as it is, because it was set before the handler was pushed; clearing it
// here would make the assertion in StartElement fail.
void KelComponentSubHandler::StartHandler()
{
    KXU_GUARD("KelComponentSubHandler::StartHandler", [&] {
        m_mapIdToElement.clear();
        m_pzCurrentOccTree = nullptr;
        KelElementOwnerSax2SubHandler::StartHandler();
    });
}

void KelComponentSubHandler::EndHandler()
{
    KXU_GUARD("KelComponentSubHandler::EndHandler", [&] {
        // Must come first: ExecPostProcess does nothing once the component is null, so releasing
        // it earlier would skip the waiting work. The id map is also still filled at this point.
        ExecPostProcess();
        m_pzComponent = nullptr;
        m_mapIdToElement.clear();
        m_pzCurrentOccTree = nullptr;
        KelElementOwnerSax2SubHandler::EndHandler();
    });
}

KelQox3Sax2SubHandler* KelComponentSubHandler::StartElement(const XMLCh* acUri, const XMLCh* acLocalName,
                                                            const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelComponentSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        KXU_ASSERT(!GetComponent().IsNull());
        // Depth 1 means a direct child of the component. The same names deeper down are not taken
        // here and go to the base.
        if (GetDepth() == 1) {
            if (IsName(acQName, m_strRepName)) {
                // AddCompRep asserts that both out-pointers are given, so a place for the rep is
                // passed although only the sub-handler is needed here; the rep has already been
                // added to the component's scope.
                KxmSmartPtr<KxmCompRep> pzCompRep;
                KelCompRepSubHandler* pzSubHandler = nullptr;
                AddCompRep(zAttributes, &pzCompRep, &pzSubHandler);
                return pzSubHandler;
            }
            if (IsName(acQName, m_strOccTreeName)) {
                // Kept until the matching end element, where EndElement passes the tree to
                // EndOccTree.
                m_pzCurrentOccTree = AddOccTree(zAttributes);
                m_zOccTreeSubHandler.SetOccTree(m_pzCurrentOccTree);
                return &m_zOccTreeSubHandler;
            }
            if (IsName(acQName, m_strRepRelationsName)) {
                // Set on each entry, because this handler serves one component after another and
                // the owner changes with it.
                m_zRelationSubHandler.SetElementOwner(GetElementOwner());
                m_zRelationSubHandler.SetParentSubHandler(this);
                return &m_zRelationSubHandler;
            }
        }
        return KelElementOwnerSax2SubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
    });
}

void KelComponentSubHandler::EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName)
{
    KXU_GUARD("KelComponentSubHandler::EndElement", [&] {
        if (GetDepth() == 1 && IsName(acQName, m_strOccTreeName)) {
            // The member is cleared before the call, so an override of EndOccTree already finds no
            // current tree and gets the ended one as its argument. The base is not told of this
            // end, just as StartElement did not tell it of the start; the ends of "Rep" and
            // "RepRelations" do go to the base.
            const KxmSmartPtr<KxmOccTree> pzOccTree = m_pzCurrentOccTree;
            m_pzCurrentOccTree = nullptr;
            EndOccTree(pzOccTree);
            return;
        }
        // The base closes the attribute list at its end; left open, an
        // "Attr" in a later child would still become an attribute.
        KelElementOwnerSax2SubHandler::EndElement(acUri, acLocalName, acQName);
    });
}

KxmSmartPtr<KxmElementOwner> KelComponentSubHandler::GetElementOwner()
{
    return KxmSmartPtr<KxmElementOwner>(m_pzComponent);
}

KxmSmartPtr<KxmAttribute> KelComponentSubHandler::CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                                                  int32_t iType)
{
    return KXU_GUARD("KelComponentSubHandler::CreateAttribute", [&] {
        // The null test is needed besides the comparison: a null owner equals a null component and
        // would otherwise reach the call below.
        if (pzAttributeOwner != m_pzComponent || m_pzComponent.IsNull())
            return KxmSmartPtr<KxmAttribute>();
        const KxmSmartPtr<KxmAttribute> pzAttribute = m_pzComponent->CreateAttribute();
        KXU_ASSERT(!pzAttribute.IsNull());
        // The type is set before the event goes out, so that listeners see an attribute that
        // already has it.
        pzAttribute->SetAttributeType(iType);
        GetReader()->DispatchCreateComponentAttributeEvent(m_pzComponent, pzAttribute);
        return pzAttribute;
    });
}

KxmSmartPtr<KxmElement> KelComponentSubHandler::FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                                       const std::string& strIdText)
{
    return KXU_GUARD("KelComponentSubHandler::FindElementInOwnerById", [&] {
        KXU_ASSERT(!GetComponent().IsNull());
        // Another owner gives null at once, without the message about a missing id.
        if (pzOwner != m_pzComponent)
            return KxmSmartPtr<KxmElement>();
        // The key is the whole id text with its header, so "r1" and "t1" are separate entries.
        const auto it = m_mapIdToElement.find(strIdText);
        if (it != m_mapIdToElement.end())
            return it->second;
        const KxmSmartPtr<KxmElement> pzFound =
            KelElementOwnerSax2SubHandler::FindElementInOwnerById(pzOwner, strIdText);
        // The result is null at any debug level; the level decides only whether the missing id is
        // told.
        if (pzFound.IsNull() && ax_GetDebugLevel() >= MISSING_ID_DEBUG_LEVEL) {
            const std::string strText = "Missing id, " + strIdText + ", in component.";
            ax_ErrorClear("KelComponentSubHandler::FindElementInOwnerById", 0, strText.c_str(), __FILE__, __LINE__);
        }
        return pzFound;
    });
}

void KelComponentSubHandler::ExecPostProcess()
{
    KXU_GUARD("KelComponentSubHandler::ExecPostProcess", [&] {
        // Without a component there is nothing to wait for, so an end without one passes quietly.
        if (!m_pzComponent.IsNull())
            GetReader()->ExecPostProcessFor(KxmSmartPtr<KxmElement>(m_pzComponent));
    });
}

// Does nothing by default, since AddOccTree has already created the tree in the component's scope;
// derived handlers can override it to act on a finished tree.
void KelComponentSubHandler::EndOccTree(const KxmSmartPtr<KxmOccTree>& /*pzOccTree*/) {}

// Hands the ids in the map to the scope once more, after AddCompRep and AddOccTree did so for each
// object as it was made. Objects deleted in the meantime, null entries and elements that are not
// element owners are passed over.
void KelComponentSubHandler::TakeReadIds()
{
    KXU_GUARD("KelComponentSubHandler::TakeReadIds", [&] {
        KXU_ASSERT(!GetComponent().IsNull());
        const KxmSmartPtr<KxmComponentScope> pzScope = m_pzComponent->GetComponentScope();
        // The map is sorted by text, not by number, so "r10" comes before "r2" and both come
        // before "t1".
        for (const auto& zEntry : m_mapIdToElement) {
            KxmSmartPtr<KxmElementOwner> pzMember;
            if (zEntry.second.IsNull() || zEntry.second->IsDeletedObject() ||
                !KxmSmartPtr<KxmElement>(zEntry.second).DynamicCast(pzMember))
                continue;
            // The number is above 0 for every key, since entries are made only under that
            // condition.
            const KelXmlAnchorText zAnchor(zEntry.first);
            pzScope->TakeReadIdForVuqInternalUse(pzMember, zAnchor.GetIdNumber());
        }
    });
}

KxmSmartPtr<KxmOccTree> KelComponentSubHandler::AddOccTree(const Attributes& zAttributes)
{
    return KXU_GUARD("KelComponentSubHandler::AddOccTree", [&] {
        KXU_ASSERT(!GetComponent().IsNull());
        std::string strIdText;
        // A tree without "id" leaves the text empty, which gives -1 below, so the tree is created
        // but not registered.
        const XMLCh* acId = FindAttribute(zAttributes, m_strIdName);
        if (acId != nullptr)
            strIdText = ToAcpText(acId);
        const int32_t iId = st_IdNumberOfKind(strIdText, OCC_TREE_HEADER);
        // The tree's root comes with its "Occ".
        const KxmSmartPtr<KxmOccTree> pzOccTree =
            m_pzComponent->GetComponentScope()->CreateOccTree(KxmSmartPtr<KxmCompRep>());
        KXU_ASSERT(!pzOccTree.IsNull());
        // With "t1" the tree is entered under that text and takes number 1; with "x2" it is made
        // but stays out of the map. If an id text occurs twice, the later object replaces the
        // earlier one in the map.
        if (iId > 0) {
            m_mapIdToElement[strIdText] = KxmSmartPtr<KxmElement>(pzOccTree);
            SetAnchorId(KxmSmartPtr<KxmElement>(pzOccTree), iId);
            m_pzComponent->GetComponentScope()->TakeReadIdForVuqInternalUse(KxmSmartPtr<KxmElementOwner>(pzOccTree),
                                                                            iId);
        }
        return pzOccTree;
    });
}

// Needs the component to be set, which StartElement asserts before it calls. The result is true
// whenever the method returns; failures show up in the assertions instead.
bool KelComponentSubHandler::AddCompRep(const Attributes& zAttributes, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                                        KelCompRepSubHandler** ppzSubHandler)
{
    return KXU_GUARD("KelComponentSubHandler::AddCompRep", [&] {
        KXU_ASSERT(ppzCompRep != 0);
        KXU_ASSERT(ppzSubHandler != 0);
        std::string strType;
        std::string strFile;
        std::string strIdText;
        int32_t iId = -1;
        const XMLSize_t n = zAttributes.getLength();
        // Attributes may come in any order, so all are gathered before the type chooses a reader.
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strTypeName)) {
                strType = ToAcpText(zAttributes.getValue(i));
            } else if (IsName(acName, m_strFileName)) {
                strFile = ToAcpText(zAttributes.getValue(i));
            } else if (IsName(acName, m_strIdName)) {
                strIdText = ToAcpText(zAttributes.getValue(i));
                iId = st_IdNumberOfKind(strIdText, COMP_REP_HEADER);
            }
        }
        KelQox3XmlReader* pzReader = GetReader();
        // A type with no registered reader, or a missing "type", falls back to the default reader.
        KelCompRepReader* pzCompRepReader = pzReader->LookupCompRepReader(strType);
        if (pzCompRepReader == nullptr)
            pzCompRepReader = pzReader->GetDefaultCompRepReader();
        // The flag is only ever switched on here; when tolerances need not be kept, the reader's
        // own setting stays.
        if (IsKeepTolerances())
            pzCompRepReader->SetKeepTolerancesFlag(true);
        KxmSmartPtr<KxmCompRep> pzRep;
        pzCompRepReader->CreateCompRep(strType, strFile, pzRep, ppzSubHandler);
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(*ppzSubHandler != 0);
        // The rep joins the scope before the scope is asked to take its id below.
        m_pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        if (iId > 0) {
            m_mapIdToElement[strIdText] = KxmSmartPtr<KxmElement>(pzRep);
            SetAnchorId(KxmSmartPtr<KxmElement>(pzRep), iId);
            m_pzComponent->GetComponentScope()->TakeReadIdForVuqInternalUse(KxmSmartPtr<KxmElementOwner>(pzRep), iId);
        }
        *ppzCompRep = pzRep;
        return true;
    });
}

} // namespace mox
