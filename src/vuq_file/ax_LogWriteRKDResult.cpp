/*
 * Writes the result of a comparison into the processing log, section by section. One pass over the
 * comparison attributes sorts them into the body groups of source and target, the B-rep results
 * and the assembly results. The summary and the id mapping are then written in any case, while the
 * attribute, content and camera differences depend on the settings. The first step that fails ends
 * the work with its own code, and sections written before it stay in the log. The hooks set for
 * the comparison are cleared when the entry returns, whatever the outcome.
 */
#include "vuq_file/ax_LogWriteRKDResult.h"

#include "vuq_access/ax_GetAttributeData.h"
#include "vuq_element/ax_GetAllAttribute.h"
#include "vuq_file/RkdDiffSummary.h"
#include "vuq_file/ax_GetRkdAllAttribute.h"
#include "vuq_file/ax_GetRkdElemCorreAttrData.h"
#include "vuq_file/ax_SetRkdElemCorreFunc.h"
#include "vuq_file/st_RkdLogFormat.h"
#include "vuq_file/st_RkdWriteElement.h"
#include "vuq_file/st_WriteAsmCompPairAll.h"
#include "vuq_file/st_WriteAttrDiffAll.h"
#include "vuq_file/st_WriteContDiffAll.h"
#include "vuq_file/st_WriteDiffSummary.h"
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
    // An empty pair list and a null function take the place of the caller's, so a later comparison
    // does not start with the hooks of this one.
    ~st_ResetComparisonHooks()
    {
        ax_SetRkdAsmCompPairList(RkdAsmCompPairList());
        ax_SetRkdElemCorreFunc(nullptr);
    }
};

// Owns the array that ax_GetAllAttributeType hands out and frees it on each early return of the
// content section. Only the array is freed, not the elements it points to.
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
    // The results are kept in two lists because the assembly differences are written before the
    // B-rep ones, whatever order the attributes come in.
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
            // A group of another type than source or target bodies adds nothing and is no error.
            if (iGroupType == KRK_CORRE_GROUP_SOURCE_BODIES)
                zDiff.setSourceCompRep.insert(apzMember.begin(), apzMember.end());
            else if (iGroupType == KRK_CORRE_GROUP_TARGET_BODIES)
                zDiff.setTargetCompRep.insert(apzMember.begin(), apzMember.end());
        } else if (iType == AX_COMP_BREP_ATTR_RESULT) {
            apzBrepResult.push_back(pzAttr);
        } else if (iType == AX_COMP_ASM_ATTR_RESULT) {
            apzAsmResult.push_back(pzAttr);
        }
    }

    // The summary is given zDiff, so the loop above must have filled both body sets before this
    // call.
    if (st_WriteDiffSummary(pzModel, zSetting, zDiff) != 0)
        return ax_Fail(s_acName, 30, "st_WriteDiffSummary");
    if (st_WriteBodyIdToComponentIdMapping(pzModel) != 0)
        return ax_Fail(s_acName, 31, "st_WriteBodyIdToComponentIdMapping");

    RkdAsmCompPairIndex mapPairIndex;
    // The pairs are gone through in both cases. A setting other than 1 passes false and leaves out
    // the surrounding AssemblyPairList element.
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

    // All attribute differences share one AttrDiff element, so the UDF differences must be written
    // before it is closed. They are added in UDF mode only, because the test of the mode comes
    // first and otherwise skips the call.
    if (zSetting.bAttrDiff == 1) {
        RkdOpenElement zAttrDiff("AttrDiff");
        if (zAttrDiff.Open({}) != 0)
            return ax_Fail(s_acName, 200, "ax_LogOpenTag");
        if (st_WriteAsmElemAttrDiffAll(apzAsmResult, zSetting) != 0)
            return ax_Fail(s_acName, 210, "st_WriteAsmElemAttrDiffAll");
        if (st_WriteAttrDiffAll(apzBrepResult, zDiff.setSourceCompRep, zDiff.setTargetCompRep, zSetting) != 0)
            return ax_Fail(s_acName, 210, "st_WriteAttrDiffAll");
        if (zSetting.iCompareMode == AX_RKD_MODE_UDF && zDiff.WriteUDFDiff() != 0)
            return ax_Fail(s_acName, 225, "WriteUDFDiff");
        if (zAttrDiff.Close() != 0)
            return ax_Fail(s_acName, 230, "ax_LogCloseTag");
    }

    if (zSetting.bContDiff == 1) {
        st_Handles zCont;
        // The attributes are fetched before the ContDiff tag is opened, so a failure here does not
        // leave that element begun in the log.
        if (ax_GetAllAttributeType(AX_COMP_CONT_DIFF_ATTR, &zCont.n, &zCont.p) != 0)
            return ax_Fail(s_acName, 290, "ax_GetAllAttributeType");
        RkdOpenElement zContDiff("ContDiff");
        if (zContDiff.Open({}) != 0)
            return ax_Fail(s_acName, 300, "ax_LogOpenTag");
        // With a null array the count passed on is 0, whatever count was returned beside it.
        if (st_WriteContDiffAll(zCont.p != nullptr ? zCont.n : 0, zCont.p) != 0)
            return ax_Fail(s_acName, 310, "st_WriteContDiffAll");
        if (zContDiff.Close() != 0)
            return ax_Fail(s_acName, 320, "ax_LogCloseTag");
    }

    if (zSetting.bCameraDiff == 1 && zDiff.WriteCameraDiff() != 0)
        return ax_Fail(s_acName, 430, "WriteCameraDiff");
    return 0;
}

} // namespace

int ax_LogWriteRKDResult(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING* pzSetting)
{
    // Stands outside the guard, so its destructor also runs after a null argument or an exception
    // that the guard turned into a return code.
    st_ResetComparisonHooks zReset;
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const int iRc = pzModel == nullptr || pzSetting == nullptr ? ax_Fail(s_acName, 10, "NULL input")
                                                                   : st_Write(pzModel, *pzSetting);
        // Runs after success and after failure, once the return code has been saved in iRc. An
        // exception goes past this line straight to the guard.
        ax_ErrorClear("clear", 0, "clear", __FILE__, __LINE__);
        return iRc;
    });
}
