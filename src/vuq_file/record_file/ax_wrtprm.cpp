/*
 * Turns primitives into fixed-column text records and reads the bodies of such records back. For
 * writing, ax_wrtprm picks a kind writer by the primitive's type; the writer gathers head, body
 * and matrix in one StPrimitiveRecord and puts it into the file with a single write. The readers
 * begin after the head lines and must take the lines in the order in which the writer of the same
 * kind lays them down. Readers of prisms, pyramids, pipes, vases and dittos also create elements
 * in the current body, and they read the whole record before they build. Failures come back as
 * numbered codes logged through ax_Fail.
 */
#include "vuq_file/record_file/ax_wrtprm.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/st_RecordGeometry.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetReferenceLoopDir.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_eginfc.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_SetHistoryData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace {

// Shared by every write in this file, so that code 41 carries the same text whichever writer
// reports it.
const char* const ST_FILE_WRITING_ERROR = "file writing error";

// Codes of the body readers, plus 41 for a failed write. The kind writers use plain numbers of
// their own for their steps, so a 2 or 3 from a writer means something else than here and has to
// be looked up in that writer.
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
    // The type tag is tested before the cast, so a null handle and an element of another type both
    // end as null. The writers turn that null into their first failure code.
    if (pzPrimitive == nullptr || pzPrimitive->m_eTypeSelf != AX_TYPE_PRIMITIVE)
        return nullptr;
    return reinterpret_cast<const _AX_PRIMITIVE*>(pzPrimitive);
}

// The next line scanned for n integers in fields of 8 columns.
bool st_ReadInts(vuq::KelRecordLineReader& zIn, int n, int32_t* ai)
{
    // Needs a line and exactly n integers in it. With n = 2, a line holding one field of 8 columns
    // scans as 1 and counts as a failure.
    return zIn.Next() == AX_RECORD_OK && vuq::st_ScanInts(zIn.Text(), 8, n, ai) == n;
}

// An id list of n values, ten to a line, each line exactly as many as due,
// into an ax_calloc block (null for none).
int st_ReadIdList(const char* acName, vuq::KelRecordLineReader& zIn, int32_t n, int32_t** paiId)
{
    *paiId = nullptr;
    // Read into a vector first and copied to the caller's block only when every line was good, so
    // a failed read leaves no block to free.
    std::vector<int32_t> v;
    const int iRc = vuq::st_ReadIntList(zIn, n, true, &v);
    // A count larger than the rest of the file could hold is told apart from a missing or short
    // line: code 5 against code 2.
    if (iRc == vuq::ST_LIST_COUNT)
        return ax_Fail(acName, ST_RC_COUNT, "count beyond the file");
    if (iRc != vuq::ST_LIST_OK)
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    // A count of zero is a success with a null list, so callers must go by the count and not by
    // the pointer.
    if (n == 0)
        return 0;
    void* pv = nullptr;
    // The block passes to the caller, who releases it with ax_free as st_ReadFaceListBody does on
    // its failure path.
    if (ax_calloc(static_cast<size_t>(n), sizeof(int32_t), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, ST_RC_ALLOCATION, "memory allocation");
    std::copy(v.begin(), v.end(), static_cast<int32_t*>(pv));
    *paiId = static_cast<int32_t*>(pv);
    return 0;
}

// The face type line and the ids of the face-list kinds. A face type other
// than 1 and 2 gives kind 0; the ids are read all the same, so that the
// record can be read to its end before it is refused.
int st_ReadFaceList(const char* acName, vuq::KelRecordLineReader& zIn, int32_t* piKind, int32_t* pnId,
                    int32_t** paiId)
{
    // First the face type, then the number of ids that follow.
    int32_t ai[2] = {0, 0};
    if (!st_ReadInts(zIn, 2, ai))
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (ai[0] == AX_PRM_FACE_TYPE_TSUR)
        *piKind = AX_TYPE_TSUR;
    else if (ai[0] == AX_PRM_FACE_TYPE_FACE)
        *piKind = AX_TYPE_FACE;
    else
        *piKind = 0;
    // Refused here, before the count is used to read the list.
    if (ai[1] < 0)
        return ax_Fail(acName, ST_RC_COUNT, "negative count");
    *pnId = ai[1];
    return st_ReadIdList(acName, zIn, ai[1], paiId);
}

// The transformation block: the translation scaled, three to a line and
// the 16th alone.
void st_FormatTransform(double dScale, const double adMatrix[16], KelRecordText* pzText)
{
    // Entries 3, 7 and 11 are the translation column of a matrix stored row by row. With a scale
    // of 0.25 a translation of 8 becomes 2, while the rotation entries and the last element stay
    // as they are.
    double ad[16];
    for (int i = 0; i < 16; ++i)
        ad[i] = (i == 3 || i == 7 || i == 11) ? adMatrix[i] * dScale : adMatrix[i];
    // Fifteen reals fill five lines and the last one gets its own, the six lines that
    // st_ReadTransform expects. Writing all sixteen with one block call would rest on how that
    // call ends a short line.
    pzText->RealBlock(AX_RECORD_R25, ad, 15);
    pzText->Format(AX_RECORD_R25 "\n", ad[15]);
}

// The six lines of a transformation block.
int st_ReadTransform(vuq::KelRecordLineReader& zIn, double adMatrix[16])
{
    // Returns 2 for one of the first five lines and 3 for the last. ax_redtrns passes these on as
    // its own codes, while the body readers report either one as ST_RC_TRANSFORM. The numbers are
    // taken as written, with no scale undone.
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
    // Every target pointer is checked before the first line is read, so a null argument is
    // reported without storing any value.
    if (adMatrix == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    for (const auto& zLine : lLines)
        if (zLine.second == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    // Each pair is one line of the record: how many reals it must hold and where they go. The
    // order of the pairs is therefore the order of the lines in the file.
    for (const auto& zLine : lLines)
        if (vuq::st_ReadReals(zIn, zLine.first, zLine.second) != vuq::ST_LIST_OK)
            return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (st_ReadTransform(zIn, adMatrix) != 0)
        return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
    return 0;
}

int st_ReadRealBody(const char* acName, FILE* pzFile, std::initializer_list<std::pair<int, double*>> lLines,
                    double adMatrix[16])
{
    // For bodies that start with reals. A body with integers in front uses the other overload, so
    // that one line reader goes on through the whole body.
    vuq::KelRecordLineReader zIn(pzFile);
    return st_ReadRealBody(acName, zIn, lLines, adMatrix);
}

} // namespace

// Writes a transformation block on its own, with the same text that StPrimitiveRecord::Finish
// appends to a record.
int ax_wrttrns(FILE* pzFile, double dScale, const double adMatrix[16])
{
    static const char* const acName = "ax_wrttrns";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Must live until the text is complete, since formatted reals follow the decimal sign of
        // the active locale and a comma would break the fields.
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        st_FormatTransform(dScale, adMatrix, &zText);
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
        // The colour is read straight from the structure further down, so the check for a
        // primitive has to come first. The logged name is that of the step the code 1 stands for.
        if (pz == nullptr)
            return ax_Fail(acName, 1, "ax_GetPrimitiveColor");
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        zText.Format(AX_RECORD_I8 "\n", iId);
        // A dummy ends here: it has neither a body nor a transformation block, which is why it
        // does not go through st_WriteKind.
        zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", static_cast<int32_t>(AX_RECORD_PRIMITIVE_DUMMY), pz->iColor);
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
            return ax_Fail(acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
        return 0;
    });
}

// The entry for any primitive. A failure of the chosen writer comes back as 2 whatever its own
// code was; the log entry made here names the writer.
int ax_wrtprm(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtprm";
    return KXU_GUARD_RC(acName, 99, [&] {
        const _AX_PRIMITIVE* pz = st_Primitive(pzPrimitive);
        int iType = 0;
        if (pz == nullptr || ax_GetPrimitiveType(pz, &iType) != 0)
            return ax_Fail(acName, 1, "ax_GetPrimitiveType");
        using KindWriter = int (*)(FILE*, double, int32_t, AX_ELEMENT*);
        // Indexed by the type less AX_PRM_PLANE, so the entries must stand in the order of the
        // type numbers from plane to macro. A new kind has to be put at its number's place in this
        // table and in the names below.
        static const KindWriter s_apfn[] = {
            ax_wrtpln, ax_wrtcub, ax_wrtsph, ax_wrtcyl, ax_wrtcon, ax_wrttrs, ax_wrtprs, ax_wrtpmd, ax_wrtpip,
            ax_wrtvas, ax_wrtacv, ax_wrtasf, ax_wrtapf, ax_wrtofs, ax_wrtprj, ax_wrtcls, ax_wrtmcr,
        };
        // Must match the table above entry for entry, since the same index picks the name for the
        // log.
        static const char* const s_acName[] = {
            "ax_wrtpln", "ax_wrtcub", "ax_wrtsph", "ax_wrtcyl", "ax_wrtcon", "ax_wrttrs",
            "ax_wrtprs", "ax_wrtpmd", "ax_wrtpip", "ax_wrtvas", "ax_wrtacv", "ax_wrtasf",
            "ax_wrtapf", "ax_wrtofs", "ax_wrtprj", "ax_wrtcls", "ax_wrtmcr",
        };
        // Dummy and ditto are taken out first because their writers have no scale argument and so
        // do not fit the table's function type.
        if (iType == AX_PRM_DUMMY)
            return ax_wrtdmy(pzFile, iId, pzPrimitive) == 0 ? 0 : ax_Fail(acName, 2, "ax_wrtdmy");
        if (iType == AX_PRM_DITTO)
            return ax_wrtdit(pzFile, iId, pzPrimitive) == 0 ? 0 : ax_Fail(acName, 2, "ax_wrtdit");
        // Keeps the index below within both tables.
        if (iType < AX_PRM_PLANE || iType > AX_PRM_MACRO)
            return ax_Fail(acName, 30, "Illegal type");
        const size_t k = static_cast<size_t>(iType - AX_PRM_PLANE);
        // One length scale, asked for at this point, applies to everything the writer scales, so
        // the lengths and the translation of a record agree.
        if (s_apfn[k](pzFile, vuq::st_RecordLengthScale(), iId, pzPrimitive) != 0)
            return ax_Fail(acName, 2, s_acName[k]);
        return 0;
    });
}

int ax_redtrns(FILE* pzFile, double adMatrix[16])
{
    static const char* const acName = "ax_redtrns";
    if (adMatrix == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    vuq::KelRecordLineReader zIn(pzFile);
    const int iRc = st_ReadTransform(zIn, adMatrix);
    // Code 2 means one of the five lines of three reals and 3 the line with the last element.
    return iRc == 0 ? 0 : ax_Fail(acName, iRc, "fgets");
}

int ax_redpln(FILE* pzFile, double adPoint[3], double adVector1[3], double adVector2[3], double adMatrix[16])
{
    // The lines come as point, first vector, second vector, the order in which st_Plane writes
    // them.
    return st_ReadRealBody("ax_redpln", pzFile, {{3, adPoint}, {3, adVector1}, {3, adVector2}}, adMatrix);
}

int ax_redcub(FILE* pzFile, double adVector1[3], double adVector2[3], double adVector3[3], double adLength[3],
              double* pdThickness, double adMatrix[16])
{
    // Three vectors, the three lengths together on one line, then the thickness alone, as laid out
    // in the table of ax_wrtcub.
    return st_ReadRealBody("ax_redcub", pzFile,
                           {{3, adVector1}, {3, adVector2}, {3, adVector3}, {3, adLength}, {1, pdThickness}},
                           adMatrix);
}

namespace {

// The two radii of a sphere or torus body, then the transformation block.
int st_ReadTwoReals(const char* acName, FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16])
{
    // The two values go into a local pair first, so the caller's variables change only when the
    // whole body, matrix included, was read.
    double ad[2] = {0.0, 0.0};
    // Has to be checked here, because the body reader only gets to see the local pair and could
    // not notice a missing target.
    if (pdValue1 == nullptr || pdValue2 == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    if (const int iRc = st_ReadRealBody(acName, pzFile, {{2, ad}}, adMatrix))
        return iRc;
    *pdValue1 = ad[0];
    *pdValue2 = ad[1];
    return 0;
}

} // namespace

int ax_redsph(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16])
{
    // In the order of ax_wrtsph: the outer radius comes first, the inner one second.
    return st_ReadTwoReals("ax_redsph", pzFile, pdValue1, pdValue2, adMatrix);
}

int ax_redtrs(FILE* pzFile, double* pdValue1, double* pdValue2, double adMatrix[16])
{
    // In the order of ax_wrttrs: spine radius, then section radius.
    return st_ReadTwoReals("ax_redtrs", pzFile, pdValue1, pdValue2, adMatrix);
}

int ax_redcyl(FILE* pzFile, double adValue[3], double adMatrix[16])
{
    // One line with height, outer radius and inner radius, as ax_wrtcyl lays it out.
    return st_ReadRealBody("ax_redcyl", pzFile, {{3, adValue}}, adMatrix);
}

int ax_redcon(FILE* pzFile, double adValue[3], double adMatrix[16])
{
    // One line with height, bottom radius and top radius, as ax_wrtcon lays it out.
    return st_ReadRealBody("ax_redcon", pzFile, {{3, adValue}}, adMatrix);
}

namespace {

// Body of one integer and the matrix. The integer is handed on without a check, so the -1 that
// ax_wrtacv writes for a missing element arrives as -1.
int st_ReadIndexBody(const char* acName, FILE* pzFile, int32_t* piIndex, double adMatrix[16])
{
    if (piIndex == nullptr || adMatrix == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    vuq::KelRecordLineReader zIn(pzFile);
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
    // The pointers in lLines are left to st_ReadRealBody, which looks at them after the ids were
    // read. The clean-up below covers that case as well.
    if (piKind == nullptr || pnId == nullptr || paiId == nullptr || adMatrix == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
    *paiId = nullptr;
    *pnId = 0;
    vuq::KelRecordLineReader zIn(pzFile);
    if (const int iRc = st_ReadFaceList(acName, zIn, piKind, pnId, paiId))
        return iRc;
    // The reader goes on where the id list ended. With an empty lLines the matrix follows the ids
    // directly.
    int iRc = st_ReadRealBody(acName, zIn, lLines, adMatrix);
    // Refused only now: the whole record is read.
    if (iRc == 0 && *piKind == 0)
        iRc = ax_Fail(acName, ST_RC_INVALID_TYPE, std::strcmp(acName, "ax_redasf") == 0 ? "Invalid Type" : "invalid type");
    // The list is released on any failure after it was read, so a caller owns a block only when
    // the result is 0.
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
    // No reals stand between the ids and the matrix of this kind.
    return st_ReadFaceListBody("ax_redasf", pzFile, piKind, pnId, paiId, {}, adMatrix);
}

int ax_redofs(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adOffset[2],
              double adMatrix[16])
{
    // Both offsets stand on one line, matching the single line of two fields in ax_wrtofs.
    return st_ReadFaceListBody("ax_redofs", pzFile, piKind, pnId, paiId, {{2, adOffset}}, adMatrix);
}

int ax_redprj(FILE* pzFile, int32_t* piKind, int32_t* pnId, int32_t** paiId, double adVector[3],
              double adPlane[9], double adMatrix[16])
{
    // No address is computed from a null plane; null is passed on for all three parts and is then
    // refused as a null pointer by the body reader.
    double* adPlane1 = adPlane == nullptr ? nullptr : adPlane + 3;
    double* adPlane2 = adPlane == nullptr ? nullptr : adPlane + 6;
    // The nine plane values arrive as three lines: the point in 0 to 2, the first vector in 3 to 5
    // and the second in 6 to 8.
    return st_ReadFaceListBody("ax_redprj", pzFile, piKind, pnId, paiId,
                               {{3, adVector}, {3, adPlane}, {3, adPlane1}, {3, adPlane2}}, adMatrix);
}

// ---- Kind writers ----
// Each record is made whole in memory and written only when every value
// could be read, so a failure leaves nothing of the record in the file.

namespace {

// The text of one record: id line, kind line, body, transformation block.
class StPrimitiveRecord {
public:
    // Only the pointer to the name is kept, so it has to outlive the record. The writers pass
    // string literals.
    StPrimitiveRecord(const char* acName, double dScale) : m_acName(acName), m_dScale(dScale) {}

    // The id line and the kind line with the primitive's colour id.
    int Head(int32_t iId, int32_t iType, const _AX_PRIMITIVE* pz)
    {
        // Has to be called before any body method, as each of them appends to the same text. Code
        // 1 covers both a missing primitive and an unreadable colour.
        int iColor = 0;
        if (pz == nullptr || ax_GetPrimitiveColor(pz, &iColor) != 0)
            return ax_Fail(m_acName, 1, "ax_GetPrimitiveColor");
        m_zText.Format(AX_RECORD_I8 "\n", iId);
        // The record's kind number is a fixed base plus the primitive type, so changing the type
        // numbers would change the file format.
        m_zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", static_cast<int32_t>(AX_RECORD_PRIMITIVE_BASE + iType),
                       static_cast<int32_t>(iColor));
        return 0;
    }
    // n reals on one line, each times the scale when bScaled.
    void Reals(const double* ad, int n, bool bScaled = true)
    {
        // Builds one field per value, then passes exactly that many arguments. n must be 1 to 3,
        // the size of the local array. With a scale of 0.25 and n = 2, the values 4 and 8 are
        // written as 1 and 2. Directions of unit length and angles pass bScaled = false.
        std::string strFormat;
        double adValue[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < n; ++i) {
            strFormat += AX_RECORD_R25;
            adValue[i] = bScaled ? ad[i] * m_dScale : ad[i];
        }
        strFormat += "\n";
        if (n == 1)
            m_zText.Format(strFormat.c_str(), adValue[0]);
        else if (n == 2)
            m_zText.Format(strFormat.c_str(), adValue[0], adValue[1]);
        else
            m_zText.Format(strFormat.c_str(), adValue[0], adValue[1], adValue[2]);
    }
    void Int(int32_t i) { m_zText.Format(AX_RECORD_I8 "\n", i); }
    void Ints(int32_t i1, int32_t i2) { m_zText.Format(AX_RECORD_I8 AX_RECORD_I8 "\n", i1, i2); }
    void Format4(int32_t i1, int32_t i2, int32_t i3, int32_t i4)
    {
        m_zText.Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", i1, i2, i3, i4);
    }
    void IdList(const std::vector<int32_t>& v) { m_zText.IntList(v.data(), static_cast<int64_t>(v.size())); }
    // The primitive's matrix, then the whole record into the file.
    int Finish(FILE* pzFile, const _AX_PRIMITIVE* pz, int iRcMatrix)
    {
        // The code for an unreadable matrix differs from kind to kind, so the caller supplies it.
        // Nothing has reached the file at that point.
        double adMatrix[16];
        if (ax_GetPrimitiveMatrix(pz, adMatrix) != 0)
            return ax_Fail(m_acName, iRcMatrix, "ax_GetPrimitiveMatrix");
        st_FormatTransform(m_dScale, adMatrix, &m_zText);
        return Write(pzFile);
    }
    // Apart from Finish because a ditto record ends without a matrix.
    int Write(FILE* pzFile)
    {
        if (ax_WriteRecordText(pzFile, m_zText) != AX_RECORD_OK)
            return ax_Fail(m_acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
        return 0;
    }

private:
    const char* m_acName;
    double m_dScale;
    KelRecordText m_zText;
    // Held by the record itself, since its text is formatted in many calls spread between
    // construction and Write.
    KxuAutoRestoreLocale m_zLocale;
};

// One value of a parameter record of type R: its getter, the reals it
// fills (1, or 3 for a point or vector), and the code and accessor name its
// failure is logged with.
template <class R>
struct StField {
    // Gets the address of the next free real in the line and must store exactly nValue reals
    // there. A wrong nValue would shift the values that follow it.
    int (*pfnGet)(const R*, double*);
    int nValue;
    int iRc;
    const char* acGetter;
};

// The fields of one line of reals (three at the most), all times the scale.
template <class R>
class StLine {
public:
    // The reals of the fields may add up to three at most, as st_Lines collects them in an array
    // of that size: one vector, or up to three single values.
    constexpr StLine(std::initializer_list<StField<R>> lField)
    {
        for (const StField<R>& z : lField)
            m_az[m_n++] = z;
    }
    const StField<R>* begin() const { return m_az; }
    const StField<R>* end() const { return m_az + m_n; }

private:
    StField<R> m_az[3] = {};
    size_t m_n = 0;
};

// The lines of reals of a parameter record, in order.
template <class R>
int st_Lines(const char* acName, const R* pzRecord, const StLine<R>* azLine, size_t nLine,
             StPrimitiveRecord* pzText)
{
    // The fields of a line are gathered side by side. For the cuboid's lengths n runs 0, 1, 2 as
    // each getter stores one value, and the line is written with n = 3; a vector fills it in one
    // step. The first getter that fails ends the record with that field's code.
    for (size_t k = 0; k < nLine; ++k) {
        double ad[3] = {0.0, 0.0, 0.0};
        int n = 0;
        for (const StField<R>& z : azLine[k]) {
            if (z.pfnGet(pzRecord, ad + n) != 0)
                return ax_Fail(acName, z.iRc, z.acGetter);
            n += z.nValue;
        }
        pzText->Reals(ad, n);
    }
    return 0;
}

// Takes the number of lines from the array's type, so a table can grow without a count to keep in
// step.
template <class R, size_t N>
int st_Lines(const char* acName, const R* pzRecord, const StLine<R> (&azLine)[N], StPrimitiveRecord* pzText)
{
    return st_Lines(acName, pzRecord, azLine, N, pzText);
}

// Point and both vectors of a plane record, all scaled, with the codes of
// the three steps.
int st_Plane(const char* acName, const _AX_PRM_PLANE* pzPlane, int iRcPoint, int iRcVector1, int iRcVector2,
             StPrimitiveRecord* pzText)
{
    // Built on each call and not static, because the failure codes are arguments: a prism uses 17
    // to 19 for its start plane and 20 to 22 for its end plane.
    const StLine<_AX_PRM_PLANE> azLine[] = {
        {{ax_GetPrmPlanePoint, 3, iRcPoint, "ax_GetPrmPlanePoint"}},
        {{ax_GetPrmPlaneVector1, 3, iRcVector1, "ax_GetPrmPlaneVector1"}},
        {{ax_GetPrmPlaneVector2, 3, iRcVector2, "ax_GetPrmPlaneVector2"}},
    };
    return st_Lines(acName, pzPlane, azLine, pzText);
}

_AX_PRIMITIVE* st_PrimitiveOf(AX_ELEMENT* pzPrimitive)
{
    // Some accessors want a primitive that is not const. The element was passed in without const,
    // so the cast gives back what the caller had.
    return const_cast<_AX_PRIMITIVE*>(st_Primitive(pzPrimitive));
}

// Every kind writer but the projection's: the id and kind lines, the body
// that fnBody(primitive, record text) adds, the matrix; then the whole
// record into the file.
template <class Body>
int st_WriteKind(const char* acName, FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive,
                 int32_t iType, int iRcMatrix, Body fnBody)
{
    // A body failure passes through with its own code, and the text gathered so far is dropped
    // with zRecord. The order head, body, matrix is fixed here, so fnBody must add its own lines
    // only.
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_PRIMITIVE* pz = st_PrimitiveOf(pzPrimitive);
        StPrimitiveRecord zRecord(acName, dScale);
        if (const int iRc = zRecord.Head(iId, iType, pz))
            return iRc;
        if (const int iRc = fnBody(pz, &zRecord))
            return iRc;
        return zRecord.Finish(pzFile, pz, iRcMatrix);
    });
}

// A kind's parameter record of type R, its accessor and the code of its
// step.
template <class R>
struct StRecordStep {
    // Bundles the accessor with its failure code and name, so that the generic writers can report
    // a failure with the numbers of the kind at hand.
    int (*pfnGet)(const _AX_PRIMITIVE*, R**);
    int iRc;
    const char* acGetter;

    int operator()(const char* acName, const _AX_PRIMITIVE* pz, R** ppzRecord) const
    {
        return pfnGet(pz, ppzRecord) == 0 ? 0 : ax_Fail(acName, iRc, acGetter);
    }
};

// A kind whose body is the lines of reals of its parameter record alone.
template <class R, size_t N>
int st_WriteNumberKind(const char* acName, FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive,
                       int32_t iType, const StRecordStep<R>& zRecordStep, const StLine<R> (&azLine)[N],
                       int iRcMatrix)
{
    // Joins the two halves: the accessor gives the parameter record, the table says which values
    // of it go on which line. Cuboid, sphere, cylinder, cone and torus need no more than this.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, iType, iRcMatrix,
                        [&](const _AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
                            R* pzRecord = nullptr;
                            if (const int iRc = zRecordStep(acName, pz, &pzRecord))
                                return iRc;
                            return st_Lines(acName, pzRecord, azLine, pzText);
                        });
}

// The ids of the elements, in order. False when one has none.
bool st_IdsOf(AX_ELEMENT** apz, int n, std::vector<int32_t>* pv)
{
    // The result is complete only when true is returned. After false it holds the ids gathered
    // before the bad element and must not be written.
    pv->clear();
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        if (apz[i] == nullptr || ax_getidx(apz[i], &iId) != 0)
            return false;
        pv->push_back(iId);
    }
    return true;
}

// An ax_calloc block of handles freed on every path.
struct StHandleBlock {
    // Passed as &n and &p to the functions that fill it. Copying is ruled out, as two holders
    // would free the same block.
    AX_ELEMENT** p = nullptr;
    int n = 0;
    StHandleBlock() = default;
    StHandleBlock(const StHandleBlock&) = delete;
    StHandleBlock& operator=(const StHandleBlock&) = delete;
    ~StHandleBlock()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// The associated element, or null after the failure was logged with the
// writer's own cause text.
AX_ELEMENT* st_Associated(const char* acName, _AX_PRIMITIVE* pz, const char* acCause)
{
    // A missing element is a warning and not a failure at this level. What follows is up to the
    // caller: the face and edge lists become empty, whereas the prism refuses the record later on.
    AX_ELEMENT* pzElement = nullptr;
    if (ax_GetPrmAssociatedElement(pz, &pzElement) != 0 || pzElement == nullptr) {
        ax_Warn(acName, 0, acCause);
        return nullptr;
    }
    return pzElement;
}

// The ids of the faces of a shell (none for a null shell). False when the
// faces or an id cannot be read.
bool st_ShellFaceIds(AX_ELEMENT* pzShell, std::vector<int32_t>* pv)
{
    // A null shell counts as success with no ids, so a primitive whose shell is gone can still be
    // written with a count of 0.
    pv->clear();
    if (pzShell == nullptr)
        return true;
    StHandleBlock zFaces;
    if (ax_GetShellAllFace(pzShell, &zFaces.n, &zFaces.p) != 0)
        return false;
    return st_IdsOf(zFaces.p, zFaces.n, pv);
}

// The ids of the edges of a loop's UV curves (none for a null loop).
// 0; iRcEdge a UV curve without its edge; iRcIndex an edge id.
int st_LoopEdgeIds(const char* acName, AX_ELEMENT* pzLoop, int iRcEdge, int iRcIndex, std::vector<int32_t>* pv)
{
    // The ids follow the order of the UV curves in the loop, which is the order the reader links
    // them up again. The two codes let each writer tell a missing edge from an unreadable id.
    pv->clear();
    if (pzLoop == nullptr)
        return 0;
    StHandleBlock zUvc;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, iRcEdge, "ax_GetAllElement");
    for (int i = 0; i < zUvc.n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, iRcEdge, "ax_GetUvcEdge");
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, iRcIndex, "ax_getidx");
        pv->push_back(iId);
    }
    return 0;
}

// The face-list body shared by 813, 814 and 817: face type, count, ids.
void st_FaceListBody(StPrimitiveRecord* pzRecord, int32_t iFaceType, const std::vector<int32_t>& vId)
{
    // The count comes from the list itself, so the two cannot disagree in the file.
    pzRecord->Ints(iFaceType, static_cast<int32_t>(vId.size()));
    pzRecord->IdList(vId);
}

// The number of edges of each loop of a face and the signed edge ids of
// all its loops (ax_eginfc2). False when they cannot be read.
bool st_FaceLoopEdges(AX_ELEMENT* pzFace, std::vector<int32_t>* pvnEdgeInLoop, std::vector<int32_t>* pvEdge)
{
    // Copies the two blocks into vectors and frees both whatever the result was, so callers have
    // nothing to release.
    int nLoop = 0;
    int* anEdgeInLoop = nullptr;
    int* aiEdge = nullptr;
    const int iRc = ax_eginfc2(pzFace, &nLoop, &anEdgeInLoop, &aiEdge);
    if (iRc == 0 && nLoop > 0 && anEdgeInLoop != nullptr) {
        pvnEdgeInLoop->assign(anEdgeInLoop, anEdgeInLoop + nLoop);
        // The second block has no length of its own; it is the sum of the first. Two loops of 4
        // and 3 edges mean 7 ids, the first four for loop one. The sum is kept in 64 bits.
        int64_t nEdge = 0;
        for (int32_t n : *pvnEdgeInLoop)
            nEdge += n;
        if (nEdge > 0 && aiEdge != nullptr)
            pvEdge->assign(aiEdge, aiEdge + nEdge);
    }
    void* pv = anEdgeInLoop;
    ax_free(&pv);
    pv = aiEdge;
    ax_free(&pv);
    return iRc == 0;
}

double st_Length(const double ad[3])
{
    return std::sqrt(ad[0] * ad[0] + ad[1] * ad[1] + ad[2] * ad[2]);
}

// The face type of the kinds that list faces only.
template <class R>
int st_FaceTypeFace(const R*, int* piFaceType)
{
    *piFaceType = AX_PRM_FACE_TYPE_FACE;
    // Has the shape of a face type accessor so that kinds without a stored type fit
    // StFaceListKind. It cannot fail, so the code and the empty name that go with it are not used.
    return 0;
}

// A face-list kind of type R: its parameter record, the face type with the
// step that reads it, the faces of the associated shell (iRcFaces when they
// cannot be listed), then the lines of reals.
template <class R>
struct StFaceListKind {
    // These fields are worked through in order by st_WriteFaceListKind, which is also the order in
    // which failures show. A kind without reals sets azLine to null and nLine to 0.
    StRecordStep<R> zRecordStep;
    int (*pfnFaceType)(const R*, int*);
    int iRcFaceType;
    const char* acFaceType;
    int iRcFaces;
    const StLine<R>* azLine;
    size_t nLine;
};

template <class R>
int st_WriteFaceListKind(const char* acName, FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive,
                         int32_t iType, const StFaceListKind<R>& zKind, int iRcMatrix)
{
    // Writes face type, count and ids, then the kind's reals. A primitive without an associated
    // shell is logged and written with a count of 0, while a shell whose faces cannot be listed
    // ends the record with iRcFaces.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, iType, iRcMatrix,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
                            R* pzRecord = nullptr;
                            if (const int iRc = zKind.zRecordStep(acName, pz, &pzRecord))
                                return iRc;
                            int iFaceType = 0;
                            if (zKind.pfnFaceType(pzRecord, &iFaceType) != 0)
                                return ax_Fail(acName, zKind.iRcFaceType, zKind.acFaceType);
                            std::vector<int32_t> vId;
                            if (!st_ShellFaceIds(st_Associated(acName, pz, "Related element is NULL"), &vId))
                                return ax_Fail(acName, zKind.iRcFaces, "ax_fcinsh2");
                            st_FaceListBody(pzText, iFaceType, vId);
                            return st_Lines(acName, pzRecord, zKind.azLine, zKind.nLine, pzText);
                        });
}

} // namespace

int ax_wrtpln(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtpln";
    // The plane has a body of its own instead of a static table because st_Plane takes the codes
    // of its three steps, here 3, 4 and 5. The matrix reports 14.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_PLANE, 14,
                        [&](const _AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
                            _AX_PRM_PLANE* pzPlane = nullptr;
                            if (ax_GetPrimitivePlane(pz, &pzPlane) != 0)
                                return ax_Fail(acName, 2, "ax_GetPrimitivePlane");
                            return st_Plane(acName, pzPlane, 3, 4, 5, pzText);
                        });
}

int ax_wrtcub(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // Five lines, read back by ax_redcub. Everything in such a table is written times the scale.
    static const StLine<_AX_PRM_CUBOID> s_azLine[] = {
        {{ax_GetPrmCuboidVector1, 3, 3, "ax_GetPrmCuboidVector1"}},
        {{ax_GetPrmCuboidVector2, 3, 4, "ax_GetPrmCuboidVector2"}},
        {{ax_GetPrmCuboidVector3, 3, 5, "ax_GetPrmCuboidVector3"}},
        {{ax_GetPrmCuboidLength1, 1, 6, "ax_GetPrmCuboidLength1"},
         {ax_GetPrmCuboidLength2, 1, 7, "ax_GetPrmCuboidLength2"},
         {ax_GetPrmCuboidLength3, 1, 8, "ax_GetPrmCuboidLength3"}},
        {{ax_GetPrmCuboidThick, 1, 9, "ax_GetPrmCuboidThick"}},
    };
    // Code 2 stands for both the parameter record and the matrix of this kind; the logged accessor
    // name tells them apart. The cylinder and cone writers do the same.
    return st_WriteNumberKind("ax_wrtcub", pzFile, dScale, iId, pzPrimitive, AX_PRM_CUBOID,
                              StRecordStep<_AX_PRM_CUBOID>{ax_GetPrimitiveCuboid, 2, "ax_GetPrimitiveCuboid"},
                              s_azLine, 2);
}

int ax_wrtsph(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // The outer radius has to stay first, since ax_redsph hands the values back by position.
    static const StLine<_AX_PRM_SPHERE> s_azLine[] = {
        {{ax_GetPrmSphereOuterRadius, 1, 12, "ax_GetPrmSphereOuterRadius"},
         {ax_GetPrmSphereInnerRadius, 1, 13, "ax_GetPrmSphereInnerRadius"}},
    };
    return st_WriteNumberKind("ax_wrtsph", pzFile, dScale, iId, pzPrimitive, AX_PRM_SPHERE,
                              StRecordStep<_AX_PRM_SPHERE>{ax_GetPrimitiveSphere, 2, "ax_GetPrimitiveSphere"},
                              s_azLine, 4);
}

int ax_wrtcyl(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // All three values share one line, so a reader that expects them on separate lines would fail.
    static const StLine<_AX_PRM_CYLINDER> s_azLine[] = {
        {{ax_GetPrmCylinderHeight, 1, 3, "ax_GetPrmCylinderHeight"},
         {ax_GetPrmCylinderOuterRadius, 1, 4, "ax_GetPrmCylinderOuterRadius"},
         {ax_GetPrmCylinderInnerRadius, 1, 5, "ax_GetPrmCylinderInnerRadius"}},
    };
    return st_WriteNumberKind("ax_wrtcyl", pzFile, dScale, iId, pzPrimitive, AX_PRM_CYLINDER,
                              StRecordStep<_AX_PRM_CYLINDER>{ax_GetPrimitiveCylinder, 2, "ax_GetPrimitiveCylinder"},
                              s_azLine, 2);
}

int ax_wrtcon(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // Either radius fails as the bottom one.
    static const StLine<_AX_PRM_CONE> s_azLine[] = {
        {{ax_GetPrmConeHeight, 1, 3, "ax_GetPrmConeHeight"},
         {ax_GetPrmConeBottomRadius, 1, 4, "ax_GetPrmConeBottomRadius"},
         {ax_GetPrmConeTopRadius, 1, 4, "ax_GetPrmConeBottomRadius"}},
    };
    return st_WriteNumberKind("ax_wrtcon", pzFile, dScale, iId, pzPrimitive, AX_PRM_CONE,
                              StRecordStep<_AX_PRM_CONE>{ax_GetPrimitiveCone, 2, "ax_GetPrimitiveCone"}, s_azLine,
                              2);
}

int ax_wrttrs(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // Spine radius first, then section radius, handed back by ax_redtrs in that order.
    static const StLine<_AX_PRM_TORUS> s_azLine[] = {
        {{ax_GetPrmTorusSpineRadius, 1, 3, "ax_GetPrmTorusSpineRadius"},
         {ax_GetPrmTorusSectionRadius, 1, 4, "ax_GetPrmTorusSectionRadius"}},
    };
    return st_WriteNumberKind("ax_wrttrs", pzFile, dScale, iId, pzPrimitive, AX_PRM_TORUS,
                              StRecordStep<_AX_PRM_TORUS>{ax_GetPrimitiveTorus, 2, "ax_GetPrimitiveTorus"},
                              s_azLine, 23);
}

int ax_wrtprs(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtprs";
    // Lines of the body: loop count, edges per loop, all edge ids, the sweep vector, then the
    // profile, start and end planes. ax_redprs depends on this order.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_PRISM, 23,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
        _AX_PRM_PRISM* pzPrism = nullptr;
        if (ax_GetPrimitivePrism(pz, &pzPrism) != 0)
            return ax_Fail(acName, 10, "ax_GetPrimitivePrism");
        AX_ELEMENT* pzFace = st_Associated(acName, pz, "Related element is NULL");
        // The loops of the profile face with their signed edge ids.
        std::vector<int32_t> vEdgeInLoop, vEdge;
        // Skipped without a profile face, which leaves both lists empty. The record is refused
        // further down in that case.
        if (pzFace != nullptr && !st_FaceLoopEdges(pzFace, &vEdgeInLoop, &vEdge))
            return ax_Fail(acName, 12, "ax_eginfc2");
        // The reader needs the number of loops to know how many counts follow, and their sum to
        // know how many ids come next.
        pzText->Int(static_cast<int32_t>(vEdgeInLoop.size()));
        pzText->IdList(vEdgeInLoop);
        pzText->IdList(vEdge);
        static const StLine<_AX_PRM_PRISM> s_azVector[] = {{{ax_GetPrmPrismVector, 3, 11, "ax_GetPrmPrismVector"}}};
        if (const int iRc = st_Lines(acName, pzPrism, s_azVector, pzText))
            return iRc;
        // The profile plane from the corner of the face's surface and its
        // two neighbours in the net (the first along u, the second along v).
        if (pzFace == nullptr)
            return ax_Fail(acName, 12, "Related element is NULL");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
        double adP00[3], adPu[3], adPv[3];
        // Fetches the control points (0,0), (1,0) and (0,1) of the surface's net. The differences
        // to the first one span the profile plane.
        if (ac_GetNbfCptOrd(0.0, pzSurface, 0, 0, adP00) != 0 || ac_GetNbfCptOrd(0.0, pzSurface, 1, 0, adPu) != 0 ||
            ac_GetNbfCptOrd(0.0, pzSurface, 0, 1, adPv) != 0)
            return ax_Fail(acName, 13, "ac_GetNbfCptOrd");
        pzText->Reals(adP00, 3);
        // Turns each neighbour into a direction of length 1. For a corner (1,1,0) and a neighbour
        // (3,1,0) the difference (2,0,0) becomes (1,0,0). Two equal points leave the zero vector,
        // as dividing by a length of 0 is avoided.
        for (double* adTo : {adPu, adPv}) {
            double ad[3] = {adTo[0] - adP00[0], adTo[1] - adP00[1], adTo[2] - adP00[2]};
            const double dLength = st_Length(ad);
            if (dLength > 0.0)
                for (double& d : ad)
                    d /= dLength;
            // Written without the scale, because a direction of length 1 must keep its length. The
            // corner point above is a position and is scaled.
            pzText->Reals(ad, 3, false);
        }
        _AX_PRM_PLANE* pzStart = nullptr;
        _AX_PRM_PLANE* pzEnd = nullptr;
        if (ax_GetPrmPrismStartPlaneP(pzPrism, &pzStart) != 0 || pzStart == nullptr)
            return ax_Fail(acName, 15, "ax_GetPrmPrismStartPlaneP");
        if (ax_GetPrmPrismEndPlaneP(pzPrism, &pzEnd) != 0 || pzEnd == nullptr)
            return ax_Fail(acName, 16, "ax_GetPrmPrismEndPlaneP");
        // Here the vectors of both planes go through the scale, unlike the directions of the
        // profile plane above.
        if (const int iRc = st_Plane(acName, pzStart, 17, 18, 19, pzText))
            return iRc;
        return st_Plane(acName, pzEnd, 20, 21, 22, pzText);
    });
}

int ax_wrtpmd(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtpmd";
    // Lines of the body: edge count, edge ids, apex, then the base plane as origin and two
    // vectors. ax_redpmd reads them in this order.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_PYRAMID, 15,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
        AX_ELEMENT* pzFace = st_Associated(acName, pz, "related element is NULL");
        std::vector<int32_t> vEdgeInLoop, vEdge;
        if (pzFace != nullptr && !st_FaceLoopEdges(pzFace, &vEdgeInLoop, &vEdge))
            return ax_Fail(acName, 12, "ax_eginfc2");
        // Only the total is written, not how the edges spread over loops, so the reader puts them
        // all into a single loop.
        pzText->Int(static_cast<int32_t>(vEdge.size()));
        pzText->IdList(vEdge);
        _AX_PRM_PYRAMID* pzPyramid = nullptr;
        if (ax_GetPrimitivePyramid(pz, &pzPyramid) != 0)
            return ax_Fail(acName, 13, "ax_GetPrimitivePyramid");
        static const StLine<_AX_PRM_PYRAMID> s_azApex[] = {{{ax_GetPrmPyramidApex, 3, 14, "ax_GetPrmPyramidApex"}}};
        if (const int iRc = st_Lines(acName, pzPyramid, s_azApex, pzText))
            return iRc;
        // The base plane from the plane form of the face's surface; without
        // a base face (logged above) the plane is written as zeros.
        if (pzFace == nullptr) {
            // Together with the edge count of 0 from above, these zeros are what ax_redpmd
            // recognises as a pyramid without a base face.
            const double adZero[3] = {0.0, 0.0, 0.0};
            for (int i = 0; i < 3; ++i)
                pzText->Reals(adZero, 3);
            return 0;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 8, "ax_GetFaceSurfGeometryPtr");
        // Taken from the surface's attached plane form and not from its control points as the
        // prism does, so a base surface without such a form is refused with code 9.
        const NF_PLANE* pzForm = nullptr;
        if (ac_GetNbfConstPlane(pzSurface, &pzForm) != 0 || pzForm == nullptr)
            return ax_Fail(acName, 9, "ac_GetNbfConstPlane");
        double adOrigin[3], adU[3], adV[3];
        if (ac_GetPlaneAll(pzForm, adOrigin, adU, adV, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 10, "ac_GetPlaneAll");
        // Origin and both vectors are written times the scale, one to a line.
        for (const double* ad : {adOrigin, adU, adV})
            pzText->Reals(ad, 3);
        return 0;
    });
}

namespace {

// The count and the edge ids of a path or profile loop's UV curves, the
// loop associated under the writer's cause text.
int st_LoopEdgeList(const char* acName, _AX_PRIMITIVE* pz, const char* acCause, int iRcEdge, int iRcIndex,
                    StPrimitiveRecord* pzText)
{
    // Without an associated loop the count is 0 and the record is still written; the missing loop
    // shows only as a warning in the log.
    std::vector<int32_t> vEdge;
    if (const int iRc = st_LoopEdgeIds(acName, st_Associated(acName, pz, acCause), iRcEdge, iRcIndex, &vEdge))
        return iRc;
    pzText->Int(static_cast<int32_t>(vEdge.size()));
    pzText->IdList(vEdge);
    return 0;
}

} // namespace

int ax_wrtpip(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtpip";
    // The radius comes first, then the edge list of the path. redpip reads the body in the same
    // order.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_PIPE, 14,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
                            _AX_PRM_PIPE* pzPipe = nullptr;
                            if (ax_GetPrimitivePipe(pz, &pzPipe) != 0)
                                return ax_Fail(acName, 2, "ax_GetPrimitivePipe");
                            static const StLine<_AX_PRM_PIPE> s_azRadius[] = {
                                {{ax_GetPrmPipeRadius, 1, 3, "ax_GetPrmPipeRadius"}}};
                            if (const int iRc = st_Lines(acName, pzPipe, s_azRadius, pzText))
                                return iRc;
                            return st_LoopEdgeList(acName, pz, "Related elment is NULL", 11, 12, pzText);
                        });
}

int ax_wrtvas(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtvas";
    // Lines of the body: axis point, axis vector, the two angles on one line, then the edge list
    // of the profile. ax_redvas undoes the change to degrees.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_VASE, 15,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
        _AX_PRM_VASE* pzVase = nullptr;
        if (ax_GetPrimitiveVase(pz, &pzVase) != 0)
            return ax_Fail(acName, 2, "ax_GetPrimitiveVase");
        static const StLine<_AX_PRM_VASE> s_azAxis[] = {
            {{ax_GetPrmVaseAxisPoint, 3, 3, "ax_GetPrmVaseAxisPoint"}},
            {{ax_GetPrmVaseAxisVector, 3, 4, "ax_GetPrmVaseAxisVector"}},
        };
        if (const int iRc = st_Lines(acName, pzVase, s_azAxis, pzText))
            return iRc;
        // The record holds radians; the file degrees.
        double ad[2];
        if (ax_GetPrmVaseStartAngle(pzVase, &ad[0]) != 0)
            return ax_Fail(acName, 5, "ax_GetPrmVaseStartAngle");
        if (ax_GetPrmVaseEndAngle(pzVase, &ad[1]) != 0)
            return ax_Fail(acName, 6, "ax_GetPrmVaseEndAngle");
        // Dividing by the radians of one degree gives degrees, so a stored quarter turn of about
        // 1.5708 is written as 90. The length scale must not touch these values, hence the false
        // below.
        ad[0] /= AX_PRM_RADIAN_PER_DEGREE;
        ad[1] /= AX_PRM_RADIAN_PER_DEGREE;
        pzText->Reals(ad, 2, false);
        // Both failure codes are 14: a UV curve without an edge and an edge without an id look the
        // same to the caller and differ only in the log.
        return st_LoopEdgeList(acName, pz, "Releated element is NULL", 14, 14, pzText);
    });
}

int ax_wrtacv(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtacv";
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_ACV, 9,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
                            // -1 marks a record without a usable element. A missing element, an
                            // unreadable id and an id of 0 or less all end this way, and the
                            // record is written all the same.
                            int32_t iIndex = -1;
                            if (AX_ELEMENT* pzElement = st_Associated(acName, pz, "Related element is NULL"))
                                if (ax_getidx(pzElement, &iIndex) != 0 || iIndex <= 0)
                                    iIndex = -1;
                            pzText->Int(iIndex);
                            return 0;
                        });
}

int ax_wrtasf(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // Face type and face list both report 3, and no reals follow the ids. The matrix reports 11.
    static const StFaceListKind<_AX_PRM_FACE> s_zKind = {
        {ax_GetPrimitiveFace, 2, "ax_GetPrimitiveFace"}, ax_GetPrmFaceType, 3, "ax_GetPrmFaceType", 3, nullptr, 0};
    return st_WriteFaceListKind("ax_wrtasf", pzFile, dScale, iId, pzPrimitive, AX_PRM_ASF, s_zKind, 11);
}

int ax_wrtapf(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtapf";
    // Stricter than the other face lists: here the shell is looked up through the attribute uses,
    // and a missing one ends the record instead of giving an empty list.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_APF, 12,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
        _AX_PRM_FACE* pzRecord = nullptr;
        if (ax_GetPrimitiveFace(pz, &pzRecord) != 0)
            return ax_Fail(acName, 2, "ax_GetPrimitiveFace");
        int iFaceType = 0;
        if (ax_GetPrmFaceType(pzRecord, &iFaceType) != 0)
            return ax_Fail(acName, 3, "ax_GetPrmFaceType");
        // The shell is the element of the use after the primitive's own.
        StHandleBlock zUse;
        if (ax_GetAllElement(pz, AX_LIST_PRIMITIVE_ATU, &zUse.n, &zUse.p) != 0)
            return ax_Fail(acName, 5, "ax_GetAllElement");
        // The step to the next use below starts from the primitive's own use, so there has to be
        // exactly one. None or several leave no clear starting point.
        if (zUse.n != 1)
            return ax_Fail(acName, 6, "Unsuitable Attachment");
        AX_ELEMENT* pzNext = nullptr;
        // The use that follows within the same attribute belongs to the partner element, which is
        // the shell whose faces are listed.
        if (ax_GetAtuNextInAttribute(zUse.p[0], &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(acName, 7, "ax_GetAtuNextInAttribute");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetAtuElement(pzNext, &pzShell) != 0)
            return ax_Fail(acName, 8, "ax_GetAtuElement");
        if (pzShell == nullptr)
            return ax_Fail(acName, 9, "NULL pointer");
        std::vector<int32_t> vId;
        if (!st_ShellFaceIds(pzShell, &vId))
            return ax_Fail(acName, 11, "ax_fcinsh2");
        st_FaceListBody(pzText, iFaceType, vId);
        return 0;
    });
}

int ax_wrtofs(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const StLine<_AX_PRM_OFFSET> s_azLine[] = {
        {{ax_GetPrmOffsetOffset1, 1, 12, "ax_GetPrmOffsetOffset1"},
         {ax_GetPrmOffsetOffset2, 1, 13, "ax_GetPrmOffsetOffset2"}},
    };
    // The kind stores no face type, so a fixed one is supplied through st_FaceTypeFace. One line
    // of two offsets follows the ids.
    static const StFaceListKind<_AX_PRM_OFFSET> s_zKind = {
        {ax_GetPrimitiveOffset, 2, "ax_GetPrimitiveOffset"}, st_FaceTypeFace<_AX_PRM_OFFSET>, 2, "", 2, s_azLine, 1};
    return st_WriteFaceListKind("ax_wrtofs", pzFile, dScale, iId, pzPrimitive, AX_PRM_OFFSET, s_zKind, 14);
}

int ax_wrtprj(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtprj";
    // Does the steps of st_WriteKind itself because parameter record and face list are read before
    // the head. A null primitive therefore returns 2 here, where the other kinds return 1.
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_PRIMITIVE* pz = st_PrimitiveOf(pzPrimitive);
        _AX_PRM_PROJECT* pzProject = nullptr;
        if (pz == nullptr || ax_GetPrimitiveProject(pz, &pzProject) != 0)
            return ax_Fail(acName, 2, "ax_GetPrimitiveProject");
        std::vector<int32_t> vId;
        // A missing shell is only logged and gives an empty list. The 2 means that the shell is
        // there but its faces or their ids cannot be read.
        if (!st_ShellFaceIds(st_Associated(acName, pz, "Related element is NULL"), &vId))
            return ax_Fail(acName, 2, "ax_fcinsh2");
        StPrimitiveRecord zRecord(acName, dScale);
        if (const int iRc = zRecord.Head(iId, AX_PRM_PROJECTION, pz))
            return iRc;
        st_FaceListBody(&zRecord, AX_PRM_FACE_TYPE_FACE, vId);
        static const StLine<_AX_PRM_PROJECT> s_azVector[] = {
            {{ax_GetPrmProjectVector, 3, 5, "ax_GetPrmProjectVector"}}};
        if (const int iRc = st_Lines(acName, pzProject, s_azVector, &zRecord))
            return iRc;
        _AX_PRM_PLANE* pzPlane = nullptr;
        if (ax_GetPrmProjectPlaneP(pzProject, &pzPlane) != 0 || pzPlane == nullptr)
            return ax_Fail(acName, 5, "ax_GetPrmProjectPlaneP");
        // The vector, the plane and its three parts all report 5, so only the log tells which of
        // them failed.
        if (const int iRc = st_Plane(acName, pzPlane, 5, 5, 5, &zRecord))
            return iRc;
        return zRecord.Finish(pzFile, pz, 14);
    });
}

int ax_wrtcls(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    // The same layout as the other face lists, with the face type taken from the closing's own
    // type value.
    static const StFaceListKind<_AX_PRM_CLOSE> s_zKind = {
        {ax_GetPrimitiveClose, 2, "ax_GetPrimitiveClose"}, ax_GetPrmCloseType, 3, "ax_GetPrmCloseType", 3, nullptr, 0};
    return st_WriteFaceListKind("ax_wrtcls", pzFile, dScale, iId, pzPrimitive, AX_PRM_CLOSING, s_zKind, 12);
}

int ax_wrtmcr(FILE* pzFile, double dScale, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtmcr";
    // Writes the id of the ditto primitive that the macro refers to. Unlike ax_wrtacv there is no
    // placeholder, so a macro without a ditto is not written.
    return st_WriteKind(acName, pzFile, dScale, iId, pzPrimitive, AX_PRM_MACRO, 5,
                        [&](_AX_PRIMITIVE* pz, StPrimitiveRecord* pzText) {
                            _AX_PRM_MACRO* pzMacro = nullptr;
                            if (ax_GetPrimitiveMacro(pz, &pzMacro) != 0)
                                return ax_Fail(acName, 2, "ax_GetPrimitiveMacro");
                            _AX_PRIMITIVE* pzDitto = nullptr;
                            if (ax_GetPrmMacroDittoP(pzMacro, &pzDitto) != 0 || pzDitto == nullptr)
                                return ax_Fail(acName, 3, "ax_GetPrmMacroDittoP");
                            int32_t iIndex = 0;
                            if (ax_getidx(pzDitto, &iIndex) != 0)
                                return ax_Fail(acName, 4, "ax_getidx");
                            pzText->Int(iIndex);
                            return 0;
                        });
}

int ax_wrtdit(FILE* pzFile, int32_t iId, AX_ELEMENT* pzPrimitive)
{
    static const char* const acName = "ax_wrtdit";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_PRIMITIVE* pz = st_PrimitiveOf(pzPrimitive);
        // The scale is 1.0 because the record holds only integers: no lengths and no matrix
        // follow.
        StPrimitiveRecord zRecord(acName, 1.0);
        if (const int iRc = zRecord.Head(iId, AX_PRM_DITTO, pz))
            return iRc;
        StHandleBlock zHistory;
        // -1 is taken to mean that nothing is associated, so an empty ditto is written with a
        // count of 0. Other codes except 0 are failures.
        const int iRc = ax_GetPrmAllAssociatedElements(pz, &zHistory.n, &zHistory.p);
        if (iRc == -1)
            zHistory.n = 0;
        else if (iRc != 0)
            return ax_Fail(acName, 2, "ax_GetPrmAllAssociatedElements");
        zRecord.Int(zHistory.n);
        for (int i = 0; i < zHistory.n; ++i) {
            const _AX_HISTORY* pzHistory = zHistory.p[i] != nullptr && zHistory.p[i]->m_eTypeSelf == AX_TYPE_HISTORY
                                               ? reinterpret_cast<const _AX_HISTORY*>(zHistory.p[i])
                                               : nullptr;
            int iType = 0;
            if (ax_GetHistoryType(pzHistory, &iType) != 0)
                return ax_Fail(acName, 5, "ax_GetHistoryType");
            // 0 stays in the file for an operand that does not exist. A primitive gives its own
            // id, and a history gives minus its position.
            int32_t aiOperand[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                AX_ELEMENT* pzOperand = nullptr;
                if (ax_GetHistoryOperand(pzHistory, k, &pzOperand) != 0)
                    return ax_Fail(acName, 6, "ax_GetHistoryOperand");
                if (pzOperand == nullptr)
                    continue;
                // An operand that is no history is named by its id, which leaves the negative
                // numbers free for histories.
                if (pzOperand->m_eTypeSelf != AX_TYPE_HISTORY) {
                    if (ax_getidx(pzOperand, &aiOperand[k]) != 0)
                        return ax_Fail(acName, 7, "ax_getidx");
                    continue;
                }
                // A history operand is one of this ditto's earlier histories.
                for (int j = 0; j < i; ++j)
                    if (zHistory.p[j] == pzOperand)
                        aiOperand[k] = -(j + 1);
                // Still 0 means that the history operand was not found among the earlier ones. A
                // reference to itself or to a later history ends here, since the reader resolves
                // references only backwards.
                if (aiOperand[k] == 0)
                    return ax_Fail(acName, 8, "Invalid history");
            }
            // The position counted from 1 is what later lines refer to: an operand that is the
            // first history shows up as -1.
            zRecord.Format4(i + 1, iType, aiOperand[0], aiOperand[1]);
        }
        // Goes straight to Write, because a ditto record has no transformation block.
        return zRecord.Write(pzFile);
    });
}

// ---- Body readers that build topology ----

namespace {

// The profile face of a prism or pyramid record in the current body: a
// bilinear patch on the plane triple (point P, vectors a and b: points P,
// P + a, P + b, P + a + b) as a trimmed surface, a face on it and one loop
// per entry of vnEdge with a UV curve for each edge id (its edge |e|; with
// bSigned the direction from the sign, else 0). Ids one above the body's
// largest ones.
int st_BuildProfileFace(const char* acName, const double adPlane[9], const std::vector<int32_t>& vnEdge,
                        const std::vector<int32_t>& vEdge, bool bSigned, AX_ELEMENT** ppzFace)
{
    const double* P = adPlane;
    const double* a = adPlane + 3;
    const double* b = adPlane + 6;
    // Points v fastest, as the surface creation takes them.
    std::vector<double> vdPoint;
    // With P at the origin, a = (1,0,0) and b = (0,1,0) the points come as (0,0,0), (0,1,0),
    // (1,0,0), (1,1,0): the step along b changes first.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 3; ++k)
                vdPoint.push_back(P[k] + i * a[k] + j * b[k]);
    // Order 2 with two points needs four knots. The same vector serves both directions, so each
    // parameter runs from 0 to 1.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    int iTSurId = 0;
    if (ax_mxtsid2(&iTSurId) != 0)
        return ax_Fail(acName, 6, "ax_mxtsid2");
    AX_ELEMENT* pzTSur = nullptr;
    // The id is raised in place and not just passed as one more, because the UV curves below have
    // to name this surface.
    if (ax_addsrf2(++iTSurId, 0, 1, 1, -1, 0, AX_SURFACE_TYPE_PLANE, 0, 0, 0, 0, 0, 0, -1, 3, 2, 2, 2, 2, adKnot,
                   adKnot, vdPoint.data(), nullptr, &pzTSur) != 0 ||
        pzTSur == nullptr)
        return ax_Fail(acName, 6, "ax_addsrf2");
    int iFaceId = 0;
    if (ax_mxfcid2(&iFaceId) != 0)
        return ax_Fail(acName, 7, "ax_mxfcid2");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_addfac2(nullptr, pzTSur, iFaceId + 1, 1, 0, 1, 1, 0, -1, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 7, "ax_addfac2");
    // Runs on over all loops. With counts 4 and 3 the second loop starts at entry 4. The counts
    // must add up to the size of vEdge, which both callers ensure by reading exactly that many
    // ids.
    size_t iEdge = 0;
    for (int32_t nEdge : vnEdge) {
        // Asked for anew in each round, since the loop added in the round before has taken a
        // number.
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            return ax_Fail(acName, 8, "ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(pzFace, iLoopId + 1, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 8, "ax_addlop2");
        for (int32_t k = 0; k < nEdge; ++k, ++iEdge) {
            const int32_t e = vEdge[iEdge];
            // An id of -5 means edge 5 run backwards: direction -1 with the sign taken off for the
            // lookup. Without bSigned the direction stays 0.
            const int32_t iDirection = bSigned ? (e < 1 ? -1 : 1) : 0;
            AX_ELEMENT* pzUvc = nullptr;
            // The smallest 32-bit value is refused before the sign is changed, as it has no
            // positive counterpart. The test has to stay in front of the call.
            if (e == INT32_MIN || ax_adduvc(iTSurId, e < 0 ? -e : e, 0, iDirection, 0, 2, 2, 0, nullptr, nullptr,
                                            &pzUvc) != 0 ||
                pzUvc == nullptr)
                return ax_Fail(acName, 9, "ax_adduvc");
            if (ax_atlpuv2(pzLoop, pzUvc) != 0)
                return ax_Fail(acName, 9, "ax_atlpuv2");
        }
    }
    *ppzFace = pzFace;
    return 0;
}

} // namespace

int ax_redpmd(FILE* pzFile, AX_ELEMENT** ppzFace, double adApex[3], double adMatrix[16])
{
    static const char* const acName = "ax_redpmd";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The results are set to null only after this check, so from here on a failure leaves the
        // caller with a null face.
        if (ppzFace == nullptr || adApex == nullptr || adMatrix == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
        *ppzFace = nullptr;
        vuq::KelRecordLineReader zIn(pzFile);
        int32_t nEdge = 0;
        if (!st_ReadInts(zIn, 1, &nEdge))
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        std::vector<int32_t> vEdge;
        // A negative count is refused before the list is read. A count the file cannot hold is
        // found by the list reader and gets the same code 5.
        if (nEdge < 0)
            return ax_Fail(acName, ST_RC_COUNT, "negative count");
        const int iList = vuq::st_ReadIntList(zIn, nEdge, true, &vEdge);
        if (iList != vuq::ST_LIST_OK)
            return ax_Fail(acName, iList == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, "fgets");
        double adPlane[9];
        // The apex stands between the edge ids and the base plane, as ax_wrtpmd writes it.
        if (vuq::st_ReadReals(zIn, 3, adApex) != vuq::ST_LIST_OK)
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        for (int i = 0; i < 3; ++i)
            if (vuq::st_ReadReals(zIn, 3, adPlane + 3 * i) != vuq::ST_LIST_OK)
                return ax_Fail(acName, ST_RC_LINE, "fgets");
        if (st_ReadTransform(zIn, adMatrix) != 0)
            return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
        // The whole record is read before anything is built. A pyramid
        // written without base face comes back without one, rather than
        // with a face on a patch of no extent.
        if (nEdge == 0 && std::all_of(adPlane, adPlane + 9, [](double d) { return d == 0.0; }))
            return 0;
        // The braces make a list with the single entry nEdge, so all edges go into one loop. The
        // direction is not taken from the ids' signs, so the UV curves start with direction 0.
        return st_BuildProfileFace(acName, adPlane, {nEdge}, vEdge, false, ppzFace);
    });
}

int ax_redprs(FILE* pzFile, AX_ELEMENT** ppzFace, double adVector[3], double adStartPlane[9], double adEndPlane[9],
              double adMatrix[16])
{
    static const char* const acName = "ax_redprs";
    // Nothing is created until the last line of the matrix was read, so a short or damaged record
    // leaves the body as it was.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzFace == nullptr || adVector == nullptr || adStartPlane == nullptr || adEndPlane == nullptr ||
            adMatrix == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
        *ppzFace = nullptr;
        vuq::KelRecordLineReader zIn(pzFile);
        int32_t nLoop = 0;
        if (!st_ReadInts(zIn, 1, &nLoop))
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        if (nLoop < 0)
            return ax_Fail(acName, ST_RC_COUNT, "negative count");
        std::vector<int32_t> vnEdge, vEdge;
        int iList = vuq::st_ReadIntList(zIn, nLoop, true, &vnEdge);
        if (iList != vuq::ST_LIST_OK)
            return ax_Fail(acName, iList == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, "fgets");
        // Summed in 64 bits because a few large counts from the file could exceed 32 bits. The
        // list reader then compares the sum with what the file can hold.
        int64_t nEdge = 0;
        for (int32_t n : vnEdge) {
            // Each count is checked on its own, since a negative one could be hidden in the sum by
            // the others.
            if (n < 0)
                return ax_Fail(acName, ST_RC_COUNT, "negative count");
            nEdge += n;
        }
        iList = vuq::st_ReadIntList(zIn, nEdge, true, &vEdge);
        if (iList != vuq::ST_LIST_OK)
            return ax_Fail(acName, iList == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, "fgets");
        double adProfile[9];
        if (vuq::st_ReadReals(zIn, 3, adVector) != vuq::ST_LIST_OK)
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        // Nine lines in all: the profile plane first, which is used only to build the face, then
        // the start and end planes for the caller.
        for (double* ad : {adProfile, adStartPlane, adEndPlane})
            for (int i = 0; i < 3; ++i)
                if (vuq::st_ReadReals(zIn, 3, ad + 3 * i) != vuq::ST_LIST_OK)
                    return ax_Fail(acName, ST_RC_LINE, "fgets");
        if (st_ReadTransform(zIn, adMatrix) != 0)
            return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
        // Signed this time: ax_wrtprs writes the direction of each edge as the sign of its id, and
        // the UV curves get it back here.
        return st_BuildProfileFace(acName, adProfile, vnEdge, vEdge, true, ppzFace);
    });
}

// ---- Body readers of the pipe, vase and ditto records ----

namespace {

// A loop without a face on the edges of the ids: one UV curve without a
// trimmed surface (direction 0) per edge, then the directions that let the
// UV curves run head to tail (ax_SetReferenceLoopDir). 8 the loop; 9 a UV
// curve (an edge id that is not in the body); 10 the directions.
int st_BuildPathLoop(const char* acName, const std::vector<int32_t>& vEdge, AX_ELEMENT** ppzLoop)
{
    int iLoopId = 0;
    if (ax_mxlpid2(&iLoopId) != 0)
        return ax_Fail(acName, 8, "ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(nullptr, iLoopId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 8, "ax_addlop2");
    // The sign of an id is dropped and the direction left at 0, because the directions are worked
    // out for the loop as a whole below.
    for (const int32_t e : vEdge) {
        AX_ELEMENT* pzUvc = nullptr;
        if (e == INT32_MIN ||
            ax_adduvc(0, e < 0 ? -e : e, 0, 0, 0, 2, 2, 0, nullptr, nullptr, &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, 9, "ax_adduvc");
        if (ax_atlpuv2(pzLoop, pzUvc) != 0)
            return ax_Fail(acName, 9, "ax_atlpuv2");
    }
    // Has to come after the last UV curve was linked in, as the directions depend on how
    // neighbouring edges meet.
    if (ax_SetReferenceLoopDir(pzLoop) != 0)
        return ax_Fail(acName, 10, "ax_SetReferenceLoopDir");
    *ppzLoop = pzLoop;
    return 0;
}

// The count line and the edge ids of a pipe or vase body.
int st_ReadEdgeIds(const char* acName, vuq::KelRecordLineReader& zIn, std::vector<int32_t>* pvEdge)
{
    int32_t nEdge = 0;
    // The count stands alone on its line, followed by the ids in the list layout that the writers
    // use.
    if (!st_ReadInts(zIn, 1, &nEdge))
        return ax_Fail(acName, ST_RC_LINE, "fgets");
    if (nEdge < 0)
        return ax_Fail(acName, ST_RC_COUNT, "negative count");
    const int iList = vuq::st_ReadIntList(zIn, nEdge, true, pvEdge);
    if (iList != vuq::ST_LIST_OK)
        return ax_Fail(acName, iList == vuq::ST_LIST_COUNT ? ST_RC_COUNT : ST_RC_LINE, "fgets");
    return 0;
}

// The end of a pipe or vase body: the edge ids and the transformation
// block, then the loop on those edges.
int st_ReadPathLoop(const char* acName, vuq::KelRecordLineReader& zIn, double adMatrix[16],
                    std::vector<int32_t>* pvEdge, AX_ELEMENT** ppzLoop)
{
    // Both parts are read before the loop is built, so a record that breaks off in the matrix
    // creates no elements. The ids also go back to the caller, as the vase needs them for its
    // plane.
    if (const int iRc = st_ReadEdgeIds(acName, zIn, pvEdge))
        return iRc;
    if (st_ReadTransform(zIn, adMatrix) != 0)
        return ax_Fail(acName, ST_RC_TRANSFORM, "ax_redtrns");
    return st_BuildPathLoop(acName, *pvEdge, ppzLoop);
}

// The second vector of the vase's plane: the part of (point on the edge at
// parameter 0.5 - axis point) at right angles to the axis, normalised, at
// the first edge that gives one. False when none does.
bool st_VaseProfileVector(const std::vector<int32_t>& vEdge, const double adAxisPoint[3],
                          const double adAxisVector[3], double adVector[3])
{
    // Only adTol[1] is used below, as the limit under which a vector counts as having no
    // direction.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return false;
    const double* a = adAxisVector;
    for (const int32_t e : vEdge) {
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        double adPoint[3];
        // An edge that cannot be found or evaluated is passed over and the next one tried. The
        // sign of an id plays no part, as the midpoint is the same in both directions.
        if (e == INT32_MIN || ax_ckegid(e < 0 ? -e : e, &pzEdge) != 0 || pzEdge == nullptr ||
            ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_gtptvc(adTol, 0, 0.5, pzCurve, adPoint, nullptr, nullptr) != 0)
            continue;
        const double w[3] = {adPoint[0] - adAxisPoint[0], adPoint[1] - adAxisPoint[1], adPoint[2] - adAxisPoint[2]};
        // (a x w) x a
        const double c[3] = {a[1] * w[2] - a[2] * w[1], a[2] * w[0] - a[0] * w[2], a[0] * w[1] - a[1] * w[0]};
        // For an axis (0,0,1) and w = (3,0,5) the first product is (0,3,0) and this one (3,0,0):
        // the part along the axis is gone. Dividing by the length 3 gives (1,0,0).
        const double v[3] = {c[1] * a[2] - c[2] * a[1], c[2] * a[0] - c[0] * a[2], c[0] * a[1] - c[1] * a[0]};
        const double dLength = st_Length(v);
        // A midpoint on the axis leaves a vector of no length. Passing such an edge over keeps the
        // division below away from zero.
        if (dLength <= adTol[1])
            continue;
        for (int i = 0; i < 3; ++i)
            adVector[i] = v[i] / dLength;
        return true;
    }
    return false;
}

} // namespace

int redpip(FILE* pzFile, AX_ELEMENT** ppzLoop, double* pdRadius, double adMatrix[16])
{
    static const char* const acName = "redpip";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzLoop == nullptr || pdRadius == nullptr || adMatrix == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
        *ppzLoop = nullptr;
        vuq::KelRecordLineReader zIn(pzFile);
        // The radius is stored in the caller's variable at once, so it may be set although a later
        // line fails. The loop is set on success only.
        if (vuq::st_ReadReals(zIn, 1, pdRadius) != vuq::ST_LIST_OK)
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        std::vector<int32_t> vEdge;
        return st_ReadPathLoop(acName, zIn, adMatrix, &vEdge, ppzLoop);
    });
}

int ax_redvas(FILE* pzFile, AX_ELEMENT** ppzLoop, _AX_PRM_PLANE** ppzPlane, double adAxisPoint[3],
              double adAxisVector[3], double* pdStartAngle, double* pdEndAngle, double adMatrix[16])
{
    static const char* const acName = "ax_redvas";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzLoop == nullptr || ppzPlane == nullptr || adAxisPoint == nullptr || adAxisVector == nullptr ||
            pdStartAngle == nullptr || pdEndAngle == nullptr || adMatrix == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
        *ppzLoop = nullptr;
        *ppzPlane = nullptr;
        vuq::KelRecordLineReader zIn(pzFile);
        double adAngle[2] = {0.0, 0.0};
        // Two lines of three reals and one with both angles, the start angle first.
        if (vuq::st_ReadReals(zIn, 3, adAxisPoint) != vuq::ST_LIST_OK ||
            vuq::st_ReadReals(zIn, 3, adAxisVector) != vuq::ST_LIST_OK ||
            vuq::st_ReadReals(zIn, 2, adAngle) != vuq::ST_LIST_OK)
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        *pdStartAngle = adAngle[0] * AX_PRM_RADIAN_PER_DEGREE;
        *pdEndAngle = adAngle[1] * AX_PRM_RADIAN_PER_DEGREE;
        std::vector<int32_t> vEdge;
        // Kept in a local until the plane is made as well, so the caller gets a loop only together
        // with result 0.
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = st_ReadPathLoop(acName, zIn, adMatrix, &vEdge, &pzLoop))
            return iRc;
        double adVector[3];
        // When no edge gives a direction the plane is not created, *ppzPlane stays null and the
        // call still succeeds. Callers have to expect a loop without a plane.
        if (st_VaseProfileVector(vEdge, adAxisPoint, adAxisVector, adVector) &&
            ax_CreatePrmPlane(adAxisPoint, adAxisVector, adVector, ppzPlane) != 0)
            return ax_Fail(acName, 11, "ax_CreatePrmPlane");
        *ppzLoop = pzLoop;
        return 0;
    });
}

int ax_reddit(FILE* pzFile, int32_t* pnHistory, AX_ELEMENT*** pppHistory)
{
    static const char* const acName = "ax_reddit";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnHistory == nullptr || pppHistory == nullptr)
            return ax_Fail(acName, ST_RC_NULL, "NULL Pointer");
        *pnHistory = 0;
        *pppHistory = nullptr;
        vuq::KelRecordLineReader zIn(pzFile);
        int32_t n = 0;
        if (!st_ReadInts(zIn, 1, &n))
            return ax_Fail(acName, ST_RC_LINE, "fgets");
        // A line has four fields of 8 columns, 32 in all. Testing the count against the rest of
        // the file keeps a wrong one from asking for a huge block in the next step.
        if (n < 0 || !zIn.CanHold(n, 32))
            return ax_Fail(acName, ST_RC_COUNT, "a count the rest of the file cannot hold");
        // Sequence number, type, the two operands: every line is read before
        // anything is made, so that a refused record is read to its end.
        std::vector<std::array<int32_t, 4>> vLine(static_cast<size_t>(n));
        for (auto& ai : vLine)
            if (!st_ReadInts(zIn, 4, ai.data()))
                return ax_Fail(acName, ST_RC_LINE, "fgets");
        // The switch is handed to the search below and decides how widely the operand primitives
        // are looked for. 0 holds if it is not set.
        int iAllBodies = 0;
        ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
        // All operands are checked in this first pass, before any history exists, so a bad
        // reference in the last line does not leave the earlier histories behind.
        std::vector<std::array<AX_ELEMENT*, 2>> vOperand(static_cast<size_t>(n));
        for (size_t i = 0; i < vLine.size(); ++i) {
            for (int k = 0; k < 2; ++k) {
                const int32_t iOperand = vLine[i][static_cast<size_t>(2 + k)];
                AX_ELEMENT* pz = nullptr;
                // A positive number is the id of a primitive that must already be there, so the
                // primitives of a ditto have to be read before it. 0 means no operand and leaves
                // pz null.
                if (iOperand > 0 &&
                    (ax_SearchElementById(iAllBodies, AX_TYPE_PRIMITIVE, iOperand, &pz) != 0 || pz == nullptr))
                    return ax_Fail(acName, 4, "ax_SearchElementById");
                // Minus the position of one of this ditto's earlier histories.
                if (iOperand < 0 && (iOperand == INT32_MIN || static_cast<size_t>(-iOperand) > i))
                    return ax_Fail(acName, 4, "ax_ckhsid");
                vOperand[i][static_cast<size_t>(k)] = pz;
            }
        }
        void* pv = nullptr;
        // An empty ditto asks for no block and returns 0 with a null list.
        if (n > 0 && (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr))
            return ax_Fail(acName, ST_RC_LINE, "memory allocation");
        AX_ELEMENT** apzHistory = static_cast<AX_ELEMENT**>(pv);
        // Frees the array of handles on every early return below. Clearing p at the end hands the
        // array to the caller instead.
        struct StList {
            AX_ELEMENT** p;
            ~StList()
            {
                void* pvList = p;
                if (pvList != nullptr)
                    ax_free(&pvList);
            }
        } zList{apzHistory};
        // Runs forward because a line refers only to earlier ones, whose handles are in the array
        // by then. An operand of -2 picks entry 1, the second history.
        for (size_t i = 0; i < vLine.size(); ++i) {
            AX_ELEMENT* apz[2] = {vOperand[i][0], vOperand[i][1]};
            for (int k = 0; k < 2; ++k)
                if (vLine[i][static_cast<size_t>(2 + k)] < 0)
                    apz[k] = apzHistory[-vLine[i][static_cast<size_t>(2 + k)] - 1];
            _AX_HISTORY* pzHistory = nullptr;
            // The new history is numbered by its position from 1, the same count that the negative
            // operands use.
            if (ax_addhst(static_cast<int>(i) + 1, vLine[i][1], apz[0], apz[1], &pzHistory) != 0 ||
                pzHistory == nullptr)
                return ax_Fail(acName, 3, "ax_addhst");
            apzHistory[i] = reinterpret_cast<AX_ELEMENT*>(pzHistory);
        }
        // Negative indices mark the histories as the ditto's own.
        for (size_t i = 0; i < vLine.size(); ++i) {
            _AX_HISTORY* pzHistory = reinterpret_cast<_AX_HISTORY*>(apzHistory[i]);
            int iIndex = 0;
            // An index of 3 becomes -3. This is done in a pass of its own, after all histories
            // were created with their positive numbers.
            if (ax_GetHistoryIndex(pzHistory, &iIndex) != 0 || ax_SetHistoryIndex(pzHistory, -iIndex) != 0)
                return ax_Fail(acName, 3, "ax_SetHistoryIndex");
        }
        // From here the caller owns the array and must release it. This has to happen before the
        // return, or the guard would free the block that is being handed out.
        zList.p = nullptr;
        *pnHistory = n;
        *pppHistory = apzHistory;
        return 0;
    });
}
