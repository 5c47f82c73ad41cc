/*
 * Writes the element correspondences of a comparison into the log, reading them from a list of
 * attributes. The full listing writes one ElementCorreGrp per attribute and, member by member,
 * collects the handles written and the one-to-one bodies. Only when all groups are done can these
 * two sets tell which edges and faces of those bodies have no partner. The face geometry variant
 * reads the same attributes but keeps just the unique-face groups and writes their number per body
 * and in total. The full listing ends with a step code at the first failed write, while the
 * variant reports a problem with a single attribute and goes on.
 */
#include "vuq_file/log/comparison/st_WriteElementCorreAll.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetCompFailDescriptionFunc.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/comparison/ax_GetRkdElemCorreAttrData.h"
#include "vuq_file/log/comparison/ax_SetRkdElemCorreFunc.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Gives -1 for a null handle or a failed lookup, so callers can write the id attribute without a
// check of their own; -1 in the log means that no id was found.
int32_t st_IdOf(const void* pzElement)
{
    int32_t iId = -1;
    if (pzElement == nullptr || ax_getidx(pzElement, &iId) != 0)
        return -1;
    return iId;
}

// The CAD identification of an element; empty when it has none.
std::string st_CadIdOf(AX_ELEMENT* pzElement)
{
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    if (pzElement == nullptr || ax_GetAttributeIdentification(pzElement, acText, nullptr) != 0)
        return std::string();
    // Ends the text inside the buffer whatever was filled in, so the conversion to a string cannot
    // run past it.
    acText[AX_IDENTIFICATION_SIZE - 1] = '\0';
    return acText;
}

// The hundreds digit gives the kind of element: 1 for edges, 2 for faces, 3 for bodies. A code
// without a case is still written, as "correspondenceUnknown", unless st_IsWrittenGroup holds it
// back.
const char* st_CorreTypeName(int iType)
{
    switch (iType) {
    case 101: return "correspondenceEdge1to1";
    case 102: return "correspondenceEdgeMtoN";
    case 103: return "correspondenceEdgeMto0";
    case 104: return "correspondenceEdgeOnFaces1Side";
    case 105: return "correspondenceEdgeOnFacesNSide";
    case 110: return "correspondenceEdgeNoCorre";
    case 190: return "difFailEdge";
    case 201: return "correspondenceFace1to1";
    case 202: return "correspondenceFaceMtoN";
    case 203: return "correspondenceFaceMto0";
    case 204: return "correspondenceFaceOnFaces1Side";
    case 205: return "correspondenceFaceOnFacesNSide";
    case 210: return "correspondenceFaceNoCorre";
    case 290: return "difFailFace";
    case 301: return "correspondenceBody1to1";
    case 302: return "sourceBody";
    case 303: return "targetBody";
    case 310: return "correspondenceBodyNoCorre";
    case 390: return "difFailBody";
    default: return "correspondenceUnknown";
    }
}

// Groups that mark bodies or unique faces are not listed as groups.
bool st_IsWrittenGroup(int iType)
{
    switch (iType) {
    case 211: case 212: case 213: case 330: case 600: case 601:
        return false;
    default:
        return true;
    }
}

// The same numbers as the difFailEdge and difFailFace cases above. Members of these groups get
// extra elements in st_WriteMember; a failed body, 390, does not.
enum : int { AX_CORRE_FAILED_EDGE = 190, AX_CORRE_FAILED_FACE = 290 };

// The kernel handle of a B-rep member; null for anything else.
AX_ELEMENT* st_BrepHandleOf(const KxmSmartPtr<mox::KxmElement>& pzMember)
{
    KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
    KxmSmartPtr<mox::KxmBrepFace> pzFace;
    KxmSmartPtr<mox::KxmBrepVertex> pzVertex;
    // The casts are tried in turn and stop at the first that fits. A comp rep fits none of them
    // and gives null, which is why st_WriteMember handles it separately.
    if (pzMember.DynamicCast(pzEdge) || pzMember.DynamicCast(pzFace) || pzMember.DynamicCast(pzVertex))
        return ax_HandleOfHeader(pzMember.GetObjectHeader());
    return nullptr;
}

// Owns a handle array filled by the list functions and frees it on every way out of the scope,
// early returns included. It frees the array only, not the elements in it. Copying is deleted
// because two copies would free the same array.
struct st_Handles {
    AX_ELEMENT** p = nullptr;
    int n = 0;
    st_Handles() = default;
    st_Handles(const st_Handles&) = delete;
    st_Handles& operator=(const st_Handles&) = delete;
    ~st_Handles()
    {
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

// One member of a written group.
int st_WriteMember(const char* acName, const KxmSmartPtr<mox::KxmElement>& pzMember, int iGroupType, int iFailCode,
                   std::set<AX_ELEMENT*>& setGrouped, std::set<AX_ELEMENT*>& setOneToOneBody)
{
    KxmSmartPtr<mox::KxmCompRep> pzRep;
    const bool bMemberIsRep = !pzMember.IsNull() && pzMember.DynamicCast(pzRep);
    // A member is either a comp rep itself or a piece of one, in which case its owner supplies the
    // body. A null member, or one whose owner is no comp rep, leaves pzRep null and ends the
    // listing with 50.
    if (!bMemberIsRep && !pzMember.IsNull())
        pzMember->GetElementOwner().DynamicCast(pzRep);
    if (pzRep.IsNull())
        return ax_Fail(acName, 50, "DynamicCast");
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(vuq::KelElementCast::GetQox2Body(pzRep));
    // For a comp rep the element is the body, so bodyVuqId and vuqId are equal. A member that is
    // no edge, face or vertex has no handle and is written with vuqId -1.
    AX_ELEMENT* pzElement = bMemberIsRep ? pzBody : st_BrepHandleOf(pzMember);
    const RkdAttrList azAttr{{"bodyVuqId", RkdFmtLd(st_IdOf(pzBody))}, {"vuqId", RkdFmtLd(st_IdOf(pzElement))}};
    if (st_RkdWriteElement("CorreGrpElement", azAttr) != 0)
        return ax_Fail(acName, 60, "ax_LogOpenTagTwoAttr");
    if (pzElement != nullptr)
        setGrouped.insert(pzElement);
    if (iGroupType == AX_CORRE_FAILED_EDGE || iGroupType == AX_CORRE_FAILED_FACE) {
        const bool bEdge = iGroupType == AX_CORRE_FAILED_EDGE;
        // Without a handle there is neither a CAD id nor a reference point to write, but the Error
        // element below is written all the same.
        if (pzElement != nullptr) {
            if (st_RkdWriteElement("CorreGrpElement", {{bEdge ? "edgeCadId" : "faceCadId", st_CadIdOf(pzElement)}}) !=
                0)
                return ax_Fail(acName, bEdge ? 62 : 64, "ax_LogOpenTagOneAttr");
            const int iRc = bEdge ? st_WriteEdgeRefPntToXml("SourceLocalPoint", pzElement)
                                  : st_WriteFaceRefPntToXml("SourceLocalPoint", pzElement);
            if (iRc != 0)
                return ax_Fail(acName, bEdge ? 63 : 66, bEdge ? "st_WriteEdgeRefPntToXml" : "st_WriteFaceRefPntToXml");
        }
        RkdAttrList azError{{"Value", std::to_string(iFailCode)}};
        // The description function is an optional hook. Without it the element has only the
        // numeric Value; if it returns null for a code, the description is empty.
        if (Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfn = q3_GetGetCompFailDescriptionFunc()) {
            const char* acText = pfn(iFailCode);
            azError.emplace_back("description", acText != nullptr ? acText : "");
        }
        if (st_RkdWriteElement("Error", azError) != 0)
            return ax_Fail(acName, 68, "ax_LogOpenTag2");
    }
    // Only bodies of this group type are searched for leftovers later. In other bodies, missing
    // partners are not listed one by one.
    if (iGroupType == KRK_CORRE_GROUP_COMPARED_BODY && pzElement != nullptr)
        setOneToOneBody.insert(pzElement);
    return 0;
}

// The edges and faces of the one-to-one bodies that no group holds.
int st_WriteNoCorre(const char* acName, const std::set<AX_ELEMENT*>& setGrouped,
                    const std::set<AX_ELEMENT*>& setOneToOneBody)
{
    st_Handles zBody;
    if (ax_GetModelAllBody(ax_GetModel(), &zBody.n, &zBody.p) != 0)
        return ax_Fail(acName, 80, "ax_GetModelAllBody");
    int32_t nEdge = 0;
    int32_t nFace = 0;
    for (int i = 0; i < zBody.n; ++i) {
        AX_ELEMENT* pzBody = zBody.p[i];
        if (pzBody == nullptr || setOneToOneBody.count(pzBody) == 0)
            continue;
        const std::string strBodyId = RkdFmtLd(st_IdOf(pzBody));
        // Declared inside the loop so that each body's list is freed before the next body is
        // handled.
        st_Handles zEdge;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &zEdge.n, &zEdge.p) != 0)
            return ax_Fail(acName, 90, "ax_GetAllElement");
        for (int k = 0; k < zEdge.n; ++k) {
            AX_ELEMENT* pzEdge = zEdge.p[k];
            if (pzEdge == nullptr || setGrouped.count(pzEdge) != 0)
                continue;
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
                return ax_Fail(acName, 92, "ax_GetEdgeCurve");
            int iDegen = 0;
            // An edge without a curve keeps iDegen at 0 and is therefore listed like a normal one.
            // Edges with a degenerate curve are neither listed nor counted.
            if (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                return ax_Fail(acName, 94, "ax_GetCurveDegenFlag");
            if (iDegen != 0)
                continue;
            if (st_RkdWriteElement("NoCorreEdge", {{"bodyVuqId", strBodyId}, {"vuqId", RkdFmtLd(st_IdOf(pzEdge))}}) !=
                0)
                return ax_Fail(acName, 100, "ax_LogOpenTagTwoAttr");
            // Counted only after the line is written, so NoCorreEdgeNum matches the number of
            // NoCorreEdge lines. nFace is handled in the same way.
            ++nEdge;
        }
        st_Handles zFace;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFace.n, &zFace.p) != 0)
            return ax_Fail(acName, 110, "ax_GetAllElement");
        for (int k = 0; k < zFace.n; ++k) {
            AX_ELEMENT* pzFace = zFace.p[k];
            if (pzFace == nullptr || setGrouped.count(pzFace) != 0)
                continue;
            if (st_RkdWriteElement("NoCorreFace", {{"bodyVuqId", strBodyId}, {"vuqId", RkdFmtLd(st_IdOf(pzFace))}}) !=
                0)
                return ax_Fail(acName, 120, "ax_LogOpenTagTwoAttr");
            ++nFace;
        }
    }
    // Both totals are written even when they are 0, and they cover all one-to-one bodies together.
    if (st_RkdWriteElement("NoCorreEdgeNum", {{"number", RkdFmtLd(nEdge)}}) != 0)
        return ax_Fail(acName, 130, "ax_LogOpenTagOneAttr");
    if (st_RkdWriteElement("NoCorreFaceNum", {{"number", RkdFmtLd(nFace)}}) != 0)
        return ax_Fail(acName, 140, "ax_LogOpenTagOneAttr");
    return 0;
}

} // namespace

int st_WriteElementCorreAll(int nAttr, AX_ELEMENT* const* apzAttr, const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteElementCorreAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // An empty list may come with a null pointer; a null pointer with a positive count is
        // refused with 10.
        if (nAttr < 0 || (nAttr > 0 && apzAttr == nullptr))
            return ax_Fail(acName, 10, "invalid input");
        std::set<AX_ELEMENT*> setGrouped;
        std::set<AX_ELEMENT*> setOneToOneBody;
        for (int i = 0; i < nAttr; ++i) {
            bool bElemCorreAttr = false;
            // Declared afresh for each attribute, so a value the reader does not set stays at -1
            // and is not carried over from the attribute before.
            int iFailCode = -1;
            int iDiffGroup = -1;
            int iGroupType = -1;
            int iCorreId = -1;
            std::vector<KxmSmartPtr<mox::KxmElement>> apzMember;
            if (st_GetElemCorreAttrData(apzAttr[i], &bElemCorreAttr, &iFailCode, &iDiffGroup, &iGroupType, &iCorreId,
                                        &apzMember) != 0)
                return ax_Fail(acName, 20, "st_GetElemCorreAttrData");
            // An attribute of another kind, or one without members, is noted on the error stack
            // and skipped. It does not change the return value.
            if (!bElemCorreAttr) {
                ax_ErrorPush(acName, 0, "!bElemCorreAttr", __FILE__, __LINE__);
                continue;
            }
            if (apzMember.empty()) {
                ax_ErrorPush(acName, 0, "iNumGroupElem == 0", __FILE__, __LINE__);
                continue;
            }
            // Members of a skipped group do not enter setGrouped. A face held only by such a group
            // can therefore still appear as NoCorreFace.
            if (!st_IsWrittenGroup(iGroupType))
                continue;
            RkdAttrList azAttr{{"elementCorreType", st_CorreTypeName(iGroupType)},
                               {"elementCorreID", RkdFmtLd(iCorreId)}};
            if (zSetting.bAssembly != 0)
                azAttr.emplace_back("diffGroup", std::to_string(iDiffGroup));
            RkdOpenElement zGroup("ElementCorreGrp");
            if (zGroup.Open(azAttr) != 0)
                return ax_Fail(acName, 40, "ax_LogOpenTag2");
            for (const KxmSmartPtr<mox::KxmElement>& pzMember : apzMember)
                if (const int iRc = st_WriteMember(acName, pzMember, iGroupType, iFailCode, setGrouped, setOneToOneBody))
                    return iRc;
            // Closed explicitly so that a failed closing tag is returned as 70.
            if (zGroup.Close() != 0)
                return ax_Fail(acName, 70, "ax_LogCloseTag");
        }
        // Has to follow the loop: before the last group is written, setGrouped is incomplete and
        // elements with a partner would be listed as having none.
        if (zSetting.bWriteNoCorre != 0)
            return st_WriteNoCorre(acName, setGrouped, setOneToOneBody);
        return 0;
    });
}

namespace {

// Runs of non-null handles in the grouping function's result, a run ending
// at a null handle, the list ending at two nulls in a row or at its end.
int32_t st_CountFaceGroups(const std::vector<AX_ELEMENT*>& apzResult)
{
    int32_t nGroup = 0;
    bool bInRun = false;
    for (size_t i = 0; i < apzResult.size(); ++i) {
        if (apzResult[i] != nullptr) {
            bInRun = true;
            continue;
        }
        if (bInRun)
            ++nGroup;
        else if (i > 0)
            return nGroup; // the second null of a pair
        bInRun = false;
    }
    return bInRun ? nGroup + 1 : nGroup;
}

// The number of unique-face groups that one type-211 attribute adds, or -1
// after a problem that was reported.
int32_t st_WriteUniqueFaces(const char* acName, AX_ELEMENT* pzAttr,
                            const std::vector<KxmSmartPtr<mox::KxmElement>>& apzMember,
                            const AX_RKD_LOG_SETTING& zSetting)
{
    AX_ELEMENT* pzOwner = nullptr;
    if (ax_GetAttrOwner(pzAttr, nullptr, &pzOwner) != 0 || pzOwner == nullptr) {
        ax_ErrorClear(acName, 0, "ax_GetAttrOwner", __FILE__, __LINE__);
        return -1;
    }
    char cType = 0;
    // The count is written per body, so the attribute has to sit on a body.
    if (ax_GetElementType(pzOwner, &cType) != 0 || cType != AX_TYPE_BODY) {
        ax_ErrorClear(acName, 0, "not body type", __FILE__, __LINE__);
        return -1;
    }
    const std::string strBodyId = RkdFmtLd(st_IdOf(pzOwner));
    std::vector<AX_ELEMENT*> apzFace;
    for (const KxmSmartPtr<mox::KxmElement>& pzMember : apzMember) {
        KxmSmartPtr<mox::KxmBrepFace> pzFace;
        if (pzMember.IsNull() || !pzMember.DynamicCast(pzFace))
            continue;
        AX_ELEMENT* pzHandle = vuq::KacElementCast::KxmBrepToVuqQox2(pzFace);
        if (pzHandle == nullptr)
            continue;
        // Collected whether or not a line is written for the face, because the grouping below
        // needs the complete list.
        apzFace.push_back(pzHandle);
        int iRc = 0;
        // In the CAD id mode each face is listed with CAD ids. In other modes the faces are
        // listed, by vuqId, only at a debug level above 0; otherwise just the counts appear.
        if (zSetting.iCompareMode == AX_RKD_MODE_CAD_ID_FACE)
            iRc = st_RkdWriteElement("NoCorreFace",
                                     {{"bodyCadId", st_CadIdOf(pzOwner)}, {"faceCadId", st_CadIdOf(pzHandle)}});
        else if (ax_GetDebugLevel() > 0)
            iRc = st_RkdWriteElement("NoCorreFace", {{"bodyVuqId", strBodyId}, {"vuqId", RkdFmtLd(st_IdOf(pzHandle))}});
        if (iRc != 0) {
            ax_ErrorClear(acName, iRc, "ax_LogOpenTagTwoAttr", __FILE__, __LINE__);
            return -1;
        }
    }
    if (apzFace.empty())
        return 0;
    // Without a grouping function, or when it fails, all faces of the attribute count as one
    // group.
    int32_t nGroup = 1;
    if (AX_RKD_ELEM_CORRE_FUNC pfn = ax_GetRkdElemCorreFunc()) {
        // Room for the worst case, in which each face is a group of its own: n faces, n nulls
        // after them and one more null as the end mark. Three faces need 7 places. Filling with
        // null beforehand means that places the function leaves alone read as the end.
        std::vector<AX_ELEMENT*> apzResult(2 * apzFace.size() + 1, nullptr);
        if (pfn(static_cast<int>(apzFace.size()), apzFace.data(), apzResult.data()) == 0)
            nGroup = st_CountFaceGroups(apzResult);
    }
    if (nGroup > 0 &&
        st_RkdWriteElement("UniqueFaceGroupOfBodyNum", {{"bodyVuqId", strBodyId}, {"number", RkdFmtLd(nGroup)}}) !=
            0) {
        ax_ErrorClear(acName, 0, "ax_LogOpenTagTwoAttr", __FILE__, __LINE__);
        return -1;
    }
    return nGroup;
}

} // namespace

int st_WriteElementCorreAllForFaceGeomComparison(int nAttr, AX_ELEMENT* const* apzAttr,
                                                 const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteElementCorreAllForFaceGeomComparison";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        int32_t nTotal = 0;
        // A null array is treated like an empty one, so the total is still written, as 0.
        for (int i = 0; i < nAttr && apzAttr != nullptr; ++i) {
            bool bElemCorreAttr = false;
            int iGroupType = -1;
            std::vector<KxmSmartPtr<mox::KxmElement>> apzMember;
            // Fail code, difference group and correspondence id are not needed here and are passed
            // as null.
            if (st_GetElemCorreAttrData(apzAttr[i], &bElemCorreAttr, nullptr, nullptr, &iGroupType, nullptr,
                                        &apzMember) != 0)
                return ax_Fail(acName, 20, "st_GetElemCorreAttrData");
            if (!bElemCorreAttr) {
                ax_ErrorClear(acName, 0, "!bElemCorreAttr", __FILE__, __LINE__);
                continue;
            }
            if (apzMember.empty()) {
                ax_ErrorClear(acName, 0, "iNumGroupElem == 0", __FILE__, __LINE__);
                continue;
            }
            if (iGroupType != KRK_CORRE_GROUP_UNIQUE_FACE)
                continue;
            const int32_t nGroup = st_WriteUniqueFaces(acName, apzAttr[i], apzMember, zSetting);
            // Leaves out the -1 of a failed attribute, which would otherwise lower the total:
            // results of 2, -1 and 1 add up to 3.
            if (nGroup > 0)
                nTotal += nGroup;
        }
        // Written once after the loop, even for 0. Only a failed attribute read, code 20, returns
        // before it.
        if (st_RkdWriteElement("UniqueFaceGroupNum", {{"number", RkdFmtLd(nTotal)}}) != 0)
            return ax_Fail(acName, 110, "ax_LogOpenTagOneAttr");
        return 0;
    });
}
