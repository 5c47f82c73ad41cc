// Tables, table cells and reference planes: the cell grid, the row heights
// and column widths with the counts they keep up, and the stored types of
// the reference plane's point and directions.
#include "vuq_element/annotation/KelAnnotationTable.h"

#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/q3_GetAnnType.h"

#include "vuq_env/environment/KacElementCast.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test one fresh table annotation in body A. The helpers check results twice over,
// through the q3_ functions and through the raw "$table/..." properties, so that a setter and a
// getter sharing the same mistake do not hide it.
class AnnotationTableTest : public anntest::AnnotationFixture {
protected:
    void SetUp() override
    {
        // NewAnnotation creates the table in BodyA(), which belongs to the base fixture, so the
        // base set-up has to run before it.
        AnnotationFixture::SetUp();
        m_pzTable = NewAnnotation(KEL_AN_TABLE);
    }
    // Reads one position with q3_GetTableCell, compares the result code with iWant and hands back
    // whatever the getter left in the output pointer. The default iWant of 0 expects success, also
    // for an empty position.
    _AX_ATTRIBUTE* Cell(int32_t iRow, int32_t iCol, int32_t* pbOK, int iWant = 0)
    {
        // The output starts as the fixture's own address, which is neither null nor a cell. A test
        // that expects nullptr therefore proves that the getter wrote it.
        _AX_ATTRIBUTE* pz = reinterpret_cast<_AX_ATTRIBUTE*>(this); // not a cell
        EXPECT_EQ(iWant, q3_GetTableCell(m_pzTable, &pz, iRow, iCol, pbOK)) << iRow << "," << iCol;
        return pz;
    }
    // Reads both counts as raw properties, not through the count getters. A missing count comes
    // back as s_iAbsent, so passing that value checks that the count was not created.
    void ExpectCounts(int32_t nRows, int32_t nCols, const char* acWhen)
    {
        EXPECT_EQ(nRows, IntAt(m_pzTable, "$table/rows")) << acWhen;
        EXPECT_EQ(nCols, IntAt(m_pzTable, "$table/cols")) << acWhen;
    }
    // Gives the type code stored with the property, which distinguishes values that read back as
    // the same three doubles.
    uint32_t StoredType(_AX_ATTRIBUTE* pzAn, const char* acKey)
    {
        return Attr(pzAn)->GetPropertyType(mox::KxmPropertyKey(acKey)).GetValue();
    }
    // Adds an element under the key without q3_SetTableCell: nothing is replaced, the kind is not
    // checked and the counts stay as they are. Tests use it to build states that the setter
    // refuses or would tidy up.
    void Relate(_AX_ATTRIBUTE* pzFrom, const std::string& strKey, const mox::KxmSmartPtr<mox::KxmElement>& pzTo)
    {
        Attr(pzFrom)->InsertElementProperty(strKey.c_str(), pzTo);
    }

    // Handle of the table made in SetUp. The attribute lives in body A and is not released here.
    _AX_ATTRIBUTE* m_pzTable = nullptr;
};

// Has to equal the default of iAbsent in AnnotationFixture::IntAt, or the checks for an absent
// count would compare with the wrong number.
const int32_t s_iAbsent = -12345; // IntAt of a missing count

// Each count ends up as the larger of its old value and the index plus one, rows and columns
// independently of each other.
TEST_F(AnnotationTableTest, PlacingCellsRaisesTheCountsToCoverThemAndNeverLowersThem)
{
    // Placing at (5, 2) gives 6 rows and 3 columns. Then (1, 7) needs 2 rows and 8 columns, so the
    // rows stay 6 and the columns rise to 8. Index 99999 is the highest allowed and gives 100000.
    const struct {
        int32_t iRow;
        int32_t iCol;
        int32_t nRows;
        int32_t nCols;
        const char* acKey;
    } aStep[] = {
        {5, 2, 6, 3, "$table/cell/00005/00002"},
        {1, 7, 6, 8, "$table/cell/00001/00007"},
        {0, 0, 6, 8, "$table/cell/00000/00000"},
        {99999, 99999, 100000, 100000, "$table/cell/99999/99999"},
        {3, 3, 100000, 100000, "$table/cell/00003/00003"},
    };
    // Filled in the order of aStep, so that one index k later finds both the cell and its
    // position.
    std::vector<_AX_ATTRIBUTE*> vpzCell;
    for (const auto& s : aStep) {
        SCOPED_TRACE(s.acKey);
        _AX_ATTRIBUTE* pzCell = NewAnnotation(KEL_AN_TABLE_CELL);
        vpzCell.push_back(pzCell);
        ASSERT_EQ(0, q3_SetTableCell(m_pzTable, pzCell, s.iRow, s.iCol));
        // Comparing the whole list also shows that exactly one cell is related under the key, not
        // just that this one is among them.
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzCell}, RelatedUnder(m_pzTable, s.acKey));
        ExpectCounts(s.nRows, s.nCols, s.acKey);
    }
    // Every cell stays where it was placed, also after the count is lowered.
    ASSERT_EQ(0, q3_SetTableNumCols(m_pzTable, 2));
    // Starts at neither 0 nor 1, so a getter that leaves the flag unwritten fails the check.
    int32_t bOK = -1;
    for (size_t k = 0; k < vpzCell.size(); ++k) {
        // With the column count at 2, the cells in columns 2, 7, 99999 and 3 lie outside it and
        // are still found. The getter goes by the key of the position and not by the count.
        EXPECT_EQ(vpzCell[k], Cell(aStep[k].iRow, aStep[k].iCol, &bOK)) << aStep[k].acKey;
        EXPECT_EQ(1, bOK);
    }
    // Reads the lowered count back through the interface as well. Lowering it below occupied
    // columns is accepted.
    int32_t n = 0;
    ASSERT_EQ(0, q3_GetTableNumCols(m_pzTable, &n, &bOK));
    EXPECT_EQ(2, n) << "a count written directly is kept as written";
}

// Placement replaces the content of one key. Relating the new cell without dropping the old one
// would leave two cells there, and the getter would go on returning the older.
TEST_F(AnnotationTableTest, APlacedCellReplacesTheCellAtItsPosition)
{
    _AX_ATTRIBUTE* pzA = NewAnnotation(KEL_AN_TABLE_CELL);
    _AX_ATTRIBUTE* pzB = NewAnnotation(KEL_AN_TABLE_CELL);
    const char* acKey = "$table/cell/00002/00004";
    ASSERT_EQ(0, q3_SetTableCell(m_pzTable, pzA, 2, 4));
    // Placing the same cell again must not relate it a second time.
    ASSERT_EQ(0, q3_SetTableCell(m_pzTable, pzA, 2, 4));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzA}, RelatedUnder(m_pzTable, acKey)) << "the same cell once";
    ASSERT_EQ(0, q3_SetTableCell(m_pzTable, pzB, 2, 4));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzB}, RelatedUnder(m_pzTable, acKey));
    int32_t bOK = -1;
    EXPECT_EQ(pzB, Cell(2, 4, &bOK)) << "the position reads what was placed last";
    EXPECT_EQ(1, bOK);
    // The same cell may stand at several positions; the others stay.
    ASSERT_EQ(0, q3_SetTableCell(m_pzTable, pzB, 0, 1));
    // Puts pzA back where pzB stood. Replacement is tied to the position, so pzB has to survive at
    // (0, 1).
    ASSERT_EQ(0, q3_SetTableCell(m_pzTable, pzA, 2, 4));
    EXPECT_EQ(pzB, Cell(0, 1, &bOK));
    EXPECT_EQ(pzA, Cell(2, 4, &bOK));
}

// With several cells under one key, the one related first is returned, without an error.
TEST_F(AnnotationTableTest, APositionHoldingSeveralCellsReadsTheFirst)
{
    // As a table written before placement replaced the earlier cell.
    _AX_ATTRIBUTE* pzA = NewAnnotation(KEL_AN_TABLE_CELL);
    _AX_ATTRIBUTE* pzB = NewAnnotation(KEL_AN_TABLE_CELL);
    // Relate is needed here because q3_SetTableCell would replace pzA by pzB.
    Relate(m_pzTable, "$table/cell/00001/00001", Attr(pzA));
    Relate(m_pzTable, "$table/cell/00001/00001", Attr(pzB));
    int32_t bOK = -1;
    EXPECT_EQ(pzA, Cell(1, 1, &bOK));
    EXPECT_EQ(1, bOK);
}

// Covers the three outcomes of the getter: a cell found, an empty position with result 0 and flag
// 0, and failures with result 99.
TEST_F(AnnotationTableTest, ReadingTheGrid)
{
    _AX_ATTRIBUTE* pzCell = NewAnnotation(KEL_AN_TABLE_CELL);
    Relate(m_pzTable, "$table/cell/99999/00000", Attr(pzCell));
    int32_t bOK = -1;
    EXPECT_EQ(pzCell, Cell(99999, 0, &bOK)) << "the top row, by its five-digit key";
    EXPECT_EQ(1, bOK);
    // The indices of the filled position swapped. The key has the row first and the column second,
    // so "00000/99999" is a different key from "99999/00000".
    EXPECT_EQ(nullptr, Cell(0, 99999, &bOK)) << "an empty position";
    EXPECT_EQ(0, bOK);

    // The kind of the related annotation is not checked; an element that
    // is no attribute is.
    _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_TEXT);
    // A text annotation under a cell key is returned like a cell, although q3_SetTableCell would
    // refuse to place it.
    Relate(m_pzTable, "$table/cell/00007/00007", Attr(pzText));
    EXPECT_EQ(pzText, Cell(7, 7, &bOK));
    Relate(m_pzTable, "$table/cell/00008/00008",
           vuq::KacElementCast::GetElementForAttrUse(m_zCubeA.vFace[0], true));
    {
        // The inner block ends this log scope before the later cases open their own.
        QrvErrorLogScope zLog;
        bOK = -1;
        // The related element is a face, so the conversion to an attribute fails. The result is
        // 99, and the outputs are still set to null and 0.
        EXPECT_EQ(nullptr, Cell(8, 8, &bOK, 99));
        EXPECT_EQ(0, bOK);
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "!pzAttr.IsNull()"));
        EXPECT_TRUE(QrvErrorLogScope::Has("q3_GetTableCell", ""));
    }

    const struct {
        const char* acName;
        int32_t iRow;
        int32_t iCol;
    } aBad[] = {{"row 100000", 100000, 0}, {"row -1", -1, 0}, {"column 100000", 0, 100000}, {"column -1", 0, -1}};
    // An index outside 0..99999 is refused before the outputs are reset, unlike the failures above
    // and below that leave null and 0.
    for (const auto& c : aBad) {
        QrvErrorLogScope zLog;
        // Seeded with a valid handle, so that a reset to null would be noticed.
        _AX_ATTRIBUTE* pz = pzText;
        bOK = -1;
        EXPECT_EQ(99, q3_GetTableCell(m_pzTable, &pz, c.iRow, c.iCol, &bOK)) << c.acName;
        EXPECT_EQ(pzText, pz) << c.acName << ": outputs untouched";
        EXPECT_EQ(-1, bOK) << c.acName;
    }
    QrvErrorLogScope zLog;
    _AX_ATTRIBUTE* pz = pzText;
    // A wrong table kind is found after the outputs have been cleared, so pz loses its seeded
    // value here.
    EXPECT_EQ(99, q3_GetTableCell(NewAnnotation(KEL_AN_REF_PLANE), &pz, 0, 0, &bOK));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_GetTableCell", "Table is invalid."));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(0, bOK);
    // The flag is a required output, and a null pointer for it is refused.
    EXPECT_EQ(99, q3_GetTableCell(m_pzTable, &pz, 0, 0, nullptr));
}

// All cases share one table whose state is checked after each case, so a refused call that left a
// cell or a count behind is reported under its own name.
TEST_F(AnnotationTableTest, RefusedPlacementsChangeNothing)
{
    _AX_ATTRIBUTE* pzCell = NewAnnotation(KEL_AN_TABLE_CELL);
    // A face handle forced into the attribute type, to reach the test of the element itself and
    // not just of its annotation kind.
    _AX_ATTRIBUTE* pzFace = reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]);
    const struct {
        const char* acName;
        _AX_ATTRIBUTE* pzTable;
        _AX_ATTRIBUTE* pzCell;
        int32_t iRow;
        int32_t iCol;
        const char* acLogged;
    } aCase[] = {
        {"column 100000", m_pzTable, pzCell, 0, 100000, nullptr},
        {"row -1", m_pzTable, pzCell, -1, 0, nullptr},
        {"null cell", m_pzTable, nullptr, 0, 0, nullptr},
        {"null table", nullptr, pzCell, 0, 0, nullptr},
        {"text as cell", m_pzTable, NewAnnotation(KEL_AN_TEXT), 1, 1, "Table cell is invalid."},
        {"no annotation as cell", m_pzTable, NewAnnotation(0), 1, 1, "Table cell is invalid."},
        {"face as cell", m_pzTable, pzFace, 1, 1, "q3_IsAnnTableCell"},
        {"plane as table", NewAnnotation(KEL_AN_REF_PLANE), pzCell, 1, 1, "Table is invalid."},
    };
    for (const auto& c : aCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_SetTableCell(c.pzTable, c.pzCell, c.iRow, c.iCol)) << c.acName;
        // Cases with a null acLogged check the result code alone.
        if (c.acLogged != nullptr) {
            EXPECT_TRUE(QrvErrorLogScope::Has("q3_SetTableCell", c.acLogged)) << c.acName;
        }
        EXPECT_TRUE(RelatedUnder(m_pzTable, "$table/cell/00001/00001").empty()) << c.acName;
        EXPECT_TRUE(RelatedUnder(m_pzTable, "$table/cell/00000/00000").empty()) << c.acName;
        // The table starts without counts and must still have none. Writing a 0 would count as a
        // change too.
        ExpectCounts(s_iAbsent, s_iAbsent, c.acName);
    }
}

// A failing placement is not rolled back. The cell is related first, then the row count is raised,
// then the column count is read, and there it fails.
TEST_F(AnnotationTableTest, AnUnreadableCountFailsThePlacementAfterTheCellIsPlaced)
{
    _AX_ATTRIBUTE* pzCell = NewAnnotation(KEL_AN_TABLE_CELL);
    // Text where an integer is expected makes the column count unreadable, while the row count is
    // just absent.
    Attr(m_pzTable)->SetTextProperty("$table/cols", "three");
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_SetTableCell(m_pzTable, pzCell, 4, 2));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_SetTableCell", "q3_GetTableNumCols"));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzCell}, RelatedUnder(m_pzTable, "$table/cell/00004/00002"));
    // Row 4 needs 5 rows. The value shows that the rows were finished before the columns failed.
    EXPECT_EQ(5, IntAt(m_pzTable, "$table/rows"));
}

// Runs the same checks for row heights and column widths, since the two function pairs differ in
// their keys and in the count they raise.
TEST_F(AnnotationTableTest, HeightsAndWidthsRaiseTheirCount)
{
    using Setter = int (*)(_AX_ATTRIBUTE*, double, int32_t);
    using Getter = int (*)(_AX_ATTRIBUTE*, double*, int32_t, int32_t*);
    // The two rows mirror each other: the count that one family raises is the one the other must
    // leave alone.
    const struct {
        const char* acName;
        Setter pfnSet;
        Getter pfnGet;
        const char* acCount;
        const char* acOtherCount;
        const char* acKey; // of index 7
    } aFamily[] = {
        {"heights", q3_SetTableRowHeight, q3_GetTableRowHeight, "$table/rows", "$table/cols", "$table/rowheight/00007"},
        {"widths", q3_SetTableColWidth, q3_GetTableColWidth, "$table/cols", "$table/rows", "$table/colwidth/00007"},
    };
    // Index 7 needs a count of 8. A count of 7 covers indices 0..6 and is raised, 10 already
    // covers it and stays, and -4 is read as a number that is too low, not as an error.
    const struct {
        const char* acName;
        int32_t nBefore; // s_iAbsent: no count
        int32_t nAfter;
    } aCount[] = {{"no count", s_iAbsent, 8}, {"count 3", 3, 8}, {"count 7", 7, 8}, {"count 10", 10, 10},
                  {"negative count", -4, 8}};
    for (const auto& f : aFamily) {
        for (const auto& c : aCount) {
            SCOPED_TRACE(std::string(f.acName) + ", " + c.acName);
            // A new table for each case, because a count raised by an earlier case would hide the
            // next one.
            _AX_ATTRIBUTE* pzTable = NewAnnotation(KEL_AN_TABLE);
            if (c.nBefore != s_iAbsent)
                Attr(pzTable)->SetIntegerProperty(f.acCount, c.nBefore);
            ASSERT_EQ(0, f.pfnSet(pzTable, 3.5, 7));
            double d = 0;
            ASSERT_TRUE(Attr(pzTable)->GetFloatingPointProperty(f.acKey, &d));
            EXPECT_EQ(3.5, d);
            EXPECT_EQ(c.nAfter, IntAt(pzTable, f.acCount));
            EXPECT_EQ(s_iAbsent, IntAt(pzTable, f.acOtherCount)) << "the other count is not touched";
            int32_t bOK = -1;
            d = 0;
            ASSERT_EQ(0, f.pfnGet(pzTable, &d, 7, &bOK));
            EXPECT_EQ(1, bOK);
            EXPECT_EQ(3.5, d);
            // Index 6 lies below the count of at least 8 but has no value. That is result 0 with
            // flag 0, not a failure.
            ASSERT_EQ(0, f.pfnGet(pzTable, &d, 6, &bOK));
            EXPECT_EQ(0, bOK) << "an index never set, whatever the count says";
        }
    }
}

// Indices run from 0 to 99999 for heights and widths alike, and a refused index writes neither a
// value nor a count.
TEST_F(AnnotationTableTest, HeightAndWidthIndicesAreBoundedAndTheCountIsChecked)
{
    _AX_ATTRIBUTE* pzTable = NewAnnotation(KEL_AN_TABLE);
    // The highest valid index, which raises the count to 99999 + 1.
    ASSERT_EQ(0, q3_SetTableColWidth(pzTable, 1.25, 99999));
    EXPECT_EQ(100000, IntAt(pzTable, "$table/cols"));
    // The nearest invalid value on either side of the range.
    for (int32_t iBad : {-1, 100000}) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_SetTableRowHeight(pzTable, 2.0, iBad)) << iBad;
        EXPECT_EQ(99, q3_SetTableColWidth(pzTable, 2.0, iBad)) << iBad;
        double d = -1;
        int32_t bOK = -1;
        EXPECT_EQ(99, q3_GetTableColWidth(pzTable, &d, iBad, &bOK)) << iBad;
        EXPECT_EQ(-1, bOK);
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "pzAn && peType && pbOK && 0<=iIndex && iIndex<nMax"));
    }
    // Both refused heights left the row count uncreated. The column count exists from the valid
    // width above.
    EXPECT_EQ(s_iAbsent, IntAt(pzTable, "$table/rows"));

    // A count that cannot be read: the value is written, the result is 1.
    Attr(pzTable)->SetTextProperty("$table/rows", "many");
    QrvErrorLogScope zLog;
    // The result differs from q3_SetTableCell, which gives 99 for an unreadable count. In both
    // functions the value is stored before the count is read, so a failure does not mean that
    // nothing changed.
    EXPECT_EQ(1, q3_SetTableRowHeight(pzTable, 4.5, 2));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_SetTableRowHeight", "q3_GetTableNumRows"));
    double d = 0;
    EXPECT_TRUE(Attr(pzTable)->GetFloatingPointProperty("$table/rowheight/00002", &d));
    EXPECT_EQ(4.5, d);
}

// The removers take no index: one call clears the values at every index, but neither the count nor
// the warning records go with them.
TEST_F(AnnotationTableTest, HeightAndWidthRemoversTakeEveryIndexAndKeepTheWarnings)
{
    _AX_ATTRIBUTE* pzTable = NewAnnotation(KEL_AN_TABLE);
    // Sets both ends of the index range and one index between, so a remover that stops early or
    // skips gaps is caught. The fractions keep heights and widths apart.
    for (int32_t i : {0, 4, 99999}) {
        ASSERT_EQ(0, q3_SetTableRowHeight(pzTable, i + 0.5, i));
        ASSERT_EQ(0, q3_SetTableColWidth(pzTable, i + 0.25, i));
    }
    // Index 3 has no width. A warning can be stored without the value it belongs to.
    ASSERT_EQ(0, q3_SetTableColWidthWarning(pzTable, 3, KEL_ANN_WARNING_WRITER, 1, "rounded"));
    EXPECT_EQ(1, IntAt(pzTable, "$table/colwidth/00003/$wrn/writer/stat"));
    ASSERT_EQ(0, q3_SetTableRowHeightWarning(pzTable, 4, KEL_ANN_WARNING_READER, 1, "clipped"));
    ASSERT_EQ(0, q3_RemoveTableRowHeight(pzTable));
    double d = 0;
    int32_t bOK = -1;
    for (int32_t i : {0, 4, 99999}) {
        ASSERT_EQ(0, q3_GetTableRowHeight(pzTable, &d, i, &bOK));
        EXPECT_EQ(0, bOK) << i;
        ASSERT_EQ(0, q3_GetTableColWidth(pzTable, &d, i, &bOK));
        EXPECT_EQ(1, bOK) << i << ": the widths stay";
    }
    // The warning's key lies below the key of the removed height, so the removal has to match the
    // value's key itself and not everything that begins with it.
    EXPECT_EQ(1, IntAt(pzTable, "$table/rowheight/00004/$wrn/reader/stat")) << "warnings stay";
    EXPECT_EQ(100000, IntAt(pzTable, "$table/rows")) << "the count stays";
    EXPECT_EQ(0, q3_RemoveTableRowHeight(pzTable)) << "nothing left to remove";
    ASSERT_EQ(0, q3_RemoveTableColWidth(pzTable));
    ASSERT_EQ(0, q3_GetTableColWidth(pzTable, &d, 4, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(1, IntAt(pzTable, "$table/colwidth/00003/$wrn/writer/stat"));
}

// Reading a width turns its warning from status 1, unread, to 2, read. Index 4 carries the same
// warning and is not read, so it shows whether the change spreads.
TEST_F(AnnotationTableTest, ReadingAnIndexedSizeMarksOnlyThatIndexsWarnings)
{
    _AX_ATTRIBUTE* pzTable = NewAnnotation(KEL_AN_TABLE);
    ASSERT_EQ(0, q3_SetTableColWidth(pzTable, 2.0, 3));
    ASSERT_EQ(0, q3_SetTableColWidth(pzTable, 2.0, 4));
    for (int32_t i : {3, 4})
        ASSERT_EQ(0, q3_SetTableColWidthWarning(pzTable, i, KEL_ANN_WARNING_WRITER, 1, "w"));
    double d = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetTableColWidth(pzTable, &d, 3, &bOK));
    int32_t iStat = 0;
    // The text output is passed as null, and the call still succeeds with the status alone.
    ASSERT_EQ(0, q3_GetTableColWidthWarning(pzTable, 3, KEL_ANN_WARNING_WRITER, &iStat, nullptr, &bOK));
    EXPECT_EQ(2, iStat);
    // The raw property holds 2 as well, so the change is stored and not just reported.
    EXPECT_EQ(2, IntAt(pzTable, "$table/colwidth/00003/$wrn/writer/stat"));
    EXPECT_EQ(1, IntAt(pzTable, "$table/colwidth/00004/$wrn/writer/stat"));
}

// The stored type of each value decides what a transformation does to it: a translation shifts the
// origin and leaves both directions as they were.
TEST_F(AnnotationTableTest, ThePlanesPointMovesWithTheModelAndItsDirectionsOnlyTurn)
{
    _AX_ATTRIBUTE* pzPlane = NewAnnotation(KEL_AN_REF_PLANE);
    const double adO[3] = {1, 2, 3};
    const double adU[3] = {0, 0, 2}; // not of unit length: stored as given
    const double adV[3] = {0, 3, 0};
    ASSERT_EQ(0, q3_SetRefPlaneOrigin(pzPlane, adO));
    ASSERT_EQ(0, q3_SetRefPlaneU(pzPlane, adU));
    ASSERT_EQ(0, q3_SetRefPlaneV(pzPlane, adV));
    // The origin has a type code of its own, while u and v share another. Storing a direction with
    // the origin's code would make it move with the model.
    EXPECT_EQ(0x10004u, StoredType(pzPlane, "$refplane/o"));
    EXPECT_EQ(0x20004u, StoredType(pzPlane, "$refplane/u"));
    EXPECT_EQ(0x20004u, StoredType(pzPlane, "$refplane/v"));
    // A 4 by 4 matrix given row by row, with the translation (10, 20, 30) in the last column. The
    // origin (1, 2, 3) becomes (11, 22, 33).
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    Attr(pzPlane)->TransformProperties(1e-9, adMove);
    const struct {
        const char* acName;
        int (*pfnGet)(_AX_ATTRIBUTE*, double*, int32_t*);
        std::vector<double> vdWant;
    } aCase[] = {
        {"origin", q3_GetRefPlaneOrigin, {11, 22, 33}},
        {"u", q3_GetRefPlaneU, {0, 0, 2}},
        {"v", q3_GetRefPlaneV, {0, 3, 0}},
    };
    for (const auto& c : aCase) {
        double ad[3] = {};
        int32_t bOK = 0;
        ASSERT_EQ(0, c.pfnGet(pzPlane, ad, &bOK)) << c.acName;
        EXPECT_EQ(1, bOK) << c.acName;
        // Exact comparison is fine, as these small whole numbers have exact double values. Length
        // 2 for u also shows that nothing normalises it.
        EXPECT_EQ(c.vdWant, std::vector<double>(ad, ad + 3)) << c.acName;
    }
    // The legacy-handle forms the comparison log calls read the same.
    double ad[3] = {};
    int bOK = 0;
    // The overload that takes AX_ELEMENT* is chosen by the cast and has to give the moved origin
    // too.
    ASSERT_EQ(0, q3_GetRefPlaneOrigin(reinterpret_cast<AX_ELEMENT*>(pzPlane), ad, &bOK));
    EXPECT_EQ((std::vector<double>{11, 22, 33}), std::vector<double>(ad, ad + 3));
    ASSERT_EQ(0, q3_GetRefPlaneV(reinterpret_cast<AX_ELEMENT*>(pzPlane), ad, &bOK));
    EXPECT_EQ((std::vector<double>{0, 3, 0}), std::vector<double>(ad, ad + 3));
    QrvErrorLogScope zLog;
    // A null array is refused as a failed argument check.
    EXPECT_EQ(99, q3_SetRefPlaneOrigin(pzPlane, nullptr));
}

} // namespace
