// The irregular accessors of tolerance frames: the count-keeping row and
// cell setters (expanded from the NOSET rows of the Gdt stem table), the
// data-cell list of a row, the data cell of an indicator and the reference
// coordinate system of a row.
#include "vuq_element/annotation/KelAnnotationGdt.h"

#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/annotation/KelAnnotationStemImpl.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;
const int32_t s_iPad = 2; // every Gdt index has two digits
// Holds the number of rows. The row setters raise it through q3_SetGdtNumRows, while the cell
// setters and the reference setter write it directly.
const char* const s_acRows = "$gdt/rows";
// Indexed by row. Below the row's key lie the count under "/n" and one indexed key for each cell.
const char* const s_acDataCell = "$gdt/data-cell";
const char* const s_acIndicatorDataCell = "$gdt/indicator-data-cell";
const char* const s_acReferenceCsys = "$gdt/reference_csys";

// Result codes of the row and cell setters.
enum GdtCountRc : int {
    // A code has a meaning only together with the function that reports it: 2 is a failed write of
    // the row count from a row setter, but a failed read of the column count from a cell setter.
    GDT_RC_ROWS_READ = 1,
    GDT_RC_ROWS_WRITE = 2,  // row setters
    GDT_RC_COLS_READ = 2,   // cell setters
    GDT_RC_COLS_WRITE = 3,
};
// Results of the data-cell list accessors.
enum GdtListRc : int {
    // 10 is used twice without a clash, since the getter allocates but tests no cells, and the
    // setter tests cells but allocates no array.
    GDT_RC_LIST_ALLOC = 10,
    GDT_RC_CELL_TEST = 10,
    GDT_RC_NO_DATA_CELL = 11,
    GDT_RC_GDT_TEST = 20,
    GDT_RC_NO_GDT = 21,
};

// The two overloads let the row setter template store integers and doubles with one body, chosen
// by the type of the value.
void st_Write(const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey, int32_t iValue)
{
    pzAttr->SetIntegerProperty(strKey.c_str(), iValue);
}

void st_Write(const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey, double dValue)
{
    pzAttr->SetFloatingPointProperty(strKey.c_str(), dValue);
}

// Raises "$gdt/rows" through the public accessors to cover row iRow.
int st_CoverRow(const char* acName, _AX_ATTRIBUTE* pzAn, int32_t iRow)
{
    // The count only ever grows here. With 3 rows stored, writing row 1 leaves 3, and writing row
    // 5 makes it 6.
    int32_t nRows = 0;
    int32_t bOK = 0;
    const int iRc = q3_GetGdtNumRows(pzAn, &nRows, &bOK);
    if (iRc != 0)
        return KEL_ANN_REPORT(acName, iRc, "q3_GetGdtNumRows", GDT_RC_ROWS_READ);
    // A missing count is treated as covering nothing, so even row 0 leads to a stored count of 1.
    if (bOK == 0 || iRow >= nRows) {
        const int iSet = q3_SetGdtNumRows(pzAn, iRow + 1);
        if (iSet != 0)
            return KEL_ANN_REPORT(acName, iSet, "q3_SetGdtNumRows", GDT_RC_ROWS_WRITE);
    }
    return s_iOk;
}

// Shared body of the setters with one index. The value is stored first and the row count raised
// second, so a code from the counting step comes back with the value already in place.
template <class T>
int st_SetRowValue(const char* acName, const char* acKey, const char* acCheck, _AX_ATTRIBUTE* pzAn, T zValue,
                   int32_t iIndex)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && kelann::IsIndexInRange(iIndex, s_iPad), acCheck);
        // The -1 stands for the absent second index.
        st_Write(kelann::Attribute(pzAn), kelann::IndexedKey(acKey, iIndex, -1, s_iPad), zValue);
        return st_CoverRow(acName, pzAn, iIndex);
    });
}

// The count a cell's column index runs over: indicators for the indicator
// stems, columns for the spans.
struct ColumnCount {
    // The argument orders differ: the getter takes the count pointer and then the row, the setter
    // the new count and then the row. Both count and row are plain integers, so the compiler would
    // not notice a swap.
    int (*pfnGet)(_AX_ATTRIBUTE*, int32_t*, int32_t, int32_t*);
    int (*pfnSet)(_AX_ATTRIBUTE*, int32_t, int32_t);
    // The accessor names travel with the pointers so that a report can name the step that failed.
    const char* acGet;
    const char* acSet;
};

// Chooses the count by the start of the key: anything that begins with "$gdt/indicator" counts
// indicators, and every other key counts data columns. A new cell key therefore picks its count by
// its spelling.
ColumnCount st_ColumnCountOf(const char* acKey)
{
    static const char s_acIndicatorStem[] = "$gdt/indicator";
    // One is subtracted from the size to leave out the terminating zero; with it, only the exact
    // key would match and no longer ones.
    if (std::strncmp(acKey, s_acIndicatorStem, sizeof s_acIndicatorStem - 1) == 0)
        return {&q3_GetGdtNumIndicators, &q3_SetGdtNumIndicators, "q3_GetGdtNumIndicators", "q3_SetGdtNumIndicators"};
    return {&q3_GetGdtNumData, &q3_SetGdtNumData, "q3_GetGdtNumData", "q3_SetGdtNumData"};
}

// Stores one integer cell and then raises two counts to cover it. On a frame without counts,
// writing row 2, column 3 leaves 3 rows, and 4 columns for row 2.
int st_SetCellValue(const char* acName, const char* acKey, const char* acCheck, _AX_ATTRIBUTE* pzAn, int32_t iValue,
                    int32_t iRow, int32_t iCol)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && kelann::IsIndexInRange(iRow, s_iPad) && kelann::IsIndexInRange(iCol, s_iPad), acCheck);
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        st_Write(pzAttr, kelann::IndexedKey(acKey, iRow, iCol, s_iPad), iValue);
        int32_t nRows = 0;
        int32_t bOK = 0;
        const int iRc = q3_GetGdtNumRows(pzAn, &nRows, &bOK);
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "q3_GetGdtNumRows", GDT_RC_ROWS_READ);
        // Written as a property and not through the public setter, so this step has no result code
        // of its own, and code 2 is free for the column read.
        if (bOK == 0 || iRow >= nRows)
            pzAttr->SetIntegerProperty(s_acRows, iRow + 1);
        const ColumnCount zCount = st_ColumnCountOf(acKey);
        int32_t nCols = 0;
        // The column count belongs to one row, so rows of different length can stand side by side.
        // bOK is used again and now tells about this count.
        const int iGet = zCount.pfnGet(pzAn, &nCols, iRow, &bOK);
        if (iGet != 0)
            return KEL_ANN_REPORT(acName, iGet, zCount.acGet, GDT_RC_COLS_READ);
        // As with the rows, a count that already reaches the cell is left alone: column 1 in a row
        // of 4 changes nothing.
        if (bOK == 0 || iCol >= nCols) {
            const int iSet = zCount.pfnSet(pzAn, iCol + 1, iRow);
            if (iSet != 0)
                return KEL_ANN_REPORT(acName, iSet, zCount.acSet, GDT_RC_COLS_WRITE);
        }
        return s_iOk;
    });
}

// 0 when pzAn is a Gdt; the failure step's text otherwise (thrown by the
// relation accessors, reported by the list accessors).
const char* st_GdtFailure(_AX_ATTRIBUTE* pzAn, int* piRc)
{
    int32_t bYes = 0;
    *piRc = q3_IsAnnGdt(pzAn, &bYes);
    // Two failures share the text result, and *piRc separates them: a nonzero code means that the
    // test itself failed, while zero with a text means that it ran and said no.
    if (*piRc != 0)
        return "q3_IsAnnGdt";
    return bYes == 0 ? "Gdt is invalid." : nullptr;
}

// The data cell (or coordinate system) related under a single-element key:
// the first relation, so that lists written by an adding setter read the
// same. Null when the key relates nothing.
_AX_ATTRIBUTE* st_SingleRelated(const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey)
{
    const KxmSmartPtr<KxmElement> pzElem = kelann::FirstRelated(pzAttr, strKey);
    // An empty key is a normal answer, and the getters turn it into a flag of 0. A related element
    // that is not an attribute is a failure instead.
    if (pzElem.IsNull())
        return nullptr;
    const KxmSmartPtr<KxmAttribute> pzRelated = kelann::AsAttribute(pzElem);
    if (pzRelated.IsNull())
        KEL_ANN_FAIL_STEP("!pzAttr.IsNull()");
    return kelann::Handle(pzRelated);
}

// Replaces what the key relates by pzElm's attribute.
void st_Replace(const char* acName, const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey,
                const KxmSmartPtr<KxmAttribute>& pzElm)
{
    // The old relation goes first, because inserting only adds and st_SingleRelated reads the
    // first one. Failures leave by the failing step and not by a return value, so callers need the
    // guard around them.
    if (kelann::RemoveKey(acName, pzAttr, strKey) != 0)
        KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
    pzAttr->InsertElementProperty(strKey.c_str(), KxmSmartPtr<KxmElement>(pzElm));
}

} // namespace

// ---- Row and cell setters of the NOSET rows ----
#define KEL_ANN_STEM_CHECKED(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)            \
    KEL_ANN_CAT(KEL_GDT_DEFINE_, Access)(Stem, Key, Value, Index, SetCheck)
// Rows of the table with full access expand to nothing here, so only the NOSET rows produce a
// setter.
#define KEL_GDT_DEFINE_ALL(Stem, Key, Value, Index, SetCheck)
// The index column of the table picks the generator: N1W2 for a row index alone, N2W2 for row and
// column.
#define KEL_GDT_DEFINE_NOSET(Stem, Key, Value, Index, SetCheck)                                               \
    KEL_ANN_CAT(KEL_GDT_DEFINE_SETTER_, Index)(Stem, Key, Value, SetCheck)
// The stem supplies both the function name and the name used in reports, so the two cannot drift
// apart. Value selects the parameter, its argument and the text of its check.
#define KEL_GDT_DEFINE_SETTER_N1W2(Stem, Key, Value, SetCheck)                                                \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_SETP_##Value, int32_t iIndex)                              \
    {                                                                                                        \
        return st_SetRowValue("q3_Set" #Stem, Key,                                                           \
                              kelann::CheckOr(SetCheck, KEL_ANN_SETCHECK_##Value KEL_ANN_IDX_CHECK_N1W2), pzAn, \
                              KEL_ANN_SETA_##Value, iIndex);                                                 \
    }
// The same pattern with a column index. It ends in st_SetCellValue, which takes an int32_t, so a
// value of another type needs a change there first.
#define KEL_GDT_DEFINE_SETTER_N2W2(Stem, Key, Value, SetCheck)                                                \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_SETP_##Value, int32_t iRow, int32_t iCol)                  \
    {                                                                                                        \
        return st_SetCellValue("q3_Set" #Stem, Key,                                                          \
                               kelann::CheckOr(SetCheck, KEL_ANN_SETCHECK_##Value KEL_ANN_IDX_CHECK_N2W2), pzAn, \
                               KEL_ANN_SETA_##Value, iRow, iCol);                                            \
    }
#include "vuq_element/annotation/KelAnnotationStems_Gdt.def"
#undef KEL_GDT_DEFINE_SETTER_N1W2
#undef KEL_GDT_DEFINE_SETTER_N2W2
#undef KEL_GDT_DEFINE_ALL
#undef KEL_GDT_DEFINE_NOSET
#undef KEL_ANN_STEM_CHECKED

// ---- The data-cell list of a row ----

int q3_GetGdtDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** pppzDataCell, int32_t* pnLength, int32_t iRow,
                      int32_t* pbOK)
{
    static const char* const acName = "q3_GetGdtDataCell";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        // The range check keeps the index to the two digits of the key. The outputs are reset only
        // afterwards, so a call with invalid arguments leaves them as they were.
        KEL_ANN_CHECK(pzAn && pnLength && pppzDataCell && pbOK && kelann::IsIndexInRange(iRow, s_iPad),
                      "pzAn && pnLength && pppzDataCell && pbOK && 0<=iRow && iRow<100");
        *pbOK = 0;
        *pppzDataCell = nullptr;
        *pnLength = 0;
        int iRc = 0;
        // A null text means that the handle is a tolerance frame. Otherwise the code is 20 when
        // the test failed and 21 when the annotation is of another kind.
        if (const char* acFail = st_GdtFailure(pzAn, &iRc))
            return iRc != 0 ? KEL_ANN_REPORT(acName, iRc, acFail, GDT_RC_GDT_TEST)
                            : KEL_ANN_REPORT(acName, 1, acFail, GDT_RC_NO_GDT);
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const std::string strRow = kelann::IndexedKey(s_acDataCell, iRow, -1, s_iPad);
        int32_t nCell = 0;
        // Without a count there is no list, and cells that may lie under the row's key are not
        // looked for.
        if (!pzAttr->GetIntegerProperty((strRow + "/n").c_str(), &nCell))
            return s_iOk;
        // The caller sees the stored count, also when the list is incomplete.
        *pnLength = nCell;
        // No array can hold a negative count: the allocation fails.
        if (nCell < 0)
            return KEL_ANN_REPORT(acName, 1, "ax_calloc", GDT_RC_LIST_ALLOC);
        // The list is walked before anything is sized by the stored count, so
        // a count beyond the cells present allocates nothing.
        std::vector<_AX_ATTRIBUTE*> vpzCell;
        // With a stored count of 3 and cells only at 0 and 1, the walk stops at 2: the caller gets
        // length 3, a null array, flag 0 and a successful code.
        for (int32_t j = 0; j < nCell; ++j) {
            const KxmSmartPtr<KxmAttribute> pzCell =
                kelann::AsAttribute(kelann::FirstRelated(pzAttr, kelann::IndexedKey(strRow.c_str(), j, -1, s_iPad)));
            if (pzCell.IsNull())
                return s_iOk; // an incomplete list reads as none
            vpzCell.push_back(kelann::Handle(pzCell));
        }
        // A stored count of 0 is a list that exists and is empty: flag 1 with a null array.
        // Callers must not take the null pointer as a sign of absence.
        if (!vpzCell.empty()) {
            // The array is passed on to the caller, who then owns it. It holds the handles one
            // after another, without a closing null.
            void* pv = nullptr;
            if (ax_calloc(vpzCell.size(), sizeof(_AX_ATTRIBUTE*), &pv) != 0 || pv == nullptr)
                return KEL_ANN_REPORT(acName, 1, "ax_calloc", GDT_RC_LIST_ALLOC);
            std::memcpy(pv, vpzCell.data(), vpzCell.size() * sizeof(_AX_ATTRIBUTE*));
            *pppzDataCell = static_cast<_AX_ATTRIBUTE**>(pv);
        }
        *pbOK = 1;
        return s_iOk;
    });
}

// Replaces the list of one row. If 5 cells are stored and 2 are given, positions 0 and 1 are
// rewritten, 2 to 4 are removed and the count becomes 2.
int q3_SetGdtDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* const* ppzDataCell, int32_t nDataCell, int32_t iRow)
{
    static const char* const acName = "q3_SetGdtDataCell";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppzDataCell && kelann::IsIndexInRange(iRow, s_iPad),
                      "pzAn && ppzDataCell && 0<=iRow && iRow<100");
        int iRc = 0;
        if (const char* acFail = st_GdtFailure(pzAn, &iRc))
            return iRc != 0 ? KEL_ANN_REPORT(acName, iRc, acFail, GDT_RC_GDT_TEST)
                            : KEL_ANN_REPORT(acName, 1, acFail, GDT_RC_NO_GDT);
        // Every handle passes before the first write.
        std::vector<KxmSmartPtr<KxmAttribute>> vpzCell;
        // Checks all the input and keeps the attributes for the writing loop. An invalid third
        // handle therefore returns before the first position has changed.
        for (int32_t k = 0; k < nDataCell; ++k) {
            // A null entry is answered here without calling the test, but reported with the code
            // of a failed test.
            if (ppzDataCell[k] == nullptr)
                return KEL_ANN_REPORT(acName, -1, "q3_IsAnnDataCell", GDT_RC_CELL_TEST);
            int32_t bYes = 0;
            const int iTest = q3_IsAnnDataCell(ppzDataCell[k], &bYes);
            if (iTest != 0)
                return KEL_ANN_REPORT(acName, iTest, "q3_IsAnnDataCell", GDT_RC_CELL_TEST);
            if (bYes == 0)
                return KEL_ANN_REPORT(acName, 1, "Data cell is invalid.", GDT_RC_NO_DATA_CELL);
            vpzCell.push_back(kelann::Attribute(ppzDataCell[k]));
        }
        // Nothing to write: the stored list stays as it is, so an empty input does not clear a
        // row. The handle has been checked by now, so a wrong kind still gives its error.
        if (nDataCell <= 0)
            return s_iOk;
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const std::string strRow = kelann::IndexedKey(s_acDataCell, iRow, -1, s_iPad);
        const std::string strCount = strRow + "/n";
        int32_t nOld = 0;
        // Without an old count there is no tail to remove, and the second loop does not run.
        if (!pzAttr->GetIntegerProperty(strCount.c_str(), &nOld))
            nOld = 0;
        // Each position holds the new cell alone: a relation added beside the
        // old one would leave the old cell first, and the getter reads that.
        for (int32_t j = 0; j < nDataCell; ++j) {
            const std::string strKey = kelann::IndexedKey(strRow.c_str(), j, -1, s_iPad);
            if (kelann::RemoveKey(acName, pzAttr, strKey) != 0)
                return static_cast<int>(KEL_ANN_RC_INVALID);
            pzAttr->InsertElementProperty(strKey.c_str(), KxmSmartPtr<KxmElement>(vpzCell[j]));
        }
        // Entries of a longer earlier list are dropped, up to the first gap.
        for (int32_t j = nDataCell; j < nOld; ++j) {
            const std::string strKey = kelann::IndexedKey(strRow.c_str(), j, -1, s_iPad);
            if (kelann::FirstRelated(pzAttr, strKey).IsNull())
                break;
            if (kelann::RemoveKey(acName, pzAttr, strKey) != 0)
                return static_cast<int>(KEL_ANN_RC_INVALID);
        }
        // Written last, when every position below the new count holds a cell, because the getter
        // treats a gap below the count as no list at all.
        pzAttr->SetIntegerProperty(strCount.c_str(), nDataCell);
        return s_iOk;
    });
}

// ---- The data cell of an indicator ----

int q3_GetGdtIndicatorDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzDataCell, int32_t iRow, int32_t iCol,
                               int32_t* pbOK)
{
    return KXU_GUARD_RC("q3_GetGdtIndicatorDataCell", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppzDataCell && kelann::IsIndexInRange(iRow, s_iPad) &&
                          kelann::IsIndexInRange(iCol, s_iPad) && pbOK,
                      "pzAn && ppzDataCell && 0<=iRow && iRow<100 && 0<=iCol && iCol<100 && pbOK != 0");
        *pbOK = 0;
        *ppzDataCell = nullptr;
        int iRc = 0;
        // Both failures of the frame test leave by the failing step here, so the codes 20 and 21
        // of the list accessors do not occur.
        if (const char* acFail = st_GdtFailure(pzAn, &iRc))
            KEL_ANN_FAIL_STEP(acFail);
        _AX_ATTRIBUTE* pzCell = st_SingleRelated(
            kelann::Attribute(pzAn), kelann::IndexedKey(s_acIndicatorDataCell, iRow, iCol, s_iPad));
        // An indicator without a data cell is a valid state: the call succeeds with a null handle
        // and flag 0.
        if (pzCell == nullptr)
            return s_iOk;
        *ppzDataCell = pzCell;
        *pbOK = 1;
        return s_iOk;
    });
}

// Relates one data cell to an indicator and then makes sure that the row's indicator count reaches
// it. Setting column 4 in a row of 2 indicators raises the count to 5.
int q3_SetGdtIndicatorDataCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzDataCell, int32_t iRow, int32_t iCol)
{
    static const char* const acName = "q3_SetGdtIndicatorDataCell";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pzDataCell && kelann::IsIndexInRange(iRow, s_iPad) &&
                          kelann::IsIndexInRange(iCol, s_iPad),
                      "pzAn && pzDataCell && 0<=iRow && iRow<100 && 0<=iCol && iCol<100");
        int iRc = 0;
        if (const char* acFail = st_GdtFailure(pzAn, &iRc))
            KEL_ANN_FAIL_STEP(acFail);
        // Tested before anything is replaced, so an annotation of another kind leaves the old
        // relation in place.
        int32_t bYes = 0;
        if (q3_IsAnnDataCell(pzDataCell, &bYes) != 0)
            KEL_ANN_FAIL_STEP("q3_IsAnnDataCell");
        if (bYes == 0)
            KEL_ANN_FAIL_STEP("Data cell is invalid.");
        st_Replace(acName, kelann::Attribute(pzAn), kelann::IndexedKey(s_acIndicatorDataCell, iRow, iCol, s_iPad),
                   kelann::Attribute(pzDataCell));
        int32_t nIndicators = 0;
        int32_t bOK = 0;
        if (q3_GetGdtNumIndicators(pzAn, &nIndicators, iRow, &bOK) != 0)
            KEL_ANN_FAIL_STEP("q3_GetGdtNumIndicators");
        // The setter sits behind the condition, so it runs only when the count is missing or too
        // small, and a larger count is never lowered.
        if ((bOK == 0 || iCol >= nIndicators) && q3_SetGdtNumIndicators(pzAn, iCol + 1, iRow) != 0)
            KEL_ANN_FAIL_STEP("q3_SetGdtNumIndicators");
        return s_iOk;
    });
}

// ---- The reference coordinate system of a row ----

int q3_GetGdtReferenceCsys(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzCsys, int32_t iRow, int32_t* pbOK)
{
    return KXU_GUARD_RC("q3_GetGdtReferenceCsys", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppzCsys && kelann::IsIndexInRange(iRow, s_iPad) && pbOK,
                      "pzAn && ppzCsys && 0 <= iRow && iRow < 100 && pbOK != 0");
        *pbOK = 0;
        *ppzCsys = nullptr;
        int iRc = 0;
        if (const char* acFail = st_GdtFailure(pzAn, &iRc))
            KEL_ANN_FAIL_STEP(acFail);
        // Only the row goes into the key, so a row has one reference system, whatever its number
        // of columns.
        _AX_ATTRIBUTE* pzCsys =
            st_SingleRelated(kelann::Attribute(pzAn), kelann::IndexedKey(s_acReferenceCsys, iRow, -1, s_iPad));
        if (pzCsys == nullptr)
            return s_iOk;
        *ppzCsys = pzCsys;
        *pbOK = 1;
        return s_iOk;
    });
}

int q3_SetGdtReferenceCsys(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzCsys, int32_t iRow)
{
    static const char* const acName = "q3_SetGdtReferenceCsys";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pzCsys && kelann::IsIndexInRange(iRow, s_iPad),
                      "pzAn && pzCsys && 0 <= iRow && iRow < 100");
        int iRc = 0;
        if (const char* acFail = st_GdtFailure(pzAn, &iRc))
            KEL_ANN_FAIL_STEP(acFail);
        // The new handle is cast before the old reference goes, so a bad
        // handle leaves the row as it was.
        const KxmSmartPtr<KxmAttribute> pzNew = kelann::Attribute(pzCsys);
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        st_Replace(acName, pzAttr, kelann::IndexedKey(s_acReferenceCsys, iRow, -1, s_iPad), pzNew);
        // A reference alone is enough to make a row exist: on a frame without a row count, setting
        // it for row 0 stores a count of 1.
        int32_t nRows = 0;
        int32_t bOK = 0;
        if (q3_GetGdtNumRows(pzAn, &nRows, &bOK) != 0)
            KEL_ANN_FAIL_STEP("q3_GetGdtNumRows");
        // Like the cell setters, this writes the property directly and never reduces the count:
        // row 1 of 3 leaves 3.
        if (bOK == 0 || iRow >= nRows)
            pzAttr->SetIntegerProperty(s_acRows, iRow + 1);
        return s_iOk;
    });
}
