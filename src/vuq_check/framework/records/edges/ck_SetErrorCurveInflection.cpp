#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Codes of the texts: the first, a group's head, a real.
enum : int { ST_FIRST_TEXT = 12, ST_HEAD_TEXT = 13, ST_REAL_TEXT = 14 };

} // namespace

int ck_SetErrorCurveInflection(AX_ELEMENT* pzEdge, int nGroup, int nStride, const int32_t* aiHead,
                               const double* adParam, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_CURVE_INFLECTION);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (nGroup < 0 || nStride < 0 || nGroup > CK_INFLECTION_VALUES_MAX ||
            static_cast<int64_t>(nGroup) * nStride > CK_INFLECTION_VALUES_MAX)
            return ax_Fail(acName, zRow.iRefuse, "Illegal count");
        if (nGroup > 0 && aiHead == nullptr)
            return ax_Fail(acName, zRow.iRefuse, "NULL pointer");
        // A group holds at most the stride of reals: more would be read from
        // the next group's place.
        int64_t nReal = 0;
        for (int j = 0; j < nGroup; ++j) {
            const int32_t k = aiHead[2 * j + 1];
            if (k < 0 || k > nStride)
                return ax_Fail(acName, zRow.iRefuse, "Illegal inflection number");
            nReal += k;
        }
        if (nReal > 0 && adParam == nullptr)
            return ax_Fail(acName, zRow.iRefuse, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        if (pzEdge == nullptr || ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementBody");

        CkRecordWriter zWriter(acName);
        if (const int iRc = zWriter.Reserve(static_cast<int>(1 + nGroup + nReal), zRow.iArray))
            return iRc;
        if (const int iRc = zWriter.AddText(CK_TEXT_DD, {double(nGroup), double(nStride)}, ST_FIRST_TEXT))
            return iRc;
        for (int j = 0; j < nGroup; ++j) {
            const int32_t k = aiHead[2 * j + 1];
            if (const int iRc = zWriter.AddText(CK_TEXT_DD, {double(aiHead[2 * j]), double(k)}, ST_HEAD_TEXT))
                return iRc;
            const double* const adGroup = adParam + static_cast<int64_t>(j) * nStride;
            for (int i = 0; i < k; ++i)
                if (const int iRc = zWriter.AddText(CK_TEXT_E, adGroup + i, ST_REAL_TEXT))
                    return iRc;
        }
        if (const int iRc = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
            return iRc;
        if (const int iRc = zWriter.Attach(pzEdge, zRow.aGroup[0].iAttach))
            return iRc;
        return zWriter.Finish(zRow.iAppend, ppzAttr);
    });
}
