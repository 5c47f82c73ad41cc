#include "vuq_file/log/comparison/ax_LogWriteRKDResult.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"
#include "vuq_file/log/comparison/ax_GetRkdElemCorreAttrData.h"
#include "vuq_file/log/comparison/ax_SetRkdElemCorreFunc.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteAsmCompPairAll.h"
#include "vuq_file/log/comparison/st_WriteAttrDiffAll.h"
#include "vuq_file/log/comparison/st_WriteContDiffAll.h"
#include "vuq_file/log/comparison/st_WriteDiffSummary.h"
#include "vuq_file/log/comparison/st_WriteElementCorreAll.h"
#include "vuq_file/log/comparison/st_WriteGeomDiffAll.h"
#include "vuq_file/log/comparison/st_WritePmiDiffAll.h"
#include "vuq_file/log/comparison/st_WritePolygonDiffAll.h"
#include "vuq_file/log/comparison/st_WriteUVWarningInfoAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

const char* const s_acName = "ax_LogWriteRKDResult";

// Clears the hooks that the caller set for this comparison, on every way
// out of the entry.
struct st_ResetComparisonHooks {
    ~st_ResetComparisonHooks()
    {
        ax_SetRkdAsmCompPairList(RkdAsmCompPairList());
        ax_SetRkdElemCorreFunc(nullptr);
    }
};

struct st_Handles {
    AX_ELEMENT** p = nullptr;
    int n = 0;
    ~st_Handles()
    {
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

int st_Write(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING& zSetting)
{
    RkdDiffSummary zDiff;
    std::vector<AX_ELEMENT*> apzAll;
    if (ax_GetRkdAllAttribute(apzAll) != 0)
        return ax_Fail(s_acName, 30, "ax_GetRkdAllAttribute");
    std::vector<AX_ELEMENT*> apzPolyDist;
    std::vector<AX_ELEMENT*> apzPmiResult;
    std::vector<AX_ELEMENT*> apzPolyResult;
    std::vector<AX_ELEMENT*> apzBrepResult;
    std::vector<AX_ELEMENT*> apzAsmResult;
    for (AX_ELEMENT* pzAttr : apzAll) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(s_acName, 40, "ax_GetAttrType");
        if (iType == AX_COMP_ELEM_GROUP) {
            bool bIsGroup = false;
            int iGroupType = -1;
            std::vector<KxmSmartPtr<mox::KxmElement>> apzMember;
            if (st_GetElemCorreAttrData(pzAttr, &bIsGroup, nullptr, nullptr, &iGroupType, nullptr, &apzMember) != 0)
                return ax_Fail(s_acName, 45, "st_GetElemCorreAttrData");
            if (iGroupType == KRK_CORRE_GROUP_SOURCE_BODIES)
                zDiff.setSourceCompRep.insert(apzMember.begin(), apzMember.end());
            else if (iGroupType == KRK_CORRE_GROUP_TARGET_BODIES)
                zDiff.setTargetCompRep.insert(apzMember.begin(), apzMember.end());
        } else if (iType == AX_COMP_ELEM_POLY_DIST_GROUP) {
            apzPolyDist.push_back(pzAttr);
        } else if (iType == AX_COMP_PMI_ATTR_RESULT) {
            apzPmiResult.push_back(pzAttr);
        } else if (iType == AX_COMP_POLYGON_ATTR_RESULT) {
            apzPolyResult.push_back(pzAttr);
        } else if (iType == AX_COMP_BREP_ATTR_RESULT) {
            apzBrepResult.push_back(pzAttr);
        } else if (iType == AX_COMP_ASM_ATTR_RESULT) {
            apzAsmResult.push_back(pzAttr);
        }
    }

    if (st_WriteDiffSummary(pzModel, zSetting, zDiff) != 0)
        return ax_Fail(s_acName, 30, "st_WriteDiffSummary");
    if (st_WriteBodyIdToComponentIdMapping(pzModel) != 0)
        return ax_Fail(s_acName, 31, "st_WriteBodyIdToComponentIdMapping");

    RkdAsmCompPairIndex mapPairIndex;
    if (zSetting.bAssembly == 1) {
        RkdOpenElement zList("AssemblyPairList");
        if (zList.Open({}) != 0)
            return ax_Fail(s_acName, 60, "ax_LogOpenTag");
        if (st_WriteAsmCompPairAll(mapPairIndex, true) != 0)
            return ax_Fail(s_acName, 70, "st_WriteAsmCompPairAll");
        if (zList.Close() != 0)
            return ax_Fail(s_acName, 80, "ax_LogCloseTag");
    } else if (st_WriteAsmCompPairAll(mapPairIndex, false) != 0) {
        return ax_Fail(s_acName, 70, "st_WriteAsmCompPairAll");
    }

    if (zSetting.bFaceDiff == 1 || zSetting.bEdgeDiff == 1 || zSetting.bVertexDiff == 1 ||
        zSetting.bPolygonDiff == 1) {
        RkdOpenElement zGeomDiff("GeomDiff");
        if (zGeomDiff.Open({}) != 0)
            return ax_Fail(s_acName, 90, "ax_LogOpenTag");
        AX_ELEMENT* pzModelElem = reinterpret_cast<AX_ELEMENT*>(pzModel);
        if (zSetting.bVertexDiff == 1) {
            st_Handles zVertex;
            if (ax_GetAllAttributeType(AX_COMP_VERTEX_DIST_ATTR, &zVertex.n, &zVertex.p) != 0)
                return ax_Fail(s_acName, 100, "ax_GetAllAttributeType");
            if (st_WriteVertexDiffAll(zVertex.p != nullptr ? zVertex.n : 0, zVertex.p) != 0)
                return ax_Fail(s_acName, 110, "st_WriteVertexDiffAll");
        }
        // The source and target sides share one edge count.
        int nCarriedEdge = 0;
        if (zSetting.bEdgeDiff == 1) {
            st_Handles zEdge;
            if (ax_GetAllAttributeTypeOwner(pzModelElem, AX_COMP_EDGE_DIST_ATTR, &zEdge.n, &zEdge.p) != 0)
                return ax_Fail(s_acName, 120, "ax_GetAllAttributeTypeOwner");
            if (st_WriteEdgeDiffAll(zEdge.p != nullptr ? zEdge.n : 0, zEdge.p, zSetting, 0,
                                    zSetting.bTwoSidedEdgeDiff == 0, &nCarriedEdge) != 0)
                return ax_Fail(s_acName, 130, "st_WriteEdgeDiffAll");
        }
        if (zSetting.bTwoSidedEdgeDiff != 0) {
            st_Handles zEdge;
            if (ax_GetAllAttributeTypeOwner(pzModelElem, AX_COMP_EDGE_DIST2_ATTR, &zEdge.n, &zEdge.p) != 0)
                return ax_Fail(s_acName, 120, "ax_GetAllAttributeTypeOwner");
            if (st_WriteEdgeDiffAll(zEdge.p != nullptr ? zEdge.n : 0, zEdge.p, zSetting, 1, 1, &nCarriedEdge) != 0)
                return ax_Fail(s_acName, 130, "st_WriteEdgeDiffAll");
        }
        if (zSetting.bFaceDiff == 1) {
            st_Handles zFace;
            if (ax_GetAllAttributeTypeOwner(pzModelElem, AX_COMP_FACE_DIST_ATTR, &zFace.n, &zFace.p) != 0)
                return ax_Fail(s_acName, 140, "ax_GetAllAttributeTypeOwner");
            if (st_WriteFaceDiffAll(zFace.p != nullptr ? zFace.n : 0, zFace.p, zSetting) != 0)
                return ax_Fail(s_acName, 150, "st_WriteFaceDiffAll");
        }
        if (zSetting.bPolygonDiff == 1) {
            if (st_WritePolygonDiffAll(apzPolyDist, zDiff.setSourceCompRep, zDiff.setTargetCompRep, &zSetting) != 0)
                return ax_Fail(s_acName, 160, "st_WritePolygonDiffAll");
            if (st_WritePolylineDiffAll(apzPolyDist, zDiff.setSourceCompRep, zDiff.setTargetCompRep, &zSetting) != 0)
                return ax_Fail(s_acName, 170, "st_WritePolylineDiffAll");
            if (st_WriteMultiPointDiffAll(apzPolyDist, zDiff.setSourceCompRep, zDiff.setTargetCompRep, &zSetting) !=
                0)
                return ax_Fail(s_acName, 180, "st_WriteMultiPointDiffAll");
        }
        if (zGeomDiff.Close() != 0)
            return ax_Fail(s_acName, 190, "ax_LogCloseTag");
    }

    if (zSetting.bAttrDiff == 1) {
        RkdOpenElement zAttrDiff("AttrDiff");
        if (zAttrDiff.Open({}) != 0)
            return ax_Fail(s_acName, 200, "ax_LogOpenTag");
        if (st_WriteAsmElemAttrDiffAll(apzAsmResult, zSetting) != 0)
            return ax_Fail(s_acName, 210, "st_WriteAsmElemAttrDiffAll");
        if (st_WriteAttrDiffAll(apzBrepResult, zDiff.setSourceCompRep, zDiff.setTargetCompRep, zSetting) != 0)
            return ax_Fail(s_acName, 210, "st_WriteAttrDiffAll");
        if (zSetting.bPolygonDiff == 1 &&
            st_WritePolyElemAttrDiffAll(apzPolyResult, zDiff.setSourceCompRep, zDiff.setTargetCompRep,
                                        mapPairIndex) != 0)
            return ax_Fail(s_acName, 220, "st_WritePolyElemAttrDiffAll");
        if (zSetting.iCompareMode == AX_RKD_MODE_UDF && zDiff.WriteUDFDiff() != 0)
            return ax_Fail(s_acName, 225, "WriteUDFDiff");
        if (zAttrDiff.Close() != 0)
            return ax_Fail(s_acName, 230, "ax_LogCloseTag");
    }

    {
        st_Handles zCorre;
        if (ax_GetAllAttributeType(AX_COMP_ELEM_GROUP, &zCorre.n, &zCorre.p) != 0)
            return ax_Fail(s_acName, 240, "ax_GetAllAttributeType");
        const int nCorre = zCorre.p != nullptr ? zCorre.n : 0;
        RkdOpenElement zElementCorre("ElementCorre");
        if (zElementCorre.Open({}) != 0)
            return ax_Fail(s_acName, 250, "ax_LogOpenTag");
        if (zSetting.bFaceGeomComparison != 0 &&
            st_WriteElementCorreAllForFaceGeomComparison(nCorre, zCorre.p, zSetting) != 0)
            return ax_Fail(s_acName, 260, "st_WriteElementCorreAllForFaceGeomComparison");
        if (nCorre > 0 && st_WriteElementCorreAll(nCorre, zCorre.p, zSetting) != 0)
            return ax_Fail(s_acName, 270, "st_WriteElementCorreAll");
        if (zElementCorre.Close() != 0)
            return ax_Fail(s_acName, 280, "ax_LogCloseTag");
    }

    if (zSetting.bContDiff == 1) {
        st_Handles zCont;
        if (ax_GetAllAttributeType(AX_COMP_CONT_DIFF_ATTR, &zCont.n, &zCont.p) != 0)
            return ax_Fail(s_acName, 290, "ax_GetAllAttributeType");
        RkdOpenElement zContDiff("ContDiff");
        if (zContDiff.Open({}) != 0)
            return ax_Fail(s_acName, 300, "ax_LogOpenTag");
        if (st_WriteContDiffAll(zCont.p != nullptr ? zCont.n : 0, zCont.p) != 0)
            return ax_Fail(s_acName, 310, "st_WriteContDiffAll");
        if (zContDiff.Close() != 0)
            return ax_Fail(s_acName, 320, "ax_LogCloseTag");
    }

    if (zSetting.bPmiDiff == 1) {
        RkdOpenElement zPmiDiff("PMIDiff");
        if (zPmiDiff.Open({}) != 0)
            return ax_Fail(s_acName, 400, "ax_LogOpenTag");
        if (st_WritePmiDiffAll(apzPmiResult, zDiff.setSourceCompRep, zDiff.setTargetCompRep) != 0)
            return ax_Fail(s_acName, 410, "st_WritePmiDiffAll");
        if (zPmiDiff.Close() != 0)
            return ax_Fail(s_acName, 420, "ax_LogCloseTag");
    }

    if (zSetting.bCameraDiff == 1 && zDiff.WriteCameraDiff() != 0)
        return ax_Fail(s_acName, 430, "WriteCameraDiff");

    {
        RkdOpenElement zDiffWarning("DiffWarning");
        if (zDiffWarning.Open({}) != 0)
            return ax_Fail(s_acName, 500, "ax_LogOpenTag");
        st_Handles zWarning;
        if (ax_GetAllAttributeType(AX_COMP_UV_WARNING_ATTR, &zWarning.n, &zWarning.p) != 0)
            return ax_Fail(s_acName, 510, "ax_GetAllAttributeType");
        if (st_WriteUVWarningInfoAll(zWarning.p != nullptr ? zWarning.n : 0, zWarning.p, zSetting.bAssembly != 0) !=
            0)
            return ax_Fail(s_acName, 520, "st_WriteUVWarningInfoAll");
        if (zDiffWarning.Close() != 0)
            return ax_Fail(s_acName, 530, "ax_LogCloseTag");
    }
    return 0;
}

} // namespace

int ax_LogWriteRKDResult(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING* pzSetting)
{
    st_ResetComparisonHooks zReset;
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const int iRc = pzModel == nullptr || pzSetting == nullptr ? ax_Fail(s_acName, 10, "NULL input")
                                                                   : st_Write(pzModel, *pzSetting);
        ax_ErrorClear("clear", 0, "clear", __FILE__, __LINE__);
        return iRc;
    });
}
