#include "vuq_file/ax_wrtprm.h"

#include "vuq_file/ax_RecordLayout.h"
#include "vuq_file/st_RecordGeometry.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <cstdlib>
#include <string>

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

enum : int {
    ST_RC_NULL = 1,
    ST_RC_LINE = 2,
    ST_RC_TRANSFORM = 3,
    ST_RC_ALLOCATION = 4,
    ST_RC_COUNT = 5,
    ST_RC_WRITE = 41,
    ST_RC_INVALID_TYPE = 99,
};

const _AX_PRIMITIVE* st_Primitive(AX_ELEMENT* pzPrimitive)
{
    if (pzPrimitive == nullptr || pzPrimitive->m_eTypeSelf != AX_TYPE_PRIMITIVE)
        return nullptr;
    return reinterpret_cast<const _AX_PRIMITIVE*>(pzPrimitive);
}

// The next line scanned for n reals; false when missing or short.
bool st_ReadReals(FILE* pzFile, int n, double* ad)
{
    std::string strLine;
    if (ax_ReadRecordLine(pzFile, &strLine) != AX_RECORD_OK)
        return false;
    const char* ac = strLine.c_str();
    for (int i = 0; i < n; ++i) {
        char* pcEnd = nullptr;
        ad[i] = mog_strtod(ac, &pcEnd);
        if (pcEnd == ac)
            return false;
        ac = pcEnd;
    }
    return true;
}

// The next line scanned for n integers in fields of 8 columns.
bool st_ReadInts(FILE* pzFile, int n, int32_t* ai)
{
    std::string strLine;
    if (ax_ReadRecordLine(pzFile, &strLine) != AX_RECORD_OK)
        return false;
    for (int i = 0; i < n; ++i) {
        const size_t iStart = static_cast<size_t>(i) * 8u;
        if (iStart >= strLine.size())
            return false;
        const std::string strField = strLine.substr(iStart, 8);
        char* pcEnd = nullptr;
        errno = 0;
        const long lValue = std::strtol(strField.c_str(), &pcEnd, 10);
        if (pcEnd == strField.c_str() || errno != 0 || lValue < INT32_MIN || lValue > INT32_MAX)
            return false;
        while (*pcEnd == ' ')
            ++pcEnd;
        if (*pcEnd != '\0')
            return false;
        ai[i] = static_cast<int32_t>(lValue);
    }
    return true;
}

// An id list of n values, ten to a line; each line exactly as many as due.
int st_ReadIdList(const char* acName, FILE* pzFile, int32_t n, int32_t** paiId)
{
    *paiId = nullptr;
    if (n == 0)
        return 0;
    // Each value takes a field of 8 columns.
    if (ax_CheckRecordCount(pzFile, n, 8) != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_COUNT, "count beyond the file");
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(int32_t), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, ST_RC_ALLOCATION, "memory allocation");
    int32_t* ai = static_cast<int32_t*>(pv);
    for (int32_t i = 0; i < n; i += AX_RECORD_INTS_PER_LINE) {
        const int nLine = n - i < AX_RECORD_INTS_PER_LINE ? n - i : AX_RECORD_INTS_PER_LINE;
        if (!st_ReadInts(pzFile, nLine, ai + i)) {
            ax_free(&pv);
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        }
    }
    *paiId = ai;
    return 0;
}

// The face type line and the ids of the face-list kinds.
int st_ReadFaceList(const char* acName, FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId)
{
    int32_t ai[2] = {0, 0};
    if (!st_ReadInts(pzFile, 2, ai))
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (ai[0] == AX_PRM_FACE_TYPE_TSUR)
        *piKind = AX_TYPE_TSUR;
    else if (ai[0] == AX_PRM_FACE_TYPE_FACE)
        *piKind = AX_TYPE_FACE;
    else
        return ax_Fail(acName, ST_RC_INVALID_TYPE, "Invalid Type");
    if (ai[1] < 0)
        return ax_Fail(acName, ST_RC_COUNT, "negative count");
    *pnId = ai[1];
    return st_ReadIdList(acName, pzFile, ai[1], paiId);
}

// The real lines of a body, then the transformation block.
int st_ReadRealBody(const char* acName, FILE* pzFile, std::initializer_list<std::pair<int, double*>> lLines,
                    double adMatrix[16])
{
    for (const auto& zLine : lLines)
        if (zLine.second == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    for (const auto& zLine : lLines)
        if (!st_ReadReals(pzFile, zLine.first, zLine.second))
            return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (ax_redtrns(pzFile, adMatrix) != 0)
        return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
    return 0;
}

} // namespace

int ax_wrttrns(FILE* pzFile, double dScale, const double adMatrix[16])
{
    static const char* const acName = "ax_wrttrns";
    return KXU_GUARD_RC(acName, 99, [&] {
        double ad[16];
        for (int i = 0; i < 16; ++i)
            ad[i] = (i == 3 || i == 7 || i == 11) ? adMatrix[i] * dScale : adMatrix[i];
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        zText.RealBlock(AX_RECORD_R25, ad, 15);
        zText.Format(AX_RECORD_R25 "\n", ad[15]);
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
        return 0;
    });
}

int ax_wrtdmy(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtdmy";
    return KXU_GUARD_RC(acName, 99, [&] {
        const _AX_PRIMITIVE* pz = st_Primitive(pzPrimitive);
        if (pz == nullptr)
            return ax_Fail(acName, 1, "ax_GetPrimitiveColor");
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        zText.Format(AX_RECORD_I8 "\n", iId);
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", static_cast<int32_t>(AX_RECORD_PRIMITIVE_DUMMY), pz->iColor);
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
        return 0;
    });
}

int ax_wrtprm(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtprm";
    return KXU_GUARD_RC(acName, 99, [&] {
        const _AX_PRIMITIVE* pz = st_Primitive(pzPrimitive);
        if (pz == nullptr)
            return ax_Fail(acName, 1, "ax_GetPrimitiveType");
        const int32_t iType = pz->iPrimitiveType;
        if (iType == AX_PRM_DUMMY)
            return ax_wrtdmy(pzFile, iId, pzPrimitive) == 0 ? 0 : ax_Fail(acName, 2, "ax_wrtdmy");
        if (iType < AX_PRM_PLANE || iType > AX_PRM_DITTO)
            return ax_Fail(acName, 30, "Illegal type");
        // The data of the other kinds cannot be read yet; a record without
        // them would be cut short.
        return ax_Fail(acName, 2, "the primitive data of this kind cannot be read");
    });
}

int ax_redtrns(FILE* pzFile, double adMatrix[16])
{
    static const char* const acName = "ax_redtrns";
    if (adMatrix == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    for (int iLine = 0; iLine < 5; ++iLine)
        if (!st_ReadReals(pzFile, 3, adMatrix + 3 * iLine))
            return ax_Fail(acName, 2, "fgets");
    if (!st_ReadReals(pzFile, 1, adMatrix + 15))
        return ax_Fail(acName, 3, "fgets");
    return 0;
}

int ax_redpln(FILE* pzFile, double adPoint[3], double adVector1[3], double adVector2[3], double adMatrix[16])
{
    return st_ReadRealBody("ax_redpln", pzFile, {{3, adPoint}, {3, adVector1}, {3, adVector2}}, adMatrix);
}

int ax_redcub(FILE* pzFile, double adVector1[3], double adVector2[3], double adVector3[3], double adLength[3],
              double* pdThickness, double adMatrix[16])
{
    return st_ReadRealBody("ax_redcub", pzFile,
                           {{3, adVector1}, {3, adVector2}, {3, adVector3}, {3, adLength}, {1, pdThickness}},
                           adMatrix);
}

int ax_redsph(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16])
{
    double ad[2] = {0.0, 0.0};
    if (pdValue1 == nullptr || pdValue2 == nullptr)
        return ax_Fail("ax_redsph", ST_RC_NULL, "NULL Pointer");
    if (const int iRc = st_ReadRealBody("ax_redsph", pzFile, {{2, ad}}, adMatrix))
        return iRc;
    *pdValue1 = ad[0];
    *pdValue2 = ad[1];
    return 0;
}

int ax_redtrs(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16])
{
    double ad[2] = {0.0, 0.0};
    if (pdValue1 == nullptr || pdValue2 == nullptr)
        return ax_Fail("ax_redtrs", ST_RC_NULL, "NULL Pointer");
    if (const int iRc = st_ReadRealBody("ax_redtrs", pzFile, {{2, ad}}, adMatrix))
        return iRc;
    *pdValue1 = ad[0];
    *pdValue2 = ad[1];
    return 0;
}

int ax_redcyl(FILE* pzFile, double adValue[3], double adMatrix[16])
{
    return st_ReadRealBody("ax_redcyl", pzFile, {{3, adValue}}, adMatrix);
}

int ax_redcon(FILE* pzFile, double adValue[3], double adMatrix[16])
{
    return st_ReadRealBody("ax_redcon", pzFile, {{3, adValue}}, adMatrix);
}

namespace {

int st_ReadIndexBody(const char* acName, FILE* pzFile, int32_t* piIndex, double adMatrix[16])
{
    if (piIndex == nullptr || adMatrix == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    if (!st_ReadInts(pzFile, 1, piIndex))
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (ax_redtrns(pzFile, adMatrix) != 0)
        return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
    return 0;
}

// A face-list body with the kind's reals between the ids and the matrix.
int st_ReadFaceListBody(const char* acName, FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId,
                        std::initializer_list<std::pair<int, double*>> lLines, double adMatrix[16])
{
    if (piKind == nullptr || pnId == nullptr || paiId == nullptr || adMatrix == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    *paiId = nullptr;
    *pnId = 0;
    if (const int iRc = st_ReadFaceList(acName, pzFile, piKind, pnId, paiId))
        return iRc;
    const int iRc = st_ReadRealBody(acName, pzFile, lLines, adMatrix);
    if (iRc != 0) {
        void* pv = *paiId;
        ax_free(&pv);
        *paiId = nullptr;
        *pnId = 0;
    }
    return iRc;
}

} // namespace

int ax_redacv(FILE* pzFile, int32_t* piIndex, double adMatrix[16])
{
    return st_ReadIndexBody("ax_redacv", pzFile, piIndex, adMatrix);
}

int ax_redmcr(FILE* pzFile, int32_t* piIndex, double adMatrix[16])
{
    return st_ReadIndexBody("ax_redmcr", pzFile, piIndex, adMatrix);
}

int ax_redasf(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adMatrix[16])
{
    return st_ReadFaceListBody("ax_redasf", pzFile, piKind, pnId, paiId, {}, adMatrix);
}

int ax_redofs(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adOffset[2],
              double adMatrix[16])
{
    return st_ReadFaceListBody("ax_redofs", pzFile, piKind, pnId, paiId, {{2, adOffset}}, adMatrix);
}

int ax_redprj(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adVector[3],
              double adPlane[9], double adMatrix[16])
{
    double* adPlane1 = adPlane == nullptr ? nullptr : adPlane + 3;
    double* adPlane2 = adPlane == nullptr ? nullptr : adPlane + 6;
    return st_ReadFaceListBody("ax_redprj", pzFile, piKind, pnId, paiId,
                               {{3, adVector}, {3, adPlane}, {3, adPlane1}, {3, adPlane2}}, adMatrix);
}
