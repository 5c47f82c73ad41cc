// Tolerance frames: the count-keeping row and cell setters, driven from the
// rows of the Gdt stem table, and the data cells and reference coordinate
// system of a row.
#include "vuq_element/annotation/KelAnnotationGdt.h"

#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The rows whose setter keeps the counts up, from the same table as the
// accessors: set a value, read it back, remove it.
struct CountedRow {
    // Shown by SCOPED_TRACE, so a failure inside the shared loop tells which table row it came
    // from.
    const char* acStem;
    // The property key without its indices. The test appends "/04" for a row value or "/04/03" for
    // a cell value.
    const char* acKey;
    // 1 for a row value, 2 for a cell value. It picks the key form and decides whether a column
    // count is expected as well.
    int32_t nIndex;
    // Each value travels as a double and both indices are always passed, so integer and floating,
    // row and cell setters fit one pointer type. A row setter ignores the last argument.
    int (*pfnSet)(_AX_ATTRIBUTE*, double, int32_t, int32_t);
    int (*pfnGet)(_AX_ATTRIBUTE*, double*, int32_t, int32_t, int32_t*);
    // Takes no index: one call removes the stem's values of all rows.
    int (*pfnRemove)(_AX_ATTRIBUTE*);
};

// Left undefined on purpose of the type check: a stem whose setter takes anything but int32_t or
// double stops the build instead of being converted silently.
template <class T>
struct Value;
template <>
struct Value<int32_t> {
    static int32_t From(double d) { return static_cast<int32_t>(d); }
};
template <>
struct Value<double> {
    static double From(double d) { return d; }
};
template <class F>
struct SetterOf;
// Matches a setter's pointer type and yields its second parameter. For int (*)(_AX_ATTRIBUTE*,
// double, int32_t) Type is double, and the index parameters fall into the pack I.
template <class T, class... I>
struct SetterOf<int (*)(_AX_ATTRIBUTE*, T, I...)> {
    using Type = T;
};

// The table's Index token selects the argument list and the index count by name pasting. N1W2
// passes i alone, N2W2 passes i and j. A NOSET row with another token would not compile until it
// gets its own pair of macros.
#define KEL_GDT_TEST_IDX_N1W2 i
#define KEL_GDT_TEST_IDX_N2W2 i, j
#define KEL_GDT_TEST_NIDX_N1W2 1
#define KEL_GDT_TEST_NIDX_N2W2 2
// Rows with Access ALL expand to nothing, so they leave no entry in the array.
#define KEL_GDT_TEST_ROW_ALL(Stem, Key, Index)
// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// CountedRow. The getter lambda reads into a variable of the setter's own value type and widens it
// to double afterwards, since the accessor writes through a typed pointer. The trailing comma
// separates this entry from the next one of the table.
#define KEL_GDT_TEST_ROW_NOSET(Stem, Key, Index)                                                              \
    {#Stem, Key, KEL_GDT_TEST_NIDX_##Index,                                                                  \
     [](_AX_ATTRIBUTE* a, double d, int32_t i, int32_t j) {                                                  \
         (void)j;                                                                                            \
         using T = SetterOf<decltype(&q3_Set##Stem)>::Type;                                                  \
         return q3_Set##Stem(a, Value<T>::From(d), KEL_GDT_TEST_IDX_##Index);                                \
     },                                                                                                      \
     [](_AX_ATTRIBUTE* a, double* pd, int32_t i, int32_t j, int32_t* pbOK) {                                 \
         (void)j;                                                                                            \
         using T = SetterOf<decltype(&q3_Set##Stem)>::Type;                                                  \
         T z = T();                                                                                          \
         const int iRc = q3_Get##Stem(a, &z, KEL_GDT_TEST_IDX_##Index, pbOK);                                \
         *pd = static_cast<double>(z);                                                                       \
         return iRc;                                                                                         \
     },                                                                                                      \
     &q3_Remove##Stem},
#define KEL_ANN_STEM_CHECKED(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)            \
    KEL_ANN_CAT(KEL_GDT_TEST_ROW_, Access)(Stem, Key, Index)
// Filled by including the stem table under the macro above, so a new NOSET row is tested without
// an edit here.
const CountedRow s_azCounted[] = {
#include "vuq_element/annotation/KelAnnotationStems_Gdt.def"
};
#undef KEL_ANN_STEM_CHECKED

// The compared 14 characters are exactly "$gdt/indicator", so any key that goes on after that
// prefix matches. These stems are counted under "$gdt/indicators/rr", the other cell stems under
// "$gdt/cols/rr".
bool IsIndicatorStem(const CountedRow& r)
{
    return std::strncmp(r.acKey, "$gdt/indicator", 14) == 0;
}

class GdtAnnotationTest : public anntest::AnnotationFixture {
protected:
    _AX_ATTRIBUTE* NewGdt() { return NewAnnotation(KEL_AN_GDT); }
    std::vector<_AX_ATTRIBUTE*> DataCells(int n)
    {
        std::vector<_AX_ATTRIBUTE*> v;
        for (int k = 0; k < n; ++k)
            v.push_back(NewAnnotation(KEL_AN_DATA_CELL));
        return v;
    }
    // The data cells of a row as read back; pbOK and the length beside.
    struct List {
        int iRc;
        int32_t bOK;
        int32_t nLength;
        std::vector<_AX_ATTRIBUTE*> vpz;
        // Kept apart from the vector, because an empty vector cannot tell a null array from an
        // allocated one without entries.
        bool bNullArray;
    };
    static List ReadCells(_AX_ATTRIBUTE* pzGdt, int32_t iRow)
    {
        List z{};
        // A non-null start value makes bNullArray come out false if the getter returns without
        // writing the array. The -1 in bOK likewise matches neither answer of the flag.
        _AX_ATTRIBUTE** ppz = reinterpret_cast<_AX_ATTRIBUTE**>(&z); // must be overwritten
        z.nLength = -1;
        z.bOK = -1;
        z.iRc = q3_GetGdtDataCell(pzGdt, &ppz, &z.nLength, iRow, &z.bOK);
        // Taken before the pointer is handed to TakeArray, while it still is what the getter
        // returned.
        z.bNullArray = ppz == nullptr;
        z.vpz = anntest::TakeArray(ppz, z.nLength);
        return z;
    }
};

// Runs one scenario for each table row on a fresh frame, so the counts start out missing and every
// number below comes from this stem's setter alone.
TEST_F(GdtAnnotationTest, CountedRowsRoundTripAndCoverTheirIndex)
{
    for (const CountedRow& r : s_azCounted) {
        SCOPED_TRACE(r.acStem);
        _AX_ATTRIBUTE* pzAn = NewGdt();
        const std::string strKey = std::string(r.acKey) + (r.nIndex == 1 ? "/04" : "/04/03");
        double d = -1;
        int32_t bOK = -1;
        // A value that was never written is no error: the call returns 0 and only the flag says
        // that nothing was found.
        ASSERT_EQ(0, r.pfnGet(pzAn, &d, 4, 3, &bOK));
        EXPECT_EQ(0, bOK);

        // 7 is exact both as int32_t and as double, so the value read back can be compared without
        // a tolerance.
        ASSERT_EQ(0, r.pfnSet(pzAn, 7, 4, 3));
        EXPECT_TRUE(HasKey(pzAn, strKey)) << strKey;
        ASSERT_EQ(0, r.pfnGet(pzAn, &d, 4, 3, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(7, d);
        // Counts are one above the highest index: row 4 needs 4 + 1 = 5, and column 3 needs 4.
        EXPECT_EQ(5, IntAt(pzAn, "$gdt/rows")) << "the row count covers row 4";
        if (r.nIndex == 2) {
            const char* acCount = IsIndicatorStem(r) ? "$gdt/indicators/04" : "$gdt/cols/04";
            const char* acOther = IsIndicatorStem(r) ? "$gdt/cols/04" : "$gdt/indicators/04";
            EXPECT_EQ(4, IntAt(pzAn, acCount)) << "the column count covers column 3";
            // A cell setter raises one kind of column count only; raising both would make a row
            // claim columns it does not have.
            EXPECT_FALSE(HasKey(pzAn, acOther));
        }

        // A lower index never lowers a count.
        ASSERT_EQ(0, r.pfnSet(pzAn, 2, 1, 0));
        // Row 1 needs a count of 2 only, so the stored 5 has to stand.
        EXPECT_EQ(5, IntAt(pzAn, "$gdt/rows"));
        if (r.nIndex == 2) {
            // Column counts are held per row. The write to column 0 of row 1 must not touch the 4
            // of row 4.
            EXPECT_EQ(4, IntAt(pzAn, IsIndicatorStem(r) ? "$gdt/indicators/04" : "$gdt/cols/04"));
        }
        ASSERT_EQ(0, r.pfnGet(pzAn, &d, 4, 3, &bOK));
        EXPECT_EQ(7, d) << "another index leaves the value alone";

        // Out of range: refused before anything is written.
        {
            QrvErrorLogScope zLog;
            // The nearest values on either side of the valid range 0..99.
            for (int32_t iBad : {-1, 100}) {
                // A new frame for each bad index, so that a row count found here could only come
                // from the refused call.
                _AX_ATTRIBUTE* pzEmpty = NewGdt();
                EXPECT_EQ(99, r.pfnSet(pzEmpty, 1, iBad, 0));
                EXPECT_FALSE(HasKey(pzEmpty, "$gdt/rows")) << iBad;
                // A row setter ignores the second index and would succeed, so the bad column is
                // tried on cell stems only, with the valid row 0.
                if (r.nIndex == 2) {
                    EXPECT_EQ(99, r.pfnSet(pzEmpty, 1, 0, iBad));
                }
            }
            EXPECT_EQ(99, r.pfnSet(nullptr, 1, 0, 0));
        }

        // The remover takes every row's value, and only this stem's.
        ASSERT_EQ(0, r.pfnRemove(pzAn));
        // Both written places are read again, 4/3 and 1/0, because a remover that stopped after
        // one row would pass a single check.
        ASSERT_EQ(0, r.pfnGet(pzAn, &d, 4, 3, &bOK));
        EXPECT_EQ(0, bOK);
        ASSERT_EQ(0, r.pfnGet(pzAn, &d, 1, 0, &bOK));
        EXPECT_EQ(0, bOK);
        EXPECT_EQ(5, IntAt(pzAn, "$gdt/rows")) << "the counts stay";
    }
}

TEST_F(GdtAnnotationTest, RowCountsAreRaisedNeverLowered)
{
    _AX_ATTRIBUTE* pzAn = NewGdt();
    ASSERT_EQ(0, q3_SetGdtNumRows(pzAn, 10));
    // Value 3 goes to row 2. That row needs a count of 3, below the stored 10.
    ASSERT_EQ(0, q3_SetGdtType(pzAn, 3, 2));
    EXPECT_EQ(10, IntAt(pzAn, "$gdt/rows"));
    ASSERT_EQ(0, q3_SetGdtValue(pzAn, 0.05, 5));
    // The direct setter stores what it is given, even a lower number. Only the raising done by the
    // row and cell setters is one-way, so row 5 now lies beyond the count of 2.
    ASSERT_EQ(0, q3_SetGdtNumRows(pzAn, 2));
    double d = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetGdtValue(pzAn, &d, 5, &bOK));
    EXPECT_EQ(1, bOK) << "the getters do not consult the row count";
    EXPECT_EQ(0.05, d);

    // A negative stored count is raised like a missing one.
    ASSERT_EQ(0, q3_SetGdtNumRows(pzAn, -4));
    // Value 1 at row 0 needs a count of 1. The result is that needed count, not a sum with the
    // stored -4.
    ASSERT_EQ(0, q3_SetGdtModifier(pzAn, 1, 0));
    EXPECT_EQ(1, IntAt(pzAn, "$gdt/rows"));

    // Text rows leave the count alone.
    ASSERT_EQ(0, q3_SetGdtPrefix(pzAn, "<>", 6));
    // The prefix went to row 6, so a setter that kept the count would have left 7 here.
    EXPECT_EQ(1, IntAt(pzAn, "$gdt/rows"));

    // Writing a row value reads the count through its getter, which marks
    // the count's unread warnings as read, not those of the value.
    ASSERT_EQ(0, q3_SetGdtNumRowsWarning(pzAn, KEL_ANN_WARNING_READER, 1, "rows"));
    ASSERT_EQ(0, q3_SetGdtTypeWarning(pzAn, 0, KEL_ANN_WARNING_READER, 1, "type"));
    ASSERT_EQ(0, q3_SetGdtType(pzAn, 4, 0));
    // The status moves from 1 to 2 on the row count only. The type's warning keeps its 1, since
    // writing a type does not read the old one through its getter.
    EXPECT_EQ(2, IntAt(pzAn, "$gdt/rows/$wrn/reader/stat"));
    EXPECT_EQ(1, IntAt(pzAn, "$gdt/type/00/$wrn/reader/stat"));
}

TEST_F(GdtAnnotationTest, DataCellListsReadBackAndRewriteWhole)
{
    _AX_ATTRIBUTE* pzAn = NewGdt();
    const std::vector<_AX_ATTRIBUTE*> vFirst = DataCells(3);
    ASSERT_EQ(0, q3_SetGdtDataCell(pzAn, vFirst.data(), 3, 1));
    // Each position has its own key and must relate exactly one cell; the list length is stored
    // separately under "n".
    for (const char* ac : {"$gdt/data-cell/01/00", "$gdt/data-cell/01/01", "$gdt/data-cell/01/02"})
        EXPECT_EQ(1u, RelatedUnder(pzAn, ac).size()) << ac;
    EXPECT_EQ(3, IntAt(pzAn, "$gdt/data-cell/01/n"));
    EXPECT_FALSE(HasKey(pzAn, "$gdt/rows")) << "the list setter keeps no row count";
    List z = ReadCells(pzAn, 1);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bOK);
    EXPECT_EQ(3, z.nLength);
    EXPECT_EQ(vFirst, z.vpz);

    // A rewrite holds the new cells only, also where the list was longer.
    const std::vector<_AX_ATTRIBUTE*> vSecond = DataCells(2);
    ASSERT_EQ(0, q3_SetGdtDataCell(pzAn, vSecond.data(), 2, 1));
    z = ReadCells(pzAn, 1);
    EXPECT_EQ(1, z.bOK);
    EXPECT_EQ(vSecond, z.vpz);
    // Comparing the whole list shows that the old first cell is gone, not merely joined by the new
    // one.
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{vSecond[0]}, RelatedUnder(pzAn, "$gdt/data-cell/01/00"));
    // The third cell of the longer list is really removed, not just hidden behind the new length
    // of 2.
    EXPECT_TRUE(RelatedUnder(pzAn, "$gdt/data-cell/01/02").empty());

    // Nothing written for an empty list, nor for a bad entry anywhere.
    ASSERT_EQ(0, q3_SetGdtDataCell(pzAn, vFirst.data(), 0, 1));
    // A count of 0 returns success and keeps the old list, so this setter cannot be used to clear
    // a row.
    EXPECT_EQ(vSecond, ReadCells(pzAn, 1).vpz);
    struct Bad {
        const char* acName;
        _AX_ATTRIBUTE* pzEntry;
        int iRc;
        const char* acText;
    } const azBad[] = {
        {"datum", NewAnnotation(KEL_AN_DATUM), 11, "Data cell is invalid."},
        {"plain attribute", NewAnnotation(0), 11, "Data cell is invalid."},
        {"null", nullptr, 10, "q3_IsAnnDataCell"},
    };
    for (const Bad& b : azBad) {
        SCOPED_TRACE(b.acName);
        QrvErrorLogScope zLog;
        // The bad entry comes last. A setter that checked each cell just before writing it would
        // already have replaced positions 0 and 1 when it met the third.
        std::vector<_AX_ATTRIBUTE*> v = {vFirst[0], vFirst[1], b.pzEntry};
        EXPECT_EQ(b.iRc, q3_SetGdtDataCell(pzAn, v.data(), 3, 1));
        EXPECT_TRUE(QrvErrorLogScope::Has("q3_SetGdtDataCell", b.acText));
        EXPECT_EQ(vSecond, ReadCells(pzAn, 1).vpz);
        EXPECT_EQ(2, IntAt(pzAn, "$gdt/data-cell/01/n"));
    }
}

TEST_F(GdtAnnotationTest, DataCellListsThatAreIncompleteReadAsNone)
{
    // The stored length and the related cells are set independently, to build states that the list
    // setter would not produce.
    struct Case {
        const char* acName;
        int32_t nStored; // "$gdt/data-cell/02/n"
        int nRelated;    // cells related at 0 .. nRelated-1
        int iRc;
        int32_t bOK;
    } const azCase[] = {
        {"complete", 2, 2, 0, 1},
        {"empty", 0, 0, 0, 1},
        {"cell missing in the middle", 3, 1, 0, 0},
        {"negative count", -2, 1, 10, 0},
        {"count far beyond the cells", INT32_MAX, 1, 0, 0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        _AX_ATTRIBUTE* pzAn = NewGdt();
        const std::vector<_AX_ATTRIBUTE*> v = DataCells(c.nRelated);
        for (int k = 0; k < c.nRelated; ++k) {
            const std::string strKey = "$gdt/data-cell/02/0" + std::to_string(k);
            Attr(pzAn)->InsertElementProperty(strKey.c_str(), mox::KxmSmartPtr<mox::KxmElement>(Attr(v[k])));
        }
        // Adds a cell at position 2 beside the one at 0, which leaves a gap at 1 under a stored
        // length of 3.
        if (c.nRelated == 1 && c.nStored == 3)
            Attr(pzAn)->InsertElementProperty("$gdt/data-cell/02/02", mox::KxmSmartPtr<mox::KxmElement>(Attr(
                                                                          NewAnnotation(KEL_AN_DATA_CELL))));
        Attr(pzAn)->SetIntegerProperty("$gdt/data-cell/02/n", c.nStored);
        const List z = ReadCells(pzAn, 2);
        EXPECT_EQ(c.iRc, z.iRc);
        EXPECT_EQ(c.bOK, z.bOK);
        EXPECT_EQ(c.nStored, z.nLength) << "the length is the stored count";
        // An empty list has a null array too, so callers must use the flag, not the pointer, to
        // tell an empty list from none.
        EXPECT_EQ(c.bOK == 0 || c.nStored == 0, z.bNullArray);
        // Only the negative count fails in the allocation step. A missing cell, even under a
        // length of INT32_MAX, returns 0 without that log entry.
        EXPECT_EQ(c.iRc != 0, QrvErrorLogScope::Has("q3_GetGdtDataCell", "ax_calloc"));
    }
    // A row without a list.
    const List z = ReadCells(NewGdt(), 0);
    EXPECT_EQ(0, z.iRc);
    // Without a stored length the flag is 0, while the "empty" case above, with a stored 0, gives
    // 1.
    EXPECT_EQ(0, z.bOK);
    EXPECT_EQ(0, z.nLength);
}

TEST_F(GdtAnnotationTest, DataCellListAccessorsCheckArgumentsAndKind)
{
    _AX_ATTRIBUTE* pzGdt = NewGdt();
    _AX_ATTRIBUTE* pzDatum = NewAnnotation(KEL_AN_DATUM);
    _AX_ATTRIBUTE** ppz = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    const std::vector<_AX_ATTRIBUTE*> v = DataCells(1);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetGdtDataCell(pzGdt, &ppz, &n, 0, nullptr)) << "a null found flag";
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzAn && pnLength && pppzDataCell && pbOK"));
    EXPECT_EQ(99, q3_GetGdtDataCell(pzGdt, &ppz, &n, 100, &bOK));
    EXPECT_EQ(99, q3_GetGdtDataCell(nullptr, &ppz, &n, 0, &bOK));
    EXPECT_EQ(99, q3_SetGdtDataCell(pzGdt, v.data(), 1, -1));
    EXPECT_EQ(99, q3_SetGdtDataCell(pzGdt, nullptr, 1, 0));
    // Clears the argument errors raised above, so the text looked for next belongs to the kind
    // check.
    erClear();
    EXPECT_EQ(21, q3_GetGdtDataCell(pzDatum, &ppz, &n, 0, &bOK));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_GetGdtDataCell", "Gdt is invalid."));
    // The flag started at -1, so a 0 shows that it was written although the call failed.
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(nullptr, ppz);
    EXPECT_EQ(21, q3_SetGdtDataCell(pzDatum, v.data(), 1, 0));
    EXPECT_FALSE(HasKey(pzDatum, "$gdt/data-cell/00/n"));
}

TEST_F(GdtAnnotationTest, IndicatorDataCellsAndReferenceSystemsReplaceTheirPredecessor)
{
    _AX_ATTRIBUTE* pzAn = NewGdt();
    const std::vector<_AX_ATTRIBUTE*> vCell = DataCells(2);
    ASSERT_EQ(0, q3_SetGdtIndicatorDataCell(pzAn, vCell[0], 2, 5));
    ASSERT_EQ(0, q3_SetGdtIndicatorDataCell(pzAn, vCell[1], 2, 5));
    _AX_ATTRIBUTE* pz = nullptr;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetGdtIndicatorDataCell(pzAn, &pz, 2, 5, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(vCell[1], pz) << "a second write replaces the first and stays readable";
    // Cell 2/5 raises two counts: column 5 gives 6 indicators for row 2, and row 2 gives 3 rows.
    EXPECT_EQ(6, IntAt(pzAn, "$gdt/indicators/02"));
    EXPECT_EQ(3, IntAt(pzAn, "$gdt/rows"));

    // A list written by an adding setter reads its first entry.
    Attr(pzAn)->InsertElementProperty("$gdt/indicator-data-cell/02/05",
                                      mox::KxmSmartPtr<mox::KxmElement>(Attr(vCell[0])));
    // The direct insert adds vCell[0] behind vCell[1] under the same key. The getter returns the
    // entry that was there first.
    ASSERT_EQ(0, q3_GetGdtIndicatorDataCell(pzAn, &pz, 2, 5, &bOK));
    EXPECT_EQ(vCell[1], pz);

    // Reference planes serve here because the setter accepts any annotation attribute and makes no
    // test for one kind.
    _AX_ATTRIBUTE* pzCsysA = NewAnnotation(KEL_AN_REF_PLANE);
    _AX_ATTRIBUTE* pzCsysB = NewAnnotation(KEL_AN_REF_PLANE);
    ASSERT_EQ(0, q3_GetGdtReferenceCsys(pzAn, &pz, 7, &bOK));
    EXPECT_EQ(0, bOK);
    // The pointer still held vCell[1] from the read before, so null proves that the getter resets
    // it when nothing is found.
    EXPECT_EQ(nullptr, pz);
    ASSERT_EQ(0, q3_SetGdtReferenceCsys(pzAn, pzCsysA, 7));
    ASSERT_EQ(0, q3_SetGdtReferenceCsys(pzAn, pzCsysB, 7));
    ASSERT_EQ(0, q3_GetGdtReferenceCsys(pzAn, &pz, 7, &bOK));
    EXPECT_EQ(pzCsysB, pz);
    EXPECT_EQ(8, IntAt(pzAn, "$gdt/rows"));

    // A handle of no attribute is refused before the old system goes.
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_SetGdtReferenceCsys(pzAn, reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]), 7));
    }
    ASSERT_EQ(0, q3_GetGdtReferenceCsys(pzAn, &pz, 7, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(pzCsysB, pz);
}

TEST_F(GdtAnnotationTest, SingleElementAccessorsFailWith99)
{
    _AX_ATTRIBUTE* pzGdt = NewGdt();
    _AX_ATTRIBUTE* pzDatum = NewAnnotation(KEL_AN_DATUM);
    _AX_ATTRIBUTE* pzCell = NewAnnotation(KEL_AN_DATA_CELL);
    _AX_ATTRIBUTE* pz = nullptr;
    int32_t bOK = -1;
    struct Case {
        const char* acName;
        int iRc;
        // For a failed step, the logged text; for a refused argument, the start of the checked
        // condition. The leading "pzAn" tells the two apart in the loop below.
        const char* acText;
    };
    QrvErrorLogScope zLog;
    // All calls run here, in order, while the array is being filled. The log scope must therefore
    // be open before it, and the loop only compares the stored codes and searches the collected
    // log.
    const Case azCase[] = {
        {"q3_GetGdtIndicatorDataCell", q3_GetGdtIndicatorDataCell(pzDatum, &pz, 0, 0, &bOK), "Gdt is invalid."},
        {"q3_GetGdtIndicatorDataCell", q3_GetGdtIndicatorDataCell(pzGdt, &pz, 0, 100, &bOK), "pzAn && ppzDataCell"},
        {"q3_GetGdtIndicatorDataCell", q3_GetGdtIndicatorDataCell(pzGdt, &pz, 0, 0, nullptr), "pzAn && ppzDataCell"},
        {"q3_SetGdtIndicatorDataCell", q3_SetGdtIndicatorDataCell(pzDatum, pzCell, 0, 0), "Gdt is invalid."},
        {"q3_SetGdtIndicatorDataCell", q3_SetGdtIndicatorDataCell(pzGdt, pzDatum, 0, 0), "Data cell is invalid."},
        {"q3_SetGdtIndicatorDataCell", q3_SetGdtIndicatorDataCell(pzGdt, pzCell, -1, 0), "pzAn && pzDataCell"},
        {"q3_GetGdtReferenceCsys", q3_GetGdtReferenceCsys(pzDatum, &pz, 0, &bOK), "Gdt is invalid."},
        {"q3_GetGdtReferenceCsys", q3_GetGdtReferenceCsys(pzGdt, &pz, 100, &bOK), "pzAn && ppzCsys"},
        {"q3_SetGdtReferenceCsys", q3_SetGdtReferenceCsys(pzDatum, pzCell, 0), "Gdt is invalid."},
        {"q3_SetGdtReferenceCsys", q3_SetGdtReferenceCsys(pzGdt, nullptr, 0), "pzAn && pzCsys"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(std::string(c.acName) + ": " + c.acText);
        EXPECT_EQ(99, c.iRc);
        // Argument checks are raised as such; failed steps are logged under
        // the accessor's name.
        const bool bCheck = std::strncmp(c.acText, "pzAn", 4) == 0;
        EXPECT_TRUE(bCheck ? QrvErrorLogScope::Raised(c.acText) : QrvErrorLogScope::Has(c.acName, c.acText));
    }
    // The refused calls on the valid frame and on the datum have left no property behind.
    EXPECT_FALSE(HasKey(pzGdt, "$gdt/indicator-data-cell/00/00"));
    EXPECT_FALSE(HasKey(pzDatum, "$gdt/reference_csys/00"));
}

} // namespace
