/*
 * Reads the XML content of one B-rep comp rep: it connects the "Elem" entries of the document with
 * the B-rep elements their reference texts name, passes property sections on to the property
 * reader and moves layers of 3.1 and 3.2 files from topology to geometry. An entry starts as a
 * holder with its text only, which is resolved in the current body when the element is first asked
 * for. So SetBrep has to come before StartHandler, which makes that body current. A non-empty
 * m_strDeferredSubFile switches to unloaded placeholder elements and makes EndHandler queue the
 * step that unloads the B-rep after the document is read.
 */
#include "vuq_file/entry_point/KfiBrepSubHandler.h"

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
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/KelPropertySubHandler.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelReadPropertyCompatibilityRule.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

#include <cctype>
#include <vector>

namespace mox {

namespace {

const char UNKNOWN_ELEMENT[] = "Unknown element(";
const char LAYER[] = "$Layer";
const char LAYER_TEXT[] = "$LayerText";
const char PREPROCESSED_FLAGS[] = "$PreprocessedFlags";
// The bit of "$PreprocessedFlags" that says UV curves were made.
const int32_t UV_CREATED_FLAG = 2;

// The rule for reading properties compares with "less than" here, so 3.1 itself already counts as
// new.
const KutVersionInfo UTF8_PROPERTY_VERSION(3, 1, 0, 0);
// EndCompRep compares these two with "==" and not as a range, so a further version that needs the
// layer move has to be added there by name.
const KutVersionInfo FIRST_PAIRED_VERSION(3, 1, 0, 0);
const KutVersionInfo SECOND_PAIRED_VERSION(3, 2, 0, 0);

// Legacy handles are the object headers of the B-rep elements.
AX_ELEMENT* st_HandleOf(const KxmSmartPtr<KxmElement>& pzElement)
{
    // The counterpart of the cast in st_ElementOf; the two have to change together. Because a
    // handle is the object's header, two handles can be compared to tell whether they mean the
    // same element.
    return reinterpret_cast<AX_ELEMENT*>(pzElement.GetObjectHeader());
}

// A null handle gives a null pointer, so the result of a failed search can be passed in without a
// check.
KxmSmartPtr<KxmElement> st_ElementOf(AX_ELEMENT* pzHandle)
{
    KxmSmartPtr<KxmElement> pz;
    if (pzHandle != nullptr)
        KxmSmartPtr<KxmObject>(reinterpret_cast<KxmObjectHeader*>(pzHandle)).DynamicCast(pz);
    return pz;
}

// Null in gives null out, so callers test the result once with IsNull instead of testing before
// and after the cast.
template <class T>
KxmSmartPtr<T> st_As(const KxmSmartPtr<KxmElement>& pzElement)
{
    KxmSmartPtr<T> pz;
    if (!pzElement.IsNull())
        KxmSmartPtr<KxmObject>(pzElement).DynamicCast(pz);
    return pz;
}

// Widened through unsigned char so that a code above 127 stays positive where char is signed: 200
// comes back as 200, not as -56.
int st_ElementType(AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    return static_cast<unsigned char>(cType);
}

// Logs and returns without throwing, so an unknown reference does not by itself end the read. The
// text "f12" with the tail " for Qox2Element is skipped." gives "Unknown element(f12) for
// Qox2Element is skipped."
void st_PushUnknown(const char* acFunction, const std::string& strText, const char* acTail)
{
    const std::string strMessage = UNKNOWN_ELEMENT + strText + ")" + acTail;
    ax_ErrorPush(acFunction, 0, strMessage.c_str(), __FILE__, __LINE__);
}

// The entry's element, made from its text on the first request.
class st_Qox2ElementMaterialHolder : public KelElementHolder {
public:
    // Whether the B-rep is unloaded is fixed when the entry is read, so a late request for the
    // element still takes the way that fitted the entry.
    st_Qox2ElementMaterialHolder(const std::string& strText, const KxmSmartPtr<KxmCompRep>& pzBrep, bool bUnloaded)
        : m_strText(strText), m_pzBrep(pzBrep), m_bUnloaded(bUnloaded)
    {
    }

protected:
    bool IsMaterialized() override { return m_bMaterialized; }
    void Materialize() override
    {
        KXU_GUARD("st_Qox2ElementMaterialHolder::Materialize", [&] {
            // Also when nothing was found: the text is not resolved again.
            m_bMaterialized = true;
            m_pzElement = st_CreateQox2Element(m_strText, vuq::KelElementCast::GetQox2Body(m_pzBrep), m_bUnloaded);
        });
    }

private:
    std::string m_strText;
    KxmSmartPtr<KxmCompRep> m_pzBrep;
    bool m_bUnloaded;
    bool m_bMaterialized = false;
};

// Files before 3.1 stored layers that meant something else.
class st_ReadLayerPropertyCompatibilityRule : public KelReadPropertyCompatibilityRule {
public:
    explicit st_ReadLayerPropertyCompatibilityRule(const KutVersionInfo& zVersion) : m_zVersion(zVersion) {}
    // True claims the property as dealt with here, and nothing is stored. It is true for "$Layer"
    // of a 3.0 file and false for the same key from 3.1 on; "$LayerText" is not caught for any
    // version.
    bool HandleReadProperty(uint32_t, const std::string& strKey, const KxuString&, const std::string&) override
    {
        return strKey == LAYER && m_zVersion < UTF8_PROPERTY_VERSION;
    }

private:
    KutVersionInfo m_zVersion;
};

// Unloads a B-rep whose reading was deferred, once the whole document is
// read, and points its data at the package member for later loading.
class st_UnloadBodyPostProcess : public KelQox3XmlReader::PostProcess {
public:
    // The step runs after the sub-handler has dropped its own state, so it keeps the comp rep and
    // the sub file itself. The reader is a plain pointer and has to be alive when the step runs.
    st_UnloadBodyPostProcess(KelQox3XmlReader* pzReader, const KxmSmartPtr<KxmCompRep>& pzBrep,
                             const KxuRefCountPtr<KxmAbstractStoredFile>& pzSubFile)
        : m_pzReader(pzReader), m_pzBrep(pzBrep), m_pzSubFile(pzSubFile)
    {
    }
    void ExecPostProcess(KxmSmartPtr<KxmElement>& pzNextOwner, const KxmSmartPtr<KxmElement>&) override
    {
        KXU_GUARD("st_UnloadBodyPostProcess::ExecPostProcess", [&] {
            const KutVersionInfo& zVersion = m_pzReader->GetFileVersionToRead();
            // The release number has to fit in one byte, 0 to 255, before the version is handed to
            // the unload.
            KXU_ASSERT(0 <= zVersion.GetRelease() && zVersion.GetRelease() < 256);
            if (ax_UnloadToTemporaryFileImpl(m_pzBrep, zVersion) != 0)
                throw KxuRuntimeErrorWithMsg("q3_UnloadBrepToTemporaryFileImpl", __FILE__, __LINE__);
            // Asked for only after the unload has succeeded, since it is the data of the unloaded
            // state that gets the sub file. Data of another class makes the cast null and is left
            // as it is.
            auto* pzData = dynamic_cast<vuq::KelCompRepUnloadedQox3Data*>(
                m_pzBrep->GetUnloadedBrepDataForVuqInternalUse());
            if (pzData != nullptr) {
                pzData->SetSecondFlag(false);
                pzData->UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase>(m_pzSubFile.Get()));
            }
            pzNextOwner = KxmSmartPtr<KxmElement>();
        });
    }
    // The members release what they hold in the destructor, so a failed read leaves nothing more
    // to undo here.
    void OnPreDeleteWithFailure() override {}

private:
    KelQox3XmlReader* m_pzReader;
    KxmSmartPtr<KxmCompRep> m_pzBrep;
    KxuRefCountPtr<KxmAbstractStoredFile> m_pzSubFile;
};

// ---- Reference texts ----

struct st_Anchor {
    // Both fields are set together on success; a failed search leaves null and -1.
    AX_ELEMENT* pzHandle = nullptr;
    int iType = -1;
};

// The header of the anchor picks the element type and its number the id: header "f" with number 12
// searches for the face with id 12. A header outside the five letters, or an id that is not found,
// is logged and gives an empty result.
st_Anchor st_FindElementForAnchorText(const std::string& strText)
{
    return KXU_GUARD("st_FindElementForAnchorText", [&] {
        st_Anchor zFound;
        const KelXmlAnchorText zAnchor(strText);
        const std::string strHeader = zAnchor.GetHeader();
        int iType = -1;
        if (strHeader == "p")
            iType = AX_TYPE_VERTEX;
        else if (strHeader == "c")
            iType = AX_TYPE_EDGE;
        else if (strHeader == "s")
            iType = AX_TYPE_TSUR;
        else if (strHeader == "f")
            iType = AX_TYPE_FACE;
        else if (strHeader == "v")
            iType = AX_TYPE_VOLUME;
        AX_ELEMENT* pzHandle = nullptr;
        // The test for a negative type has to stay first: it keeps the -1 of an unknown header
        // from being cast to char and used in a search.
        if (iType < 0 || ax_SearchElementById(0, static_cast<char>(iType), zAnchor.GetIdNumber(), &pzHandle) != 0 ||
            pzHandle == nullptr) {
            st_PushUnknown("st_FindElementForAnchorText", strText, "");
            return zFound;
        }
        zFound.pzHandle = pzHandle;
        zFound.iType = iType;
        return zFound;
    });
}

// Kind before "[", then the parts up to "]" split at ",", two at most.
bool st_TokenizeCompositeText(const std::string& strText, std::string* pstrKind, std::vector<std::string>* pvParts)
{
    // For "UV[f3,c7]" the brackets are at 2 and 8 and the comma at 5, which gives the kind "UV"
    // and the parts "f3" and "c7". False is returned only for missing brackets; the number of
    // parts is left to st_GetQox2Pointers.
    const size_t iOpen = strText.find('[');
    if (iOpen == std::string::npos)
        return false;
    const size_t iClose = strText.find(']', iOpen + 1);
    if (iClose == std::string::npos)
        return false;
    *pstrKind = strText.substr(0, iOpen);
    pvParts->clear();
    size_t iBegin = iOpen + 1;
    // The bound of two drops a third part without a message: "UV[f3,c7,c8]" gives the same parts
    // as "UV[f3,c7]". An empty pair of brackets still gives one part, the empty text.
    while (pvParts->size() < 2) {
        const size_t iComma = strText.find(',', iBegin);
        // A comma behind the closing bracket does not count, so the last part ends at the bracket
        // and whatever follows it is ignored.
        const size_t iEnd = iComma == std::string::npos || iComma > iClose ? iClose : iComma;
        pvParts->push_back(strText.substr(iBegin, iEnd - iBegin));
        if (iEnd == iClose)
            break;
        iBegin = iEnd + 1;
    }
    return true;
}

// Both parts resolved as anchors of the expected kinds.
bool st_GetQox2Pointers(const std::vector<std::string>& vParts, int iFirstType, int iSecondType,
                        AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    return KXU_GUARD("st_GetQox2Pointers", [&] {
        // A missing or empty part is refused before any search, so it causes no anchor message;
        // the caller logs the whole text instead.
        if (vParts.size() != 2 || vParts[0].empty() || vParts[1].empty())
            return false;
        // Both parts are searched before either result is tested, so two unknown parts are both
        // logged.
        const st_Anchor zFirst = st_FindElementForAnchorText(vParts[0]);
        const st_Anchor zSecond = st_FindElementForAnchorText(vParts[1]);
        if (zFirst.pzHandle == nullptr || zSecond.pzHandle == nullptr)
            return false;
        // The order of the parts matters: "UV[c7,f3]" may name two existing elements, but an edge
        // followed by a face is refused where a face followed by an edge is expected. The out
        // pointers are written only after this test, so a refusal leaves them as they were.
        if (st_ElementType(zFirst.pzHandle) != iFirstType || st_ElementType(zSecond.pzHandle) != iSecondType)
            return false;
        *ppzFirst = zFirst.pzHandle;
        *ppzSecond = zSecond.pzHandle;
        return true;
    });
}

// The UV curve of the edge on the face, or its loop.
KxmSmartPtr<KxmElement> st_FindUVCurveOrLoopFor2Text(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, bool bLoop)
{
    // Goes through the UV curves of the edge, from each to its loop and from there to the face,
    // and takes the first whose face is the one asked for. If an edge lies twice on one face, the
    // order of the list therefore decides which UV curve or loop is found.
    return KXU_GUARD("st_FindUVCurveOrLoopFor2Text", [&] {
        const KxmSmartPtr<KxmBrepEdge> pzBrepEdge = st_As<KxmBrepEdge>(st_ElementOf(pzEdge));
        if (pzBrepEdge.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeFirstUvc", __FILE__, __LINE__);
        for (KxmSmartPtr<KxmBrepTEdge> pzUvc : pzBrepEdge->GetTEdgeList()) {
            if (pzUvc.IsNull())
                continue;
            // A UV curve without a loop has no way to a face, so it cannot match and is passed
            // over.
            const KxmSmartPtr<KxmBrepLoop> pzLoop = pzUvc->GetLoop();
            if (pzLoop.IsNull())
                continue;
            if (st_HandleOf(KxmSmartPtr<KxmElement>(pzLoop->GetFace())) == pzFace)
                return bLoop ? KxmSmartPtr<KxmElement>(pzLoop) : KxmSmartPtr<KxmElement>(pzUvc);
        }
        // Null means that the edge has no UV curve on this face. It is not an error here;
        // st_FindElementForCompositeText logs it.
        return KxmSmartPtr<KxmElement>();
    });
}

// The shell of the volume that uses the face.
KxmSmartPtr<KxmElement> st_FindShellFor2Text(AX_ELEMENT* pzVolume, AX_ELEMENT* pzFace)
{
    // The same search as for UV curves, one level up: a face between two volumes is used by a
    // shell of each, and the volume tells which of them is meant. The first match in the list is
    // taken.
    return KXU_GUARD("st_FindShellFor2Text", [&] {
        const KxmSmartPtr<KxmBrepFace> pzBrepFace = st_As<KxmBrepFace>(st_ElementOf(pzFace));
        if (pzBrepFace.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_GetFaceFirstTFace", __FILE__, __LINE__);
        for (KxmSmartPtr<KxmBrepTFace> pzTFace : pzBrepFace->GetTFaceList()) {
            if (pzTFace.IsNull())
                continue;
            // A use of the face that belongs to no shell cannot lead to a volume.
            const KxmSmartPtr<KxmBrepShell> pzShell = pzTFace->GetShell();
            if (pzShell.IsNull())
                continue;
            if (st_HandleOf(KxmSmartPtr<KxmElement>(pzShell->GetVolume())) == pzVolume)
                return KxmSmartPtr<KxmElement>(pzShell);
        }
        return KxmSmartPtr<KxmElement>();
    });
}

// "UV" and "LOOP" name a face and then an edge, "SHELL" a volume and then a face. Any other kind,
// broken brackets, parts of the wrong type and pairs that do not belong together all leave pzFound
// null and end in the one message below.
KxmSmartPtr<KxmElement> st_FindElementForCompositeText(const std::string& strText)
{
    return KXU_GUARD("st_FindElementForCompositeText", [&] {
        std::string strKind;
        std::vector<std::string> vParts;
        KxmSmartPtr<KxmElement> pzFound;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        if (st_TokenizeCompositeText(strText, &strKind, &vParts)) {
            if (strKind == "UV" || strKind == "LOOP") {
                if (st_GetQox2Pointers(vParts, AX_TYPE_FACE, AX_TYPE_EDGE, &pzFirst, &pzSecond))
                    pzFound = st_FindUVCurveOrLoopFor2Text(pzFirst, pzSecond, strKind == "LOOP");
            } else if (strKind == "SHELL") {
                if (st_GetQox2Pointers(vParts, AX_TYPE_VOLUME, AX_TYPE_FACE, &pzFirst, &pzSecond))
                    pzFound = st_FindShellFor2Text(pzFirst, pzSecond);
            }
        }
        if (pzFound.IsNull())
            st_PushUnknown("st_FindElementForCompositeText", strText, "");
        return pzFound;
    });
}

// The layer that 3.1 and 3.2 files carried on the topology goes back to the geometry.
void st_ConvertLayerProperty(const KxmSmartPtr<KxmElement>& pzTopologyElement,
                             const KxmSmartPtr<KxmElement>& pzGeometryElement)
{
    KXU_GUARD("st_ConvertLayerProperty", [&] {
        // Both elements are required even when there is no layer to move, so a vertex without a
        // point or an edge without a curve fails here.
        KXU_ASSERT(!pzTopologyElement.IsNull());
        KXU_ASSERT(!pzGeometryElement.IsNull());
        KxmPropertyValue zValue;
        // Only an integer layer is moved; a value of another type stays on the topology. The
        // geometry gets its copy before the original is removed, and a layer it already had is
        // replaced.
        if (pzTopologyElement->GetProperty(LAYER, &zValue) && zValue.GetPropertyMajorType() == KXM_PROPTYPE_INTEGER) {
            pzGeometryElement->SetProperty(LAYER, zValue);
            pzTopologyElement->RemoveProperty(LAYER);
        }
        // Moved independently of the number, so an element may have either of the two or both. The
        // value variable is used again, but it is only looked at when this GetProperty has
        // succeeded.
        if (pzTopologyElement->GetProperty(LAYER_TEXT, &zValue) && zValue.GetPropertyMajorType() == KXM_PROPTYPE_TEXT) {
            pzGeometryElement->SetProperty(LAYER_TEXT, zValue);
            pzTopologyElement->RemoveProperty(LAYER_TEXT);
        }
    });
}

} // namespace

// The case of the first letter decides how the text is read: "UV[f3,c7]" is a composite text,
// "f12" an anchor. The search goes to the current body and not to pzOwnerBody, which is used only
// for unloaded elements, so the caller has to have made the right body current.
KxmSmartPtr<KxmElement> st_CreateQox2Element(const std::string& strText, _AX_BODY* pzOwnerBody, bool bUnloaded)
{
    return KXU_GUARD("st_CreateQox2Element", [&] {
        if (bUnloaded) {
            KXU_ASSERT(pzOwnerBody != 0);
            // No search is made for an unloaded body: the placeholder takes the reference text as
            // it stands, so a wrong text is not reported at this point.
            return KxmSmartPtr<KxmElement>(vuq::KacQox2Element::CreateUnloadedElement(pzOwnerBody, strText));
        }
        KxmSmartPtr<KxmElement> pzFound;
        if (!strText.empty() && std::isupper(static_cast<unsigned char>(strText[0])))
            pzFound = st_FindElementForCompositeText(strText);
        else if (!strText.empty())
            pzFound = st_ElementOf(st_FindElementForAnchorText(strText).pzHandle);
        // Also reached by an empty text, which neither branch above takes. An unknown text is
        // logged here in addition to the message of the search, and the caller gets null rather
        // than an exception.
        if (pzFound.IsNull())
            st_PushUnknown("st_CreateQox2Element", strText, " for Qox2Element is skipped.");
        return pzFound;
    });
}

KfiBrepSubHandler::KfiBrepSubHandler(KelQox3XmlReader* pzReader)
    : KelCompRepSubHandler(pzReader), m_strElemsName(MakeXmlName("Elems")), m_strElemName(MakeXmlName("Elem"))
{
}

KfiBrepSubHandler::~KfiBrepSubHandler() = default;

// The base class needs the same comp rep for the content it handles itself, so both copies are set
// together.
void KfiBrepSubHandler::SetBrep(const KxmSmartPtr<KxmCompRep>& pzBrep)
{
    m_pzBrep = pzBrep;
    SetCompRep(pzBrep);
}

// Resets whatever an earlier B-rep left behind, since entry ids are only valid within one comp
// rep; an old entry would otherwise answer for a new one with the same number.
void KfiBrepSubHandler::StartHandler()
{
    KXU_GUARD("KfiBrepSubHandler::StartHandler", [&] {
        KelCompRepSubHandler::StartHandler();
        m_bInElems = false;
        m_pzCurrentHolder = KelElementHolderPtr();
        m_mapEntries.clear();
        KXU_ASSERT(!m_pzBrep.IsNull());
        // Reference texts name elements of this body.
        if (ax_SetCurrentBody(vuq::KelElementCast::GetQox2Body(m_pzBrep)) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetCurrentBody", __FILE__, __LINE__);
    });
}

void KfiBrepSubHandler::EndHandler()
{
    KXU_GUARD("KfiBrepSubHandler::EndHandler", [&] {
        KelCompRepSubHandler::EndHandler();
        m_pzCurrentHolder = KelElementHolderPtr();
        // Dropping the entries ends the lookup of "e" ids, so references to them have to be
        // resolved before this point.
        m_mapEntries.clear();
        m_bInElems = false;
        if (!m_strDeferredSubFile.empty()) {
            KelQox3XmlReader* pzReader = GetReader();
            // The member is taken (and found whole) now: one that cannot be
            // unpacked fails the read, not a write long after it.
            const KxuRefCountPtr<KxmAbstractStoredFile> pzSubFile = pzReader->GetSubStoredFile(m_strDeferredSubFile);
            // The step is tied to the component that owns the B-rep and not run at once, because
            // the document may still go on to refer to this B-rep's elements.
            pzReader->AddPostProcessFor(KxmSmartPtr<KxmElement>(m_pzBrep->GetOwnerComponent()),
                                        new st_UnloadBodyPostProcess(pzReader, m_pzBrep, pzSubFile));
        }
    });
}

// Works by depth within the comp rep: "Elems" at 1, "Elem" at 2 and the properties of an entry at
// 3. A null result keeps this handler in charge of the nested content, which is why EndElement
// sees the ends of these elements too.
KelQox3Sax2SubHandler* KfiBrepSubHandler::StartElement(const XMLCh* acUri, const XMLCh* acLocalName,
                                                       const XMLCh* acQName,
                                                       const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KfiBrepSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        const int32_t iDepth = GetDepth();
        if (!m_bInElems) {
            if (iDepth == 1 && IsName(acQName, m_strElemsName)) {
                m_bInElems = true;
                return nullptr;
            }
            return KelCompRepSubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
        }
        if (iDepth == 2 && IsName(acQName, m_strElemName)) {
            m_pzCurrentHolder = AddQox2Element(zAttributes);
            return nullptr;
        }
        // An entry without an id or a reference has no holder, so its properties are passed over
        // instead of landing on another element.
        if (iDepth == 3 && IsName(acQName, m_strPropertiesName) && !m_pzCurrentHolder.IsNull()) {
            KelPropertySubHandler* pzProperties = GetReader()->GetPropertySubHandler();
            // The owner is given as the holder and not as the element, so reading the start of the
            // section does not yet force the reference text to be resolved here.
            pzProperties->SetPropertyOwner(this, m_pzCurrentHolder, KxmSmartPtr<KxmAttribute>());
            pzProperties->SetCompatibilityRule(KelReadPropertyCompatibilityRulePtr(
                new st_ReadLayerPropertyCompatibilityRule(GetReader()->GetFileVersionToRead())));
            return pzProperties;
        }
        // Unknown content inside "Elems" is ignored without a message and is not offered to the
        // base class.
        return nullptr;
    });
}

void KfiBrepSubHandler::EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName)
{
    KXU_GUARD("KfiBrepSubHandler::EndElement", [&] {
        const int32_t iDepth = GetDepth();
        if (m_bInElems) {
            if (iDepth == 1 && IsName(acQName, m_strElemsName)) {
                // Has to wait for the end of the whole list: the layers to be moved are among the
                // properties that the entries have just set on the topology.
                EndCompRep();
                m_bInElems = false;
            } else if (iDepth == 2 && IsName(acQName, m_strElemName)) {
                // Ends the entry, so that properties can no longer be attached to it.
                m_pzCurrentHolder = KelElementHolderPtr();
            }
            return;
        }
        // Applies to the properties of the comp rep itself, once they are complete, and only to a
        // scope restored from an archive. It runs before the base class sees the end of the
        // section.
        if (iDepth == 1 && IsName(acQName, m_strPropertiesName) && !m_pzBrep.IsNull() &&
            GetReader()->m_bySecondOption == 0 && m_pzBrep->IsScopeRestoredFromArchive()) {
            int32_t iFlags = 0;
            KxmPropertyValue zValue;
            if (m_pzBrep->GetProperty(PREPROCESSED_FLAGS, &zValue) &&
                zValue.GetPropertyMajorType() == KXM_PROPTYPE_INTEGER) {
                iFlags = zValue.GetInteger();
                // Clears the one bit and keeps the others: flags of 7 become 5, flags of 5 stay 5.
                // A comp rep without the property, or with one that is not an integer, is left
                // alone.
                m_pzBrep->SetIntegerProperty(PREPROCESSED_FLAGS, iFlags & ~UV_CREATED_FLAG);
            }
        }
        KelCompRepSubHandler::EndElement(acUri, acLocalName, acQName);
    });
}

KelElementHolderPtr KfiBrepSubHandler::AddQox2Element(const XERCES_CPP_NAMESPACE::Attributes& zAttributes)
{
    return KXU_GUARD("KfiBrepSubHandler::AddQox2Element", [&] {
        std::string strId;
        std::string strRef;
        for (XMLSize_t i = 0; i < zAttributes.getLength(); ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strIdName))
                strId = ToUtf8Text(zAttributes.getValue(i));
            else if (IsName(acName, m_strRefName))
                strRef = ToUtf8Text(zAttributes.getValue(i));
        }
        // An entry needs both texts: without the id nothing could refer to it, without the
        // reference it names nothing. It is skipped without a message.
        if (strId.empty() || strRef.empty())
            return KelElementHolderPtr();
        KelElementHolderPtr pzHolder(new st_Qox2ElementMaterialHolder(strRef, m_pzBrep, !m_strDeferredSubFile.empty()));
        // Stored under the bare number, so the id "12" is the entry that a reference "e12" finds
        // in FindElementInOwnerById. A repeated id replaces the earlier entry.
        m_mapEntries[mog_atol(strId.c_str())] = pzHolder;
        return pzHolder;
    });
}

// Moves the layers from vertex to point, from edge to curve and from T-surface to surface. Layers
// on faces and volumes stay where they are.
void KfiBrepSubHandler::EndCompRep()
{
    KXU_GUARD("KfiBrepSubHandler::EndCompRep", [&] {
        KXU_ASSERT(!m_pzBrep.IsNull());
        const KutVersionInfo& zVersion = GetReader()->GetFileVersionToRead();
        if (!(zVersion == SECOND_PAIRED_VERSION || zVersion == FIRST_PAIRED_VERSION))
            return;
        const KxmSmartPtr<KxmCompRepScope> pzScope = m_pzBrep->GetCompRepScope();
        for (const auto& pzMember : pzScope->GetVertexList().CollectMembers()) {
            const KxmSmartPtr<KxmBrepVertex> pzVertex = st_As<KxmBrepVertex>(pzMember);
            // A member that is not a vertex, like a vertex without a point, gives a null geometry,
            // which st_ConvertLayerProperty refuses.
            st_ConvertLayerProperty(pzMember, pzVertex.IsNull() ? KxmSmartPtr<KxmElement>()
                                                                : KxmSmartPtr<KxmElement>(pzVertex->GetPoint()));
        }
        for (const auto& pzMember : pzScope->GetEdgeList().CollectMembers()) {
            const KxmSmartPtr<KxmBrepEdge> pzEdge = st_As<KxmBrepEdge>(pzMember);
            st_ConvertLayerProperty(pzMember, pzEdge.IsNull() ? KxmSmartPtr<KxmElement>()
                                                              : KxmSmartPtr<KxmElement>(pzEdge->GetCurve()));
        }
        for (const auto& pzMember : pzScope->GetTSurfaceList().CollectMembers()) {
            const KxmSmartPtr<KxmBrepTSurface> pzTsur = st_As<KxmBrepTSurface>(pzMember);
            st_ConvertLayerProperty(pzMember, pzTsur.IsNull() ? KxmSmartPtr<KxmElement>()
                                                              : KxmSmartPtr<KxmElement>(pzTsur->GetSurface()));
        }
    });
}

KxmSmartPtr<KxmAttribute> KfiBrepSubHandler::CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                                             int32_t iType)
{
    return KXU_GUARD("KfiBrepSubHandler::CreateAttribute", [&] {
        // Only the B-rep being read can own an attribute here; the new one is made in its body.
        KXU_ASSERT(pzAttributeOwner == GetBrep());
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(m_pzBrep);
        // Numbered as the object model numbers the attributes it makes, so
        // that the attribute ids written again are those that were read.
        int iMaxId = 0;
        // The new id is one above the largest in the body, so a largest id of 4 gives 5. It is
        // asked for anew on each call, so attributes made one after another get rising ids.
        if (ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &iMaxId) != 0)
            throw KxuRuntimeErrorWithMsg("ax_MaxAttrIdBody", __FILE__, __LINE__);
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iMaxId + 1, iType, reinterpret_cast<AX_ELEMENT*>(pzBody), &pzAttr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CreateAttribute", __FILE__, __LINE__);
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        // The attribute is created through its legacy handle, but the caller works with the object
        // that belongs to it, so a missing object is a failure and not a null result.
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrQox3Attribute", __FILE__, __LINE__);
        KXU_ASSERT(!pzQox3Attr.IsNull());
        return pzQox3Attr;
    });
}

KxmSmartPtr<KxmElement> KfiBrepSubHandler::FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                                  const std::string& strIdText)
{
    return KXU_GUARD("KfiBrepSubHandler::FindElementInOwnerById", [&] {
        // Tested before the text is taken apart, so an empty id is an error of its own and not an
        // entry that was not found.
        if (strIdText.empty())
            throw KxuRuntimeError("zId.IsValid()", __FILE__, __LINE__);
        const KelXmlAnchorText zId(strIdText);
        // Ids with the header "e" belong to the entries of this comp rep; the rest are left to the
        // base class. An unknown entry number gives null without a message.
        if (zId.GetHeader() == "e") {
            const auto it = m_mapEntries.find(zId.GetIdNumber());
            if (it == m_mapEntries.end())
                return KxmSmartPtr<KxmElement>();
            // This request may be what first resolves the reference text, so the body set in
            // StartHandler still has to be the current one. The result is null if the text names
            // nothing.
            return it->second->GetElement();
        }
        return KelCompRepSubHandler::FindElementInOwnerById(pzOwner, strIdText);
    });
}

} // namespace mox
