// Sheet holes of built bodies: a box without its top has one free loop, the
// unit square, whose hole length is its diagonal; it is recorded up to the
// maximum size plus model tolerance 0 (0.01) and not beyond; a closed cube
// gets nothing.
#include "vuq_simplify/hole_recognition/sp_CheckAllSheetHole.h"

#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Puts an open box at the origin and a closed cube at x = 3 into one model, so that each check
// walks both bodies. Entries 4 to 7 of m_zOpen.vEdge are the rim left by the missing top.
class SheetHoleCheckTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzOpen = NewBody();
        axtest::BrepBodyBuilder b(m_pzOpen);
        m_zOpen = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        m_pzClosed = NewBody();
        axtest::BrepBodyBuilder c(m_pzClosed);
        axtest::AddCube(c, {3, 0, 0}, 1.0);
    }
    // The sheet-hole attributes owned by a body. The handles are copied before the array is
    // released, and a null array counts as empty whatever n says.
    std::vector<AX_ELEMENT*> Holes(_AX_BODY* pzBody)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), SP_ATTR_SHEET_HOLE, &n,
                                                 &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    QrvErrorLogScope m_zLog;
    _AX_BODY* m_pzOpen = nullptr;
    _AX_BODY* m_pzClosed = nullptr;
    axtest::BrepHandles m_zOpen;
};

TEST_F(SheetHoleCheckTest, HoleLengthOfTheRimIsTheSquaresDiagonal)
{
    double d = -1.0;
    // The rim's four edges have length 1, so its opposite corners lie sqrt(1 + 1) = 1.414 apart.
    ASSERT_EQ(0, sp_CalcHoleLength(4, &m_zOpen.vEdge[4], nullptr, &d));
    EXPECT_NEAR(d, std::sqrt(2.0), 1e-9);
    // One straight edge: its own length.
    ASSERT_EQ(0, sp_CalcHoleLength(1, &m_zOpen.vEdge[4], nullptr, &d));
    EXPECT_NEAR(d, 1.0, 1e-9);
}

TEST_F(SheetHoleCheckTest, LoopIsRecordedUpToTheMaximumSizePlusTolerance)
{
    const double dDiagonal = std::sqrt(2.0), dTol0 = 0.01;
    struct Case {
        const char* acName;
        double dMaxSize;
        size_t nHole;
    };
    // The limit is inclusive: sqrt(2) - 0.01 + 1e-9 plus the tolerance of 0.01 just exceeds the
    // diagonal, while the row with - 1e-6 falls a millionth short and records nothing.
    const Case aCase[] = {
        {"well above", 5.0, 1},
        {"at the limit", dDiagonal - dTol0 + 1e-9, 1},
        {"just below", dDiagonal - dTol0 - 1e-6, 0},
        {"zero", 0.0, 0},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        // The model outlives a round of the loop, so the holes of the previous case must go first
        // or they would be counted again.
        for (AX_ELEMENT* p : Holes(m_pzOpen))
            ASSERT_EQ(0, ax_delatr(&p));
        ASSERT_EQ(0, sp_CheckAllSheetHole(z.dMaxSize));
        const std::vector<AX_ELEMENT*> vHole = Holes(m_pzOpen);
        ASSERT_EQ(vHole.size(), z.nHole);
        EXPECT_TRUE(Holes(m_pzClosed).empty());
        if (z.nHole == 0)
            continue;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetInfoSheetHoleAttr(vHole[0], &n, &apz));
        const std::set<AX_ELEMENT*> sEdge(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        // Compared as sets, because the order of the edges in the attribute is not part of what is
        // checked.
        EXPECT_EQ(sEdge, std::set<AX_ELEMENT*>(m_zOpen.vEdge.begin() + 4, m_zOpen.vEdge.begin() + 8));
        // The count alone may be asked for.
        n = -1;
        EXPECT_EQ(0, sp_GetInfoSheetHoleAttr(vHole[0], &n, nullptr));
        EXPECT_EQ(n, 4);
    }
}

TEST_F(SheetHoleCheckTest, InfoRefusesMissingCountAndOtherTypes)
{
    ASSERT_EQ(0, sp_CheckAllSheetHole(5.0));
    const std::vector<AX_ELEMENT*> vHole = Holes(m_pzOpen);
    ASSERT_EQ(vHole.size(), 1u);
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(10, sp_GetInfoSheetHoleAttr(vHole[0], nullptr, &apz));
    EXPECT_EQ(apz, nullptr);
    int n = 7;
    // A null attribute gives 20 and still resets the count, here from 7 to 0; the null count above
    // was refused with 10 and left apz untouched.
    EXPECT_EQ(20, sp_GetInfoSheetHoleAttr(nullptr, &n, &apz));
    EXPECT_EQ(n, 0);
}

} // namespace
