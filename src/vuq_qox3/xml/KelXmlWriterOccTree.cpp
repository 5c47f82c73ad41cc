/*
 * Writes one occurrence tree as nested XML, straight to the writer's output stream. WriteElement
 * opens the tree element and hands the root to st_WriteOccurrence, which writes an occurrence,
 * then the instance that places it, then its children; st_WriteChildOccInst calls back into
 * st_WriteOccurrence, so the nesting of the elements follows the recursion. Attributes and aliases
 * of the tree follow after the last occurrence. Writing can change the model, since alias paths
 * may create aliases and older formats get missing transformations filled in.
 */
#include "vuq_qox3/xml/KelXmlWriterOccTree.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriter.h"

#include <ostream>

using mox::KxmOccInstPtr;
using mox::KxmOccurrencePtr;

namespace vuq {

namespace {

const char XFORM_KEY[] = "$Xform";

// Begins with a blank, so that calls can be chained right after a tag name. The value is escaped
// here, so callers pass raw text: "id" and "a<b" give id="a&lt;b".
std::string st_Attr(const char* acName, const std::string& strValue)
{
    return std::string(" ") + acName + "=\"" + KelXmlWriter::EscapeForAttribute(strValue) + "\"";
}

// Declared ahead because occurrences and child instances call each other.
void st_WriteOccurrence(KelQox3XmlWriter* pWriter, const KxmOccurrencePtr& pzOcc, bool bModelTree);

// The id is left out only when nothing refers to the instance and its tree
// holds no alias for it.
bool st_IsNeedOccInstId(const KxmOccInstPtr& pzInst)
{
    if (pzInst->GetGruhWholeListSize(false, true) != 0)
        return true;
    const mox::KxmOccTreePtr pzTree = pzInst->GetOwnerOccTree();
    // An instance without an owner tree cannot be looked up for an alias, so it keeps its id.
    return pzTree.IsNull() || !pzTree->LookupElementAliasFor(pzInst).IsNull();
}

void st_WriteOccInst(KelQox3XmlWriter* pWriter, const KxmOccInstPtr& pzInst)
{
    // A return inside the guarded body leaves only that body, not the surrounding function.
    KXU_GUARD("st_WriteOccInst", [&] {
        std::ostream& os = pWriter->GetOutputStream();
        os << "<" << qox3::OCC_INST;
        if (st_IsNeedOccInstId(pzInst))
            os << st_Attr(qox3::A_ID, pWriter->GetElementIdText(pzInst));
        // An unconfigured instance becomes an empty element, and its properties are not written.
        if (!pzInst->IsConfigured()) {
            os << st_Attr(qox3::A_IS_CONFIGURED, qox3::FALSE_TEXT) << "/>\n";
            return;
        }
        os << st_Attr(qox3::A_IS_CONFIGURED, qox3::TRUE_TEXT) << ">\n";
        pWriter->WriteProperties(pzInst, nullptr);
        os << "</" << qox3::OCC_INST << ">\n";
    });
}

void st_WriteChildOccInst(KelQox3XmlWriter* pWriter, const KxmOccurrencePtr& pzOcc, bool bModelTree)
{
    KXU_GUARD("st_WriteChildOccInst", [&] {
        if (pzOcc->IsChildOccInstListOmitted())
            return;
        // The flag for the model tree holds for one level only: the recursion below passes false,
        // so deeper instances get the identity again.
        const bool bAddIdentity = pWriter->GetVersion() < KelQox3Document::SerializedCompRepVersion() && !bModelTree;
        for (const KxmOccInstPtr& pzInst : pzOcc->GetChildOccInstRuhList(false).CollectMembers()) {
            double adXform[16];
            // Only the result of the lookup matters; the matrix it fills is not used. An instance
            // with a base is left alone.
            if (bAddIdentity && pzInst->GetBaseOccInst().IsNull() &&
                !pzInst->GetTransformationProperty(XFORM_KEY, adXform)) {
                static const double s_adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                // Has to happen before the child occurrence is written, because that call writes
                // this instance with its properties. Set later, the matrix would be in the model
                // but not in the document.
                pzInst->SetTransformationProperty(XFORM_KEY, s_adIdentity);
            }
            const KxmOccurrencePtr pzChild = pzInst->GetChildOccurrence();
            KXU_ASSERT(!pzChild.IsNull());
            st_WriteOccurrence(pWriter, pzChild, false);
        }
    });
}

// Writes the instance that places an occurrence inside that occurrence's own element, ahead of its
// children. A reader therefore meets the placement before anything nested below it.
void st_WriteOccurrence(KelQox3XmlWriter* pWriter, const KxmOccurrencePtr& pzOcc, bool bModelTree)
{
    KXU_GUARD("st_WriteOccurrence", [&] {
        KXU_ASSERT(!pzOcc.IsNull());
        std::ostream& os = pWriter->GetOutputStream();
        os << "<" << qox3::OCC << st_Attr(qox3::A_ID, pWriter->GetElementIdText(pzOcc));
        const KxmOccurrencePtr pzBase = pzOcc->GetBaseOccurrence();
        // Base and representation are named by alias path, not by plain id. Making the path can
        // add an alias to the element's owner.
        if (!pzBase.IsNull())
            os << st_Attr(qox3::A_BASE, KelXmlWriter::GetAliasPathFor(pzBase));
        const mox::KxmCompRepPtr pzRep = pzOcc->GetUsedCompRepRUHForMoxInternalUse().GetPair();
        if (!pzRep.IsNull())
            os << st_Attr(qox3::A_REP, KelXmlWriter::GetAliasPathFor(pzRep));
        os << st_Attr(qox3::A_IS_CONFIGURED, pzOcc->IsConfigured() ? qox3::TRUE_TEXT : qox3::FALSE_TEXT) << ">\n";
        pWriter->WriteProperties(pzOcc, nullptr);
        const KxmOccInstPtr pzParent = pzOcc->GetParentOccInst();
        // Without a parent instance, no instance element is written.
        if (!pzParent.IsNull())
            st_WriteOccInst(pWriter, pzParent);
        st_WriteChildOccInst(pWriter, pzOcc, bModelTree);
        os << "</" << qox3::OCC << ">\n";
    });
}

} // namespace

// Only stores the tree; a null tree is accepted here and refused by WriteElement.
KelXmlWriterOccTree::KelXmlWriterOccTree(const mox::KxmOccTreePtr& pzOccTree, int32_t iNumber)
    : KelElementBase(iNumber), m_pzOccTree(pzOccTree)
{
}

KelXmlWriterOccTree::~KelXmlWriterOccTree() = default;

void KelXmlWriterOccTree::WriteElement(KelQox3XmlWriter* pWriter)
{
    KXU_GUARD("KelXmlWriterOccTree::WriteElement", [&] {
        KXU_ASSERT(pWriter != 0);
        KXU_ASSERT(!m_pzOccTree.IsNull());
        const mox::KxmComponentPtr pzComponent = m_pzOccTree->GetOwnerComponent();
        // A tree without an owner component counts as not being a model tree, so the children of
        // its root can receive the identity too.
        const bool bModelTree = !pzComponent.IsNull() && pzComponent->GetType() == mox::KXM_COMPONENT_TYPE_MODEL;
        std::ostream& os = pWriter->GetOutputStream();
        os << "<" << qox3::OCC_TREE << st_Attr(qox3::A_ID, pWriter->GetElementIdText(m_pzOccTree)) << ">\n";
        pWriter->WriteProperties(m_pzOccTree, nullptr);
        st_WriteOccurrence(pWriter, m_pzOccTree->GetRootOccurrence(), bModelTree);
        pWriter->WriteAttributes(*pWriter, m_pzOccTree->GetFirstAttribute());
        pWriter->WriteAliases(*pWriter, m_pzOccTree);
        os << "</" << qox3::OCC_TREE << ">\n";
    });
}

} // namespace vuq
