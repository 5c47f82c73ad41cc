/*
 * Writes the index of a B-rep's elements as XML, each entry joining a running number to a
 * reference text built from element ids. st_WriteQox2Elements takes one of three ways: it repeats
 * the stored entries of a B-rep left unloaded, writes nothing for a bare B-rep without entries, or
 * lets st_BackNetWriter walk the scope. That walk has two passes, since the texts are read from
 * the same id field that the numbering overwrites. Ids that were replaced go to the caller's list
 * when one is given.
 */
#include "vuq_file/entry_point/st_WriteQox2Elements.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_file/entry_point/KelWriteBrepPropertyCompatibilityRule.h"
#include "vuq_file/entry_point/KfiXmlWriterBrep.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <vector>

using mox::KxmCompRepPtr;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// Compared as text with the key strings of the B-rep's relations, so it has to match the spelling
// under which the relation was stored.
const char UNLOADED_ELEMENT[] = "$UnloadedElement";

// The code under which the B-rep holds unloaded elements, 0 when it holds
// none: read from its own relations, so that nothing is added to the
// process's relation keys.
int32_t st_UnloadedElementCode(const mox::KxmCompRep& zBrep)
{
    const mox::KxmGenericRUHList* pzList = zBrep.GetGenericRUHListPointer();
    if (pzList == nullptr)
        return 0;
    // The first relation whose key text matches gives the code. Since 0 stands for no match, the
    // caller tests for 0 before it uses the code with an iterator.
    for (const mox::KxmGenericRUHListRelationHook* pzHook : *pzList) {
        if (zBrep.GetGruhKeyStringFromMeaningCode(pzHook->GetMeaningCode()).GetUTF8String() == UNLOADED_ELEMENT)
            return pzHook->GetMeaningCode();
    }
    return 0;
}

// Legacy handles are the object headers of the B-rep elements.
AX_ELEMENT* st_HandleOf(const KxmSmartPtr<KxmElement>& pzElement)
{
    return reinterpret_cast<AX_ELEMENT*>(pzElement.GetObjectHeader());
}

// The way back from st_HandleOf: the handle is taken as an object header and cast dynamically. A
// null handle or an element of another class leaves the result null, so callers test the result
// and need not check the type first.
template <class T>
KxmSmartPtr<T> st_ObjectOf(AX_ELEMENT* pzHandle)
{
    KxmSmartPtr<T> pz;
    if (pzHandle != nullptr)
        KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzHandle)).DynamicCast(pz);
    return pz;
}

// The same dynamic cast, starting from a smart pointer. Callers rely on null for an element of
// another class: some assert on it, the loop walk skips the uses, and the unloaded branch throws.
template <class T>
KxmSmartPtr<T> st_As(const KxmSmartPtr<KxmElement>& pzElement)
{
    KxmSmartPtr<T> pz;
    if (!pzElement.IsNull())
        KxmSmartPtr<mox::KxmObject>(pzElement).DynamicCast(pz);
    return pz;
}

int st_ElementType(AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    // Going through unsigned char keeps a type code above 127 from turning negative where char is
    // signed, which would make it miss its case label.
    return static_cast<unsigned char>(cType);
}

// Gives a letter for the type and the element's current id in decimal: an edge with id 12 becomes
// c12. The id is read at the moment of the call, so a text made after renumbering would differ
// from one made before.
std::string st_GetAnchorText(AX_ELEMENT* pzElement)
{
    return KXU_GUARD("st_GetAnchorText", [&] {
        char cLetter = 0;
        switch (st_ElementType(pzElement)) {
        case AX_TYPE_VERTEX: cLetter = 'p'; break;
        case AX_TYPE_EDGE: cLetter = 'c'; break;
        case AX_TYPE_TSUR: cLetter = 's'; break;
        case AX_TYPE_FACE: cLetter = 'f'; break;
        case AX_TYPE_VOLUME: cLetter = 'v'; break;
        default: throw KxuRuntimeErrorWithMsg("Invalid value", __FILE__, __LINE__);
        }
        int32_t iId = 0;
        if (ax_getidx(pzElement, &iId) != 0)
            throw KxuRuntimeErrorWithMsg("ax_getidx", __FILE__, __LINE__);
        // Large enough for the longest text: one letter, up to 11 characters for a negative 32-bit
        // number and the terminator make 13.
        char acText[32];
        std::snprintf(acText, sizeof(acText), "%c%" PRId32, cLetter, iId);
        return std::string(acText);
    });
}

// Both parts go back through st_GetReferenceText. The callers pass only faces, edges and volumes,
// which are named by their own id, so the recursion ends after one level. Face 3 and edge 12 under
// the kind UV give UV[f3,c12].
std::string st_Composite(const char* acKind, AX_ELEMENT* pzFirst, AX_ELEMENT* pzSecond)
{
    return std::string(acKind) + "[" + st_GetReferenceText(pzFirst) + "," + st_GetReferenceText(pzSecond) + "]";
}

// A UV curve is named by its face and its edge, not by its own id. The face is reached through the
// loop, so a UV curve that is in no loop has no face to name, which the assertion on the face
// handle is there to catch.
std::string st_GetReferenceTextForUvc(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD("st_GetReferenceTextForUvc", [&] {
        const KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge = st_ObjectOf<mox::KxmBrepTEdge>(pzUvc);
        if (pzTEdge.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_GetUvcFace", __FILE__, __LINE__);
        const KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pzTEdge->GetLoop();
        const KxmSmartPtr<mox::KxmBrepFace> pzFace = pzLoop.IsNull() ? KxmSmartPtr<mox::KxmBrepFace>()
                                                                      : pzLoop->GetFace();
        const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzTEdge->GetEdge();
        AX_ELEMENT* pzFaceHandle = st_HandleOf(pzFace);
        AX_ELEMENT* pzEdgeHandle = st_HandleOf(pzEdge);
        KXU_ASSERT(pzFaceHandle != 0);
        KXU_ASSERT(pzEdgeHandle != 0);
        return st_Composite("UV", pzFaceHandle, pzEdgeHandle);
    });
}

std::string st_GetReferenceTextForLoop(AX_ELEMENT* pzLoopHandle)
{
    return KXU_GUARD("st_GetReferenceTextForLoop", [&] {
        const KxmSmartPtr<mox::KxmBrepLoop> pzLoop = st_ObjectOf<mox::KxmBrepLoop>(pzLoopHandle);
        if (pzLoop.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_GetLoopFace", __FILE__, __LINE__);
        AX_ELEMENT* pzFace = st_HandleOf(pzLoop->GetFace());
        // A loop without uses has no edge to be named by. The empty text is no failure: Element
        // takes it to mean that the loop gets a number but no entry.
        if (pzLoop->GetTEdgeList().IsEmpty())
            return std::string();
        // The first use in the list stands for the whole loop, so the text depends on the order of
        // the uses: a loop on face 3 that starts with edge 12 is LOOP[f3,c12].
        const KxmSmartPtr<mox::KxmBrepTEdge> pzFirst = *pzLoop->GetTEdgeList().Begin();
        AX_ELEMENT* pzEdge = pzFirst.IsNull() ? nullptr : st_HandleOf(pzFirst->GetEdge());
        KXU_ASSERT(pzFace != 0);
        KXU_ASSERT(pzEdge != 0);
        return st_Composite("LOOP", pzFace, pzEdge);
    });
}

std::string st_GetReferenceTextForShell(AX_ELEMENT* pzShellHandle)
{
    return KXU_GUARD("st_GetReferenceTextForShell", [&] {
        const KxmSmartPtr<mox::KxmBrepShell> pzShell = st_ObjectOf<mox::KxmBrepShell>(pzShellHandle);
        if (pzShell.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_GetShellVolume", __FILE__, __LINE__);
        AX_ELEMENT* pzVolume = st_HandleOf(pzShell->GetVolume());
        // Unlike a loop without uses, a shell without face uses is an error here. Element asks for
        // the text only when the shell is referred to or has index properties, so an unused empty
        // shell does not get this far.
        if (pzShell->GetTFaceList().IsEmpty())
            throw KxuRuntimeErrorWithMsg("ax_GetShellFirstTFace", __FILE__, __LINE__);
        const KxmSmartPtr<mox::KxmBrepTFace> pzTFace = *pzShell->GetTFaceList().Begin();
        AX_ELEMENT* pzFace = pzTFace.IsNull() ? nullptr : st_HandleOf(pzTFace->GetFace());
        if (pzFace == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetTFaceFace", __FILE__, __LINE__);
        KXU_ASSERT(pzVolume != 0);
        return st_Composite("SHELL", pzVolume, pzFace);
    });
}

// Whether the element holds a property that the index carries at this
// version: what never goes into it ("$PersistId", the display values that
// the record text holds) and what the version leaves to the record (layers
// before 3.1) do not count, so that an element read back from a record
// does not gain an entry the first write did not have.
bool st_HasIndexProperty(const KxmSmartPtr<KxmElement>& pzElement, const KutVersionInfo& zVersion)
{
    if (pzElement->GetStoredPropertyNumberWithoutPersistId() == 0)
        return false;
    KelWriteBrepPropertyCompatibilityRule zRule(zVersion);
    mox::KxmPropertyKeySet zKeys;
    pzElement->CollectAllStoredPropertyKey(&zKeys);
    for (const mox::KxmPropertyKey& zKey : zKeys) {
        mox::KxmPropertyValue zValue;
        // A true result from the rule means that the property needs no place in the index. One
        // property that the rule does not take is enough to answer yes.
        if (pzElement->GetProperty(zKey, &zValue) && !zRule.HandleWriteProperty(pzElement, zKey.GetText(), zValue))
            return true;
    }
    return false;
}

// An element nobody refers to and without properties of its own needs no
// entry: "$PersistId" alone does not count.
bool st_IsUnusedQox2Element(const KxmSmartPtr<KxmElement>& pzElement, const KutVersionInfo& zVersion)
{
    // All three conditions must hold. An alias pair alone keeps the entry, even when no relation
    // points at the element and it has no index properties.
    return pzElement->GetGruhWholeListSize(false, true) == 0 &&
           pzElement->GetAliasLinkForMoxInternalUse().GetPair().IsNull() &&
           !st_HasIndexProperty(pzElement, zVersion);
}

// Elements of the scope besides the B-rep's own (which the lists index).
bool st_HasOtherScopeElement(const KxmSmartPtr<mox::KxmCompRepScope>& pzScope)
{
    if (!pzScope->GetExtraElementList().IsEmpty())
        return true;
    // Extra elements count whatever their class, but a child counts only when it is not a
    // KacQox2Element.
    for (const auto& pzChild : pzScope->GetChildElementList().CollectMembers()) {
        if (!KacQox2Element::IsQox2Element(KxmSmartPtr<KxmElement>(pzChild)))
            return true;
    }
    return false;
}

// No shell, or no shell with a face use.
bool st_IsEmptyVolume(const KxmSmartPtr<mox::KxmBrepVolume>& pzVolume)
{
    for (KxmSmartPtr<mox::KxmBrepShell> pzShell : pzVolume->GetShellList()) {
        if (!pzShell.IsNull() && !pzShell->GetTFaceList().IsEmpty())
            return false;
    }
    return true;
}

// Walks the B-rep's elements in index order, numbering each, and writes
// (or, without a stream, only counts) the entries.
class st_BackNetWriter {
public:
    // Whether the version is a paired one is settled once here. If it is, vertices, edges and
    // trimmed surfaces are visited together with their point, curve or surface, and that partner
    // is later passed to WriteProperties.
    st_BackNetWriter(KelQox3XmlWriter* pzWriter, const KutVersionInfo& zVersion, bool bWrite)
        : m_pzWriter(pzWriter), m_zVersion(zVersion), m_bWrite(bWrite),
          m_bPaired(KelWriteBrepPropertyCompatibilityRule::IsPairedVersion(zVersion))
    {
    }

    // Legacy ids and XML ids share the element's id field: every text is
    // made from the ids the records were written with before any element
    // takes its XML id.
    int32_t Run(const KxmSmartPtr<mox::KxmCompRepScope>& pzScope, ElementIdList* pvSavedIds)
    {
        // All texts must exist before the loop below sets the first id. Done in one pass, the two
        // would mix: loops come after edges but before faces, so a loop text would join an edge's
        // new number to a face's old id.
        Collect(pzScope);
        for (Visit& zVisit : m_vVisits) {
            KXU_GUARD("st_WriteBackNetElement", [&] {
                // Each visit takes a number, with or without an entry, so the written ids may have
                // gaps: if the second of three elements has no text, the entries carry 1 and 3.
                const int32_t iId = ++m_iCounter;
                if (zVisit.pzElement->GetElementId() != iId) {
                    // The old id has to be saved before it is overwritten below. An element that
                    // already has the right number is neither saved nor changed, and without a
                    // list the old ids are not kept.
                    if (pvSavedIds != nullptr)
                        pvSavedIds->emplace_back(zVisit.pzElement, zVisit.pzElement->GetElementId());
                    zVisit.pzElement->PrepareChange();
                    zVisit.pzElement->SetElementIdForMoxInternalUse(iId);
                }
                if (m_bWrite && !zVisit.strText.empty())
                    WriteEntry(m_pzWriter, m_zVersion, zVisit.pzElement, iId, zVisit.strText, zVisit.pzPair);
            });
        }
        return m_iCounter;
    }

    // The order of the visits fixes the numbers: vertices, edges, each loop followed by its UV
    // curves, trimmed surfaces, faces, shells, volumes. Two vertices, one edge and a loop with one
    // UV curve get 1 to 5 in that order, so moving a block changes the ids written. No element is
    // changed here, which lets the method also serve for counting alone.
    void Collect(const KxmSmartPtr<mox::KxmCompRepScope>& pzScope)
    {
        for (const auto& pzMember : pzScope->GetVertexList().CollectMembers()) {
            const KxmSmartPtr<mox::KxmBrepVertex> pzVertex = st_As<mox::KxmBrepVertex>(pzMember);
            KXU_ASSERT(!pzVertex.IsNull());
            Element(pzMember, m_bPaired ? KxmSmartPtr<KxmElement>(pzVertex->GetPoint()) : KxmSmartPtr<KxmElement>());
        }
        for (const auto& pzMember : pzScope->GetEdgeList().CollectMembers()) {
            const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = st_As<mox::KxmBrepEdge>(pzMember);
            KXU_ASSERT(!pzEdge.IsNull());
            Element(pzMember, m_bPaired ? KxmSmartPtr<KxmElement>(pzEdge->GetCurve()) : KxmSmartPtr<KxmElement>());
        }
        for (const auto& pzMember : pzScope->GetLoopList().CollectMembers()) {
            Element(pzMember, KxmSmartPtr<KxmElement>());
            const KxmSmartPtr<mox::KxmBrepLoop> pzLoop = st_As<mox::KxmBrepLoop>(pzMember);
            if (pzLoop.IsNull())
                continue;
            std::vector<KxmSmartPtr<KxmElement>> vpzUvc;
            for (KxmSmartPtr<mox::KxmBrepTEdge> pzUvc : pzLoop->GetTEdgeList())
                vpzUvc.push_back(KxmSmartPtr<KxmElement>(pzUvc));
            for (const auto& pzUvc : vpzUvc)
                Element(pzUvc, KxmSmartPtr<KxmElement>());
        }
        for (const auto& pzMember : pzScope->GetTSurfaceList().CollectMembers()) {
            const KxmSmartPtr<mox::KxmBrepTSurface> pzTsur = st_As<mox::KxmBrepTSurface>(pzMember);
            KXU_ASSERT(!pzTsur.IsNull());
            Element(pzMember,
                    m_bPaired ? KxmSmartPtr<KxmElement>(pzTsur->GetSurface()) : KxmSmartPtr<KxmElement>());
        }
        for (const auto& pzMember : pzScope->GetFaceList().CollectMembers())
            Element(pzMember, KxmSmartPtr<KxmElement>());
        for (const auto& pzMember : pzScope->GetShellList().CollectMembers())
            Element(pzMember, KxmSmartPtr<KxmElement>());
        for (const auto& pzMember : pzScope->GetVolumeList().CollectMembers()) {
            const KxmSmartPtr<mox::KxmBrepVolume> pzBrepVolume = st_As<mox::KxmBrepVolume>(pzMember);
            KXU_ASSERT(!pzBrepVolume.IsNull());
            // An empty volume is not visited at all, so it takes no number. Other unused elements
            // are visited and do take one.
            if (!st_IsEmptyVolume(pzBrepVolume))
                Element(pzMember, KxmSmartPtr<KxmElement>());
        }
    }

    // Counts the visits with a text, not the numbers given out, so it can be lower than the result
    // of Run. It is valid once Collect has run.
    int32_t GetEntryCount() const { return m_nEntries; }

    // One entry: the tag, and the properties when there are any to write.
    static void WriteEntry(KelQox3XmlWriter* pzWriter, const KutVersionInfo& zVersion,
                           const KxmSmartPtr<KxmElement>& pzElement, int32_t iId, const std::string& strText,
                           const KxmSmartPtr<KxmElement>& pzPair)
    {
        KXU_GUARD("st_WriteQox2Element", [&] {
            std::ostream& os = pzWriter->GetOutputStream();
            os << "<Elem id=\"" << iId << "\" ref=\"" << strText << "\"";
            KelElementPtr<KelWriteBrepPropertyCompatibilityRule> pzRule(
                new KelWriteBrepPropertyCompatibilityRule(zVersion));
            // A partner forces the long form even when the element has no index property of its
            // own, because WriteProperties is given the partner too. Otherwise the entry is closed
            // at once.
            if (st_HasIndexProperty(pzElement, zVersion) || !pzPair.IsNull()) {
                os << ">\n";
                pzWriter->WriteProperties(pzElement, pzRule.Get(), pzPair);
                os << "</Elem>\n";
            } else {
                os << "/>\n";
            }
        });
    }

private:
    // One element in index order. An empty text means that the element is numbered but not
    // written.
    struct Visit {
        KxmSmartPtr<KxmElement> pzElement;
        KxmSmartPtr<KxmElement> pzPair;
        std::string strText;
    };

    void Element(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmElement>& pzPair)
    {
        KXU_GUARD("st_WriteBackNetElement", [&] {
            KXU_ASSERT(!pzElement.IsNull());
            Visit zVisit{pzElement, pzPair, std::string()};
            // A partner is reason enough for an entry: in a paired version, a vertex that has a
            // point gets a text even when nothing refers to it.
            if (!st_IsUnusedQox2Element(pzElement, m_zVersion) || !pzPair.IsNull())
                zVisit.strText = st_GetReferenceText(st_HandleOf(pzElement));
            if (!zVisit.strText.empty())
                ++m_nEntries;
            // Added even without a text, because the position in this list becomes the element's
            // number.
            m_vVisits.push_back(std::move(zVisit));
        });
    }

    KelQox3XmlWriter* m_pzWriter;
    KutVersionInfo m_zVersion;
    // Holds back only the entries: Run would renumber the elements even when this is false. The
    // counting pass therefore calls Collect and not Run.
    bool m_bWrite;
    bool m_bPaired;
    int32_t m_iCounter = 0;
    int32_t m_nEntries = 0;
    // Collect appends and never clears, here and in the entry count, so one writer object serves
    // for a single walk.
    std::vector<Visit> m_vVisits;
};

// The primitives' and histories' elements: they take part in the document
// through attributes, not through reference texts.
bool st_WalkPrimitivesAndHistories(_AX_BODY* pzBody, AX_ELEMENT* pzFirstPrimitive, AX_ELEMENT* pzFirstHistory)
{
    struct List {
        AX_ELEMENT* pzFirst;
        int iListType;
        const char* acQuery;
    };
    const List azLists[] = {{pzFirstPrimitive, AX_LIST_BODY_PRIMITIVE, "ax_GetPrimitiveQox3Element"},
                            {pzFirstHistory, AX_LIST_BODY_HISTORY, "ax_GetHistoryQox3Element"}};
    for (const List& zList : azLists) {
        AX_ELEMENT* pzElement = zList.pzFirst;
        // A ring: back at the first, or broken off.
        for (uint64_t n = 0; pzElement != nullptr; ++n) {
            KxmSmartPtr<KacQox2Element> pzQox3;
            const int iRc = zList.iListType == AX_LIST_BODY_PRIMITIVE
                                ? ax_GetPrimitiveQox3Element(reinterpret_cast<_AX_PRIMITIVE*>(pzElement), &pzQox3)
                                : ax_GetHistoryQox3Element(reinterpret_cast<_AX_HISTORY*>(pzElement), &pzQox3);
            // The element found is not used further in this function; a query that fails ends the
            // writing with an exception that names the call.
            if (iRc != 0)
                throw KxuRuntimeErrorWithMsg(zList.acQuery, __FILE__, __LINE__);
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetNextElement(pzElement, zList.iListType, &pzNext) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetNextElement", __FILE__, __LINE__);
            // A ring of one element names itself as the next and ends after one query. The step
            // limit ends a chain that runs into a circle without coming back to its first element.
            if (pzNext == zList.pzFirst || n > (uint64_t(1) << 40))
                break;
            pzElement = pzNext;
        }
    }
    (void)pzBody;
    return true;
}

} // namespace

// Vertices, edges, trimmed surfaces, faces and volumes are named by their own id; UV curves, loops
// and shells are named through two of those. Bodies, assemblies and instances cannot be referred
// to and throw, while any other type gives an empty text and so no entry.
std::string st_GetReferenceText(AX_ELEMENT* pzElement)
{
    return KXU_GUARD("st_GetReferenceText", [&] {
        switch (st_ElementType(pzElement)) {
        case AX_TYPE_VERTEX:
        case AX_TYPE_EDGE:
        case AX_TYPE_TSUR:
        case AX_TYPE_FACE:
        case AX_TYPE_VOLUME: return st_GetAnchorText(pzElement);
        case AX_TYPE_UVCRV: return st_GetReferenceTextForUvc(pzElement);
        case AX_TYPE_LOOP: return st_GetReferenceTextForLoop(pzElement);
        case AX_TYPE_SHELL: return st_GetReferenceTextForShell(pzElement);
        case AX_TYPE_BODY:
        case AX_TYPE_ASSEMBLY:
        case AX_TYPE_ASMINST: throw KxuRuntimeErrorWithMsg("Not supported type", __FILE__, __LINE__);
        default: return std::string();
        }
    });
}

void st_WriteQox2Elements(KelQox3XmlWriter* pzWriter, const KfiXmlWriterBrep& zBrepWriter, const KxmCompRepPtr& pBrep,
                          ElementIdList* pvSavedIds)
{
    KXU_GUARD("st_WriteQox2Elements", [&] {
        (void)zBrepWriter;
        KXU_ASSERT(!pBrep.IsNull());
        KXU_ASSERT(pzWriter != 0);
        std::ostream& os = pzWriter->GetOutputStream();
        const KutVersionInfo& zVersion = pzWriter->GetVersion();

        // A B-rep left unloaded while it was read: the entries it was read with.
        // Found among the B-rep's own relations: preparing the key would add
        // it to the relation keys that every later archive carries.
        const int32_t iUnloadedCode = st_UnloadedElementCode(*pBrep);
        // This branch returns before any numbering: the elements keep their ids and the caller's
        // list of saved ids stays as it was.
        if (iUnloadedCode != 0 && pBrep->GetGruhListSize(iUnloadedCode, true, false) > 0) {
            os << "<Elems>\n";
            // A code other than 0 was found on a hook of this list, so the list exists here.
            mox::KxmGenericRUHList* pzList = pBrep->GetGenericRUHListPointer();
            auto it = mox::KxmGenericRUHListIterator::GetMasterBeginIterator(pzList, iUnloadedCode);
            const auto itEnd = mox::KxmGenericRUHListIterator::GetEndIterator(pzList, true, false, iUnloadedCode);
            for (; it != itEnd; ++it) {
                const KxmSmartPtr<KxmElement> pzRelated = *it;
                const KxmSmartPtr<KacQox2Element> pQox2Element = st_As<KacQox2Element>(pzRelated);
                if (pQox2Element.IsNull() || !KacQox2Element::IsUnloadedElement(pQox2Element))
                    throw KxuRuntimeError("!pQox2Element.IsNull() && pQox2Element->IsUnloadedElement()", __FILE__,
                                          __LINE__);
                // The entry repeats the element's own id and its stored text. Without a partner,
                // it has the long form only if the element itself holds an index property.
                st_BackNetWriter::WriteEntry(pzWriter, zVersion, pzRelated, pQox2Element->GetElementId(),
                                             pQox2Element->GetUnloadedText(), KxmSmartPtr<KxmElement>());
            }
            os << "</Elems>\n";
            return;
        }

        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pBrep);
        KXU_ASSERT(pzBody != 0);
        AX_ELEMENT* pzFirstPrimitive = nullptr;
        AX_ELEMENT* pzFirstHistory = nullptr;
        if (ax_GetBodyFirstPrimitive(pzBody, &pzFirstPrimitive) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyFirstPrimitive", __FILE__, __LINE__);
        if (ax_GetBodyFirstHistory(pzBody, &pzFirstHistory) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyFirstHistory", __FILE__, __LINE__);

        const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pBrep->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        // Any volume, other scope element, primitive or history makes the index be written, even
        // if it then holds no entry. Only a B-rep with none of these is counted first.
        const bool bBareBrep = pzScope->GetVolumeList().IsEmpty() && !st_HasOtherScopeElement(pzScope) &&
                               pzFirstPrimitive == nullptr && pzFirstHistory == nullptr;
        if (bBareBrep) {
            // A B-rep without volume may still hold elements with
            // properties or references (a wire or point body): those are
            // written; only an index without any entry is left out.
            st_BackNetWriter zCount(pzWriter, zVersion, false);
            // The count leaves the ids untouched, so the second writer below collects the same
            // texts again from the same ids.
            zCount.Collect(pzScope);
            if (zCount.GetEntryCount() == 0)
                return;
        }
        os << "<Elems>\n";
        st_BackNetWriter zWriter(pzWriter, zVersion, true);
        zWriter.Run(pzScope, pvSavedIds);
        // Comes after the entries and adds none: the walk is given no stream. Its exceptions can
        // still end the writing before the index is closed.
        st_WalkPrimitivesAndHistories(pzBody, pzFirstPrimitive, pzFirstHistory);
        os << "</Elems>\n";
    });
}

} // namespace vuq
