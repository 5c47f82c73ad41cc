#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_ARRAY = 30, ST_TEXT_READ = 9, ST_TEXT_PARSE = 31 };

} // namespace

int ck_GetErrorInfoUv3dShort(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** ppzUvc, double** ppdLength)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_SHORT);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr || ppzUvc == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        // The arrays are handed out whole or not at all.
        const auto Refuse = [&](int iCode) {
            *ppzUvc = nullptr;
            if (ppdLength != nullptr)
                *ppdLength = nullptr;
            return iCode;
        };
        const int n = zReader.ElementCount();
        KutAxBlock<AX_ELEMENT*> zUvc;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return Refuse(ax_Fail(acName, ST_ARRAY, "ax_calloc"));
        *zUvc.Out() = static_cast<AX_ELEMENT**>(pv);
        for (int i = 0; i < n; ++i)
            zUvc[static_cast<size_t>(i)] = zReader.Element(i);
        // Text i is the length of UV curve i.
        KutAxBlock<double> zLength;
        if (ppdLength != nullptr) {
            pv = nullptr;
            if (ax_calloc(static_cast<size_t>(n), sizeof(double), &pv) != 0 || pv == nullptr)
                return Refuse(ax_Fail(acName, ST_ARRAY, "ax_calloc"));
            *zLength.Out() = static_cast<double*>(pv);
            for (int i = 0; i < n; ++i)
                if (const int iRc = zReader.ReadText(i, CK_TEXT_E, &zLength[static_cast<size_t>(i)], ST_TEXT_READ,
                                                     ST_TEXT_PARSE, "ax_sscanf"))
                    return Refuse(iRc);
        }
        *ppzUvc = zUvc.Detach();
        if (ppdLength != nullptr)
            *ppdLength = zLength.Detach();
        if (pn != nullptr)
            *pn = n;
        return 0;
    });
}
