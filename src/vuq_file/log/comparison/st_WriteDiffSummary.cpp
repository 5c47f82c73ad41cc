/*
 * Builds the totals of a model comparison and writes them as titled value lines of the log. The
 * comparison attributes are sorted by type into the sets and counters of one RkdDiffSummary, which
 * the later steps read as shared state. Order matters: the attribute scan also gathers the
 * elements that have a partner, the search for edges and faces without one depends on that full
 * set, and the occurrence tree count depends on the body sets of both. The writing step only reads
 * the finished summary and picks its lines by the log settings. Because sets are used, a body with
 * many differences of one kind counts once.
 */
#include "vuq_file/log/comparison/st_WriteDiffSummary.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetCompGeomOptionLong.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"
#include "vuq_file/log/comparison/ax_GetRkdElemCorreAttrData.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmCompOccTreeElementGroup.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The scan helpers report under this name as well, so their codes share one number range with
// st_WriteDiffSummary and are passed up unchanged.
const char* const s_acSummary = "st_WriteDiffSummary";

// Frees the handle array on every exit from the scope, including a throw. Only the array pointer
// is held here, so handles copied out of it into the summary are not affected by this destructor.
struct st_Handles {
    AX_ELEMENT** p = nullptr;
    ~st_Handles()
    {
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

// Null stands for a null model, a failed lookup and an empty session alike. Callers have to test
// the result before use.
KxmSmartPtr<mox::KxmModel> st_Qox3Model(_AX_MODEL* pzModel)
{
    mox::KxmModelSessionPtr pzSession;
    if (pzModel == nullptr || ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
        return nullptr;
    return pzSession->GetModel();
}

// Accepts both attribute types, AX_CAMERA and AX_CAPTURE. An element that is no attribute gives
// false, since the cast is tested first.
bool st_IsCamera(const KxmSmartPtr<mox::KxmElement>& pz)
{
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    return pz.DynamicCast(pzAttr) &&
           (pzAttr->GetAttributeType() == mox::AX_CAMERA || pzAttr->GetAttributeType() == mox::AX_CAPTURE);
}

// Enters the result attribute under its correspondence id; each id once.
void st_EnterUnique(RkdCorreAttrMap& map, int iCorreId, const KxmSmartPtr<mox::KxmAttribute>& pzAttr,
                    const char* acCheck)
{
    // Assigning to an existing key leaves the size as it was, which is how a repeated id is
    // noticed. With 3 entries, a new id gives 4 and passes; a known id stays at 3 and throws. The
    // old entry has been replaced by then, so the map should not be used after the throw.
    const size_t iPrevSize = map.size();
    map[iCorreId] = std::make_pair(static_cast<int32_t>(iCorreId), pzAttr);
    if (iPrevSize + 1 != map.size())
        KXU_THROW(acCheck);
}

// One comparison attribute into the summary. 0 or the scan's code.
int st_ScanAttribute(AX_ELEMENT* pzHandle, RkdDiffSummary& zDiff, RkdElemSet& setCorreElem)
{
    // Works in two stages. The first switch serves the types that are read through the AX handle
    // and returns from each case; the others fall through its default to the second switch, which
    // works on the Qox3 attribute.
    int iType = 0;
    if (ax_GetAttrType(pzHandle, &iType) != 0)
        return ax_Fail(s_acSummary, 20, "ax_GetAttrType");
    switch (iType) {
    // The three distance types share one path and differ in reader, target set and error code.
    // Both edge types go into the same set, so a body that has both still counts once.
    case AX_COMP_EDGE_DIST_ATTR:
    case AX_COMP_EDGE_DIST2_ATTR:
    case AX_COMP_FACE_DIST_ATTR: {
        const bool bFace = iType == AX_COMP_FACE_DIST_ATTR;
        const bool bSecond = iType == AX_COMP_EDGE_DIST2_ATTR;
        AX_ELEMENT* pzElement = nullptr;
        const int iRead = bFace ? ax_GetFaceDistanceAttrInfo(pzHandle, &pzElement)
                                : ax_GetEdgeDistanceAttrInfo(pzHandle, &pzElement);
        // The code tells the type apart: 50 for a face, 35 for AX_COMP_EDGE_DIST2_ATTR, 30 for the
        // other edge type. The body lookup below uses 60, 45 and 40 in the same way.
        if (iRead != 0)
            return ax_Fail(s_acSummary, bFace ? 50 : (bSecond ? 35 : 30),
                           bFace ? "ax_GetFaceDistanceAttrInfo" : "ax_GetEdgeDistanceAttrInfo");
        // An attribute that names no element adds nothing and is no error, but a named element
        // without a body stops the scan.
        if (pzElement != nullptr) {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
                return ax_Fail(s_acSummary, bFace ? 60 : (bSecond ? 45 : 40), "ax_GetElementBody");
            (bFace ? zDiff.setBodyWithFaceDistDiff : zDiff.setBodyWithEdgeDistDiff).insert(pzBody);
        }
        return 0;
    }
    // The body is reached through the vertex's owner, which must be a comp rep. Unlike the edge
    // and face cases, a missing vertex is an error here: the cast result stays null and 33 is
    // returned.
    case AX_COMP_VERTEX_DIST_ATTR: {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetVertexDistanceAttr(pzHandle, &pzVertex) != 0)
            return ax_Fail(s_acSummary, 20, "ax_GetVertexDistanceAttr");
        KxmSmartPtr<mox::KxmElement> pzKxmVertex;
        if (pzVertex != nullptr)
            KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzVertex)).DynamicCast(pzKxmVertex);
        if (pzKxmVertex.IsNull())
            return ax_Fail(s_acSummary, 33, "KacElementCast::VuqQox2ToKxmBrep");
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzKxmVertex->GetElementOwner();
        if (pzOwner.IsNull())
            return ax_Fail(s_acSummary, 34, "GetElementOwner");
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        // Another kind of owner, such as an occurrence tree, fails this cast and ends the scan
        // with 35.
        if (!pzOwner.DynamicCast(pzRep))
            return ax_Fail(s_acSummary, 35, "pzRep.IsNull()");
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        if (pzBody == nullptr)
            return ax_Fail(s_acSummary, 36, "KelElementCast::GetQox2Body");
        zDiff.setBodyWithVertexDistDiff.insert(pzBody);
        return 0;
    }
    // Only the first edge is requested, so a continuity difference between two bodies marks the
    // body of the first edge alone. An attribute of this type that does not read as a continuity
    // result ends the scan with 90, whereas st_WriteContDiffAll records such an attribute and goes
    // on.
    case AX_COMP_CONT_DIFF_ATTR: {
        bool bContinuity = false;
        AX_ELEMENT* pzEdge0 = nullptr;
        if (st_GetFaceContinuityAttrData(pzHandle, &bContinuity, &pzEdge0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) != 0 ||
            !bContinuity)
            return ax_Fail(s_acSummary, 90, "st_GetFaceContinuityAttrData");
        if (pzEdge0 != nullptr) {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzEdge0, &pzBody) != 0 || pzBody == nullptr)
                return ax_Fail(s_acSummary, 100, "ax_GetElementBody");
            zDiff.setBodyWithContDiff.insert(pzBody);
        }
        return 0;
    }
    case AX_COMP_ELEM_GROUP: {
        bool bIsGroup = false;
        int iGroupType = -1;
        std::vector<KxmSmartPtr<mox::KxmElement>> apzMember;
        if (st_GetElemCorreAttrData(pzHandle, &bIsGroup, nullptr, nullptr, &iGroupType, nullptr, &apzMember) != 0)
            return ax_Fail(s_acSummary, 70, "st_GetElemCorreAttrData");
        // The group type decides what is counted. Compared bodies and body type differences are
        // counted per group attribute, the remaining kinds by distinct body or comp rep.
        if (iGroupType == KRK_CORRE_GROUP_COMPARED_BODY)
            ++zDiff.nComparedBody;
        else if (iGroupType == KRK_CORRE_GROUP_BODY_TYPE_DIFF)
            ++zDiff.nBodyWithBodyTypeDiff;
        else if (iGroupType == KRK_CORRE_GROUP_DIFF_FAILED) {
            // The comp reps that own the members are stored, not the members, so several members
            // of one rep give one entry. A null member or one with another owner stops the scan
            // with 80.
            for (const KxmSmartPtr<mox::KxmElement>& pz : apzMember) {
                KxmSmartPtr<mox::KxmCompRep> pzRep;
                if (pz.IsNull() || !pz->GetElementOwner().DynamicCast(pzRep))
                    return ax_Fail(s_acSummary, 80, "pzRep.IsNull()");
                zDiff.setDiffFailedCompRep.insert(KxmSmartPtr<mox::KxmElement>(pzRep));
            }
        } else if (iGroupType == KRK_CORRE_GROUP_GEOM_DIFF_102 || iGroupType == KRK_CORRE_GROUP_GEOM_DIFF_202 ||
                   iGroupType == KRK_CORRE_GROUP_UNIQUE_FACE) {
            unsigned char cOwnerType = 0;
            AX_ELEMENT* pzOwner = nullptr;
            if (ax_GetAttrOwner(pzHandle, &cOwnerType, &pzOwner) != 0)
                return ax_Fail(s_acSummary, 90, "ax_GetAttrOwner");
            // A group attached to something other than a body is passed over here without an
            // error; its members may still be entered below.
            if (cOwnerType == AX_TYPE_BODY && pzOwner != nullptr)
                (iGroupType == KRK_CORRE_GROUP_UNIQUE_FACE ? zDiff.setBodyWithUniqueFace : zDiff.setBodyOfGroup102And202)
                    .insert(reinterpret_cast<_AX_BODY*>(pzOwner));
        }
        // Faces in a unique face group have no partner, so they must stay out of this set. If they
        // were entered, st_HasNoCorre would take them for matched and miss their bodies. Members
        // of all other group types count as matched.
        if (iGroupType != KRK_CORRE_GROUP_UNIQUE_FACE)
            setCorreElem.insert(apzMember.begin(), apzMember.end());
        return 0;
    }
    default:
        break;
    }

    KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzHandle);
    // Filled by whichever result reader the type selects below; the starting values only hold
    // until then.
    int iCorreId = 0;
    int eTargetType = -1;
    KxmSmartPtr<mox::KxmElement> pzElem;
    KRK_COMP_ATTR_RESULT zResult;
    switch (iType) {
    // The key is the comp rep that owns the attribute, not the face, edge or vertex. Ten differing
    // faces in one rep therefore add a single entry to setRepWithFaceAttrDiff.
    case AX_COMP_BREP_ATTR_RESULT: {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (!pzAttr->GetElementOwner().DynamicCast(pzRep))
            return ax_Fail(s_acSummary, 90, "!pzRep.IsNull()");
        // A result that can't be read, or that names no element, is left out and the scan goes on.
        // The other result types below treat this the same way.
        if (q3_GetAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &eTargetType, &pzElem, &zResult) != 0 ||
            pzElem.IsNull())
            return 0;
        const KxmSmartPtr<mox::KxmElement> pzKey(pzRep);
        if (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE)
            zDiff.setRepWithFaceAttrDiff.insert(pzKey);
        else if (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_EDGE)
            zDiff.setRepWithEdgeAttrDiff.insert(pzKey);
        else if (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_VERTEX)
            zDiff.setRepWithVertexAttrDiff.insert(pzKey);
        return 0;
    }
    // Here the element itself is the key, since components, instances and paths are counted one by
    // one. The casts serve only to check that the element's class fits the target type.
    case AX_COMP_ASM_ATTR_RESULT: {
        if (q3_GetAsmLevelAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &eTargetType, &pzElem, &zResult) != 0 ||
            pzElem.IsNull())
            return 0;
        // Part and assembly components must both cast to KxmComponent; the target type alone
        // chooses between the two sets.
        if (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_PART_COMPONENT ||
            eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_ASM_COMPONENT) {
            KxmSmartPtr<mox::KxmComponent> pzCompo;
            pzElem.DynamicCast(pzCompo);
            KXU_ASSERT(!pzCompo.IsNull());
            (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_PART_COMPONENT ? zDiff.setPartComponentWithAttrDiff
                                                                          : zDiff.setAsmComponentWithAttrDiff)
                .insert(pzElem);
        } else if (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_OCC_INST) {
            KxmSmartPtr<mox::KxmOccInst> pzOccInst;
            pzElem.DynamicCast(pzOccInst);
            KXU_ASSERT(!pzOccInst.IsNull());
            zDiff.setComponentInstWithAttrDiff.insert(pzElem);
        } else if (eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_INSTANCE_PATH) {
            KxmSmartPtr<mox::KxmOccurrence> pzOcc;
            pzElem.DynamicCast(pzOcc);
            KXU_ASSERT(!pzOcc.IsNull());
            zDiff.setInstancePathWithAttrDiff.insert(pzElem);
        }
        return 0;
    }
    // PMI differences are counted by owner: a comp rep stands for a body, and an occurrence tree
    // is represented by its root occurrence. Several differing PMI elements of one owner thus give
    // one entry.
    case AX_COMP_PMI_ATTR_RESULT: {
        if (q3_GetPmiAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &eTargetType, &pzElem, &zResult) != 0 ||
            pzElem.IsNull() || eTargetType != KRK_COMP_ATTR_TAREGT_ELEM_TYPE_GEN_PMI)
            return 0;
        // An invalid result carries no difference, so it is dropped before the owner is looked at
        // and cannot trigger the owner error below.
        if (zResult.m_eType == KRK_ATTR_RESULT_TYPE_INVALID)
            return 0;
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzElem->GetElementOwner();
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        KxmSmartPtr<mox::KxmOccTree> pzTree;
        const bool bNoCorre = zResult.m_eType == KRK_ATTR_RESULT_TYPE_NO_CORRE;
        // Only a value of 1 means source; anything else is taken as target. The camera and UDF
        // cases are stricter and throw on a value other than 0 or 1.
        const bool bSource = zResult.m_iIsSource == 1;
        if (pzOwner.DynamicCast(pzRep)) {
            const KxmSmartPtr<mox::KxmElement> pzKey(pzRep);
            if (bNoCorre)
                (bSource ? zDiff.setSourceRepWithNoCorrePMI : zDiff.setTargetRepWithNoCorrePMI).insert(pzKey);
            else
                zDiff.setRepWithPMIDiff.insert(pzKey);
        } else if (pzOwner.DynamicCast(pzTree)) {
            // The root occurrence is the key because the summary counts assembly components, and
            // each tree has one root to stand for it.
            KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
            KXU_ASSERT(!pzRoot.IsNull());
            const KxmSmartPtr<mox::KxmElement> pzKey(pzRoot);
            if (bNoCorre)
                (bSource ? zDiff.setSourceAsmComponentWithNoCorrePMI : zDiff.setTargetAsmComponentWithNoCorrePMI)
                    .insert(pzKey);
            else
                zDiff.setAsmComponentWithPMIDiff.insert(pzKey);
        } else {
            // Reached when the owner is neither a comp rep nor an occurrence tree. The code shows
            // which kind of result was being sorted: 105 without correspondence, 108 with a
            // difference.
            return ax_Fail(s_acSummary, bNoCorre ? 105 : 108, "Unexpected PMI Owner");
        }
        return 0;
    }
    // Cameras without a partner go into one set per side. Differences are counted from the source
    // attribute, and both sides are kept in maps by correspondence id so that they can be matched
    // up later.
    case AX_COMP_CAMERA_ATTR_RESULT: {
        if (q3_GetCameraAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &eTargetType, &pzElem, &zResult) != 0 ||
            pzElem.IsNull())
            return 0;
        const bool bCamera = st_IsCamera(pzElem);
        // A readable camera result must point to a camera or capture and carry the camera target
        // type. A mismatch is handled as an inconsistent model, not as a result to skip.
        KXU_ASSERT(bCamera && "!pzCamera.IsNull()");
        const int eType = eTargetType;
        KXU_ASSERT(eType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA && "eTargetType");
        const int32_t eResult = zResult.m_eType;
        if (eResult == KRK_ATTR_RESULT_TYPE_NO_CORRE) {
            // The side must be set explicitly. Guessing it would put the camera into the wrong
            // total, so any other value throws.
            if (zResult.m_iIsSource == 1)
                zDiff.setNoCorreSourceCamera.insert(pzElem);
            else if (zResult.m_iIsSource == 0)
                zDiff.setNoCorreTargetCamera.insert(pzElem);
            else
                KXU_THROW("RefSource is not set for camera no corre.");
        } else if (eResult >= KRK_ATTR_RESULT_TYPE_CAMERA_ROTATION_MATRIX &&
                   eResult <= KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR) {
            // Sets and counters are updated for the source side only; doing it for the target as
            // well would count a difference twice. The target attribute is just entered in its own
            // map.
            if (zResult.m_iIsSource == 1) {
                zDiff.setCameraWithDiff.insert(pzElem);
                // Visibility and colour results carry their own number of differing elements, in
                // m_iValue2 and m_iValue; other kinds count as 1. A colour result with m_iValue 4
                // raises its counter by 4, a rotation matrix result by 1.
                const int32_t nAdd = eResult == KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY ? zResult.m_iValue2
                                     : eResult == KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR   ? zResult.m_iValue
                                                                                           : 1;
                // The map entry starts at 0 when a result type occurs for the first time, so no
                // setup is needed before adding.
                zDiff.mapCameraDiffNumByResultType[eResult] += nAdd;
                st_EnterUnique(zDiff.mapCorreIdToAttrCameraDiffSource, iCorreId, pzAttr,
                               "iPrevSize + 1 == zDiff.mapCorreIdToAttrCameraDiffSource.size()");
            } else if (zResult.m_iIsSource == 0) {
                // st_WriteDiffSummaryImp asserts that the source and target maps have the same
                // size when camera output is on. An id entered on one side only would break that.
                st_EnterUnique(zDiff.mapCorreIdToAttrCameraDiffTarget, iCorreId, pzAttr,
                               "iPrevSize + 1 == zDiff.mapCorreIdToAttrCameraDiffTarget.size()");
            } else {
                KXU_THROW("RefSource is not set for camera diff attribute.");
            }
        }
        return 0;
    }
    // Follows the camera case, but only KRK_ATTR_RESULT_TYPE_USER_ATTR counts as a difference, and
    // there are no counters per result type. Other result types are ignored.
    case AX_COMP_UDF_ATTR_RESULT: {
        if (q3_GetUDFAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &eTargetType, &pzElem, &zResult) != 0 ||
            pzElem.IsNull())
            return 0;
        KXU_ASSERT(eTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_UDF && "eTargetType");
        if (zResult.m_eType == KRK_ATTR_RESULT_TYPE_NO_CORRE) {
            if (zResult.m_iIsSource == 1)
                zDiff.setNoCorreSourceUDF.insert(pzElem);
            else if (zResult.m_iIsSource == 0)
                zDiff.setNoCorreTargetUDF.insert(pzElem);
            else
                KXU_THROW("RefSource is not set for UDF no corre.");
        } else if (zResult.m_eType == KRK_ATTR_RESULT_TYPE_USER_ATTR) {
            // As with cameras, only the source element enters the set of differences, which is why
            // its size is written in full and not halved.
            if (zResult.m_iIsSource == 1) {
                zDiff.setUDFWithDiff.insert(pzElem);
                st_EnterUnique(zDiff.mapCorreIdToAttrUDFDiffSource, iCorreId, pzAttr,
                               "iPrevSize + 1 == zDiff.mapCorreIdToAttrUDFDiffSource.size()");
            } else if (zResult.m_iIsSource == 0) {
                st_EnterUnique(zDiff.mapCorreIdToAttrUDFDiffTarget, iCorreId, pzAttr,
                               "iPrevSize + 1 == zDiff.mapCorreIdToAttrUDFDiffTarget.size()");
            } else {
                KXU_THROW("RefSource is not set for UDF diff attribute.");
            }
        }
        return 0;
    }
    // Attribute types without a case in either switch add nothing to the summary and do not stop
    // the scan.
    default:
        return 0;
    }
}

// The first element of the list that has no partner (for edges: and whose
// curve is not degenerate). 0 with the flag, or the scan's code.
int st_HasNoCorre(_AX_BODY* pzBody, int iList, const RkdElemSet& setCorreElem, bool bEdge, bool* pbFound)
{
    *pbFound = false;
    // The flag was reset just above, so callers may reuse one variable for the edge and the face
    // search without clearing it.
    int n = 0;
    st_Handles zList;
    // The codes separate the two searches: 120 for the edge list, 150 for the face list.
    if (ax_GetAllElement(pzBody, iList, &n, &zList.p) != 0)
        return ax_Fail(s_acSummary, bEdge ? 120 : 150, "ax_GetAllElement");
    // One hit is enough because the caller counts bodies, not elements. An empty list leaves the
    // flag false.
    for (int i = 0; i < n && !*pbFound; ++i) {
        // The type is tested before the cast below, since the handle is about to be reinterpreted
        // as a KxmObjectHeader, which is valid only for object types.
        if (zList.p[i] == nullptr || !ax_IsObjectHeaderType(zList.p[i]->m_eTypeSelf))
            continue;
        KxmSmartPtr<mox::KxmElement> pz;
        KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(zList.p[i])).DynamicCast(pz);
        // setCorreElem holds the elements that were found in correspondence groups. It must be
        // complete by now, or matched elements would be reported as having no partner.
        if (pz.IsNull() || setCorreElem.count(pz) != 0)
            continue;
        if (bEdge) {
            KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
            if (!pz.DynamicCast(pzEdge))
                return ax_Fail(s_acSummary, 130, "ax_GetEdgeCurve");
            // Degenerate edges are passed over, so they alone do not make a body count. An edge
            // without a curve is not considered degenerate and does count.
            KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
            if (!pzCurve.IsNull() && pzCurve->GetDegenerateForVuqInternalUse() != 0)
                continue;
        }
        *pbFound = true;
    }
    return 0;
}

// Bodies with edges or faces without correspondence.
int st_ScanNoCorre(const AX_RKD_LOG_SETTING& zSetting, RkdDiffSummary& zDiff, const RkdElemSet& setCorreElem)
{
    // Goes through all comp reps and lets st_HasNoCorre search the edges and then the faces of
    // each relevant body. A body can raise the edge counter and the face counter by one each,
    // however many elements lack a partner.
    std::vector<KxmSmartPtr<mox::KxmCompRep>> apzRep;
    if (st_GetAllCompRep(apzRep) != 0)
        return ax_Fail(s_acSummary, 110, "st_GetAllCompRep");
    for (const KxmSmartPtr<mox::KxmCompRep>& pzRep : apzRep) {
        const KxmSmartPtr<mox::KxmElement> pzKey(pzRep);
        // Reps in neither set take no part in the comparison and are skipped. A rep found in both
        // would be counted as source, as that set is tested first.
        const bool bSource = zDiff.setSourceCompRep.count(pzKey) != 0;
        if (!bSource && zDiff.setTargetCompRep.count(pzKey) == 0)
            continue;
        // Only brep reps are searched for edges and faces; reps of another kind pass without an
        // error.
        if (pzRep->GetCompRepTypeName() != "brep")
            continue;
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        if (pzBody == nullptr)
            return ax_Fail(s_acSummary, 115, "pzBody == NULL");
        bool bFound = false;
        // A non-zero code, already recorded by st_HasNoCorre, is returned as it is; 0 means that
        // bFound can be used.
        if (const int iRc = st_HasNoCorre(pzBody, AX_LIST_BODY_EDGE, setCorreElem, true, &bFound))
            return iRc;
        if (bFound) {
            // The counters rise whatever the setting, while the body set is filled only with
            // bWriteNoCorre at 1. That set feeds the geometry differences of the occurrence tree,
            // so the setting also affects that total.
            ++(bSource ? zDiff.nSourceBodyWithNoCorreEdge : zDiff.nTargetBodyWithNoCorreEdge);
            if (zSetting.bWriteNoCorre == 1)
                zDiff.setBodyWithNoCorre.insert(pzBody);
        }
        if (const int iRc = st_HasNoCorre(pzBody, AX_LIST_BODY_FACE, setCorreElem, false, &bFound))
            return iRc;
        if (bFound) {
            ++(bSource ? zDiff.nSourceBodyWithNoCorreFace : zDiff.nTargetBodyWithNoCorreFace);
            // The body may already be there from the edge search; the set keeps it once.
            if (zSetting.bWriteNoCorre == 1)
                zDiff.setBodyWithNoCorre.insert(pzBody);
        }
    }
    return 0;
}

} // namespace

// Finds the group set ids that belong to top-level occurrence trees on both sides. For each tree
// it looks for the structure attribute whose main element is the tree's root, then keeps the ids
// seen under both Source and Target. Ids are added to setId without clearing it, so the caller
// should pass an empty set.
int st_CollectTopGroupSetID(std::set<int32_t>& setId)
{
    static const char* const acName = "st_CollectTopGroupSetID";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KxmSmartPtr<mox::KxmModel> pzModel = st_Qox3Model(ax_GetModel());
        if (pzModel.IsNull())
            return ax_Fail(acName, 10, "ax_GetModelQox3Model");
        // Works on the model from ax_GetModel, not on one given by the caller. Only the trees of
        // top components are collected, so subassemblies do not contribute ids.
        std::vector<KxmSmartPtr<mox::KxmOccTree>> apzTree;
        pzModel->CollectTopComponentOccTree(&apzTree);
        std::vector<KxmSmartPtr<mox::KxmAttribute>> apzAttr;
        if (st_GetAsmStructAttr(apzAttr) != 0)
            KXU_THROW("st_GetAsmStructAttr");
        std::set<int32_t> setSource;
        std::set<int32_t> setTarget;
        for (const KxmSmartPtr<mox::KxmOccTree>& pzTree : apzTree) {
            // A null tree gives a null component and is stopped by the assertion below, before the
            // tree is used again.
            KxmSmartPtr<mox::KxmComponent> pzCompoment = pzTree.IsNull() ? nullptr : pzTree->GetOwnerComponent();
            KXU_ASSERT(!pzCompoment.IsNull());
            KxmSmartPtr<mox::KxmOccurrence> pzRootOccurrence = pzTree->GetRootOccurrence();
            KXU_ASSERT(!pzRootOccurrence.IsNull());
            KxmSmartPtr<mox::KxmAttribute> pzFound;
            // The search runs to the end of the list even after a match, so that a second
            // attribute for the same root is noticed.
            for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : apzAttr) {
                if (pzAttr.IsNull())
                    KXU_THROW("pzAttr.IsNull()");
                int32_t n = 0;
                std::vector<KxmSmartPtr<mox::KxmElement>> apzMain;
                // A match needs exactly one main element, and it must be the root occurrence
                // itself, compared by address. Attributes with several main elements are passed
                // over.
                if (!pzAttr->GetElementPropertyAsElement("KRK_MAIN_ELEM", &n, &apzMain) || apzMain.size() != 1 ||
                    apzMain[0].Get() != static_cast<mox::KxmElement*>(pzRootOccurrence.Get()))
                    continue;
                // Two attributes for one root would make the group set id ambiguous, so the second
                // match throws instead of replacing the first.
                if (!pzFound.IsNull())
                    KXU_THROW("more than 2 information found");
                pzFound = pzAttr;
            }
            int32_t iId = -1;
            std::string strModel;
            // A tree without an attribute, without a usable id or without a side is left out, and
            // negative ids count as unset. This is no error: the tree just contributes no id.
            if (pzFound.IsNull() || !pzFound->GetIntegerProperty("KRK_GROUP_SET_ID", &iId) || iId < 0 ||
                !pzFound->GetTextProperty("KRK_DIFF_MODEL_ID", &strModel))
                continue;
            if (strModel == "Source")
                setSource.insert(iId);
            else if (strModel == "Target")
                setTarget.insert(iId);
        }
        // Takes the intersection of the two sides. With source ids 1 and 4 and target ids 4 and 7,
        // only 4 is added.
        for (int32_t i : setSource)
            if (setTarget.count(i) != 0)
                setId.insert(i);
        return 0;
    });
}

// Counts the occurrence tree groups of the model: nodes without a pair, pairs per kind of
// difference, and pairs whose bodies differ in geometry. Returns -1 when there is no tree data,
// which the caller must treat as "not available" and not as a failure; a positive code is an
// error.
int st_CollectOccTreeElementGroupData(_AX_MODEL* pzModel, const RkdDiffSummary& zDiff, int32_t& nWithoutPair,
                                      int32_t& nGeometryDiff, int32_t anDiff[5])
{
    static const char* const acName = "st_CollectOccTreeElementGroupData";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // The outputs are cleared first, so they hold zeros even when the function returns -1.
        nWithoutPair = 0;
        nGeometryDiff = 0;
        for (int k = 0; k < 5; ++k)
            anDiff[k] = 0;
        int nAttr = 0;
        st_Handles zAttr;
        // A failed query, an empty result and a null array all mean that there is no tree data,
        // and none of them is recorded as an error.
        if (ax_GetAllAttributeTypeOwner(pzModel, KRK_COMP_OCCTREE_ELEM_GROUP, &nAttr, &zAttr.p) != 0 || nAttr == 0 ||
            zAttr.p == nullptr)
            return -1;
        // Union of the bodies with a geometric difference, so that each pair below needs only one
        // lookup per body. Bodies with nothing but a vertex distance difference are not part of
        // it.
        RkdBodySet setGeomDiff;
        for (const RkdBodySet* pz : {&zDiff.setBodyWithEdgeDistDiff, &zDiff.setBodyWithFaceDistDiff,
                                     &zDiff.setBodyWithContDiff, &zDiff.setBodyOfGroup102And202,
                                     &zDiff.setBodyWithNoCorre, &zDiff.setBodyWithUniqueFace})
            setGeomDiff.insert(pz->begin(), pz->end());
        // Failed comparisons are kept as comp reps and have to be turned into bodies first. A rep
        // without a body is left out.
        for (const KxmSmartPtr<mox::KxmElement>& pzRep : zDiff.setDiffFailedCompRep) {
            KxmSmartPtr<mox::KxmCompRep> pz;
            if (pzRep.DynamicCast(pz))
                if (_AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pz))
                    setGeomDiff.insert(pzBody);
        }
        int nFound = 0;
        for (int i = 0; i < nAttr; ++i) {
            if (zAttr.p[i] == nullptr)
                continue;
            // Counts the usable handles, because an array of nothing but null entries must also
            // end in -1.
            ++nFound;
            mox::KxmCompOccTreeElementGroup zGroup(vuq::KelElementCast::GetQox3Attribute(zAttr.p[i]));
            const int32_t iType = zGroup.GetType();
            // The occurrences of both sides are added up: a group with 2 source and 1 target
            // occurrences raises the total by 3.
            if (iType == mox::KxmCompOccTreeElementGroup::OCC_GROUP) {
                nWithoutPair += static_cast<int32_t>(zGroup.GetSourceOccurrences().size() +
                                                     zGroup.GetTargetOccurrences().size());
            } else if (iType == mox::KxmCompOccTreeElementGroup::OCC_PAIR) {
                // The five differences are independent, so one pair may raise several counters.
                // The index k fixes the order in which st_WriteDiffSummaryImp gives them their
                // titles.
                for (int k = 0; k < 5; ++k)
                    if (zGroup.HasDifference(k) == 1)
                        ++anDiff[k];
                KxmSmartPtr<mox::KxmOccurrence> pzSource = zGroup.GetSourceOccurrence();
                KxmSmartPtr<mox::KxmOccurrence> pzTarget = zGroup.GetTargetOccurrence();
                // An occurrence may be missing or have no body; a null body then simply doesn't
                // take part in the test below.
                _AX_BODY* pzSourceBody = pzSource.IsNull() ? nullptr : st_GetOccurrenceRelatedBody(pzSource);
                _AX_BODY* pzTargetBody = pzTarget.IsNull() ? nullptr : st_GetOccurrenceRelatedBody(pzTarget);
                // One differing body is enough, and a pair with two differing bodies still counts
                // once.
                if ((pzSourceBody != nullptr && setGeomDiff.count(pzSourceBody) != 0) ||
                    (pzTargetBody != nullptr && setGeomDiff.count(pzTargetBody) != 0))
                    ++nGeometryDiff;
            }
        }
        return nFound == 0 ? -1 : 0;
    });
}

// Fills zDiff in dependent steps and then writes it. setSourceCompRep and setTargetCompRep are
// read but not filled here, so the caller must supply them. Counters and sets are added to, not
// reset, so passing the same summary twice would count twice.
int st_WriteDiffSummary(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING& zSetting, RkdDiffSummary& zDiff)
{
    return KXU_GUARD_RC(s_acSummary, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KxmSmartPtr<mox::KxmModel> pzQox3Model = st_Qox3Model(pzModel);
        if (pzQox3Model.IsNull())
            return ax_Fail(s_acSummary, 1, "ax_GetModelQox3Model");
        std::vector<KxmSmartPtr<mox::KxmComponent>> apzComponent;
        pzQox3Model->CollectAllComponentInModel(&apzComponent);
        // Only the presence of the property matters; its text is read because the getter needs a
        // place to put it.
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : apzComponent) {
            std::string strName;
            if (!pzComponent.IsNull() && pzComponent->GetTextProperty("modifier_org_name", &strName))
                ++zDiff.nOriginalNameAttachedComponent;
        }

        std::set<int32_t> setTopId;
        // Without the assembly setting the id set stays empty, and no path is held back in the
        // loop below.
        if (zSetting.bAssembly != 0 && st_CollectTopGroupSetID(setTopId) != 0)
            return ax_Fail(s_acSummary, 5, "st_CollectTopGroupSetID");

        std::vector<KxmSmartPtr<mox::KxmAttribute>> apzAsm;
        if (st_GetAllOccAsmCompAttr(apzAsm) != 0)
            return ax_Fail(s_acSummary, 9, "st_GetAllOccAsmCompAttr");
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : apzAsm) {
            std::string strKind;
            // Other kinds of correspondence attributes share this list; only those marked as
            // Occurrence describe a path.
            if (pzAttr.IsNull() || !pzAttr->GetTextProperty("KRK_CORRE_ATTR_TYPE", &strKind) || strKind != "Occurrence")
                continue;
            int32_t iId = -1;
            // Paths whose group set id belongs to matching top-level trees are not counted as
            // differences. An attribute without an id is never held back by this test.
            if (pzAttr->GetIntegerProperty("KRK_GROUP_SET_ID", &iId) && setTopId.count(iId) != 0)
                continue;
            std::string strModel;
            pzAttr->GetTextProperty("KRK_DIFF_MODEL_ID", &strModel);
            // A path counts only when its side is given as one of these two words; others leave
            // both counters alone.
            if (strModel == "Source")
                ++zDiff.nSourceDiffPath;
            else if (strModel == "Target")
                ++zDiff.nTargetDiffPath;
        }

        std::vector<AX_ELEMENT*> apzAttr;
        if (ax_GetRkdAllAttribute(apzAttr) != 0)
            return ax_Fail(s_acSummary, 10, "ax_GetRkdAllAttribute");
        // Collects the members of correspondence groups over the whole loop. It has to be complete
        // before st_ScanNoCorre runs, so the two steps cannot be merged or swapped.
        RkdElemSet setCorreElem;
        for (AX_ELEMENT* pzAttr : apzAttr)
            if (const int iRc = st_ScanAttribute(pzAttr, zDiff, setCorreElem))
                return iRc;

        // Skipped in face geometry mode, where st_WriteDiffSummaryImp leaves out the four lines
        // that would show these counters.
        if (zSetting.bFaceGeomComparison == 0)
            if (const int iRc = st_ScanNoCorre(zSetting, zDiff, setCorreElem))
                return iRc;

        int32_t nWithoutPair = 0;
        int32_t nGeometryDiff = 0;
        int32_t anDiff[5] = {0, 0, 0, 0, 0};
        // Runs after both scans because it reads the body sets they fill. Called earlier, it would
        // give too few pairs with geometry differences.
        const int iTree = st_CollectOccTreeElementGroupData(pzModel, zDiff, nWithoutPair, nGeometryDiff, anDiff);
        if (iTree > 0)
            return ax_Fail(s_acSummary, 200, "st_CollectOccTreeElementGroupData");
        // -1 serves as a marker: st_WriteDiffSummaryImp drops all tree lines when this value is
        // negative, while a 0 is written as a real result.
        zDiff.nTreeNodeWithoutPair = iTree < 0 ? -1 : nWithoutPair;
        zDiff.nTreeNodePairWithGeometryDiff = nGeometryDiff;
        for (int k = 0; k < 5; ++k)
            zDiff.anTreeNodePairWithDiff[k] = anDiff[k];
        return st_WriteDiffSummaryImp(pzModel, zSetting, zDiff);
    });
}

// Writes the summary without changing it. Every possible line has a fixed place in one table along
// with a flag that says whether it is written, so the order of titles does not depend on the
// settings.
int st_WriteDiffSummaryImp(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING& zSetting, const RkdDiffSummary& zDiff)
{
    static const char* const acName = "st_WriteDiffSummaryImp";
    (void)pzModel;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const char* const acTag = "CompareResultSummary";
        const bool bKind12 = ax_IsRkdMode1Or2(zSetting);
        const bool bFaceGeom = zSetting.bFaceGeomComparison != 0;
        const bool bTree = zDiff.nTreeNodeWithoutPair >= 0;
        // Each camera difference needs an attribute on both sides under its id. Checked before the
        // section is opened, so a mismatch writes nothing.
        if (zSetting.bCameraDiff == 1)
            KXU_ASSERT(zDiff.mapCorreIdToAttrCameraDiffSource.size() == zDiff.mapCorreIdToAttrCameraDiffTarget.size());

        RkdOpenElement zSection(acTag);
        if (zSection.Open({}) != 0)
            return ax_Fail(acName, 160, "ax_LogOpenTag");
        // Advanced by the lambda for each table row, including rows that are not written.
        int iLine = 0;
        // One line: its code is 170 + 9 per line before it, whether or not
        // the earlier ones were written.
        auto line = [&](bool bWrite, const char* acTitle, int64_t nValue) -> int {
            // The first row fails with 170, the second with 179, and
            // numOfComparedBody(Source+Target) in fifth place with 206. A row inserted in the
            // middle therefore shifts the codes of all rows after it; new rows at the end leave
            // them alone.
            const int iCode = 170 + 9 * iLine++;
            if (!bWrite)
                return 0;
            // The value is narrowed to 32 bits for formatting, although the table carries 64.
            if (st_RkdWriteElement(acTag, {{"title", acTitle}, {"value", RkdFmtLd(static_cast<int32_t>(nValue))}}) != 0)
                return ax_Fail(acName, iCode, acTitle);
            return 0;
        };
        // For sets that take in elements without regard to their side, so a matched difference
        // appears once as source and once as target. Six entries give 3; the division rounds down,
        // so five give 2.
        auto half = [](const RkdElemSet& set) { return static_cast<int64_t>(set.size() / 2); };

        // This nested list has fixed codes of its own, 162 to 168, and does not advance iLine. The
        // codes of the main table are thus the same with or without assembly output.
        if (zSetting.bAssembly != 0) {
            RkdOpenElement zList("TreeDiffSummaryList");
            if (zList.Open({}) != 0)
                return ax_Fail(acName, 162, "ax_LogOpenTag");
            const struct {
                const char* acTitle;
                int32_t n;
                int iCode;
            } azTree[] = {{"numOfSourceDiffPath", zDiff.nSourceDiffPath, 164},
                          {"numOfTargetDiffPath", zDiff.nTargetDiffPath, 165},
                          {"numOfOriginalNameAttachedComponent", zDiff.nOriginalNameAttachedComponent, 166}};
            for (const auto& z : azTree)
                if (st_RkdWriteElement(acTag, {{"title", z.acTitle}, {"value", RkdFmtLd(z.n)}}) != 0)
                    return ax_Fail(acName, z.iCode, z.acTitle);
            // Closed explicitly, before the main lines follow, so that they land beside the list
            // and not inside it, and so that a failure can be reported.
            if (zList.Close() != 0)
                return ax_Fail(acName, 168, "ax_LogCloseTag");
        }

        int32_t iPolygonOnlyS = 0;
        int32_t iPolygonOnlyT = 0;
        // The return code decides whether the line appears at all: an option that can't be read is
        // left out, not shown as 0.
        const bool bPolygonOnlyS = ax_GetCompGeomOptionLong("PolygonOnlyCompS", &iPolygonOnlyS) == 0;
        const bool bPolygonOnlyT = ax_GetCompGeomOptionLong("PolygonOnlyCompT", &iPolygonOnlyT) == 0;
        // The counters exist whatever bWriteNoCorre says, but they are shown only if it is 1 and
        // the scan for them was run.
        const bool bNoCorre = !bFaceGeom && zSetting.bWriteNoCorre == 1;
        const bool bPolygon = zSetting.bPolygonDiff == 1;
        const bool bAttr = zSetting.bAttrDiff == 1;
        const bool bPmi = zSetting.bPmiDiff == 1 && !bKind12;
        const bool bCamera = zSetting.bCameraDiff == 1;
        // Built after the flags and options above because it copies their values. The halved rows
        // use sets that mix both sides; sets kept per side, or filled from the source only, are
        // written with their full size.
        const struct {
            bool bWrite;
            const char* acTitle;
            int64_t n;
        } azLine[] = {
            {true, "numOfSourceQoxBody", static_cast<int64_t>(zDiff.setSourceCompRep.size())},
            {true, "numOfTargetQoxBody", static_cast<int64_t>(zDiff.setTargetCompRep.size())},
            {bPolygonOnlyS, "numOfSourceRemovedPolygonComponent", iPolygonOnlyS},
            {bPolygonOnlyT, "numOfTargetRemovedPolygonComponent", iPolygonOnlyT},
            {true, "numOfComparedBody(Source+Target)", zDiff.nComparedBody},
            {zSetting.bAssembly != 0, "numOfBodyWithBodyTypeDifference", zDiff.nBodyWithBodyTypeDiff},
            {zSetting.bVertexDiff != 0, "numOfBodyWithVertexDistanceDifference",
             static_cast<int64_t>(zDiff.setBodyWithVertexDistDiff.size())},
            {!bKind12, "numOfBodyWithEdgeDistanceDifference", static_cast<int64_t>(zDiff.setBodyWithEdgeDistDiff.size())},
            {!bFaceGeom, "numOfBodyWithFaceDistanceDifference",
             static_cast<int64_t>(zDiff.setBodyWithFaceDistDiff.size())},
            {!bFaceGeom, "numOfBodyWithContinuityDifference", static_cast<int64_t>(zDiff.setBodyWithContDiff.size())},
            {bNoCorre, "numOfSourceBodyWithNoCorrespondenceEdge", zDiff.nSourceBodyWithNoCorreEdge},
            {bNoCorre, "numOfSourceBodyWithNoCorrespondenceFace", zDiff.nSourceBodyWithNoCorreFace},
            {bNoCorre, "numOfTargetBodyWithNoCorrespondenceEdge", zDiff.nTargetBodyWithNoCorreEdge},
            {bNoCorre, "numOfTargetBodyWithNoCorrespondenceFace", zDiff.nTargetBodyWithNoCorreFace},
            {bFaceGeom && !bKind12, "numOfBodyWithUniqueFace", static_cast<int64_t>(zDiff.setBodyWithUniqueFace.size())},
            {!bKind12, "numOfDiffFailedBody", static_cast<int64_t>(zDiff.setDiffFailedCompRep.size())},
            {bPolygon, "numOfSourceBodyWithMultiTriangleDistanceDifference",
             static_cast<int64_t>(zDiff.setSourceRepWithMultiTriangleDistDiff.size())},
            {bPolygon, "numOfTargetBodyWithMultiTriangleDistanceDifference",
             static_cast<int64_t>(zDiff.setTargetRepWithMultiTriangleDistDiff.size())},
            {bPolygon, "numOfSourceBodyWithMultiPolylineDistanceDifference",
             static_cast<int64_t>(zDiff.setSourceRepWithMultiPolylineDistDiff.size())},
            {bPolygon, "numOfTargetBodyWithMultiPolylineDistanceDifference",
             static_cast<int64_t>(zDiff.setTargetRepWithMultiPolylineDistDiff.size())},
            {bPolygon, "numOfSourceBodyWithMultiPointDistanceDifference",
             static_cast<int64_t>(zDiff.setSourceRepWithMultiPointDistDiff.size())},
            {bPolygon, "numOfTargetBodyWithMultiPointDistanceDifference",
             static_cast<int64_t>(zDiff.setTargetRepWithMultiPointDistDiff.size())},
            {bPolygon && bAttr, "numOfBodyWithMultiTriangleAttributeDifference",
             static_cast<int64_t>(zDiff.setRepWithMultiTriangleAttrDiff.size())},
            {bPolygon && bAttr, "numOfBodyWithMultiPolylineAttributeDifference",
             static_cast<int64_t>(zDiff.setRepWithMultiPolylineAttrDiff.size())},
            {bPolygon && bAttr, "numOfBodyWithMultiPointAttributeDifference",
             static_cast<int64_t>(zDiff.setRepWithMultiPointAttrDiff.size())},
            {bAttr, "numOfAsmComponentWithAttributeDifference", half(zDiff.setAsmComponentWithAttrDiff)},
            {bAttr, "numOfComponentInstWithAttributeDifference", half(zDiff.setComponentInstWithAttrDiff)},
            {bAttr, "numOfInstancePathWithAttributeDifference", half(zDiff.setInstancePathWithAttrDiff)},
            {bAttr, "numOfPartComponentWithAttributeDifference", half(zDiff.setPartComponentWithAttrDiff)},
            {bAttr, "numOfBodyWithFaceAttributeDifference", half(zDiff.setRepWithFaceAttrDiff)},
            {bAttr, "numOfBodyWithEdgeAttributeDifference", half(zDiff.setRepWithEdgeAttrDiff)},
            {bAttr, "numOfBodyWithVertexAttributeDifference", half(zDiff.setRepWithVertexAttrDiff)},
            {bAttr, "numOfNoCorreSourceUDF", static_cast<int64_t>(zDiff.setNoCorreSourceUDF.size())},
            {bAttr, "numOfNoCorreTargetUDF", static_cast<int64_t>(zDiff.setNoCorreTargetUDF.size())},
            {bAttr, "numOfUDFDifference", static_cast<int64_t>(zDiff.setUDFWithDiff.size())},
            {bPmi, "numOfSourceAsmComponentWithNoCorrePMI",
             static_cast<int64_t>(zDiff.setSourceAsmComponentWithNoCorrePMI.size())},
            {bPmi, "numOfTargetAsmComponentWithNoCorrePMI",
             static_cast<int64_t>(zDiff.setTargetAsmComponentWithNoCorrePMI.size())},
            {bPmi, "numOfSourceBodyWithNoCorrePMI", static_cast<int64_t>(zDiff.setSourceRepWithNoCorrePMI.size())},
            {bPmi, "numOfTargetBodyWithNoCorrePMI", static_cast<int64_t>(zDiff.setTargetRepWithNoCorrePMI.size())},
            {bPmi, "numOfAsmComponentWithPMIDifference", half(zDiff.setAsmComponentWithPMIDiff)},
            {bPmi, "numOfBodyWithPMIDifference", half(zDiff.setRepWithPMIDiff)},
            {bCamera, "numOfNoCorreSourceCamera", static_cast<int64_t>(zDiff.setNoCorreSourceCamera.size())},
            {bCamera, "numOfNoCorreTargetCamera", static_cast<int64_t>(zDiff.setNoCorreTargetCamera.size())},
            {bCamera, "numOfCameraDifference", static_cast<int64_t>(zDiff.setCameraWithDiff.size())},
            {bTree, "numOfTreeNodeWithoutPair", zDiff.nTreeNodeWithoutPair},
            {bTree, "numOfTreeNodePairWithNameDiff", zDiff.anTreeNodePairWithDiff[0]},
            {bTree, "numOfTreeNodePairWithPartNameDiff", zDiff.anTreeNodePairWithDiff[1]},
            {bTree, "numOfTreeNodePairWithPartNumberDiff", zDiff.anTreeNodePairWithDiff[2]},
            {bTree, "numOfTreeNodePairWithInstPathMatrixDiff", zDiff.anTreeNodePairWithDiff[3]},
            {bTree, "numOfTreeNodePairWithParentAssemblyDiff", zDiff.anTreeNodePairWithDiff[4]},
            {bTree && !bKind12, "numOfTreeNodePairWithGeometryDiff", zDiff.nTreeNodePairWithGeometryDiff},
        };
        // Stops at the first line that fails and returns its code. With 51 rows the last one has
        // code 620, which stays clear of the 900 used for closing.
        for (const auto& z : azLine)
            if (const int iRc = line(z.bWrite, z.acTitle, z.n))
                return iRc;
        // A failure to close has its own code, so a log cut off at its end can be told from one
        // with a missing line.
        if (zSection.Close() != 0)
            return ax_Fail(acName, 900, "ax_LogCloseTag");
        return 0;
    });
}
