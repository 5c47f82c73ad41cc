/*
 * Turns one component into its element of the document, or into a one-line reference when the
 * component has a file of its own. Construction fixes the occurrence trees to write, whereas the
 * comp reps are collected from the component's scope at each write. The parts come from the XML
 * writer passed in, from the comp-rep writers it picks and from the tree writers held here.
 * Equality relations follow the comp reps they refer to, and both take their ids from the same XML
 * writer, so that references match elements.
 */
#include "vuq_qox3/xml/KelXmlWriterComponent.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelXmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"
#include "vuq_qox3/xml/KelXmlWriterOccTree.h"

#include <algorithm>
#include <ostream>

using mox::KxmComponentPtr;
using mox::KxmCompRepPtr;

namespace vuq {

namespace {

// The leading space lets results be strung together after a tag name. Only raw text may be passed,
// since text that is already escaped would be escaped a second time.
std::string st_Attr(const char* acName, const std::string& strValue)
{
    return std::string(" ") + acName + "=\"" + KelXmlWriter::EscapeForAttribute(strValue) + "\"";
}

// The comp reps of the component in the scope's order.
std::vector<KxmCompRepPtr> st_CompReps(const KxmComponentPtr& pzComponent)
{
    std::vector<KxmCompRepPtr> vReps;
    for (mox::KxmElementOwnerPtr pzOwner : pzComponent->GetComponentScope()->GetCompRepRUHList()) {
        KxmCompRepPtr pzRep;
        if (pzOwner.DynamicCast(pzRep))
            vReps.push_back(pzRep);
    }
    return vReps;
}

struct st_EqualityCollector {
    // The equality relations of the comp reps, each once, in the order they
    // are first met; the result list is emptied first.
    static void CollectEqualityFromCompRepList(const std::vector<KxmCompRepPtr>& vReps,
                                               std::vector<mox::KxmSmartPtr<mox::KxmCompRepEquality>>* pvEquality)
    {
        pvEquality->clear();
        for (const KxmCompRepPtr& pzRep : vReps) {
            const mox::KxmSmartPtr<mox::KxmCompRepEquality> pzEquality = pzRep->GetCompRepEquality();
            // Relations are compared by pointer. If comp reps 1, 2 and 4 share one relation and 3
            // and 5 another, the first is added at 1 and the second at 3, while 2, 4 and 5 find
            // theirs already listed.
            if (!pzEquality.IsNull() &&
                std::find(pvEquality->begin(), pvEquality->end(), pzEquality) == pvEquality->end())
                pvEquality->push_back(pzEquality);
        }
    }
};

} // namespace

KelXmlWriterComponent::KelXmlWriterComponent(const KxmComponentPtr& pzComponent, int32_t iNumber)
    : KelElementBase(iNumber), m_pzComponent(pzComponent)
{
    KXU_GUARD("KelXmlWriterComponent::KelXmlWriterComponent", [&] {
        KXU_ASSERT(!m_pzComponent.IsNull());
        int32_t iTree = 0;
        for (mox::KxmElementOwnerPtr pzOwner : m_pzComponent->GetComponentScope()->GetOccTreeRUHList()) {
            mox::KxmOccTreePtr pzTree;
            // The number grows only when a tree is added, so there are no gaps. A tree made after
            // construction gets no writer and would be missing from the element.
            if (pzOwner.DynamicCast(pzTree))
                m_vpzOccTreeWriter.emplace_back(new KelXmlWriterOccTree(pzTree, ++iTree));
        }
    });
}

// Defined here because the header only declares KelXmlWriterOccTree, while releasing the tree
// writers needs the full type.
KelXmlWriterComponent::~KelXmlWriterComponent() = default;

void KelXmlWriterComponent::WriteComponent(KelQox3XmlWriter* pWriter)
{
    KXU_GUARD("KelXmlWriterComponent::WriteComponent", [&] {
        KXU_ASSERT(pWriter != 0);
        std::ostream& os = pWriter->GetOutputStream();
        os << "<" << qox3::COMPONENT << st_Attr(qox3::A_ID, pWriter->GetElementIdText(m_pzComponent))
           << st_Attr(qox3::A_TYPE, KelEnumComponentType(m_pzComponent->GetType()).ToString()) << ">\n";
        pWriter->WriteProperties(m_pzComponent, nullptr);
        // The writer is looked up per comp rep by its type name, so comp reps of one component can
        // go through different writers.
        for (const KxmCompRepPtr& pzRep : st_CompReps(m_pzComponent))
            pWriter->GetCompRepWriterFor(pzRep->GetCompRepTypeName())->WriteCompRep(pWriter, pzRep);
        WriteCompRepRelations(pWriter, m_pzComponent);
        for (const KelElementPtr<KelXmlWriterOccTree>& pzTreeWriter : m_vpzOccTreeWriter)
            pzTreeWriter->WriteElement(pWriter);
        pWriter->WriteAttributes(*pWriter, m_pzComponent->GetFirstAttribute());
        pWriter->WriteAliases(*pWriter, m_pzComponent);
        os << "</" << qox3::COMPONENT << ">\n";
    });
}

void KelXmlWriterComponent::WriteComponentReference(KelQox3XmlWriter* pWriter, const std::string& strFilePath,
                                                    KelQox3XmlWriter::ComponentFileOperator* pzOperator)
{
    KXU_GUARD("KelXmlWriterComponent::WriteComponentReference", [&] {
        KXU_ASSERT(pWriter != 0);
        KXU_ASSERT(pzOperator != 0);
        std::string strPermanentId;
        m_pzComponent->GetTextProperty(pzOperator->UsePersistId() ? "$PersistId" : "$PermanentId", &strPermanentId);
        // A component without the chosen property leaves the text empty and stops here, as a
        // reference without it would identify nothing.
        KXU_ASSERT(!strPermanentId.empty());
        bool bRefEncoded = false;
        // The flag tells whether the text had to be coded: "a<b&c" is only escaped, while an id
        // with a carriage return is coded and gets the encode attribute, without which a reader
        // would take the code for the id.
        const std::string strRef = KelXmlWriter::MakeAttributeText(strPermanentId, &bRefEncoded);
        std::string strLine =
            "<" + std::string(qox3::COMPONENT_REF) + st_Attr(qox3::A_ID, pWriter->GetElementIdText(m_pzComponent));
        // The texts are made for attributes already.
        strLine += std::string(" ") + qox3::A_REF + "=\"" + strRef + "\"";
        if (bRefEncoded)
            strLine += st_Attr(qox3::A_ENCODE, qox3::TRUE_TEXT);
        if (!strFilePath.empty()) {
            bool bPathEncoded = false;
            const std::string strFile = KelXmlWriter::MakeAttributeText(strFilePath, &bPathEncoded);
            strLine += std::string(" ") + qox3::A_FILE + "=\"" + strFile + "\"";
            if (bPathEncoded)
                strLine += st_Attr(qox3::A_ENCODE_PATH, qox3::TRUE_TEXT);
        }
        // Nothing of the element is written before every part is known.
        pWriter->GetOutputStream() << strLine << "/>\n";
    });
}

void KelXmlWriterComponent::WriteCompRepRelations(KelQox3XmlWriter* pWriter, const KxmComponentPtr& pzComponent)
{
    KXU_GUARD("KelXmlWriterComponent::WriteCompRepRelations", [&] {
        KXU_ASSERT(pWriter != 0);
        std::vector<mox::KxmSmartPtr<mox::KxmCompRepEquality>> vEquality;
        st_EqualityCollector::CollectEqualityFromCompRepList(st_CompReps(pzComponent), &vEquality);
        // Leaves the lambda before the start tag, so no empty relations element is written.
        if (vEquality.empty())
            return;
        std::ostream& os = pWriter->GetOutputStream();
        os << "<" << qox3::REP_RELATIONS << ">\n";
        for (const auto& pzEquality : vEquality) {
            os << "<" << qox3::EQUALITY << ">\n";
            for (KxmCompRepPtr pzRep : pzEquality->GetCompRepRUHList())
                os << "<" << qox3::REP_REF << st_Attr(qox3::A_REF, pWriter->GetElementIdText(pzRep)) << "/>\n";
            os << "</" << qox3::EQUALITY << ">\n";
        }
        os << "</" << qox3::REP_RELATIONS << ">\n";
    });
}

} // namespace vuq
