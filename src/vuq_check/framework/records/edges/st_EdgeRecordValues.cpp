/*
 * Finds the body for an edge's record and reads back the numbers stored in several kinds of
 * record. The readers follow one path: take the data length, compare it with what the record must
 * hold, then parse texts by position through a CkRecordReader. Values are gathered in locals or
 * owned blocks and reach the caller's value outputs after the last read has succeeded. Codes and
 * messages come from the layout row for the fixed-shape records, and from the constants below for
 * the inflection record, whose number of texts depends on counts stored in the record itself.
 */
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int {
    // Equal to ST_FIRST_TEXT by value but used for another record: this one goes with the single
    // real of a length record.
    ST_LENGTH_PARSE = 32,
    // Codes of the inflection texts.
    ST_DATA_LENGTH = 31,
    ST_FIRST_TEXT = 32,
    ST_ARRAYS = 33,
    ST_HEAD_TEXT = 34,
    ST_REAL_TEXT = 35,
    ST_LEFT_OVER = 36,
};

const char* const ST_SHORT = "Illegal Data Length";
const char* const ST_MISMATCH = "Inconsistent data length";

// n zeroed values of T into the block (nothing for n = 0).
template <class T>
bool NewArray(int64_t n, KutAxBlock<T>* pz)
{
    if (n <= 0)
        return true;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *pz->Out() = static_cast<T*>(pv);
    return true;
}

} // namespace

int st_EdgeRecordBody(const char* acName, AX_ELEMENT* pzEdge, _AX_BODY** ppzBody)
{
    *ppzBody = nullptr;
    // An edge in no body is told apart from one whose body cannot be read.
    const int iBody = pzEdge == nullptr ? 1 : ax_GetElementCommonBody(1, &pzEdge, ppzBody);
    // The sign picks the code: a positive result, also preset for a null edge, gives 1; a negative
    // one, or a null body, gives 2.
    if (iBody > 0)
        return ax_Fail(acName, 1, "ax_GetElementCommonBody");
    if (iBody < 0 || *ppzBody == nullptr)
        return ax_Fail(acName, 2, "No Common Body");
    return 0;
}

int st_ReadFacePairValues(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, double* pdFirst, double* pdSecond,
                          double adPoint[6])
{
    const char* const acName = zRow.acGetter;
    // Both numbers share text 0, so asking for either one means reading the whole text.
    const bool bFirst = pdFirst != nullptr || pdSecond != nullptr;
    if (!bFirst && adPoint == nullptr)
        return 0;
    const CkTextRun& zRun = zRow.aRun[0];
    CkRecordReader zReader(acName, pzAttr);
    int nData = 0;
    if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
        return iRc;
    if (nData != zRun.nText)
        return ax_Fail(acName, zRow.iShort, zRow.acShort);
    double adHead[2] = {0, 0};
    double adPlace[6] = {0, 0, 0, 0, 0, 0};
    if (bFirst)
        if (const int iRc = zReader.ReadText(0, zRun.aeFormat[0], adHead, zRun.aiRead[0]))
            return iRc;
    if (adPoint != nullptr) {
        // Each face's point is one text of three reals: text 1 fills adPlace[0] to [2], text 2
        // fills [3] to [5].
        if (const int iRc = zReader.ReadText(1, zRun.aeFormat[1], adPlace, zRun.aiRead[1]))
            return iRc;
        if (const int iRc = zReader.ReadText(2, zRun.aeFormat[2], adPlace + 3, zRun.aiRead[2]))
            return iRc;
    }
    if (pdFirst != nullptr)
        *pdFirst = adHead[0];
    if (pdSecond != nullptr)
        *pdSecond = adHead[1];
    if (adPoint != nullptr)
        for (int i = 0; i < 6; ++i)
            adPoint[i] = adPlace[i];
    return 0;
}

int st_GetRecordLength(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength)
{
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        // The element comes first, and a later failure in the length does not reset ppzEdge.
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        if (pdLength == nullptr)
            return 0;
        CkRecordReader zReader(acName, pzAttr);
        int nData = 0;
        if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
            return iRc;
        if (nData != 1)
            return ax_Fail(acName, zRow.iShort, zRow.acShort);
        double dLength = 0.0;
        if (const int iRc =
                zReader.ReadText(0, CK_TEXT_E, &dLength, zRow.aRun[0].aiRead[0], ST_LENGTH_PARSE, "ax_sscanf"))
            return iRc;
        *pdLength = dLength;
        return 0;
    });
}

int st_ReadInflectionValues(CkRecordReader& zReader, int* pnGroup, int* pnStride, int32_t** ppiHead,
                            double** ppdParam)
{
    const char* const acName = zReader.Name();
    // Arrays asked for are never left half made nor stale.
    const auto Refuse = [&](int iCode) {
        if (ppiHead != nullptr)
            *ppiHead = nullptr;
        if (ppdParam != nullptr)
            *ppdParam = nullptr;
        return iCode;
    };
    int nData = 0;
    if (const int iRc = zReader.DataLength(ST_DATA_LENGTH, &nData))
        return Refuse(iRc);
    if (nData < 1)
        return Refuse(ax_Fail(acName, ST_FIRST_TEXT, ST_SHORT));
    double adCount[2] = {0, 0};
    if (const int iRc = zReader.ReadText(0, CK_TEXT_DD, adCount, ST_FIRST_TEXT))
        return Refuse(iRc);
    // Text 0 holds the counts, so 7 texts leave room for at most 6 groups. The product is taken in
    // 64 bits because 100000 groups with a stride of 100000 would overflow 32 bits before the
    // limit could refuse them.
    const int32_t nGroup = static_cast<int32_t>(adCount[0]);
    const int32_t nStride = static_cast<int32_t>(adCount[1]);
    // Each group has its head text; the reals are laid out with the stride.
    if (nGroup < 0 || nStride < 0 || nGroup > nData - 1 ||
        static_cast<int64_t>(nGroup) * nStride > CK_INFLECTION_VALUES_MAX)
        return Refuse(ax_Fail(acName, ST_FIRST_TEXT, ST_SHORT));
    // With only the counts wanted, the texts after the first are not read, so a mismatch further
    // on goes unreported here.
    if (ppiHead == nullptr && ppdParam == nullptr) {
        if (pnGroup != nullptr)
            *pnGroup = nGroup;
        if (pnStride != nullptr)
            *pnStride = nStride;
        return 0;
    }

    // Both arrays are built even if one is wanted, since the walk below fills both while checking
    // the record; the one not asked for stays with its block.
    KutAxBlock<int32_t> zHead;
    KutAxBlock<double> zParam;
    if (!NewArray(2 * static_cast<int64_t>(nGroup), &zHead) ||
        !NewArray(static_cast<int64_t>(nGroup) * nStride, &zParam))
        return Refuse(ax_Fail(acName, ST_ARRAYS, "ax_calloc"));
    // Position 0 was the counts. Two groups of 3 and 1 reals take 1 + (1 + 3) + (1 + 1) = 7 texts,
    // so iPos must end at 7.
    int iPos = 1;
    for (int32_t j = 0; j < nGroup; ++j) {
        if (iPos >= nData)
            return Refuse(ax_Fail(acName, ST_HEAD_TEXT, ST_MISMATCH));
        double adHead[2] = {0, 0};
        if (const int iRc = zReader.ReadText(iPos++, CK_TEXT_DD, adHead, ST_HEAD_TEXT))
            return Refuse(iRc);
        const int32_t k = static_cast<int32_t>(adHead[1]);
        // A count above the stride would spill into the next group's part of zParam.
        if (k < 0 || k > nStride)
            return Refuse(ax_Fail(acName, ST_HEAD_TEXT, "Illegal inflection number"));
        // iPos already stands past the head, so the difference is the number of texts left;
        // checking it here keeps the loop below from reading beyond the last text.
        if (k > nData - iPos)
            return Refuse(ax_Fail(acName, ST_REAL_TEXT, ST_MISMATCH));
        zHead[2 * static_cast<size_t>(j)] = static_cast<int32_t>(adHead[0]);
        zHead[2 * static_cast<size_t>(j) + 1] = k;
        for (int32_t i = 0; i < k; ++i) {
            // Every group starts at a multiple of the stride. With stride 4, group 1 holding 2
            // reals fills entries 4 and 5, while 6 and 7 keep the zeros from ax_calloc.
            const size_t iAt = static_cast<size_t>(j) * static_cast<size_t>(nStride) + static_cast<size_t>(i);
            if (const int iRc = zReader.ReadText(iPos++, CK_TEXT_E, &zParam[iAt], ST_REAL_TEXT))
                return Refuse(iRc);
        }
    }
    if (iPos != nData)
        return Refuse(ax_Fail(acName, ST_LEFT_OVER, ST_MISMATCH));
    if (pnGroup != nullptr)
        *pnGroup = nGroup;
    if (pnStride != nullptr)
        *pnStride = nStride;
    // Nothing can fail from here on, so ownership may pass to the caller without a half-finished
    // result.
    if (ppiHead != nullptr)
        *ppiHead = zHead.Detach();
    if (ppdParam != nullptr)
        *ppdParam = zParam.Detach();
    return 0;
}
