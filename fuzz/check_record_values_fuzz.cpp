// Feeds outside bytes to the readers of the check records' value texts: the
// first byte picks a record of the record table (its check id less 100, or
// else a row by index), the rest are the record's texts, one a line. The
// record's value phase runs with every output asked for; what it hands out
// must fit the counts it hands out, and a refusal must leave no array. The
// own readers of the inflection, narrow-surface and UV-curve block records
// run too.
#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_check/framework/records/shapes/st_ShapeRecordValues.h"
#include "vuq_check/framework/records/uv_curves/st_UvcBlockRecord.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The items of each list under the counts handed out.
int64_t ItemsOfList(const CkRecordLayout& zRow, int iList, const int32_t* aiCount)
{
    for (int r = 0; r < zRow.nRun; ++r) {
        const CkTextRun& zRun = zRow.aRun[r];
        if (zRun.eKind == CK_RUN_COUNTS)
            continue;
        for (int t = 0; t < zRun.nTarget; ++t)
            if (zRun.aiTarget[t] == iList)
                return zRun.eKind == CK_RUN_ONE ? 1 : aiCount[zRun.iCount];
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const bool s_bQuiet = [] {
        KxuErrorLog::SetLoggingFlag(false);
        return true;
    }();
    (void)s_bQuiet;
    if (nSize < 1 || st_ErrorRecordLayoutCount() < 1)
        return 0;
    const CkRecordLayout* pzRow = st_FindErrorRecordLayout(100 + pData[0]);
    if (pzRow == nullptr)
        pzRow = &st_ErrorRecordLayoutAt(pData[0] % st_ErrorRecordLayoutCount());
    const CkRecordLayout& zRow = *pzRow;

    std::vector<std::string> vText;
    const std::string strBytes(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    size_t nStart = 0;
    while (nStart < strBytes.size()) {
        size_t nEnd = strBytes.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = strBytes.size();
        vText.push_back(strBytes.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    // Every format reads every text without harm.
    for (const std::string& str : vText)
        for (int f = 0; f < CK_TEXT_FORMAT_COUNT; ++f) {
            double ad[CK_TEXT_FIELDS_MAX];
            st_ParseValueText(static_cast<CkTextFormat>(f), str.c_str(), ad);
        }
    // Records of pairs then two points read their texts outside the row: the
    // pairs handed out fit the count, a refusal leaves none.
    if (st_RecordHasPairsAndPoints(pzRow->iCheck)) {
        CkRecordReader zTail("check_record_values_fuzz", vText);
        int n = 0;
        double* pdPair = nullptr;
        double aadPoint[2][3];
        const int iTail = st_ReadPairsAndPoints(zTail, false, 31, 32, &n, &pdPair, aadPoint);
        if (iTail != 0 ? pdPair != nullptr : (n > 0) != (pdPair != nullptr))
            std::abort();
        volatile double dSum = 0;
        for (int i = 0; iTail == 0 && i < 2 * n; ++i)
            dSum = dSum + pdPair[i];
        void* pv = pdPair;
        ax_free(&pv);
    }

    int32_t aiCount[CK_RECORD_COUNTS_MAX] = {-1, -1};
    void* apvArray[CK_RECORD_LISTS_MAX] = {};
    int32_t aiScalar[CK_RECORD_LISTS_MAX] = {};
    double adScalar[CK_RECORD_LISTS_MAX] = {};
    CkRecordOutputs zOut;
    for (int k = 0; k < zRow.nCount; ++k)
        zOut.apnCount[k] = &aiCount[k];
    for (int l = 0; l < zRow.nList; ++l) {
        if (!zRow.aList[l].bScalar)
            zOut.apvList[l] = &apvArray[l];
        else if (zRow.aList[l].bReal)
            zOut.apvList[l] = &adScalar[l];
        else
            zOut.apvList[l] = &aiScalar[l];
    }
    CkRecordReader zReader("check_record_values_fuzz", vText);
    const int iRc = st_ReadRecordValues(zRow, zReader, &zOut);
    for (int l = 0; l < zRow.nList; ++l) {
        const CkValueList& zList = zRow.aList[l];
        if (zList.bScalar)
            continue;
        if (iRc != 0) {
            if (apvArray[l] != nullptr)
                std::abort();
            continue;
        }
        const int64_t n = ItemsOfList(zRow, l, aiCount) * zList.nStride;
        if (n < 0 || (n > 0) != (apvArray[l] != nullptr))
            std::abort();
        // Every value handed out is read, so that a short array shows.
        volatile double dSum = 0;
        for (int64_t i = 0; i < n; ++i)
            dSum = dSum + (zList.bReal ? static_cast<double*>(apvArray[l])[i]
                                       : static_cast<int32_t*>(apvArray[l])[i]);
        ax_free(&apvArray[l]);
    }
    // The inflections' groups of their own lengths have their own reader.
    if (zRow.iCheck == AX_CHECK_CURVE_INFLECTION) {
        int nGroup = -1, nStride = -1;
        int32_t* piHead = nullptr;
        double* pdParam = nullptr;
        CkRecordReader zInflections("check_record_values_fuzz", vText);
        if (st_ReadInflectionValues(zInflections, &nGroup, &nStride, &piHead, &pdParam) != 0) {
            if (piHead != nullptr || pdParam != nullptr)
                std::abort();
        } else {
            if (nGroup < 0 || nStride < 0 || (nGroup > 0) != (piHead != nullptr) ||
                (int64_t(nGroup) * nStride > 0) != (pdParam != nullptr))
                std::abort();
            volatile double dSum = 0;
            for (int64_t i = 0; i < 2 * int64_t(nGroup); ++i)
                dSum = dSum + piHead[i];
            for (int64_t i = 0; i < int64_t(nGroup) * nStride; ++i)
                dSum = dSum + pdParam[i];
            void* pv = piHead;
            ax_free(&pv);
            pv = pdParam;
            ax_free(&pv);
        }
    }
    // The narrow surface's second text takes its form from the first.
    if (zRow.iCheck == AX_CHECK_SURFACE_SMALL) {
        int bU = -1, bV = -1;
        double dU = 0, dV = 0;
        CkRecordReader zSmall("check_record_values_fuzz", vText);
        if (st_ReadSurfaceSmallValues(zSmall, &bU, &bV, &dU, &dV) == 0 && (bU < 0 || bU > 1 || bV < 0 || bV > 1 ||
                                                                           (bU == 0 && bV == 0)))
            std::abort();
    }
    // Blocks of one and of two UV curves: each block as long as its count.
    if (zRow.iCheck == AX_CHECK_UV3D_SHORT_SEG || zRow.iCheck == AX_CHECK_UV3D_CUSP) {
        for (int nUvc = 1; nUvc <= 2; ++nUvc) {
            StUvcBlocks zBlocks;
            CkRecordReader zBlockReader("check_record_values_fuzz", vText);
            if (st_ReadUvcBlockValues(zRow.iCheck, zBlockReader, nUvc, static_cast<int>(vText.size()), &zBlocks) !=
                0)
                continue;
            if (zBlocks.vvdFirst.size() != static_cast<size_t>(nUvc) || zBlocks.vaPoint.size() != zBlocks.vvdFirst.size())
                std::abort();
            for (size_t k = 0; k < zBlocks.vvdFirst.size(); ++k)
                if (zBlocks.vvdFirst[k].size() != zBlocks.vvdSecond[k].size())
                    std::abort();
        }
    }
    erClear();
    return 0;
}
