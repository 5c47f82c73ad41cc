/*
 * Checks the allocation, refusal and release of trimmed surface records against real curves and a
 * real surface. The fixture clears the error stack before and after each test and frees whatever
 * record a test leaves in m_pz. The two ownership tests differ in who frees the curves: the
 * borrowed one does it itself after the record is gone, the owned one leaves it to the record.
 */
#include "nurbs/nf/nf_trim.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

// A line from (x, 0, 0) to (x, 1, 0), which gives a curve of two control points. The caller, or
// the record it is stored in, has to free it.
NW_CURVE* Segment(double x)
{
    const double p0[3] = {x, 0, 0}, p1[3] = {x, 1, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pz));
    return pz;
}

// The smallest surface that serves here, of order 2 with two control points each way. The tests
// look at its order and its release, not at its shape.
NF_SURFACE* Square()
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfAlcNbf(2, 2, 2, 2, &pz));
    return pz;
}

// Function name and text of the top entry joined by a blank, so that one comparison checks both.
std::string TopText()
{
    const ER_STACK_ENTRY& e = ertest::Top();
    return std::string(e.acName) + " " + e.acComment;
}

class NfTrimSf : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override
    {
        // A test that has freed its record left m_pz null, and the call returns 0 for that as
        // well.
        EXPECT_EQ(0, nfFreeTrimSf(&m_pz));
        erClear();
    }
    NF_TRIM_SF* m_pz = nullptr;
};

} // namespace

TEST_F(NfTrimSf, AllocationGivesZeroFilledTables)
{
    ASSERT_EQ(0, nfAllocTrimSf(3, &m_pz));
    ASSERT_NE(nullptr, m_pz);
    EXPECT_EQ(nullptr, m_pz->srf);
    EXPECT_EQ(3, m_pz->nloop);
    EXPECT_EQ(0, m_pz->borrowed);
    ASSERT_NE(nullptr, m_pz->loops);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, m_pz->loops[i].nedge);
        EXPECT_EQ(nullptr, m_pz->loops[i].edges);
    }
    ASSERT_EQ(0, nfAllocTrimSfLoop(m_pz, 1, 4));
    ASSERT_EQ(4, m_pz->loops[1].nedge);
    for (int k = 0; k < 4; ++k) {
        const NF_TRIM_EDGE& e = m_pz->loops[1].edges[k];
        EXPECT_EQ(0, e.dirflg + e.bndkind + e.bndside + e.dgnflg);
        EXPECT_EQ(nullptr, e.uvcrv);
        EXPECT_EQ(nullptr, e.crv3d);
    }
    // Loops 0 and 2 never get edges; freeing them is no error.
}

TEST_F(NfTrimSf, NoLoopsMeansNoTable)
{
    for (int32_t n : {0, -2}) {
        ASSERT_EQ(0, nfAllocTrimSf(n, &m_pz));
        EXPECT_EQ(nullptr, m_pz->loops);
        EXPECT_EQ(n, m_pz->nloop);
        // Index 0 is refused for both counts, since 0 is not below 0 and not below -2.
        EXPECT_EQ(2, nfAllocTrimSfLoop(m_pz, 0, 1));
        EXPECT_EQ(0, nfFreeTrimSf(&m_pz));
        EXPECT_EQ(nullptr, m_pz);
    }
}

TEST_F(NfTrimSf, RefusalsTable)
{
    ASSERT_EQ(0, nfAllocTrimSf(2, &m_pz));
    ASSERT_EQ(0, nfAllocTrimSfLoop(m_pz, 0, 2));
    // Kept to show later that the refused calls neither replaced nor freed this table.
    NF_TRIM_EDGE* pzEdges = m_pz->loops[0].edges;
    struct Case {
        const char* acWhat;
        int iGot;
        int iCode;
        const char* acText;
    };
    // The calls run while the array is filled, in the order written, so all five entries are on
    // the stack before the loop below starts.
    const Case aCase[] = {
        {"alloc without address", nfAllocTrimSf(1, nullptr), 1, "nfAllocTrimSf ppzTrimSf == NULL"},
        {"loop without record", nfAllocTrimSfLoop(nullptr, 0, 1), 1, "nfAllocTrimSfLoop pzTrimSf == NULL"},
        {"loop index nloop", nfAllocTrimSfLoop(m_pz, 2, 1), 2, "nfAllocTrimSfLoop wrong loop index"},
        {"loop index -1", nfAllocTrimSfLoop(m_pz, -1, 1), 2, "nfAllocTrimSfLoop wrong loop index"},
        {"free without address", nfFreeTrimSf(nullptr), 1, "nfFreeTrimSf ppzTrimSf == NULL"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acWhat);
        // Each refusal pushes one entry, which is the top of the stack only
        // for the last call; the code is what is checked for all.
        EXPECT_EQ(c.iCode, c.iGot);
    }
    int32_t nEntry = 0;
    erGetNum(&nEntry);
    EXPECT_EQ(5, nEntry);
    EXPECT_EQ("nfFreeTrimSf ppzTrimSf == NULL", TopText());
    // The refused index changed nothing.
    EXPECT_EQ(pzEdges, m_pz->loops[0].edges);
    EXPECT_EQ(2, m_pz->loops[0].nedge);
    EXPECT_EQ(0, m_pz->loops[1].nedge);
    NF_TRIM_SF* pzNone = nullptr;
    EXPECT_EQ(0, nfFreeTrimSf(&pzNone));
    EXPECT_EQ(nullptr, pzNone);
}

TEST_F(NfTrimSf, BorrowedRecordLeavesTheModelsObjects)
{
    NF_SURFACE* pzSrf = Square();
    NW_CURVE* apzCrv[4] = {Segment(0), Segment(1), Segment(2), Segment(3)};
    ASSERT_EQ(0, nfAllocTrimSf(1, &m_pz));
    m_pz->srf = pzSrf;
    // Set before any curve is stored, so no later call can take the curves for the record's own.
    nfSetTrimSfRef(m_pz, 1);
    ASSERT_EQ(0, nfAllocTrimSfLoop(m_pz, 0, 2));
    for (int k = 0; k < 2; ++k) {
        // Edge 0 takes curves 0 and 1, edge 1 takes curves 2 and 3.
        m_pz->loops[0].edges[k].uvcrv = apzCrv[2 * k];
        m_pz->loops[0].edges[k].crv3d = apzCrv[2 * k + 1];
    }
    ASSERT_EQ(0, nfFreeTrimSf(&m_pz));
    EXPECT_EQ(nullptr, m_pz);
    // Still ours: readable, and freeing them here is the only free.
    EXPECT_EQ(2, pzSrf->uord);
    // By reference, because nwFreNbs takes the address of the pointer.
    for (NW_CURVE*& pz : apzCrv) {
        EXPECT_EQ(2, pz->ncpnt);
        EXPECT_EQ(0, nwFreNbs(&pz));
    }
    EXPECT_EQ(0, nfFreNbf(&pzSrf));
}

TEST_F(NfTrimSf, OwnedRecordFreesWhatItHoldsAndSkipsEmptyCurves)
{
    ASSERT_EQ(0, nfAllocTrimSf(2, &m_pz));
    m_pz->srf = Square();
    ASSERT_EQ(0, nfAllocTrimSfLoop(m_pz, 0, 3));
    m_pz->loops[0].edges[0].uvcrv = Segment(0);
    m_pz->loops[0].edges[0].crv3d = Segment(1);
    m_pz->loops[0].edges[1].uvcrv = Segment(2);  // no space curve
    m_pz->loops[0].edges[2].crv3d = Segment(3);  // no parameter curve
    // Giving the loop a new table releases the old one with its curves.
    ASSERT_EQ(0, nfAllocTrimSfLoop(m_pz, 1, 1));
    m_pz->loops[1].edges[0].uvcrv = Segment(4);
    // Refilling loop 1 frees Segment(4) with the old table; the null uvcrv below shows that
    // nothing was carried over.
    ASSERT_EQ(0, nfAllocTrimSfLoop(m_pz, 1, 2));
    EXPECT_EQ(2, m_pz->loops[1].nedge);
    EXPECT_EQ(nullptr, m_pz->loops[1].edges[0].uvcrv);
    m_pz->loops[1].edges[1].crv3d = Segment(5);
    EXPECT_EQ(0, nfFreeTrimSf(&m_pz));
    EXPECT_EQ(nullptr, m_pz);
    int32_t nEntry = 0;
    erGetNum(&nEntry);
    // An empty stack shows that the null curves of edges 1 and 2 were passed over without an
    // error.
    EXPECT_EQ(0, nEntry);
}
