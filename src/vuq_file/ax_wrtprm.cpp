/*
 * Writes and reads the text of primitive records. On the writing side only the dummy kind and the
 * transformation block produce text; it is built in full in a KelRecordText and then written in
 * one call. On the reading side each kind has a thin function that names its lines and hands them
 * to a shared body reader, which ends with the transformation block. The readers take lines from
 * the file's current position, so they must be called in record order. Id lists are handed to the
 * caller as ax_calloc blocks.
 */
#include "vuq_file/ax_wrtprm.h"

#include "vuq_file/ax_RecordLayout.h"
#include "vuq_file/st_RecordGeometry.h"
#include "vuq_file/st_RecordReader.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

// Codes shared by the body readers. ax_redtrns does not use them: there 2 and 3 tell which part of
// the matrix failed, while a body reader reports either case as ST_RC_TRANSFORM.
enum : int {
    ST_RC_NULL = 1,
    ST_RC_LINE = 2,
    ST_RC_TRANSFORM = 3,
    ST_RC_ALLOCATION = 4,
    ST_RC_COUNT = 5,
    ST_RC_WRITE = 41,
    ST_RC_INVALID_TYPE = 99,
};

// The type tag is checked before the cast, since the cast itself would accept an element of
// another type. Null covers both a null handle and a wrong type.
const _AX_PRIMITIVE* st_Primitive(AX_ELEMENT* pzPrimitive)
{
    if (pzPrimitive == nullptr || pzPrimitive->m_eTypeSelf != AX_TYPE_PRIMITIVE)
        return nullptr;
    return reinterpret_cast<const _AX_PRIMITIVE*>(pzPrimitive);
}

// The next line scanned for n integers in fields of 8 columns.
bool st_ReadInts(vuq::KelRecordLineReader& zIn, int n, int32_t* ai)
{
    // A line with fewer than n numbers fails: one number where two are due scans as 1, not 2. Some
    // of ai may already be set by then, so callers must not use it after a failure.
    return zIn.Next() == AX_RECORD_OK && vuq::st_ScanInts(zIn.Text(), 8, n, ai) == n;
}

// An id list of n values, ten to a line, each line exactly as many as due,
// into an ax_calloc block (null for none).
int st_ReadIdList(const char* acName, vuq::KelRecordLineReader& zIn, int32_t n, int32_t** paiId)
{
    *paiId = nullptr;
    std::vector<int32_t> v;
    // The ids go into a vector first, so a count the file cannot hold is refused before the C
    // block is sized from it.
    const int iRc = vuq::st_ReadIntList(zIn, n, true, &v);
    if (iRc == vuq::ST_LIST_COUNT)
        return ax_Fail(acName, ST_RC_COUNT, "count beyond the file");
    if (iRc != vuq::ST_LIST_OK)
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (n == 0)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(int32_t), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, ST_RC_ALLOCATION, "memory allocation");
    // From here the block belongs to the caller, who releases it with ax_free. Every earlier way
    // out leaves the pointer null.
    std::copy(v.begin(), v.end(), static_cast<int32_t*>(pv));
    *paiId = static_cast<int32_t*>(pv);
    return 0;
}

// The face type line and the ids of the face-list kinds.
int st_ReadFaceList(const char* acName, vuq::KelRecordLineReader& zIn, int32_t* piKind, int32_t* pnId,
                    int32_t** paiId)
{
    // The line holds the face type and the number of ids. The type code of the file is mapped to
    // the element type, and an unknown code fails before any id line is read.
    int32_t ai[2] = {0, 0};
    if (!st_ReadInts(zIn, 2, ai))
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (ai[0] == AX_PRM_FACE_TYPE_TSUR)
        *piKind = AX_TYPE_TSUR;
    else if (ai[0] == AX_PRM_FACE_TYPE_FACE)
        *piKind = AX_TYPE_FACE;
    else
        return ax_Fail(acName, ST_RC_INVALID_TYPE, "Invalid Type");
    // Checked before the count is stored or used, because a negative value cast to size_t would
    // become a huge size.
    if (ai[1] < 0)
        return ax_Fail(acName, ST_RC_COUNT, "negative count");
    *pnId = ai[1];
    return st_ReadIdList(acName, zIn, ai[1], paiId);
}

// The six lines of a transformation block.
int st_ReadTransform(vuq::KelRecordLineReader& zIn, double adMatrix[16])
{
    for (int iLine = 0; iLine < 5; ++iLine)
        if (vuq::st_ReadReals(zIn, 3, adMatrix + 3 * iLine) != vuq::ST_LIST_OK)
            return 2;
    if (vuq::st_ReadReals(zIn, 1, adMatrix + 15) != vuq::ST_LIST_OK)
        return 3;
    return 0;
}

// The real lines of a body, then the transformation block.
int st_ReadRealBody(const char* acName, vuq::KelRecordLineReader& zIn,
                    std::initializer_list<std::pair<int, double*>> lLines, double adMatrix[16])
{
    if (adMatrix == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    // All targets are checked before the first line is read, so a null pointer costs a real-only
    // body no lines of the file.
    for (const auto& zLine : lLines)
        if (zLine.second == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    // Each pair is one read of that many reals, in list order, so the order of the pairs at the
    // call is the order of the lines in the file.
    for (const auto& zLine : lLines)
        if (vuq::st_ReadReals(zIn, zLine.first, zLine.second) != vuq::ST_LIST_OK)
            return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (st_ReadTransform(zIn, adMatrix) != 0)
        return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
    return 0;
}

// For bodies that start with their reals. Face-list bodies call the other overload with the reader
// they have already used for the ids.
int st_ReadRealBody(const char* acName, FILE* pzFile, std::initializer_list<std::pair<int, double*>> lLines,
                    double adMatrix[16])
{
    vuq::KelRecordLineReader zIn(pzFile);
    return st_ReadRealBody(acName, zIn, lLines, adMatrix);
}

} // namespace

int ax_wrttrns(FILE* pzFile, double dScale, const double adMatrix[16])
{
    static const char* const acName = "ax_wrttrns";
    return KXU_GUARD_RC(acName, 99, [&] {
        double ad[16];
        // Elements 3, 7 and 11 are the translation when the matrix is stored by rows; only they
        // are lengths and take the scale. With a scale of 10, a 0.5 at index 3 is written as 5,
        // while the rotation part and element 15 stay as they are.
        for (int i = 0; i < 16; ++i)
            ad[i] = (i == 3 || i == 7 || i == 11) ? adMatrix[i] * dScale : adMatrix[i];
        // Must live until the text is built, as C formatting of reals takes its decimal sign from
        // the locale.
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        // The first 15 values go out as a block and the last on its own line, matching the split
        // that st_ReadTransform reads back.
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
        // The id has a line of its own, followed by kind and colour in two 8-column fields. The
        // dummy kind has no geometry, so the record ends there.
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
        // Any failure of ax_wrtdmy comes back as 2; its own code, such as 41 for a failed write,
        // is not passed on.
        if (iType == AX_PRM_DUMMY)
            return ax_wrtdmy(pzFile, iId, pzPrimitive) == 0 ? 0 : ax_Fail(acName, 2, "ax_wrtdmy");
        // Splits the refusals: a type outside the range from plane to ditto gives 30, a type
        // inside it gives 2. Neither writes anything to the file.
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
    vuq::KelRecordLineReader zIn(pzFile);
    const int iRc = st_ReadTransform(zIn, adMatrix);
    // Passes on 2 for one of the five three-value lines and 3 for the closing single value.
    return iRc == 0 ? 0 : ax_Fail(acName, iRc, "fgets");
}

int ax_redpln(FILE* pzFile, double adPoint[3], double adVector1[3], double adVector2[3], double adMatrix[16])
{
    return st_ReadRealBody("ax_redpln", pzFile, {{3, adPoint}, {3, adVector1}, {3, adVector2}}, adMatrix);
}

int ax_redcub(FILE* pzFile, double adVector1[3], double adVector2[3], double adVector3[3], double adLength[3],
              double* pdThickness, double adMatrix[16])
{
    // Five real lines, 3 + 3 + 3 + 3 + 1 values, come before the six matrix lines, so a full body
    // takes eleven lines.
    return st_ReadRealBody("ax_redcub", pzFile,
                           {{3, adVector1}, {3, adVector2}, {3, adVector3}, {3, adLength}, {1, pdThickness}},
                           adMatrix);
}

int ax_redsph(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16])
{
    // Both values share one line, so they are read into a local pair and copied out only on
    // success. After a failure the caller's two values are unchanged, though the matrix may be
    // partly filled.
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
    // Checked here because the shared reader sees only the local array, which is never null.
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
    // The values are read straight into the caller's array, so after a failure in the matrix they
    // are already overwritten.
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
    vuq::KelRecordLineReader zIn(pzFile);
    // The index is stored before the matrix is read and keeps its new value if the matrix then
    // fails.
    if (!st_ReadInts(zIn, 1, piIndex))
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (st_ReadTransform(zIn, adMatrix) != 0)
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
    // One reader serves ids, reals and matrix in file order. For ax_redofs with 12 ids that is one
    // type line, two id lines (10 and 2), one real line and six matrix lines.
    vuq::KelRecordLineReader zIn(pzFile);
    if (const int iRc = st_ReadFaceList(acName, zIn, piKind, pnId, paiId))
        return iRc;
    // A null real target is found only here, after the ids have been read, so this failure also
    // needs the release below.
    const int iRc = st_ReadRealBody(acName, zIn, lLines, adMatrix);
    // The caller gets the id block only with a return of 0. The release goes through a local void
    // pointer, so the caller's pointer has to be cleared separately, and the count with it.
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
    // No reals lie between ids and matrix for this kind, so the list of lines is empty.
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
    // A null adPlane must stay null in all three parts: adding 3 or 6 to it would give a pointer
    // that passes the null check. The nine values are read as three lines, into elements 0 to 2, 3
    // to 5 and 6 to 8.
    double* adPlane1 = adPlane == nullptr ? nullptr : adPlane + 3;
    double* adPlane2 = adPlane == nullptr ? nullptr : adPlane + 6;
    return st_ReadFaceListBody("ax_redprj", pzFile, piKind, pnId, paiId,
                               {{3, adVector}, {3, adPlane}, {3, adPlane1}, {3, adPlane2}}, adMatrix);
}
