// Reading surface records: golden records of every kind (401 NURBS, 402
// plane, 403 to 407 revolutions of their profiles, 408 tabulated
// cylinder) read into trimmed surfaces, the closure and pole codes, and the
// inputs the reader refuses or passes over.
#include "vuq_file/record_file/ap_Read1Surface.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"
#include "vuq_file/record_file/ax_inssrf.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using readtest::RecordReadFixture;

// Fixture for reading one surface record at a time from text. Each test writes a record as a
// literal and goes through ReadSurface to the trimmed surface, then through SurfaceOf and Point to
// the control net the reader built.
class SurfaceReadTest : public RecordReadFixture {
protected:
    // The model's input version is set before the body is read, and the surfaces of the tests are
    // then read into that body.
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        ReadBody();
    }
    // One record; the trimmed surface (null when passed over).
    AX_ELEMENT* ReadSurface(const std::string& str, int iExpected = 0, bool bWholeText = true)
    {
        // Stays null both for a failed read and for a record passed over with code 0. Callers that
        // expect a surface therefore assert on the pointer as well as on the code.
        AX_ELEMENT* pzTSur = nullptr;
        QrvErrorLogScope zLog;
        bool bAll = false;
        EXPECT_EQ(iExpected, ReadGroupText(str, [&](FILE* p) { return ap_Read1Surface(0, p, &pzTSur); }, &bAll))
            << readtest::ErrorText();
        // Unread lines count only after a success, since a refused record stops the read part way.
        // A reader that returned 0 but left lines behind would put the next record of a group out
        // of step.
        if (iExpected == 0 && bWholeText) {
            EXPECT_TRUE(bAll) << "every line of the record is read";
        }
        return pzTSur;
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzTSur)
    {
        return axtest::BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface()->GetGeometryPtr();
    }
    // Control point (i, j) in Cartesian form.
    static std::array<double, 3> Point(const NF_SURFACE* p, int i, int j)
    {
        // Four doubles per point, the coordinates multiplied by the weight and then the weight
        // itself, with u running fastest. With ucpnt 2, point (1, 1) starts at double (1 + 1 * 2)
        // * 4 = 12. The indices are widened before the product, and the weight must not be zero.
        const double* d = p->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * p->ucpnt) * 4;
        return {d[0] / d[3], d[1] / d[3], d[2] / d[3]};
    }
};

bool Near(const std::array<double, 3>& a, const std::array<double, 3>& b, double d = 1e-9)
{
    // Each coordinate is compared on its own, so the tolerance is a box and not a distance. A NaN
    // coordinate makes its comparison false, and so never counts as near.
    return std::fabs(a[0] - b[0]) < d && std::fabs(a[1] - b[1]) < d && std::fabs(a[2] - b[2]) < d;
}

TEST_F(SurfaceReadTest, APlaneRecordIsAPatchOfTenUnitsMarkedInfinite)
{
    // With the origin at zero and the vectors (1, 0, 0) and (0, 1, 0), ten units along both give
    // the far corner (10, 10, 0). The 4 that opens the head is the index read back at the end.
    AX_ELEMENT* pzTSur = ReadSurface("       4     402       0       1       1       0      -1\n"
                                     "   0.0 0.0 0.0\n"
                                     "   1.0 0.0 0.0\n"
                                     "   0.0 1.0 0.0\n");
    ASSERT_NE(nullptr, pzTSur);
    const NF_SURFACE* p = SurfaceOf(pzTSur);
    EXPECT_EQ(NF_TYPE_INFINITE_PLANE, p->type);
    ASSERT_EQ(2, p->ucpnt);
    ASSERT_EQ(2, p->vcpnt);
    EXPECT_TRUE(Near(Point(p, 1, 1), {10, 10, 0}));
    EXPECT_TRUE(Near(Point(p, 1, 0), {10, 0, 0})) << "u along the first vector";
    int32_t iId = 0;
    ax_getidx(pzTSur, &iId);
    EXPECT_EQ(4, iId);
}

// A bilinear patch z = x y with the head's closure and pole codes.
std::string NurbsRecord(const char* acHead)
{
    // The body gives orders 2 and 2, then counts 2 and 2. Each knot vector holds count + order = 4
    // values at three to a line, hence two lines each, and the 2 * 2 points follow at one per
    // line. The head is left to the caller, so tests can vary its codes over one unchanged body.
    return std::string(acHead) +
           "       1       0       0       2       2       2       2      -1\n"
           "   0.0 0.0 1.0\n   1.0\n"
           "   0.0 0.0 1.0\n   1.0\n"
           "   0.0 0.0 0.0\n   1.0 0.0 0.0\n   0.0 1.0 0.0\n   1.0 1.0 1.0\n";
}

TEST_F(SurfaceReadTest, ANurbsRecordKeepsItsNetUFastest)
{
    // Points (1, 0) and (0, 1) are the ones that prove the order: with v fastest they would change
    // places, while (0, 0) and (1, 1) stay where they are either way.
    AX_ELEMENT* pzTSur = ReadSurface(NurbsRecord("       1     401       0       1       1       0      -1       0       0       0\n"));
    ASSERT_NE(nullptr, pzTSur);
    const NF_SURFACE* p = SurfaceOf(pzTSur);
    EXPECT_TRUE(Near(Point(p, 1, 0), {1, 0, 0}));
    EXPECT_TRUE(Near(Point(p, 0, 1), {0, 1, 0}));
    EXPECT_TRUE(Near(Point(p, 1, 1), {1, 1, 1}));
}

TEST_F(SurfaceReadTest, TransparencyComesFromTheTenthFieldWithinItsRange)
{
    struct Row {
        const char* acHead;
        int iTransparency;
    };
    // A version-1 head has nine fields; 150 is out of range.
    for (const Row& z : {Row{"       1     401       0       1       1       0      -1       0       0\n", 0},
                         Row{"       1     401       0       1       1       0      -1       0       0     150\n", 0},
                         Row{"       1     401       0       1       1       0      -1       0       0      40\n", 40}}) {
        // A missing field and a value out of range both end as 0, and neither fails the record:
        // nine fields give 0, a tenth of 150 gives 0, a tenth of 40 gives 40.
        AX_ELEMENT* pzTSur = ReadSurface(NurbsRecord(z.acHead));
        ASSERT_NE(nullptr, pzTSur);
        // The display is read from the surface beneath the trimmed surface, not from the trimmed
        // surface element itself.
        AX_ELEMENT* pzSurface = vuq::st_RecordHandle(axtest::BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface());
        vuq::KelRecordDisplay zDisplay;
        ASSERT_EQ(0, vuq::st_ReadRecordDisplay(pzSurface, vuq::ST_STYLE_LINE_TYPE, &zDisplay));
        EXPECT_EQ(z.iTransparency, zDisplay.iTransparency) << z.acHead;
    }
}

TEST(SurfaceCodeTest, ClosureAndPoleCodesDecode)
{
    struct Row {
        int32_t iCode, iU, iV, iRc;
    };
    // The codes are a list and not a pair of digits: 1 closes u and 2 closes v, 10 makes u
    // periodic and 20 makes v periodic, 12 and 21 mix the two states. That is why 11 is refused
    // although it lies between valid codes.
    for (const Row& z : {Row{0, 0, 0, 0}, Row{1, 1, 0, 0}, Row{2, 0, 1, 0}, Row{3, 1, 1, 0}, Row{10, 2, 0, 0},
                         Row{12, 2, 1, 0}, Row{20, 0, 2, 0}, Row{21, 1, 2, 0}, Row{30, 2, 2, 0}, Row{-1, -1, -1, 0},
                         Row{11, -1, -1, 1}}) {
        // 9 is no valid flag, so an output the function forgot to write would show up, for the
        // refused code too.
        int32_t iU = 9, iV = 9;
        EXPECT_EQ(z.iRc, st_opncls(z.iCode, &iU, &iV)) << z.iCode;
        EXPECT_EQ(z.iU, iU) << z.iCode;
        EXPECT_EQ(z.iV, iV) << z.iCode;
    }
    // st_setdfg hands back v before u, the reverse of st_opncls, so in these rows iU holds the
    // expected v flag and iV the u flag. Code 2 is v flag 2; code 5 is u flag 5 - 3 = 2.
    for (const Row& z : {Row{0, 0, 0, 0}, Row{2, 2, 0, 0}, Row{5, 0, 2, 0}, Row{-1, -1, -1, 0}, Row{7, -1, -1, 1}}) {
        int32_t iV = 9, iU = 9;
        EXPECT_EQ(z.iRc, st_setdfg(z.iCode, &iV, &iU)) << z.iCode;
        EXPECT_EQ(z.iU, iV) << "v flag of " << z.iCode;
        EXPECT_EQ(z.iV, iU) << "u flag of " << z.iCode;
    }
}

TEST_F(SurfaceReadTest, AClosureCodeThatCannotBeDecodedStopsTheRead)
{
    // The closure code is the eighth field of the head, here 11. The body is well formed, so the
    // code 1 can come only from the head.
    EXPECT_EQ(nullptr,
              ReadSurface(NurbsRecord("       1     401       0       1       1       0      -1      11       0       0\n"),
                          1, false));
}

TEST_F(SurfaceReadTest, APoleTheNetDoesNotCloseIsNotKept)
{
    // Pole code 1: the first row (v index 0) should be one point, and is not.
    const std::string str =
        NurbsRecord("       1     401       0       1       1       0      -1       0       1       0\n");
    AX_ELEMENT* pzTSur = ReadSurface(str);
    ASSERT_NE(nullptr, pzTSur);
    // The first row runs from (0, 0, 0) to (1, 0, 0), a whole unit apart, so the claimed pole is
    // dropped. Both flags turn to -1, unknown, and the surface itself is still made.
    EXPECT_EQ(-1, SurfaceOf(pzTSur)->vpolflg);
    EXPECT_EQ(-1, SurfaceOf(pzTSur)->upolflg);

    ::setenv("JQ_KEEP_BAD_DEGEN_FLAG", "1", 1);
    // The same text is read twice in one process, so this passes only if the reader looks at the
    // environment again and does not keep its first answer.
    pzTSur = ReadSurface(str);
    ::unsetenv("JQ_KEEP_BAD_DEGEN_FLAG");
    // The variable has to be unset before this line: a failed ASSERT leaves the test at once and
    // would carry the setting into later tests.
    ASSERT_NE(nullptr, pzTSur);
    EXPECT_EQ(1, SurfaceOf(pzTSur)->vpolflg) << "kept unchecked";
}

TEST_F(SurfaceReadTest, AClosingPoleRowIsSnappedToOnePoint)
{
    // The first row's points are 0.00001 apart, close enough to count as a pole, where the unit
    // gap of the test before is not.
    const std::string str = "       1     401       0       1       1       0      -1       0       1       0\n"
                            "       1       0       0       2       2       2       2      -1\n"
                            "   0.0 0.0 1.0\n   1.0\n"
                            "   0.0 0.0 1.0\n   1.0\n"
                            "   0.0 0.0 0.0\n   0.00001 0.0 0.0\n   0.0 1.0 0.0\n   1.0 1.0 1.0\n";
    AX_ELEMENT* pzTSur = ReadSurface(str);
    ASSERT_NE(nullptr, pzTSur);
    const NF_SURFACE* p = SurfaceOf(pzTSur);
    EXPECT_EQ(1, p->vpolflg);
    // An exact comparison and not Near: the row must have been moved to one point, not just
    // accepted as close.
    EXPECT_EQ(Point(p, 0, 0), Point(p, 1, 0));
}

TEST_F(SurfaceReadTest, ASphereIsRevolvedByAtMostOneTurn)
{
    // The half circle from the south to the north pole in x, z, turned about
    // z by 400 degrees: taken as 360.
    AX_ELEMENT* pzTSur = ReadSurface("       1     403       0       1       1       0      -1       0       0\n"
                                     "       2\n"
                                     "   0.0 0.0 0.0\n"
                                     "   0.0 0.0 1.0\n"
                                     "   1.0 0.0 0.0\n"
                                     "   2.0 -90.0 90.0\n"
                                     "   0.0 0.0 0.0\n"
                                     "   0.0 0.0 1.0\n"
                                     "   400.0\n");
    ASSERT_NE(nullptr, pzTSur);
    const NF_SURFACE* p = SurfaceOf(pzTSur);
    // The columns are compared in row 1 because row 0 is a pole on the axis, where they meet at
    // any angle. Turned by the full 400 degrees, the last column would end 40 degrees past the
    // first.
    EXPECT_EQ(NF_TYPE_SPHERE, p->type);
    // Rotation code 2: around the axis in v; the first and last columns meet.
    EXPECT_TRUE(Near(Point(p, 1, 0), Point(p, 1, p->vcpnt - 1)));
    // The step visits just the first and last columns, and needs vcpnt above 1 to end. Only the
    // profile's end rows are measured, since control points inside an arc can lie off the sphere
    // of radius 2.
    for (int i = 0; i < p->ucpnt; ++i)
        for (int j = 0; j < p->vcpnt; j += p->vcpnt - 1) {
            const std::array<double, 3> a = Point(p, i, j);
            if (i == 0 || i == p->ucpnt - 1) {
                EXPECT_NEAR(2.0, std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]), 1e-9);
            }
        }
}

TEST_F(SurfaceReadTest, ACylinderWithRotationCodeOneTurnsAroundTheAxisInU)
{
    AX_ELEMENT* pzTSur = ReadSurface("       1     404       0       1       1       0      -1       0       0\n"
                                     "       1\n"
                                     "   2.0 0.0 3.0\n"
                                     "   2.0 0.0 0.0\n"
                                     "   0.0 0.0 0.0\n"
                                     "   0.0 0.0 1.0\n"
                                     "   90.0\n");
    ASSERT_NE(nullptr, pzTSur);
    const NF_SURFACE* p = SurfaceOf(pzTSur);
    EXPECT_EQ(NF_TYPE_CYLINDER, p->type);
    // The arc in u needs weights and the straight profile in v does not, so exactly one direction
    // is rational. Rotation code 2, as in the sphere, puts the turn in v instead.
    EXPECT_EQ(1, p->uratflg);
    EXPECT_EQ(0, p->vratflg);
    EXPECT_EQ(2, p->vord) << "the line runs in v";
    // The profile's first point (2, 0, 3) starts both parameters. Turned by +90 degrees about z it
    // becomes (0, 2, 3), which fixes the sense of the rotation as well.
    EXPECT_TRUE(Near(Point(p, 0, 0), {2, 0, 3}));
    EXPECT_TRUE(Near(Point(p, p->ucpnt - 1, 0), {0, 2, 3})) << "a quarter turn in u";
}

TEST_F(SurfaceReadTest, ATabulatedCylinderSweepsItsProfile)
{
    // The profile runs from (0, 0, 0) to (1, 0, 0) and the last line is the sweep (0, 0, 5).
    // Corner (1, 1) is the profile's end moved by the sweep, (1, 0, 5), whichever parameter
    // follows the profile.
    AX_ELEMENT* pzTSur = ReadSurface("       1     408       0       1       1       0      -1       0\n"
                                     "       2\n"
                                     "       1       0       2       2\n"
                                     "   0.0 0.0 1.0\n   1.0\n"
                                     "   0.0 0.0 0.0\n   1.0 0.0 0.0\n"
                                     "   0.0 0.0 5.0\n");
    ASSERT_NE(nullptr, pzTSur);
    const NF_SURFACE* p = SurfaceOf(pzTSur);
    EXPECT_EQ(NF_TYPE_TABCYL, p->type);
    EXPECT_TRUE(Near(Point(p, 1, 1), {1, 0, 5}));
}

TEST_F(SurfaceReadTest, ARevolutionOfANurbsProfileAndATorus)
{
    // The profile is embedded as a NURBS curve: its order and count, four knots on two lines and
    // two points, followed by the axis and the angle. The torus instead gives an arc of radius 1
    // centred 3 units from the axis.
    AX_ELEMENT* pzRevolution = ReadSurface("       1     407       0       1       1       0      -1       0       0\n"
                                           "       2\n"
                                           "       1       0       2       2\n"
                                           "   0.0 0.0 1.0\n   1.0\n"
                                           "   1.0 0.0 0.0\n   2.0 0.0 1.0\n"
                                           "   0.0 0.0 0.0\n   0.0 0.0 1.0\n   180.0\n");
    ASSERT_NE(nullptr, pzRevolution);
    EXPECT_EQ(NF_TYPE_REVOLUTION, SurfaceOf(pzRevolution)->type);
    AX_ELEMENT* pzTorus = ReadSurface("       2     406       0       1       1       0      -1       0       0\n"
                                      "       2\n"
                                      "   3.0 0.0 0.0\n   1.0 0.0 0.0\n   0.0 0.0 1.0\n   1.0 0.0 90.0\n"
                                      "   0.0 0.0 0.0\n   0.0 0.0 1.0\n   90.0\n");
    ASSERT_NE(nullptr, pzTorus);
    EXPECT_EQ(NF_TYPE_TORUS, SurfaceOf(pzTorus)->type);
}

TEST_F(SurfaceReadTest, ARecordWhoseSurfaceCannotBeBuiltIsPassedOverInStep)
{
    // Order 30 is beyond the builder; the record's lines are all read and
    // the next record is read as the next.
    std::string str = "       1     401       0       1       1       0      -1       0       0       0\n"
                      "       1       0       0      30       2      30       2      -1\n";
    for (int i = 0; i < 20; ++i)
        str += "   0.0 0.0 0.0\n";
    str += "   0.0 0.0 1.0\n   1.0\n";
    for (int i = 0; i < 60; ++i)
        str += "   0.0 0.0 0.0\n";
    // The plane is the second record and the 9 closes the group, which ax_inssrf expects after its
    // last record.
    str += "       2     402       0       1       1       0      -1\n   0 0 0\n   1 0 0\n   0 1 0\n  9\n";
    QrvErrorLogScope zLog;
    bool bAll = false;
    ASSERT_EQ(0, ReadGroupText(str, [&](FILE* p) { return ax_inssrf(0, p, 2); }, &bAll)) << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    const AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_SURFACE);
    // The record passed over keeps its slot as a null entry, so the plane stays at index 1. Users
    // of the table must expect nulls below nCount.
    ASSERT_EQ(2, pzTable->nCount);
    EXPECT_EQ(nullptr, pzTable->apzElement[0]) << "passed over";
    EXPECT_NE(nullptr, pzTable->apzElement[1]);
}

struct BadSurfaceCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* acName;
    const char* acText;
    int iCode;
};

class BadSurfaceTest : public SurfaceReadTest, public ::testing::WithParamInterface<BadSurfaceCase> {};

TEST_P(BadSurfaceTest, IsRefusedWithItsCode)
{
    const BadSurfaceCase& z = GetParam();
    // The seed gets a group head line, 400 with one record, in front of the text. The read below
    // takes the bare text, because ax_inssrf is given the count as an argument.
    const std::string strSeed = std::string("     400       1\n") + z.acText;
    QrvWriteFuzzSeed("record_reader", SeedName("surfaces"), uint8_t{5}, strSeed.data(), strSeed.size());
    QrvErrorLogScope zLog;
    // These are the codes of ax_inssrf. The 11 of a bad body comes through it, while an empty file
    // gives 3, which in ap_Read1Surface would mean the colour.
    EXPECT_EQ(z.iCode, ReadGroupText(z.acText, [&](FILE* p) { return ax_inssrf(0, p, 1); }));
}

// Most texts are broken in one place. 99999 * 99999 is 9,999,800,001 points, more than a 32-bit
// integer holds, and must still end as missing lines. MissingEnd holds a complete plane and lacks
// only the closing 9.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadSurfaceTest,
    ::testing::Values(
        BadSurfaceCase{"UnknownCode", "       1     409       0       1       1       0      -1       0       0\n  9\n", 1},
        BadSurfaceCase{"CountBeyondAnEmptyFile", "", 3},
        BadSurfaceCase{"TruncatedPlane", "       1     402       0       1       1       0      -1\n   0 0 0\n", 11},
        BadSurfaceCase{"TruncatedNet",
                       "       1     401       0       1       1       0      -1       0       0       0\n"
                       "       1       0       0       2       2       2       2      -1\n   0 0 1\n",
                       11},
        BadSurfaceCase{"NetBeyondTheFile",
                       "       1     401       0       1       1       0      -1       0       0       0\n"
                       "       1       0       0       2       2   99999   99999      -1\n",
                       11},
        BadSurfaceCase{"BadProfileLine",
                       "       1     404       0       1       1       0      -1       0       0\n       1\n"
                       "   2.0 zero 3.0\n   2 0 0\n   0 0 0\n   0 0 1\n   90\n  9\n",
                       11},
        BadSurfaceCase{"MissingEnd", "       1     402       0       1       1       0      -1\n   0 0 0\n   1 0 0\n   0 1 0\n",
                       1}),
    [](const ::testing::TestParamInfo<BadSurfaceCase>& z) { return std::string(z.param.acName); });

} // namespace
