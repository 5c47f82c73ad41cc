// The user-defined-feature section of the comparison log, written from the
// summary.
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetFeatureGroupName.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/AutoCloseXmlTag.h"
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

// Pairs the two UDF difference maps by their key, the correspondence id. The source map drives the
// loop and the target map is only looked up, so each id found in the source must also be in the
// target.
int RkdDiffSummary::WriteUDFDiff()
{
    return KXU_GUARD_RC("RkdDiffSummary::WriteUDFDiff", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        AutoCloseXmlTag zUdfDiff("UDFDiff");
        zUdfDiff.OpenTag();
        // Counts source entries. This equals the number of DiffUserAttribute elements that follow,
        // because each entry either produces one or ends the loop with a throw.
        zWriter.WriteTagOneAttr("DiffUserAttributeNum", "number",
                                RkdFmtLd(static_cast<int32_t>(mapCorreIdToAttrUDFDiffSource.size())).c_str());
        // The NoCorreUDF element is left out altogether when both sets are empty. Otherwise
        // sources come first with side 1, then targets with side 0.
        if (!setNoCorreSourceUDF.empty() || !setNoCorreTargetUDF.empty()) {
            AutoCloseXmlTag zNoCorre("NoCorreUDF");
            zNoCorre.OpenTag();
            for (const KxmSmartPtr<mox::KxmElement>& pz : setNoCorreSourceUDF)
                WriteUDFInfo(pz, 1);
            for (const KxmSmartPtr<mox::KxmElement>& pz : setNoCorreTargetUDF)
                WriteUDFInfo(pz, 0);
        }
        for (const auto& zEntry : mapCorreIdToAttrUDFDiffSource) {
            auto it = mapCorreIdToAttrUDFDiffTarget.find(zEntry.first);
            if (it == mapCorreIdToAttrUDFDiffTarget.end())
                throw KxuRuntimeErrorWithMsg("No corresponding UDF diff attribute found.", __FILE__, __LINE__);
            WriteUDFDiffEach(zEntry.second.second, it->second.second);
        }
        return 0;
    });
}

// Reads both results into two-slot arrays, source passed before target. Slot 0 then supplies the
// type check, the owner and the element named in the log.
void RkdDiffSummary::WriteUDFDiffEach(const KxmSmartPtr<mox::KxmAttribute>& pzSource,
                                      const KxmSmartPtr<mox::KxmAttribute>& pzTarget)
{
    KXU_GUARD("RkdDiffSummary::WriteUDFDiffEach", [&] {
        KxmSmartPtr<mox::KxmElement> apzElem[2];
        KRK_COMP_ATTR_RESULT azCompResult[2];
        RkdReadResultPair(&q3_GetUDFAttrCompResultOn1To1ElemData, "q3_GetUDFAttrCompResultOn1To1ElemData", KRK_COMP_ATTR_TAREGT_ELEM_TYPE_UDF, pzSource, pzTarget, apzElem, azCompResult);
        // Type, function pointer and element are checked before the tag is opened, so a failure
        // there leaves no half-written DiffUserAttribute behind.
        if (azCompResult[0].m_eType != KRK_ATTR_RESULT_TYPE_USER_ATTR)
            throw KxuRuntimeErrorWithMsg("Unexpected UDF diff type", __FILE__, __LINE__);
        Q3_GET_DIFF_GROUP_FUNC pfnGetDiffGroupFunc = q3_GetGetDiffGroupFunc();
        KXU_ASSERT(pfnGetDiffGroupFunc != 0);
        KXU_ASSERT(!apzElem[0].IsNull());
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = apzElem[0]->GetElementOwner();
        AutoCloseXmlTag zTag("DiffUserAttribute");
        zTag.OpenTagOneAttr("diffGroup", RkdFmtU32(pfnGetDiffGroupFunc(pzOwner.Get())));
        if (st_OutputAttrDiff(azCompResult) != 0)
            throw KxuRuntimeErrorWithMsg("st_OutputAttrDiff", __FILE__, __LINE__);
        // Side -1 matches neither 1 nor 0, so this element is tagged plain "UDF" and stands for
        // the pair.
        WriteUDFInfo(apzElem[0], -1);
    });
}

void RkdDiffSummary::WriteUDFInfo(const KxmSmartPtr<mox::KxmElement>& pzUdf, int iSide)
{
    KXU_GUARD("RkdDiffSummary::WriteUDFInfo", [&] {
        // Stays as the logged name when the element is not an attribute, or when the group name
        // lookup fails or yields null.
        std::string strName = "Not supported type";
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        if (pzUdf.DynamicCast(pzAttr)) {
            char* acName = nullptr;
            // The text is copied into strName before acName is freed. The free depends on the
            // pointer alone, so it also runs when the lookup reports failure but has set a buffer.
            if (ax_GetFeatureGroupName(vuq::KelElementCast::GetQox2Attribute(pzAttr), &acName) == 0 &&
                acName != nullptr)
                strName = acName;
            if (acName != nullptr)
                ax_free(reinterpret_cast<void**>(&acName));
        }
        zWriter.WriteTagOneAttr(iSide == 1 ? "SourceUDF" : (iSide == 0 ? "TargetUDF" : "UDF"), "name",
                                strName.c_str());
    });
}
