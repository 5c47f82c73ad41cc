// The irregular accessors of dimensions: the callouts, whose setters keep
// the number of callouts up.
#include "vuq_element/annotation/KelAnnotationDimension.h"

#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/annotation/KelAnnotationStemImpl.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

// The rows of the family's stem table, for the accessors written here.
#define KEL_ANN_STEM_CHECKED KEL_ANN_FAMILY_ROW
#include "vuq_element/annotation/KelAnnotationStems_Dimension.def"
#undef KEL_ANN_STEM_CHECKED

const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;

const kelann::CountAccessors s_zCallouts = {q3_GetDimensionNumCallouts, "q3_GetDimensionNumCallouts",
                                            q3_SetDimensionNumCallouts, "q3_SetDimensionNumCallouts"};

bool st_IsCallout(int32_t i)
{
    return kelann::IsIndexInRange(i, s_zRowDimensionStructuredValueCallout.iPad);
}

// The kind test of a handle: a failed test or another kind ends the call
// with the step's message.
void st_RequireKind(int (*pfnIs)(_AX_ATTRIBUTE*, int32_t*), _AX_ATTRIBUTE* pzAn, const char* acTest,
                    const char* acInvalid)
{
    int32_t bYes = 0;
    if (pfnIs(pzAn, &bYes) != 0)
        KEL_ANN_FAIL_STEP(acTest);
    if (bYes == 0)
        KEL_ANN_FAIL_STEP(acInvalid);
}

int st_GetCallout(const kelann::StemRow& zRow, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzStVal,
                  int32_t iCallout, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppzStVal && st_IsCallout(iCallout) && pbOK,
                      "pzAn && ppzStVal && 0<= iCallout && iCallout <100 && pbOK != 0");
        *pbOK = 0;
        *ppzStVal = nullptr;
        st_RequireKind(q3_IsAnnDimension, pzAn, "q3_IsAnnDimension", "Dimension is invalid.");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const std::string strKey = kelann::IndexedKey(zRow.acKey, iCallout, -1, zRow.iPad);
        // The first relation, as every single-element getter reads it: a
        // file written when the setter added a second value stays readable.
        const KxmSmartPtr<KxmElement> pzRelated = kelann::FirstRelated(pzAttr, strKey);
        if (pzRelated.IsNull())
            return s_iOk;
        const KxmSmartPtr<KxmAttribute> pzValue = kelann::AsAttribute(pzRelated);
        KEL_ANN_CHECK(!pzValue.IsNull(), "!pzAttr.IsNull()");
        *ppzStVal = kelann::Handle(pzValue);
        *pbOK = 1;
        return s_iOk;
    });
}

int st_SetCallout(const kelann::StemRow& zRow, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzStVal,
                  int32_t iCallout)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pzStVal && st_IsCallout(iCallout),
                      "pzAn && pzStVal && 0<=iCallout && iCallout <100");
        st_RequireKind(q3_IsAnnDimension, pzAn, "q3_IsAnnDimension", "Dimension is invalid.");
        st_RequireKind(q3_IsAnnStructuredValue, pzStVal, "q3_IsAnnStructuredValue", "Structured value is invalid.");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const KxmSmartPtr<KxmAttribute> pzValue = kelann::Attribute(pzStVal);
        // The new value replaces the one held, so that the callout keeps one
        // value and reads back what was set last.
        const std::string strKey = kelann::IndexedKey(zRow.acKey, iCallout, -1, zRow.iPad);
        if (kelann::RemoveKey(acName, pzAttr, strKey) != 0)
            KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        pzAttr->InsertElementProperty(strKey.c_str(), KxmSmartPtr<KxmElement>(pzValue));
        const char* acFailed = "";
        int iCallee = 0;
        if (kelann::RaiseCountToCover(pzAn, s_zCallouts, iCallout, &acFailed, &iCallee) != 0)
            KEL_ANN_FAIL_STEP(acFailed);
        return s_iOk;
    });
}

} // namespace

int q3_SetDimensionSecondValueCalloutPosition(_AX_ATTRIBUTE* pzAn, int32_t eType, int32_t iIndex)
{
    const char* const acName = "q3_SetDimensionSecondValueCalloutPosition";
    const int iRc = kelann::Set_ENUM(s_zRowDimensionSecondValueCalloutPosition, acName, pzAn, eType, iIndex, -1);
    if (iRc != 0)
        return iRc;
    const char* acFailed = "";
    int iCallee = 0;
    const int iCount = kelann::RaiseCountToCover(pzAn, s_zCallouts, iIndex, &acFailed, &iCallee);
    if (iCount != 0)
        return KEL_ANN_REPORT(acName, iCallee, acFailed, iCount);
    return s_iOk;
}

int q3_GetDimensionStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzStVal, int32_t iCallout,
                                          int32_t* pbOK)
{
    return st_GetCallout(s_zRowDimensionStructuredValueCallout, "q3_GetDimensionStructuredValueCallout", pzAn,
                         ppzStVal, iCallout, pbOK);
}

int q3_GetDimensionSecondStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzStVal, int32_t iCallout,
                                                int32_t* pbOK)
{
    return st_GetCallout(s_zRowDimensionSecondStructuredValueCallout, "q3_GetDimensionSecondStructuredValueCallout",
                         pzAn, ppzStVal, iCallout, pbOK);
}

int q3_SetDimensionStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzStVal, int32_t iCallout)
{
    return st_SetCallout(s_zRowDimensionStructuredValueCallout, "q3_SetDimensionStructuredValueCallout", pzAn,
                         pzStVal, iCallout);
}

int q3_SetDimensionSecondStructuredValueCallout(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzStVal, int32_t iCallout)
{
    return st_SetCallout(s_zRowDimensionSecondStructuredValueCallout, "q3_SetDimensionSecondStructuredValueCallout",
                         pzAn, pzStVal, iCallout);
}
