/*
 * Writes the log entry for the model element that an attribute difference refers to. The kind is
 * found by trying casts in a fixed order. An occurrence is finished at once with one empty path
 * element, while the other kinds first need the tree id of their component and then get an element
 * with content. Faces, edges and vertices share st_WriteB, which takes the matching point writer
 * as a function pointer; a PMI opens and closes its element itself. Failures with a code of their
 * own go through ax_Fail, the rest are thrown and turned into the exception code by the guard.
 */
#include "vuq_file/log/comparison/st_WriteRelElemInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/st_WritePmiDiffAll.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

// Shared with st_WriteB, so that its failures are reported under the name of the public function.
const char* const s_acName = "st_WriteRelElemInfo";

// The handle is a plain pointer to the object header and holds no reference, so pz has to stay
// alive while it is used.
AX_ELEMENT* st_HandleOf(const KxmSmartPtr<mox::KxmElement>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// Opens the tag, writes the points and closes the tag again whatever the
// points gave, so a failure never leaves the element open.
int st_WriteB(const char* acTag, const RkdAttrList& azAttr, int iOpenCode,
              int (*pfnPoints)(const char*, AX_ELEMENT*), const char* acPointTag, AX_ELEMENT* pzHandle)
{
    // The trailing 0 leaves the element open for the points; the two-argument call used for
    // instance paths writes an empty element. If opening fails there is nothing to close, so the
    // function returns at once.
    if (st_RkdWriteElement(acTag, azAttr, 0) != 0)
        return ax_Fail(s_acName, iOpenCode, "ax_LogOpenTag2");
    const int iPoints = pfnPoints(acPointTag, pzHandle);
    const int iClose = ax_LogCloseTag(acTag);
    // A failure of the points wins over one of the closing tag. It is thrown, so the code of the
    // point writer is lost and the caller gets the exception code. st_WriteB has no guard and must
    // be called from inside one.
    if (iPoints != 0)
        KXU_THROW("reference points");
    if (iClose != 0)
        return ax_Fail(s_acName, 40, "ax_LogCloseTag");
    return 0;
}

} // namespace

int st_WriteRelElemInfo(const KxmSmartPtr<mox::KxmElement>& pzElem, const char* acTag, int bIsSource)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(!pzElem.IsNull());
        KXU_ASSERT(acTag != nullptr);
        const char* acPointTag = bIsSource ? "SourceLocalPoint" : "TargetLocalPoint";

        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        // This branch comes before the component lookup because an occurrence is written by its
        // path alone; acTag is not used for it.
        if (pzElem.DynamicCast(pzOcc)) {
            Q3_GET_DIFF_TREE_PATH_ID_FUNC pfnGetDiffTreePathID = q3_GetGetDiffTreePathIDFunc();
            KXU_ASSERT(pfnGetDiffTreePathID != 0);
            const char* acPath = pfnGetDiffTreePathID(pzOcc.Get());
            // A null path becomes an empty attribute value, since a std::string must not be built
            // from a null pointer.
            const RkdAttrList azAttr{{"diffTreePathID", acPath != nullptr ? acPath : ""}};
            if (st_RkdWriteElement(bIsSource ? "SourceInstancePath" : "TargetInstancePath", azAttr) != 0)
                return ax_Fail(s_acName, 30, "ax_LogOpenTagOneAttr");
            return 0;
        }

        KxmSmartPtr<mox::KxmBrepFace> pzFace;
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
        KxmSmartPtr<mox::KxmBrepVertex> pzVertex;
        // Each cast runs only if the ones before it failed, so at most one flag is true and the
        // branches below exclude each other.
        const bool bFace = pzElem.DynamicCast(pzFace);
        const bool bEdge = !bFace && pzElem.DynamicCast(pzEdge);
        const bool bVertex = !bFace && !bEdge && pzElem.DynamicCast(pzVertex);
        KxmSmartPtr<mox::KxmAttribute> pzPmi;
        const bool bPmi = !bFace && !bEdge && !bVertex && pzElem.DynamicCast(pzPmi);
        if (!bFace && !bEdge && !bVertex && !bPmi)
            KXU_THROW("Unexpected related-element type.");

        const char* acTreeId = nullptr;
        if (st_GetElementComponentId(pzElem, &acTreeId) != 0)
            KXU_THROW("st_GetElementComponentId");
        const std::string strTreeId = acTreeId != nullptr ? acTreeId : "";
        AX_ELEMENT* pzHandle = st_HandleOf(pzElem);

        if (bPmi) {
            // Same open, write and close order as in st_WriteB, but here a failure of the content
            // returns 30, the code of a failed opening tag, instead of throwing.
            if (st_RkdWriteElement(acTag, {{"elemType", "PMI"}, {"diffTreeID", strTreeId}}, 0) != 0)
                return ax_Fail(s_acName, 30, "ax_LogOpenTag2");
            const int iPmi = st_WritePmiInfo(bIsSource ? "SourcePMI" : "TargetPMI",
                                             vuq::KelElementCast::GetQox2Attribute(pzPmi));
            const int iClose = ax_LogCloseTag(acTag);
            if (iPmi != 0)
                return ax_Fail(s_acName, 30, "st_WritePmiInfo");
            if (iClose != 0)
                return ax_Fail(s_acName, 40, "ax_LogCloseTag");
            return 0;
        }
        if (bFace)
            return st_WriteB(acTag, {{"elemType", "Face"}, {"diffTreeID", strTreeId}}, 10, st_WriteFaceRefPntToXml,
                             acPointTag, pzHandle);
        if (bEdge) {
            // The number of entries in the edge list decides the type: 0 gives "Wire" and 1 gives
            // "Free Edge". With 2 or more the attribute is still written, but empty.
            const uint64_t nUvc = pzEdge->GetTEdgeList().GetSize();
            const char* acEdgeType = nUvc == 0 ? "Wire" : (nUvc == 1 ? "Free Edge" : "");
            return st_WriteB(acTag, {{"elemType", "Edge"}, {"diffTreeID", strTreeId}, {"edgetype", acEdgeType}}, 20,
                             st_WriteEdgeRefPntToXml, acPointTag, pzHandle);
        }
        // Only a vertex can get here, because other kinds have returned or thrown above.
        return st_WriteB(acTag, {{"elemType", "Vertex"}, {"diffTreeID", strTreeId}}, 25, st_WriteVertexRefPntToXml,
                         acPointTag, pzHandle);
    });
}
