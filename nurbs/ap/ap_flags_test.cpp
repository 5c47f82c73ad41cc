/*
 * Exercises the flag functions on small extruded surfaces and curves whose flags can be worked out
 * by hand. The fixture resets the thread context around each test, installs a hook that counts
 * change notifications and frees the surface in m_pz. Tests set flags, types or rotprm directly to
 * steer a branch, then check return codes, flags and the error stack.
 */
#include "nurbs/ap/ap_flags.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

namespace {

int g_nHookCalls = 0;
void CountingHook(ZB_CHANGE_HEADER*)
{
    ++g_nHookCalls;
}

const ZB_TOL kTol{1e-6, 1e-10, 1e-3};

// Surface of order (uord, 2) whose rows j = 0, 1 repeat the profile points
// at heights 0 and 1; profile point i is (x, y, weight). Clamped uniform u.
NF_SURFACE* Extrusion(int32_t uord, const std::vector<std::array<double, 3>>& vProfile)
{
    const int32_t n = static_cast<int32_t>(vProfile.size());
    std::vector<double> vP;
    // Points go to nfStNURB with j running fastest, whereas the stored cpnt that the tests edit is
    // indexed with i fastest. Coordinates are multiplied by the weight: profile (1, 0) with weight
    // 2 at height 1 becomes 2, 0, 2, 2.
    for (int32_t i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double w = vProfile[i][2];
            vP.insert(vP.end(), {vProfile[i][0] * w, vProfile[i][1] * w, j * w, w});
        }
    }
    std::vector<double> vU;
    // Nine points of order 3 give 7 spans, so the inner knots are 1/7 to 6/7 and the total is 3 +
    // 6 + 3 = 12.
    const int32_t nSpan = n - uord + 1;
    for (int32_t i = 0; i < uord; ++i)
        vU.push_back(0.0);
    for (int32_t i = 1; i < nSpan; ++i)
        vU.push_back(static_cast<double>(i) / nSpan);
    for (int32_t i = 0; i < uord; ++i)
        vU.push_back(1.0);
    const double adV[] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(0, nfStNURB(uord, 2, n, 2, vP.data(), vU.data(), adV, &pz));
    return pz;
}

class ApFlags : public ::testing::Test {
protected:
    void SetUp() override
    {
        zbSetDefaultThreadContext(zbGetThreadContext());
        g_nHookCalls = 0;
        zbSetGeomChangeHook(CountingHook);
    }
    void TearDown() override
    {
        nfFreNbf(&m_pz);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    // The last entry pushed, which is the outermost caller because inner functions fail first. An
    // empty stack yields slot 0, so the index stays in range.
    static const ER_STACK_ENTRY& Top()
    {
        const ER_STACK& z = zbGetThreadContext()->zErStack;
        return z.aEntry[z.nEntry > 0 ? z.nEntry - 1 : 0];
    }

    NF_SURFACE* m_pz = nullptr;
};

TEST_F(ApFlags, ClosednessOfSeamsWithAndWithoutTangentContinuity)
{
    struct Case {
        const char* acWhat;
        int32_t uord;
        std::vector<std::array<double, 3>> vProfile;
        int iUFlag;
    } const aCase[] = {
        {"three points, closed", 3, {{1, 0, 1}, {-1, 0, 1}, {1, 0, 1}}, 1},
        {"smooth seam", 3, {{1, 0, 1}, {1, 0.5, 1}, {0, 1, 1}, {-1, 1, 1}, {-1, 0, 1}, {-1, -1, 1}, {0, -1, 1},
                            {1, -0.5, 1}, {1, 0, 1}}, 2},
        {"kinked seam", 3, {{1, 0, 1}, {1, 0.5, 1}, {0, 1, 1}, {-1, 1, 1}, {-1, 0, 1}, {-1, -1, 1}, {0, -1, 1},
                            {0.5, -0.8, 1}, {1, 0, 1}}, 1},
        {"open", 2, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}, 0},
        {"collapsed along u", 2, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0},
    };
    // v runs straight from height 0 to 1, hence the v flag 0 throughout. In the smooth case both
    // seam legs are (0, 0.5); in the kinked one the last leg is (0.5, 0.8), far beyond the 0.001
    // radian limit.
    for (const Case& c : aCase) {
        nfFreNbf(&m_pz);
        m_pz = Extrusion(c.uord, c.vProfile);
        ASSERT_EQ(0, nfStClsF(&kTol, m_pz)) << c.acWhat;
        EXPECT_EQ(c.iUFlag, m_pz->uclsflg) << c.acWhat;
        EXPECT_EQ(0, m_pz->vclsflg) << c.acWhat;
    }
    // m_pz still holds the last case, with one profile point repeated: the surface does not move
    // along u but does along v.
    int iDeg = -1;
    ASSERT_EQ(0, ap_CheckDegenerateInU(&kTol, m_pz, &iDeg));
    EXPECT_EQ(1, iDeg);
    ASSERT_EQ(0, ap_CheckDegenerateInV(&kTol, m_pz, &iDeg));
    EXPECT_EQ(0, iDeg);
    EXPECT_EQ(1, ap_CheckDegenerateInV(&kTol, m_pz, nullptr));
    // The v check shares its body with the u check and reports under that name.
    EXPECT_STREQ("ap_CheckDegenerateInU", Top().acName);
}

TEST_F(ApFlags, ZeroWeightNearTheSeamFailsAndStoresNothing)
{
    // The point before the seam, away from what the degeneracy test evaluates.
    m_pz = Extrusion(3, {{1, 0, 1}, {1, 0.5, 1}, {0, 1, 1}, {-1, 1, 1}, {-1, 0, 1}, {-1, -1, 1}, {0, -1, 1},
                         {1, -0.5, 1e-20}, {1, 0, 1}});
    const int iRc = nfStClsF(&kTol, m_pz);
    // The weight belongs to the third of the four points examined at the seam, so the code is 3 +
    // 2. The u pass fails before anything is stored.
    EXPECT_EQ(5, iRc);
    EXPECT_STREQ("nfStClsF", Top().acName);
    EXPECT_STREQ("zero weight.", Top().acComment);
    EXPECT_EQ(-1, m_pz->uclsflg);
    EXPECT_EQ(-1, m_pz->vclsflg);
}

TEST_F(ApFlags, PolesAtCollapsedBoundaries)
{
    // Column u = 0 collapses to one point; then both columns.
    m_pz = Extrusion(2, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    for (int j = 0; j < 2; ++j) {
        double* pd = m_pz->cpnt + (0 + j * 3) * 4;
        // The weight stays 1, so both points of the column meet at the origin and their box has no
        // size.
        pd[0] = pd[1] = pd[2] = 0.0;
    }
    ASSERT_EQ(0, nfStPolF(&kTol, m_pz));
    EXPECT_EQ(1, m_pz->upolflg);
    EXPECT_EQ(0, m_pz->vpolflg);

    for (int j = 0; j < 2; ++j) {
        double* pd = m_pz->cpnt + (2 + j * 3) * 4;
        pd[0] = pd[1] = pd[2] = 5.0;
    }
    int iU = -7, iV = -7;
    // The surface's stored flag answers while it is set.
    ASSERT_EQ(0, st_GetPoleFlag(&kTol, m_pz, &iU, &iV));
    EXPECT_EQ(1, iU);
    NF_WORK_SURF zWork{m_pz, -1, -1, {}};
    // Clearing the surface flag lets nfwStPolF compute u; both end columns are now single points,
    // hence 3.
    m_pz->upolflg = -1;
    ASSERT_EQ(0, nfwStPolF(&kTol, &zWork));
    EXPECT_EQ(3, zWork.upolflg);
    EXPECT_EQ(-1, zWork.vpolflg);  // the surface has its own v flag
    EXPECT_EQ(-1, m_pz->upolflg);  // the surface is not written
    EXPECT_EQ(2, nfwStPolF(&kTol, &(zWork = NF_WORK_SURF{nullptr, -1, -1, {}})));
    EXPECT_STREQ("pzNbf == NULL", Top().acComment);

    m_pz->cpnt[3] = 0.0;  // first point's weight
    // st_GetPoleFlag meets the zero weight and fails with 3, which nfStPolF wraps as its own 11.
    EXPECT_EQ(11, nfStPolF(&kTol, m_pz));
    EXPECT_EQ(-1, m_pz->upolflg);
    EXPECT_EQ(1, st_GetPoleFlag(nullptr, m_pz, &iU, nullptr));
    EXPECT_STREQ("No input tole ?", Top().acComment);
}

TEST_F(ApFlags, RationalFlagsFollowTheFormAndTheRotationDirection)
{
    m_pz = Extrusion(2, {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}});
    m_pz->type = NF_TYPE_PLANE;
    ASSERT_EQ(0, nfStRatF(&kTol, m_pz));
    EXPECT_EQ(0, m_pz->uratflg);
    EXPECT_EQ(0, m_pz->vratflg);

    m_pz->uratflg = m_pz->vratflg = -1;
    m_pz->type = NF_TYPE_GENERAL;
    ASSERT_EQ(0, nfStRatF(&kTol, m_pz));
    EXPECT_EQ(1, m_pz->uratflg);
    EXPECT_EQ(1, m_pz->vratflg);

    m_pz->uratflg = m_pz->vratflg = -1;
    m_pz->type = NF_TYPE_CONE;
    m_pz->rotprm = 5;
    // The cone check fails with 3 for the illegal rotprm, and nfStRatF returns 5, its code for
    // cones. The inner error is pushed first, so it sits one below the top.
    EXPECT_EQ(5, nfStRatF(&kTol, m_pz));
    EXPECT_STREQ("nfStRatF", Top().acName);
    const ER_STACK& z = zbGetThreadContext()->zErStack;
    ASSERT_GE(z.nEntry, 2);
    EXPECT_STREQ("ap_CheckRatCone", z.aEntry[z.nEntry - 2].acName);
    EXPECT_STREQ("Rotation flag is illegal.", z.aEntry[z.nEntry - 2].acComment);
    EXPECT_EQ(-1, m_pz->uratflg);

    int iU = -1, iV = -1;
    m_pz->rotprm = 1;
    ASSERT_EQ(0, ap_CheckRatCyl(&kTol, m_pz, &iU, &iV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(1, iV);
    m_pz->rotprm = -1;  // orders 2 x 2: the weights decide
    ASSERT_EQ(0, ap_CheckRatCyl(&kTol, m_pz, &iU, &iV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(1, iV);

    // Revolution about v: u rational by construction, v from the profile at
    // u start, whose weights are 1.
    m_pz->rotprm = 0;
    ASSERT_EQ(0, ap_CheckRatRvl(&kTol, m_pz, &iU, &iV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(0, iV);
    // Tabulated cylinder swept along u: u is linear, v read off the curve at v start.
    m_pz->rotprm = 1;
    // rotprm 1 gives v the fixed 0. The curve at the start of v runs along u through the weights
    // 1, 2, 1, hence u 1.
    ASSERT_EQ(0, ap_CheckRatTcl(&kTol, m_pz, &iU, &iV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(0, iV);
    m_pz->rotprm = 3;
    EXPECT_EQ(7, ap_CheckRatTcl(&kTol, m_pz, &iU, &iV));
    // Null outputs are tested before rotprm, so the illegal 3 is not reached.
    EXPECT_EQ(2, ap_CheckRatRvl(&kTol, m_pz, nullptr, &iV));
    EXPECT_STREQ("NULL pointer for output.", Top().acComment);

    NW_CURVE* pzCrv = nullptr;
    const double adP[] = {0, 0, 0, 5, 1, 1, 0, 7};
    const double adK[] = {0, 0, 1, 1};
    ASSERT_EQ(0, nwStNURB2(2, 2, adP, adK, 2, 0, &pzCrv));
    int iFlag = -1;
    ASSERT_EQ(0, ap_CheckRatCrv(1e-10, pzCrv, &iFlag));
    EXPECT_EQ(0, iFlag);  // no weights stored: 1 everywhere
    nwFreNbs(&pzCrv);
    EXPECT_EQ(1, ap_CheckRatCrv(1e-10, nullptr, &iFlag));
    EXPECT_EQ(2, ap_CheckRatGeneral(1e-10, m_pz, nullptr));
}

TEST_F(ApFlags, AllFlagsAtOnceNotifyOnceAndLeaveKnownFlagsAlone)
{
    m_pz = Extrusion(3, {{1, 0, 1}, {-1, 0, 1}, {1, 0, 1}});
    m_pz->type = NF_TYPE_GENERAL;
    // Clearing dirty makes the next store count as a fresh change; the six stores that follow lead
    // to a single notification.
    m_pz->chghdr.dirty = 0;
    ASSERT_EQ(0, nfStAllF(&kTol, m_pz));
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(1, m_pz->uclsflg);
    EXPECT_EQ(0, m_pz->upolflg);
    EXPECT_EQ(0, m_pz->uratflg);

    // Nothing left to compute: no evaluation, no notification, even for
    // geometry that could not be evaluated.
    m_pz->chghdr.dirty = 0;
    // Twelve doubles wipe the first three points together with their weights, so the pole
    // computation would stop at a zero weight if it ran.
    for (int i = 0; i < 12; ++i)
        m_pz->cpnt[i] = 0.0;
    ASSERT_EQ(0, nfStAllF(&kTol, m_pz));
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(1, nfStAllF(&kTol, nullptr));
    EXPECT_STREQ("No input NURBS surface ?", Top().acComment);
}

TEST_F(ApFlags, CurveClosednessNeedsLengthBeyondTheGap)
{
    struct Case {
        const char* acWhat;
        double adEnd[2];
        double dDistTol;
        int iFlag;
    } const aCase[] = {
        {"square loop", {0, 0}, 1e-6, 1},
        {"gap above tolerance", {0, 0.1}, 1e-6, 0},
        {"gap within a loose tolerance", {0, 0.1}, 0.2, 1},
        // The gap is within tolerance but the curve is no longer than twice it.
        {"short curve", {0, 0.1}, 10.0, 0},
    };
    for (const Case& c : aCase) {
        // Only the last case has a tolerance above 1, which selects the small curve.
        const bool bShort = c.dDistTol > 1.0;
        // A closed square with an optional gap at the seam.
        const double adQ[] = {0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, c.adEnd[0], c.adEnd[1], 0, 1};
        // Length 0.14 against a gap of 0.1.
        const double adShort[] = {0, 0, 0, 1, 0.02, 0, 0, 1, 0.02, 0.05, 0, 1, 0, 0.05, 0, 1,
                                  c.adEnd[0], c.adEnd[1], 0, 1};
        // Order 2 makes the curve a polyline, so its length is the sum of its legs: 4 for the
        // closed square and 3.9 with the gap of 0.1.
        const double adK[] = {0, 0, 1, 2, 3, 4, 4};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 5, bShort ? adShort : adQ, adK, 3, 0, &pz)) << c.acWhat;
        ASSERT_EQ(0, nwStClsF2(&kTol, c.dDistTol, pz)) << c.acWhat;
        EXPECT_EQ(c.iFlag, pz->clsflg) << c.acWhat;
        nwFreNbs(&pz);
    }
    EXPECT_EQ(1, nwStClsF(&kTol, nullptr));
    EXPECT_STREQ("nwStClsF", Top().acName);
    EXPECT_STREQ("No input NURBS curve ?", Top().acComment);
}

} // namespace
