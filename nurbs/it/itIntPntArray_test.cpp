/*
 * Exercises the sorted intersection array on a straight line lying in a flat patch, where x, u and
 * t agree unless a case sets them apart on purpose. The cases cover growth, ordered insertion with
 * refusal of repeats, a curve that passes one place twice, the reach of the neighbour walk, and
 * removal followed by handing the block over. The fixture owns the array and releases it after
 * each case.
 */
#include "nurbs/it/itIntPntArray.h"

#include "nurbs/it/IntersectTestSupport.h"

namespace {

using namespace ittest;

class IntPointArray : public IntersectTest {
protected:
    void TearDown() override
    {
        st_FreeIntPntArray(&m_z);
        IntersectTest::TearDown();
    }
    // The x axis from 0 to 1 over t in [0, 1] on the plane z = 0 with u = x, v = y.
    CurvePtr m_line = Line({0, 0, 0}, {1, 0, 0});
    SurfacePtr m_plane = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1});
    IT_INT_PNT_ARRAY m_z{0, 0, nullptr};

    // The parameter and the position are given separately, so a case can store a record that does
    // not lie on the line and steer the order and the nearness independently.
    int Insert(double t, double x, double y = 0.0)
    {
        const IT_INT_PNT p{{x, y, 0}, x, y, t};
        return st_InsertIntPointToSortedArray(&kTol, m_line.get(), m_plane.get(), &p, &m_z);
    }
    std::vector<double> Xs() const
    {
        std::vector<double> v;
        for (int32_t i = 0; i < m_z.count; ++i)
            v.push_back(m_z.records[i].pnt[0]);
        return v;
    }
};

TEST_F(IntPointArray, CapacityDoublesOrJumpsToTheWantedSize)
{
    struct Step {
        int32_t want, capacity;
    } a[] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {40, 40}, {41, 80}};
    // Capacity carries over from step to step: wanting 5 at capacity 4 doubles to 8, wanting 40 at
    // 8 jumps past 16 to 40, and wanting 41 doubles that to 80.
    for (const Step& s : a) {
        ASSERT_EQ(0, st_ReserveIntPntArray(&m_z, s.want));
        EXPECT_EQ(s.capacity, m_z.capacity) << "want " << s.want;
    }
    EXPECT_EQ(2, st_SetIntPntArraySize(&m_z, 81));
    EXPECT_EQ(0, st_SetIntPntArraySize(&m_z, 80));
    EXPECT_EQ(1, st_ReserveIntPntArray(nullptr, 1));
}

TEST_F(IntPointArray, SortedInsertionRefusesTheSameIntersection)
{
    ASSERT_EQ(0, Insert(0.7, 0.7));
    ASSERT_EQ(0, Insert(0.2, 0.2));
    ASSERT_EQ(0, Insert(0.5, 0.5));
    EXPECT_EQ((std::vector<double>{0.2, 0.5, 0.7}), Xs());
    // Found again from a neighbouring region, a hair away.
    EXPECT_EQ(-1, Insert(0.5 + 1e-7, 0.5 + 1e-7));
    EXPECT_EQ(-1, Insert(0.5, 0.5));
    EXPECT_EQ(3, m_z.count);
    // Equal parameters: the new record goes before the stored ones.
    ASSERT_EQ(0, Insert(0.5, 0.9));
    EXPECT_EQ((std::vector<double>{0.2, 0.9, 0.5, 0.7}), Xs());
}

TEST_F(IntPointArray, SamePointOnAnotherBranchIsKept)
{
    // A circle returns to (1, 0, 0) at t = 4; the curve half way is far.
    CurvePtr c = Circle({0, 0, 0}, 1.0);
    const IT_INT_PNT a{{1, 0, 0}, 1, 0, 0.0}, b{{1, 0, 0}, 1, 0, 4.0};
    ASSERT_EQ(0, st_InsertIntPointToSortedArray(&kTol, c.get(), m_plane.get(), &a, &m_z));
    ASSERT_EQ(0, st_InsertIntPointToSortedArray(&kTol, c.get(), m_plane.get(), &b, &m_z));
    EXPECT_EQ(2, m_z.count);
    // Starting from 9 shows that the call itself wrote the 0.
    int iSame = 9;
    ASSERT_EQ(0, st_IsIntPntCoincident(&kTol, c.get(), m_plane.get(), &a, &b, &iSame));
    EXPECT_EQ(0, iSame);
}

TEST_F(IntPointArray, NeighbourWalkStopsAtTheFirstFarRecord)
{
    ASSERT_EQ(0, Insert(0.5, 0.9));
    ASSERT_EQ(0, Insert(0.5000001, 0.5));
    // The coincident record lies beyond a far one in parameter order.
    EXPECT_EQ(0, Insert(0.5, 0.5));
    // The search starts at the record with x = 0.9, which is far, so the forward walk ends at once
    // and the stored record with x = 0.5 behind it is not compared.
    EXPECT_EQ(3, m_z.count);
}

TEST_F(IntPointArray, RemovalDropsOnlyCoincidentRecords)
{
    ASSERT_EQ(0, Insert(0.3, 0.3));
    ASSERT_EQ(0, Insert(0.5, 0.5));
    ASSERT_EQ(0, Insert(0.6, 0.6));
    const IT_INT_PNT p{{0.5 + 2e-7, 0, 0}, 0.5 + 2e-7, 0, 0.5 + 2e-7};
    ASSERT_EQ(0, st_RemoveCoincidentIntPointFromSortedArray(&kTol, m_line.get(), m_plane.get(), &p, &m_z));
    EXPECT_EQ((std::vector<double>{0.3, 0.6}), Xs());
    IT_INT_PNT* pz = st_DetachIntPntArray(&m_z);
    EXPECT_EQ(0, m_z.capacity);
    EXPECT_EQ(2, m_z.count);
    EXPECT_EQ(0.6, pz[1].t);
    std::free(pz);
    // Detaching kept the count at 2 although the records are gone, so it is reset by hand.
    m_z.count = 0;
}

} // namespace
