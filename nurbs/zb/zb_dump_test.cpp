/*
 * Pins the text and the return codes of the curve and surface dumps, mostly by writing to a file
 * in a test directory and comparing what is read back. The fixture builds small curves of order 2,
 * frees them after the test and pops error-stack entries as strings. Surfaces are made and freed
 * inside each test. Cached blocks and analytic forms live on the test's stack and are hung on a
 * record only while it is dumped, so they have to be detached before that record is freed. The
 * last test takes numbered values from one running counter, which ties the order of its statements
 * to the long expected text.
 */
#include "nurbs/zb/zb_dump.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Owns each curve that Line hands out, so a test never frees one itself. A test may hang such a
// curve on a surface or put stack data on it, but has to set those pointers back to null before
// the owner is released.
class ZbDump : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test writes to a directory that
    // could not be made. Clearing the error stack means that TopComment sees entries of the
    // current test only.
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        erClear();
    }
    // Runs also when an ASSERT has ended the test body early, which is why the curves are kept in
    // the fixture and not in local variables.
    void TearDown() override
    {
        // The loop variable is a reference because nwFreNbs takes the address of the pointer; here
        // that is the vector's own element and not a copy of it.
        for (NW_CURVE*& pz : m_apzCurve)
            nwFreNbs(&pz);
        // Several tests provoke failures without popping the entries; these are dropped here.
        erClear();
    }
    // A curve of order 2 with two control points on the knots 0, 0, 1, 1.
    NW_CURVE* Line(int32_t dim, int32_t ratflg, const double adCpnt[8])
    {
        // The number of knots is order plus control points, 2 + 2 = 4. With order 2 and both end
        // knots doubled, the curve starts at the first control point and ends at the second.
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pz = nullptr;
        // EXPECT is used because an ASSERT needs a function that returns void. After a failure the
        // caller may therefore get null, and several tests check for that before going on. The
        // eight doubles are two points of x, y, z and weight.
        EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, dim, ratflg, &pz));
        if (pz != nullptr) {
            // These three values are the ones spelled out in c_acLineHead, so a change here has to
            // be made there and in the other expected texts that hold a curve header.
            pz->type = 0;
            pz->clsflg = 0;
            pz->plnflg = 1;
            // Only a curve that exists is recorded, and from here on the fixture owns it. The
            // caller gets a borrowed pointer.
            m_apzCurve.push_back(pz);
        }
        return pz;
    }
    // Takes a new file name for each call, dump0.txt, then dump1.txt and so on, because nwDbgNbs
    // appends: with one shared name a second dump would come back with the first in front of it.
    std::string Dump(const NW_CURVE* pz)
    {
        const std::string strPath = m_zDir.File("dump" + std::to_string(m_nDump++) + ".txt");
        EXPECT_EQ(0, nwDbgNbs(strPath.c_str(), pz));
        return QrvTestDir::Read(strPath);
    }
    // Pops the newest entry and joins it as name, code and text, for example "nwDbgNbs 1 can not
    // open specified file". Each call uses up one entry, so calls in a row walk from the newest
    // entry to older ones. An empty stack gives an empty string.
    static std::string TopComment()
    {
        ER_STACK_ENTRY* pz = nullptr;
        int32_t iCode = 0;
        char* ac = nullptr;
        erPop(&pz, &iCode, &ac);
        // This has to come before the text is used, since building a std::string from a null
        // pointer is undefined.
        if (pz == nullptr)
            return std::string();
        // stored blank-padded to 33 characters; compared without the blanks
        std::string str(ac);
        // The bound is a minimum and not an exact length, as a text can be longer than the
        // padding: "illegal inputs ( cylinderp==NULL )" has 34 characters, while "can not open
        // specified file" has 27 and is filled up with 6 blanks.
        EXPECT_GE(str.size(), 33u) << str;
        // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole string is erased and no special case is needed.
        str.erase(str.find_last_not_of(' ') + 1);
        return std::string(pz->acName) + " " + std::to_string(iCode) + " " + str;
    }

    // Paths built with File lie in this directory, so tests can reuse plain names such as
    // forms.txt.
    QrvTestDir m_zDir;
    // Curves to be released in TearDown. A curve in this list must not also be released through a
    // surface that refers to it.
    std::vector<NW_CURVE*> m_apzCurve;
    // Number for the next file name in Dump; it only grows within a test.
    int m_nDump = 0;
};

// The blank before the first line break belongs to the format. The line with dim and ratflg is
// left out because those two differ between tests, so a test puts it between this piece and
// c_acKnots.
const char* const c_acLineHead = " # NW_CURVE -------------------------------------- \n"
                                 " # type = 0\n"
                                 " # clsflg = 0 plnflg = 1\n";
// Matches the knots and the order set in Line. The index is padded, which gives two blanks before
// a single digit.
const char* const c_acKnots = " # mord = 2 ncpnt = 2\n"
                              " # KnotVector ----------\n"
                              " # No.  0 0.000000000000000e+00\n"
                              " # No.  1 0.000000000000000e+00\n"
                              " # No.  2 1.000000000000000e+00\n"
                              " # No.  3 1.000000000000000e+00\n"
                              " # ControlPoints&Weight ----------\n";
// The mmbox label has two blanks before its flag where the other labels have one; the comparison
// is to the byte, so the difference has to stay. The cvgeom line is not part of this piece.
const char* const c_acNoCache = " # deBoorCox : 0 \n"
                                " # plcurv : 0 \n"
                                " # mmbox :  0 \n";

} // namespace

TEST_F(ZbDump, PlainLineByteForByte)
{
    // The values are exact in binary, so fifteen decimals print them without rounding: 0.125
    // becomes 1.250000000000000e-01. The negative one shows that a sign is written with no padding
    // for the positive numbers around it.
    const double adCpnt[8] = {1, 2, 3, 1, 4, -5.5, 0.125, 1};
    NW_CURVE* pz = Line(3, 0, adCpnt);
    ASSERT_NE(nullptr, pz);
    const std::string strExpected = std::string(c_acLineHead) + " # dim = 3 ratflg = 0\n" + c_acKnots +
                                    " # No.  0 (1.000000000000000e+00 2.000000000000000e+00 3.000000000000000e+00) "
                                    "(1.000000000000000e+00)\n"
                                    " # No.  1 (4.000000000000000e+00 -5.500000000000000e+00 1.250000000000000e-01) "
                                    "(1.000000000000000e+00)\n" +
                                    c_acNoCache + " # cvgeom : 0 \n";
    const std::string strDump = Dump(pz);
    EXPECT_EQ(strExpected, strDump);
    // The 17 lines are 3 for the head, 1 for dim and ratflg, 7 for the order and knots including
    // both headings, 2 control points, 3 cache flags and 1 for cvgeom.
    EXPECT_EQ(17, std::count(strDump.begin(), strDump.end(), '\n'));

    // the file is appended to, not replaced
    const std::string strPath = m_zDir.File("twice.txt");
    ASSERT_EQ(0, nwDbgNbs(strPath.c_str(), pz));
    ASSERT_EQ(0, nwDbgNbs(strPath.c_str(), pz));
    EXPECT_EQ(strExpected + strExpected, QrvTestDir::Read(strPath));
}

TEST_F(ZbDump, PlanarCurveWritesZeroAndUnitWeight)
{
    // The third coordinate is 99 to make it stand out: for a curve of dimension 2 the dump has to
    // write 0 in that place, so a 99 in the text would show that the stored value was printed.
    const double adCpnt[8] = {1, 2, 99, 1, 3, 4, 99, 1};
    NW_CURVE* pz = Line(2, 0, adCpnt);
    ASSERT_NE(nullptr, pz);
    const std::string strDump = Dump(pz);
    EXPECT_NE(std::string::npos,
              strDump.find(" # No.  1 (3.000000000000000e+00 4.000000000000000e+00 0.000000000000000e+00) "
                           "(1.000000000000000e+00)\n"));
    EXPECT_NE(std::string::npos, strDump.find(" # dim = 2 ratflg = 0\n"));
}

TEST_F(ZbDump, CachedBlocksAndCircleForm)
{
    const double adCpnt[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    NW_CURVE* pz = Line(3, 0, adCpnt);
    ASSERT_NE(nullptr, pz);
    // The tables are stored column by column but printed row by row. The values 1, 0, 0.5, 0.25
    // appear as the rows (1 0.5) and (0 0.25), so row r and column c is element c * 2 + r.
    double adBx[4] = {1, 0, 0.5, 0.25};
    double adBd[4] = {0, 0, 0, 0};
    double adPt[6] = {1, 2, 3, 4, 5, 6};
    // Each qt point takes four doubles and the dump writes the first three. The fourth is 9 in
    // both points, so that it would be noticed in the output. The pt array above has three doubles
    // for each point.
    double adQt[8] = {1, 2, 3, 9, 4, 5, 6, 9};
    NW_DEBOOR zDeBoor{2, 2, adBx, adBd, adPt, adQt};
    // Four doubles for each coefficient, so degree 1 needs two groups, and the dump writes them as
    // No.0 and No.1.
    double adCoef[8] = {0, 0, 0, 1, 1, 0, 0, 0};
    NW_POLYSEGMENT zSeg{0.0, 1.0, adCoef};
    NW_POLYCURVE zPoly{1, 1, 0, 0, &zSeg};
    double adMin[3] = {0, 0, 0}, adMax[3] = {1, 0, 0};
    NW_MMBOX zBox{1, adMin, adMax};
    NW_CIRCLE zCircle{};
    // The form has its own type, printed inside its block, beside the type of the curve that is
    // set further down. Both are 3 here, as the dump picks the block by the type of the curve and
    // not by that of the form.
    zCircle.type = 3;
    zCircle.u_vec[0] = 1;
    zCircle.v_vec[1] = 1;
    zCircle.rad = 2;
    zCircle.endang = 0.5;
    // The curve only borrows these objects from the stack. They stay attached just for the one
    // Dump call.
    pz->deBoorCox = &zDeBoor;
    pz->plcurv = &zPoly;
    pz->mmbox = &zBox;
    pz->type = 3;
    pz->cvgeom = &zCircle;
    const std::string strDump = Dump(pz);
    // Detached before any comparison and long before TearDown, so nwFreNbs never gets a curve that
    // still points at stack memory.
    pz->deBoorCox = nullptr;
    pz->plcurv = nullptr;
    pz->mmbox = nullptr;
    pz->cvgeom = nullptr;

    // Covers the text from the deBoorCox flag to the end. The curvegeometry heading ends without a
    // line break, so the title of the form continues on the same line.
    const std::string strTail =
        " # deBoorCox : 1 \n"
        " # deBoorCox ----------\n"
        " # mord = 2 ncpnt = 2\n"
        " # bxfunc ----------\n"
        " # ( 1.000000000000000e+00 5.000000000000000e-01  )\n"
        " # ( 0.000000000000000e+00 2.500000000000000e-01  )\n"
        " # bdfunc ----------\n"
        " # ( 0.000000000000000e+00 0.000000000000000e+00  )\n"
        " # ( 0.000000000000000e+00 0.000000000000000e+00  )\n"
        " # pt ----------\n"
        " # ( 1.000000000000000e+00 2.000000000000000e+00 3.000000000000000e+00 ) \n"
        " # ( 4.000000000000000e+00 5.000000000000000e+00 6.000000000000000e+00 ) \n"
        " # qt ----------\n"
        " # ( 1.000000000000000e+00 2.000000000000000e+00 3.000000000000000e+00 ) \n"
        " # ( 4.000000000000000e+00 5.000000000000000e+00 6.000000000000000e+00 ) \n"
        " # plcurv : 1 \n"
        " # Polynomialcurve ----------\n"
        " # nseg = 1 deg = 1\n"
        " # ratflg = 0\n"
        " # No.0 Segment \n"
        " # tbgn = 0.000000000000000e+00 tend = 1.000000000000000e+00\n"
        " # Coefficient -----\n"
        " # No.0 (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00 1.000000000000000e+00)\n"
        " # No.1 (1.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # mmbox :  1 \n"
        " # MMBOX ----------\n"
        " # nseg = 1\n"
        " # No.0 segment \n"
        " # min = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # max = (1.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # cvgeom : 1 \n"
        " # curvegeometry ---------- # Circle ----------\n"
        " # type = 3 \n"
        " # origin = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) \n"
        " # u_vec  = (1.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) \n"
        " # v_vec  = (0.000000000000000e+00 1.000000000000000e+00 0.000000000000000e+00) \n"
        " # rad = 2.000000000000000e+00 \n"
        " # bgnang = 0.000000000000000e+00 endang = 5.000000000000000e-01\n";
    // Without this check a dump that is too short would make the unsigned subtraction below wrap
    // to a huge offset, and substr would throw instead of reporting a readable failure.
    ASSERT_GE(strDump.size(), strTail.size());
    EXPECT_EQ(strTail, strDump.substr(strDump.size() - strTail.size()));
}

TEST_F(ZbDump, FormBlocksWriteTheirOwnLines)
{
    QrvTestDir& zDir = m_zDir;
    const std::string strPath = zDir.File("forms.txt");
    FILE* pFile = std::fopen(strPath.c_str(), "w");
    ASSERT_NE(nullptr, pFile);
    // Empty braces set every field to zero, so only the fields assigned below show up as something
    // other than 0 in the expected text.
    NW_LINE zLine{};
    zLine.type = 1;
    zLine.dirvec[0] = 1;
    zLine.tend = 2;
    NW_HYPERBOLA zHyp{};
    zHyp.type = 6;
    zHyp.alpha = 1;
    zHyp.beta = 2;
    NW_PARABOLA zPar{};
    zPar.type = 5;
    zPar.alpha = 0.5;
    EXPECT_EQ(0, nwDbgLin(&zLine, pFile));
    EXPECT_EQ(0, nwDbgHyp(&zHyp, pFile));
    EXPECT_EQ(0, nwDbgPar(&zPar, pFile));
    // A polyline has a title but no form block, so a null curve is accepted for type 2 and the
    // result is 0.
    EXPECT_EQ(0, nwDbgCGm(nullptr, pFile, 2));
    EXPECT_EQ(0, nwDbgCGm(nullptr, pFile, 42)); // unknown type: logged, result 0
    // Popped at once, because the next call fails as well and would put its own entry on top.
    EXPECT_EQ("nwDbgCGm 0 unknown error", TopComment());
    EXPECT_EQ(2, nwDbgCGm(nullptr, pFile, 1));  // line type without a form
    // Closing flushes the stream's buffer; reading the file before this could give a shortened
    // text.
    std::fclose(pFile);
    const std::string str = QrvTestDir::Read(strPath);
    // Ends with the curvegeometry heading twice on one line. The heading is written before the
    // type and the form are looked at, so the unknown type and the line without a form each leave
    // it behind with nothing after it, not even a line break.
    const std::string strExpected =
        " # Line ----------\n"
        " # type = 1 \n"
        " # origin = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) \n"
        " # dirvec = (1.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) \n"
        " # tbgn = 0.000000000000000e+00 tend = 2.000000000000000e+00\n"
        " # Parabola ----------\n"
        " # type = 6 \n"
        " # origin = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) \n"
        " # u_vec = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # v_vec = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # alpha = 1.000000000000000e+00 beta = 2.000000000000000e+00\n"
        " # bgnang = 0.000000000000000e+00 endang = 0.000000000000000e+00 \n"
        " # Parabola ----------\n"
        " # type = 5 \n"
        " # origin = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) \n"
        " # u_vec = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # v_vec = (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00)\n"
        " # alpha = 5.000000000000000e-01 \n"
        " # tbgn = 0.000000000000000e+00 tend = 0.000000000000000e+00 \n"
        " # curvegeometry ---------- # Plyline ----------\n"
        " # curvegeometry ----------"
        " # curvegeometry ----------";
    EXPECT_EQ(strExpected, str);
}

TEST_F(ZbDump, FailuresAndStandardOutput)
{
    const double adCpnt[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    NW_CURVE* pz = Line(3, 0, adCpnt);
    ASSERT_NE(nullptr, pz);
    // Opening a file for appending creates the file but not its directories, so this path cannot
    // be opened.
    const std::string strMissing = m_zDir.File("no/such/dir/dump.txt");
    EXPECT_EQ(1, nwDbgNbs(strMissing.c_str(), pz));
    EXPECT_EQ("nwDbgNbs 1 can not open specified file", TopComment());
    // The failure is logged on two levels. The inner nwDbNbFp logs first and nwDbgNbs after it, so
    // the outer entry is popped first and the inner one second.
    EXPECT_EQ(2, nwDbgNbs(m_zDir.File("null.txt").c_str(), nullptr));
    EXPECT_EQ("nwDbgNbs 2 err in nwDbNbFp()", TopComment());
    EXPECT_EQ("nwDbNbFp 2 illegal inputs ( crvp )", TopComment());
    // The code tells which argument was refused, by its position: nwDbNbFp takes the file first
    // and answers 1 for it and 2 for the curve, while the record dumps below take the record
    // first, so 1 is the record and 2 the file.
    EXPECT_EQ(1, nwDbNbFp(nullptr, pz));
    EXPECT_EQ(1, nwDbgDBR(nullptr, stdout));
    EXPECT_EQ("nwDbgDBR 1 illegal inputs( deboorp == NULL )", TopComment());
    // Only a pointer that is not null is needed here, as the expected 2 stands for the null file.
    // The curve is not an NW_MMBOX, so this relies on the file being refused before the record is
    // read.
    EXPECT_EQ(2, nwDbgMmb(reinterpret_cast<const NW_MMBOX*>(pz), nullptr));
    EXPECT_EQ(1, nwDbgPlc(nullptr, stdout));
    // Here 1 means the null file although the file is the second argument, since a null curve is
    // not an error by itself for nwDbgCGm.
    EXPECT_EQ(1, nwDbgCGm(pz, nullptr, 0));

    // A dump that does not reach the file is not a success.
    EXPECT_EQ(3, nwDbgNbs("/dev/full", pz));
    EXPECT_EQ("nwDbgNbs 3 can not write specified file", TopComment());
    NF_SURFACE* pzSurface = nullptr;
    const double adSrfCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adSrfCpnt, adK, adK, &pzSurface));
    EXPECT_EQ(3, nfDbgNbf("/dev/full", pzSurface));
    EXPECT_EQ("nfDbgNbf 3 can not write specified file", TopComment());
    // The fixture keeps track of curves only, so a surface is released by the test that made it.
    nfFreNbf(&pzSurface);

    // Redirects the process's standard output until GetCapturedStdout puts it back, so the dump
    // and the printf below end up in one string.
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, nwDbgNbs("", pz));
    // Shows that standard output is still usable after the dump. Had nwDbgNbs closed the stream as
    // it closes a file it opened, this text would be lost.
    std::printf("after\n");
    const std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, strOut.find(" # NW_CURVE ---"));
    // The marker is 6 characters long with its line break, so its first occurrence at size - 6
    // means that the dump came completely before it and nothing followed.
    EXPECT_EQ(strOut.size() - 6, strOut.find("after\n"));
}

TEST_F(ZbDump, SurfaceWithPlaneFormAndBoundary)
{
    // Points are stored with v running fastest: the second group (0 1 0) is u 0, v 1 and the third
    // (1 0 0) is u 1, v 0. The dump lists them with u running fastest.
    const double adCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adK, adK, &pzSurface));
    NF_PLANE zPlane{};
    zPlane.type = 1;
    zPlane.n_vec[2] = 1;
    zPlane.uend = zPlane.vend = 1;
    pzSurface->type = 1;
    pzSurface->sfgeom = &zPlane;
    const double adLine[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    // The boundary curve remains the property of the fixture; the surface only refers to it while
    // it is dumped.
    pzSurface->u0bndcv = Line(3, 0, adLine);
    const std::string strPath = m_zDir.File("surface.txt");
    ASSERT_EQ(0, nfDbgNbf(strPath.c_str(), pzSurface));
    // The plane is on the stack and the curve is in the fixture's list, so both are taken off
    // before the surface is released. Otherwise stack memory could reach a free routine, or the
    // curve could be released twice.
    pzSurface->sfgeom = nullptr;
    pzSurface->u0bndcv = nullptr;
    nfFreNbf(&pzSurface);
    const std::string str = QrvTestDir::Read(strPath);
    EXPECT_EQ(0u, str.find(" # NF_SURFACE -------------------------------------- \n # type = 1\n"));
    EXPECT_NE(std::string::npos, str.find(" # UKnot Vector ----------\n # No.  0 0.000000000000000e+00 \n"));
    EXPECT_NE(std::string::npos, str.find(" # (u:1 v:0) ("));
    // The presence flag, the geometry heading and the title of the form are searched as one
    // string, which pins their order and shows that heading and title share a line.
    EXPECT_NE(std::string::npos,
              str.find(" # sfgeom : 1 \n # surfacegeometry ---------- # Plane ---------- \n # type = 1\n"));
    EXPECT_NE(std::string::npos,
              str.find(" # n_vec = (0.000000000000000e+00 0.000000000000000e+00 1.000000000000000e+00)\n"));
    EXPECT_NE(std::string::npos, str.find(" # u0bndcv : 1 \n # NW_CURVE ----"));
    EXPECT_NE(std::string::npos, str.find(" # v1bndcv : 0 \n"));
    // The label line is 16 characters long with its line break, so this difference is 0 only when
    // the line is the very end of the dump.
    EXPECT_EQ(0u, str.size() - str.rfind(" # v1bndcv : 0 \n") - 16);
}

TEST_F(ZbDump, SurfaceFormsCacheFlagsAndAppending)
{
    const double adCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adK, adK, &pzSurface));
    const std::string strPath = m_zDir.File("forms.txt");
    // no cached data: " 0 " after each of the six presence labels
    ASSERT_EQ(0, nfDbgNbf(strPath.c_str(), pzSurface));
    std::string str = QrvTestDir::Read(strPath);
    for (const char* ac : {" # deBoorCox : 0 \n", " # plsurf : 0 \n", " # mmbox :  0 \n", " # sfgeom : 0 \n",
                           " # u0bndcv : 0 \n", " # v1bndcv : 0 \n"})
        EXPECT_NE(std::string::npos, str.find(ac)) << ac;
    // The length of the first dump is also the offset at which the second one has to start in the
    // same file.
    const size_t nFirst = str.size();

    // a cylinder: the geometry heading and the type heading share a line
    NF_CYLINDER zCyl{};
    zCyl.type = 2;
    zCyl.rad = 2.5;
    pzSurface->type = 2;
    pzSurface->sfgeom = &zCyl;
    ASSERT_EQ(0, nfDbgNbf(strPath.c_str(), pzSurface));
    str = QrvTestDir::Read(strPath);
    EXPECT_EQ(0u, str.find(" # NF_SURFACE ---"));
    // The search starts at 1 to pass over the heading at offset 0. Finding the next one exactly at
    // nFirst shows that the first dump was kept and that nothing was written in between.
    EXPECT_EQ(nFirst, str.find(" # NF_SURFACE ---", 1)) << "the second dump is appended";
    EXPECT_NE(std::string::npos,
              str.find(" # surfacegeometry ---------- # Cylinder ----------\n # Cylinder ---------- \n # type = 2\n"));
    EXPECT_NE(std::string::npos, str.find(" # rad = 2.500000000000000e+00\n"));

    // a tabulated cylinder has a title of its own
    NF_TABCYL zTab{};
    zTab.type = 7;
    pzSurface->type = 7;
    pzSurface->sfgeom = &zTab;
    const double adLine[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    // A curve from the fixture again. Only the surface's pointer to the form is cleared below,
    // which is enough because the form itself is never released.
    zTab.prfcrv = Line(3, 0, adLine);
    FILE* pFile = std::fopen(m_zDir.File("tab.txt").c_str(), "w");
    ASSERT_NE(nullptr, pFile);
    EXPECT_EQ(0, nfDbgSGm(pzSurface, pFile, 7));
    std::fclose(pFile);
    str = QrvTestDir::Read(m_zDir.File("tab.txt"));
    EXPECT_EQ(0u, str.find(" # surfacegeometry ---------- # TabulatedCylinder ---------- \n # type = 7\n # swpvec = ("));
    EXPECT_NE(std::string::npos, str.find(" # ProfileCurve ---------- \n # NW_CURVE"));
    pzSurface->sfgeom = nullptr;
    nfFreNbf(&pzSurface);

    // the checks of the record dumps
    pFile = std::fopen(m_zDir.File("fail.txt").c_str(), "w");
    ASSERT_NE(nullptr, pFile);
    EXPECT_EQ(1, nfDbgCyl(nullptr, pFile));
    EXPECT_EQ("nfDbgCyl 1 illegal inputs ( cylinderp==NULL )", TopComment());
    EXPECT_EQ(2, nfDbgCyl(&zCyl, nullptr));
    EXPECT_EQ(1, nfDbgMmb(nullptr, pFile));
    EXPECT_EQ(1, nfDbgPlf(nullptr, pFile));
    EXPECT_EQ(1, nfDbgDBR(nullptr, pFile));
    // File and surface are both null, and the 1 stands for the file. It is refused before the form
    // is looked up, since the next call, with a file but still no surface, answers 2.
    EXPECT_EQ(1, nfDbgSGm(nullptr, nullptr, 1));
    EXPECT_EQ(2, nfDbgSGm(nullptr, pFile, 1)) << "a plane type without its form";
    // Drops the entries of the failed calls above, so the one popped below can only come from the
    // unknown type.
    erClear();
    EXPECT_EQ(0, nfDbgSGm(nullptr, pFile, 42)) << "an unknown type is logged only";
    EXPECT_EQ("nfDbgSGm 0 unknown error", TopComment());
    std::fclose(pFile);
}

namespace {

// Distinct values for every field, so that a field written in another's
// place changes the bytes.
class Values {
public:
    // Adds before it returns, so the first value is 0.5 and 0 is never handed out; a field that
    // was left at zero is then visible in the dump. Steps of 0.5 are exact in binary and print
    // without rounding.
    double Next() { return m_d += 0.5; }
    // Uses up n values in index order, which lets the expected text show how an array is laid out.
    void Fill(double* ad, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            ad[i] = Next();
    }
    // Takes twelve values for the forms that have an origin and three vectors. NF_TABCYL has only
    // a sweep vector in its block and is filled with Fill.
    template <typename Form>
    void Frame(Form& z)
    {
        Fill(z.origin, 3);
        Fill(z.u_vec, 3);
        Fill(z.v_vec, 3);
        Fill(z.n_vec, 3);
    }

private:
    // The last value handed out. One more or one fewer call in a test shifts every number that
    // comes after it.
    double m_d = 0.0;
};

// Expected content of the whole file, in writing order: the curve with its blocks, seven curve
// geometry calls, the surface with its blocks, and eleven surface geometry calls. Numbers can be
// traced to the counter: the first table gets 0.5, 1, 1.5, 2 and is printed by rows as (0.5 1.5)
// and (1 2). The empty lines come from the test and not from the dump.
const char* const c_acEveryBlock =
    " # NW_CURVE -------------------------------------- \n"
    " # type = 4\n"
    " # clsflg = 0 plnflg = 1\n"
    " # dim = 3 ratflg = 1\n"
    " # mord = 2 ncpnt = 2\n"
    " # KnotVector ----------\n"
    " # No.  0 0.000000000000000e+00\n"
    " # No.  1 0.000000000000000e+00\n"
    " # No.  2 1.000000000000000e+00\n"
    " # No.  3 1.000000000000000e+00\n"
    " # ControlPoints&Weight ----------\n"
    " # No.  0 (1.000000000000000e+00 2.000000000000000e+00 3.000000000000000e+00) (2.000000000000000e+00)\n"
    " # No.  1 (4.000000000000000e+00 5.000000000000000e+00 6.000000000000000e+00) (5.000000000000000e-01)\n"
    " # deBoorCox : 1 \n"
    " # deBoorCox ----------\n"
    " # mord = 2 ncpnt = 2\n"
    " # bxfunc ----------\n"
    " # ( 5.000000000000000e-01 1.500000000000000e+00  )\n"
    " # ( 1.000000000000000e+00 2.000000000000000e+00  )\n"
    " # bdfunc ----------\n"
    " # ( 2.500000000000000e+00 3.500000000000000e+00  )\n"
    " # ( 3.000000000000000e+00 4.000000000000000e+00  )\n"
    " # pt ----------\n"
    " # ( 4.500000000000000e+00 5.000000000000000e+00 5.500000000000000e+00 ) \n"
    " # ( 6.000000000000000e+00 6.500000000000000e+00 7.000000000000000e+00 ) \n"
    " # qt ----------\n"
    " # ( 7.500000000000000e+00 8.000000000000000e+00 8.500000000000000e+00 ) \n"
    " # ( 9.500000000000000e+00 1.000000000000000e+01 1.050000000000000e+01 ) \n"
    " # plcurv : 1 \n"
    " # Polynomialcurve ----------\n"
    " # nseg = 2 deg = 1\n"
    " # ratflg = 1\n"
    " # No.0 Segment \n"
    " # tbgn = 1.950000000000000e+01 tend = 2.000000000000000e+01\n"
    " # Coefficient -----\n"
    " # No.0 (1.150000000000000e+01 1.200000000000000e+01 1.250000000000000e+01 1.300000000000000e+01)\n"
    " # No.1 (1.350000000000000e+01 1.400000000000000e+01 1.450000000000000e+01 1.500000000000000e+01)\n"
    " # No.1 Segment \n"
    " # tbgn = 2.050000000000000e+01 tend = 2.100000000000000e+01\n"
    " # Coefficient -----\n"
    " # No.0 (1.550000000000000e+01 1.600000000000000e+01 1.650000000000000e+01 1.700000000000000e+01)\n"
    " # No.1 (1.750000000000000e+01 1.800000000000000e+01 1.850000000000000e+01 1.900000000000000e+01)\n"
    " # mmbox :  1 \n"
    " # MMBOX ----------\n"
    " # nseg = 2\n"
    " # No.0 segment \n"
    " # min = (2.150000000000000e+01 2.200000000000000e+01 2.250000000000000e+01)\n"
    " # max = (2.450000000000000e+01 2.500000000000000e+01 2.550000000000000e+01)\n"
    " # No.1 segment \n"
    " # min = (2.300000000000000e+01 2.350000000000000e+01 2.400000000000000e+01)\n"
    " # max = (2.600000000000000e+01 2.650000000000000e+01 2.700000000000000e+01)\n"
    " # cvgeom : 1 \n"
    " # curvegeometry ---------- # Ellipse ----------\n"
    " # type = 4 \n"
    " # origin = (2.750000000000000e+01 2.800000000000000e+01 2.850000000000000e+01) \n"
    " # u_vec  = (2.900000000000000e+01 2.950000000000000e+01 3.000000000000000e+01) \n"
    " # v_vec  = (3.050000000000000e+01 3.100000000000000e+01 3.150000000000000e+01) \n"
    " # u_rad = 3.200000000000000e+01 v_rad = 3.250000000000000e+01 \n"
    " # bgnang = 3.300000000000000e+01 endang = 3.350000000000000e+01\n"
    " # curvegeometry ---------- # General ----------\n"
    "\n"
    " # curvegeometry ---------- # Line ----------\n"
    " # type = 1 \n"
    " # origin = (3.400000000000000e+01 3.450000000000000e+01 3.500000000000000e+01) \n"
    " # dirvec = (3.550000000000000e+01 3.600000000000000e+01 3.650000000000000e+01) \n"
    " # tbgn = 3.700000000000000e+01 tend = 3.750000000000000e+01\n"
    "\n"
    " # curvegeometry ---------- # Plyline ----------\n"
    "\n"
    " # curvegeometry ---------- # Circle ----------\n"
    " # type = 3 \n"
    " # origin = (3.800000000000000e+01 3.850000000000000e+01 3.900000000000000e+01) \n"
    " # u_vec  = (3.950000000000000e+01 4.000000000000000e+01 4.050000000000000e+01) \n"
    " # v_vec  = (4.100000000000000e+01 4.150000000000000e+01 4.200000000000000e+01) \n"
    " # rad = 4.250000000000000e+01 \n"
    " # bgnang = 4.300000000000000e+01 endang = 4.350000000000000e+01\n"
    "\n"
    " # curvegeometry ---------- # Parabola ----------\n"
    " # type = 5 \n"
    " # origin = (4.400000000000000e+01 4.450000000000000e+01 4.500000000000000e+01) \n"
    " # u_vec = (4.550000000000000e+01 4.600000000000000e+01 4.650000000000000e+01)\n"
    " # v_vec = (4.700000000000000e+01 4.750000000000000e+01 4.800000000000000e+01)\n"
    " # alpha = 4.850000000000000e+01 \n"
    " # tbgn = 4.900000000000000e+01 tend = 4.950000000000000e+01 \n"
    "\n"
    " # curvegeometry ---------- # Parabola ----------\n"
    " # type = 6 \n"
    " # origin = (5.000000000000000e+01 5.050000000000000e+01 5.100000000000000e+01) \n"
    " # u_vec = (5.150000000000000e+01 5.200000000000000e+01 5.250000000000000e+01)\n"
    " # v_vec = (5.300000000000000e+01 5.350000000000000e+01 5.400000000000000e+01)\n"
    " # alpha = 5.450000000000000e+01 beta = 5.500000000000000e+01\n"
    " # bgnang = 5.550000000000000e+01 endang = 5.600000000000000e+01 \n"
    "\n"
    " # curvegeometry ----------\n"
    " # NF_SURFACE -------------------------------------- \n"
    " # type = 5\n"
    " # uclsflg = -1 vclsflg = -1\n"
    " # upolflg = -1 vpolflg = -1\n"
    " # uratflg = -1 vratflg = -1\n"
    " # uord = 2 vord = 2\n"
    " # ucpnt = 2 vcpnt = 2\n"
    " # UKnot Vector ----------\n"
    " # No.  0 0.000000000000000e+00 \n"
    " # No.  1 0.000000000000000e+00 \n"
    " # No.  2 1.000000000000000e+00 \n"
    " # No.  3 1.000000000000000e+00 \n"
    " # VKnot Vector ----------\n"
    " # No.  0 0.000000000000000e+00 \n"
    " # No.  1 0.000000000000000e+00 \n"
    " # No.  2 1.000000000000000e+00 \n"
    " # No.  3 1.000000000000000e+00 \n"
    " # Control Points & Weight ----------\n"
    " # (u:0 v:0) (0.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) (1.000000000000000e+00)\n"
    " # (u:1 v:0) (1.000000000000000e+00 0.000000000000000e+00 0.000000000000000e+00) (5.000000000000000e-01)\n"
    " # (u:0 v:1) (0.000000000000000e+00 1.000000000000000e+00 0.000000000000000e+00) (2.000000000000000e+00)\n"
    " # (u:1 v:1) (1.000000000000000e+00 1.000000000000000e+00 0.000000000000000e+00) (1.000000000000000e+00)\n"
    " # deBoorCox : 1 \n"
    " # deBoorCox ---------- \n"
    " # uord = 2 vord = 2\n"
    " # ucpnt = 2 vcpnt = 2\n"
    " # ubxfunc ----------\n"
    " # ( 5.650000000000000e+01 5.750000000000000e+01  )\n"
    " # ( 5.700000000000000e+01 5.800000000000000e+01  )\n"
    " # vbxfunc ----------\n"
    " # ( 5.850000000000000e+01 5.950000000000000e+01  )\n"
    " # ( 5.900000000000000e+01 6.000000000000000e+01  )\n"
    " # udxfunc ----------\n"
    " # ( 6.050000000000000e+01 6.150000000000000e+01  )\n"
    " # ( 6.100000000000000e+01 6.200000000000000e+01  )\n"
    " # vdxfunc ----------\n"
    " # ( 6.250000000000000e+01 6.350000000000000e+01  )\n"
    " # ( 6.300000000000000e+01 6.400000000000000e+01  )\n"
    " # pt ----------\n"
    " # (u:0 v:0) : (6.450000000000000e+01 6.500000000000000e+01 6.550000000000000e+01)\n"
    " # (u:1 v:0) : (6.750000000000000e+01 6.800000000000000e+01 6.850000000000000e+01)\n"
    " # (u:0 v:1) : (6.600000000000000e+01 6.650000000000000e+01 6.700000000000000e+01)\n"
    " # (u:1 v:1) : (6.900000000000000e+01 6.950000000000000e+01 7.000000000000000e+01)\n"
    " # qt ----------\n"
    " # (u:0 v:0) : (7.050000000000000e+01 7.100000000000000e+01 7.150000000000000e+01 7.200000000000000e+01 )\n"
    " # (u:1 v:0) : (7.450000000000000e+01 7.500000000000000e+01 7.550000000000000e+01 7.600000000000000e+01 )\n"
    " # (u:0 v:1) : (7.250000000000000e+01 7.300000000000000e+01 7.350000000000000e+01 7.400000000000000e+01 )\n"
    " # (u:1 v:1) : (7.650000000000000e+01 7.700000000000000e+01 7.750000000000000e+01 7.800000000000000e+01 )\n"
    " # plsurf : 1 \n"
    " # PolynomialSurface ----------\n"
    " # useg = 2 vseg = 1\n"
    " # udeg = 1 vdeg = 1\n"
    " # uratflg = 1 vratflg = 0\n"
    " # pch ----------\n"
    " # patch (u:0,v:0) ----------\n"
    " # ubgn = 9.450000000000000e+01 uend = 9.500000000000000e+01\n"
    " # vbgn = 9.550000000000000e+01 vend = 9.600000000000000e+01\n"
    " # Coefficient ----------\n"
    " # (row:0,col:0) \n"
    " # (7.850000000000000e+01 7.900000000000000e+01 7.950000000000000e+01 8.000000000000000e+01) \n"
    " # (row:0,col:1) \n"
    " # (8.050000000000000e+01 8.100000000000000e+01 8.150000000000000e+01 8.200000000000000e+01) \n"
    " # (row:1,col:0) \n"
    " # (8.250000000000000e+01 8.300000000000000e+01 8.350000000000000e+01 8.400000000000000e+01) \n"
    " # (row:1,col:1) \n"
    " # (8.450000000000000e+01 8.500000000000000e+01 8.550000000000000e+01 8.600000000000000e+01) \n"
    " # patch (u:1,v:0) ----------\n"
    " # ubgn = 9.650000000000000e+01 uend = 9.700000000000000e+01\n"
    " # vbgn = 9.750000000000000e+01 vend = 9.800000000000000e+01\n"
    " # Coefficient ----------\n"
    " # (row:0,col:0) \n"
    " # (8.650000000000000e+01 8.700000000000000e+01 8.750000000000000e+01 8.800000000000000e+01) \n"
    " # (row:0,col:1) \n"
    " # (8.850000000000000e+01 8.900000000000000e+01 8.950000000000000e+01 9.000000000000000e+01) \n"
    " # (row:1,col:0) \n"
    " # (9.050000000000000e+01 9.100000000000000e+01 9.150000000000000e+01 9.200000000000000e+01) \n"
    " # (row:1,col:1) \n"
    " # (9.250000000000000e+01 9.300000000000000e+01 9.350000000000000e+01 9.400000000000000e+01) \n"
    " # mmbox :  1 \n"
    " # MMBOX ---------- \n"
    " # useg = 2 vseg = 1\n"
    " # (u:0 v:0) segment\n"
    " # min = (9.850000000000000e+01 9.900000000000000e+01 9.950000000000000e+01)\n"
    " # max = (1.015000000000000e+02 1.020000000000000e+02 1.025000000000000e+02)\n"
    " # (u:1 v:0) segment\n"
    " # min = (1.000000000000000e+02 1.005000000000000e+02 1.010000000000000e+02)\n"
    " # max = (1.030000000000000e+02 1.035000000000000e+02 1.040000000000000e+02)\n"
    " # sfgeom : 1 \n"
    " # surfacegeometry ---------- # Torus ---------- \n"
    " # type = 5\n"
    " # origin = (1.045000000000000e+02 1.050000000000000e+02 1.055000000000000e+02)\n"
    " # u_vec = (1.060000000000000e+02 1.065000000000000e+02 1.070000000000000e+02)\n"
    " # v_vec = (1.075000000000000e+02 1.080000000000000e+02 1.085000000000000e+02)\n"
    " # n_vec = (1.090000000000000e+02 1.095000000000000e+02 1.100000000000000e+02)\n"
    " # majrad = 1.105000000000000e+02 minrad = 1.110000000000000e+02\n"
    " # bgnang = 1.115000000000000e+02 endang = 1.120000000000000e+02\n"
    " # topang = 1.125000000000000e+02 botang = 1.130000000000000e+02\n"
    " # u0bndcv : 1 \n"
    " # NW_CURVE -------------------------------------- \n"
    " # type = 0\n"
    " # clsflg = 0 plnflg = 1\n"
    " # dim = 3 ratflg = 0\n"
    " # mord = 2 ncpnt = 2\n"
    " # KnotVector ----------\n"
    " # No.  0 0.000000000000000e+00\n"
    " # No.  1 0.000000000000000e+00\n"
    " # No.  2 1.000000000000000e+00\n"
    " # No.  3 1.000000000000000e+00\n"
    " # ControlPoints&Weight ----------\n"
    " # No.  0 (7.000000000000000e+00 8.000000000000000e+00 9.000000000000000e+00) (1.000000000000000e+00)\n"
    " # No.  1 (1.000000000000000e+01 1.100000000000000e+01 1.200000000000000e+01) (1.000000000000000e+00)\n"
    " # deBoorCox : 0 \n"
    " # plcurv : 0 \n"
    " # mmbox :  0 \n"
    " # cvgeom : 0 \n"
    " # u1bndcv : 0 \n"
    " # v0bndcv : 0 \n"
    " # v1bndcv : 1 \n"
    " # NW_CURVE -------------------------------------- \n"
    " # type = 0\n"
    " # clsflg = 0 plnflg = 1\n"
    " # dim = 3 ratflg = 0\n"
    " # mord = 2 ncpnt = 2\n"
    " # KnotVector ----------\n"
    " # No.  0 0.000000000000000e+00\n"
    " # No.  1 0.000000000000000e+00\n"
    " # No.  2 1.000000000000000e+00\n"
    " # No.  3 1.000000000000000e+00\n"
    " # ControlPoints&Weight ----------\n"
    " # No.  0 (7.000000000000000e+00 8.000000000000000e+00 9.000000000000000e+00) (1.000000000000000e+00)\n"
    " # No.  1 (1.000000000000000e+01 1.100000000000000e+01 1.200000000000000e+01) (1.000000000000000e+00)\n"
    " # deBoorCox : 0 \n"
    " # plcurv : 0 \n"
    " # mmbox :  0 \n"
    " # cvgeom : 0 \n"
    " # surfacegeometry ---------- # General ----------\n"
    "\n"
    " # surfacegeometry ---------- # Plane ---------- \n"
    " # type = 1\n"
    " # origin = (1.135000000000000e+02 1.140000000000000e+02 1.145000000000000e+02)\n"
    " # u_vec = (1.150000000000000e+02 1.155000000000000e+02 1.160000000000000e+02)\n"
    " # v_vec = (1.165000000000000e+02 1.170000000000000e+02 1.175000000000000e+02)\n"
    " # n_vec = (1.180000000000000e+02 1.185000000000000e+02 1.190000000000000e+02)\n"
    " # ubgn = 1.195000000000000e+02 uend = 1.200000000000000e+02\n"
    " # vbgn = 1.205000000000000e+02 vend = 1.210000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # Cylinder ----------\n"
    " # Cylinder ---------- \n"
    " # type = 2\n"
    " # origin = (1.215000000000000e+02 1.220000000000000e+02 1.225000000000000e+02)\n"
    " # u_vec = (1.230000000000000e+02 1.235000000000000e+02 1.240000000000000e+02)\n"
    " # v_vec = (1.245000000000000e+02 1.250000000000000e+02 1.255000000000000e+02)\n"
    " # n_vec = (1.260000000000000e+02 1.265000000000000e+02 1.270000000000000e+02)\n"
    " # rad = 1.275000000000000e+02\n"
    " # bgnang = 1.280000000000000e+02 endang = 1.285000000000000e+02\n"
    " # botheight = 1.290000000000000e+02 topheight = 1.295000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # Cone ---------- \n"
    " # type = 3\n"
    " # origin = (1.300000000000000e+02 1.305000000000000e+02 1.310000000000000e+02)\n"
    " # u_vec = (1.315000000000000e+02 1.320000000000000e+02 1.325000000000000e+02)\n"
    " # v_vec = (1.330000000000000e+02 1.335000000000000e+02 1.340000000000000e+02)\n"
    " # n_vec = (1.345000000000000e+02 1.350000000000000e+02 1.355000000000000e+02)\n"
    " # apxang = 1.360000000000000e+02\n"
    " # bgnang = 1.365000000000000e+02 endang = 1.370000000000000e+02\n"
    " # botheight = 1.375000000000000e+02 topheight = 1.380000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # Sphere ---------- \n"
    " # type = 4\n"
    " # origin = (1.385000000000000e+02 1.390000000000000e+02 1.395000000000000e+02)\n"
    " # u_vec = (1.400000000000000e+02 1.405000000000000e+02 1.410000000000000e+02)\n"
    " # v_vec = (1.415000000000000e+02 1.420000000000000e+02 1.425000000000000e+02)\n"
    " # n_vec = (1.430000000000000e+02 1.435000000000000e+02 1.440000000000000e+02)\n"
    " # rad = 1.445000000000000e+02\n"
    " # bgnang = 1.450000000000000e+02 endang = 1.455000000000000e+02\n"
    " # topang = 1.460000000000000e+02 botang = 1.465000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # Torus ---------- \n"
    " # type = 5\n"
    " # origin = (1.045000000000000e+02 1.050000000000000e+02 1.055000000000000e+02)\n"
    " # u_vec = (1.060000000000000e+02 1.065000000000000e+02 1.070000000000000e+02)\n"
    " # v_vec = (1.075000000000000e+02 1.080000000000000e+02 1.085000000000000e+02)\n"
    " # n_vec = (1.090000000000000e+02 1.095000000000000e+02 1.100000000000000e+02)\n"
    " # majrad = 1.105000000000000e+02 minrad = 1.110000000000000e+02\n"
    " # bgnang = 1.115000000000000e+02 endang = 1.120000000000000e+02\n"
    " # topang = 1.125000000000000e+02 botang = 1.130000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # Revolution ---------- \n"
    " # type = 6\n"
    " # origin = (1.470000000000000e+02 1.475000000000000e+02 1.480000000000000e+02)\n"
    " # u_vec = (1.485000000000000e+02 1.490000000000000e+02 1.495000000000000e+02)\n"
    " # v_vec = (1.500000000000000e+02 1.505000000000000e+02 1.510000000000000e+02)\n"
    " # n_vec = (1.515000000000000e+02 1.520000000000000e+02 1.525000000000000e+02)\n"
    " # ProfileCurve ----------\n"
    " # NW_CURVE -------------------------------------- \n"
    " # type = 0\n"
    " # clsflg = 0 plnflg = 1\n"
    " # dim = 3 ratflg = 0\n"
    " # mord = 2 ncpnt = 2\n"
    " # KnotVector ----------\n"
    " # No.  0 0.000000000000000e+00\n"
    " # No.  1 0.000000000000000e+00\n"
    " # No.  2 1.000000000000000e+00\n"
    " # No.  3 1.000000000000000e+00\n"
    " # ControlPoints&Weight ----------\n"
    " # No.  0 (1.300000000000000e+01 1.400000000000000e+01 1.500000000000000e+01) (1.000000000000000e+00)\n"
    " # No.  1 (1.600000000000000e+01 1.700000000000000e+01 1.800000000000000e+01) (1.000000000000000e+00)\n"
    " # deBoorCox : 0 \n"
    " # plcurv : 0 \n"
    " # mmbox :  0 \n"
    " # cvgeom : 0 \n"
    " # topprm = 1.530000000000000e+02 botprm = 1.535000000000000e+02\n"
    " # bgnang = 1.540000000000000e+02 endang = 1.545000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # TabulatedCylinder ---------- \n"
    " # type = 7\n"
    " # swpvec = (1.550000000000000e+02 1.555000000000000e+02 1.560000000000000e+02)\n"
    " # ProfileCurve ---------- \n"
    " # NW_CURVE -------------------------------------- \n"
    " # type = 0\n"
    " # clsflg = 0 plnflg = 1\n"
    " # dim = 3 ratflg = 0\n"
    " # mord = 2 ncpnt = 2\n"
    " # KnotVector ----------\n"
    " # No.  0 0.000000000000000e+00\n"
    " # No.  1 0.000000000000000e+00\n"
    " # No.  2 1.000000000000000e+00\n"
    " # No.  3 1.000000000000000e+00\n"
    " # ControlPoints&Weight ----------\n"
    " # No.  0 (1.300000000000000e+01 1.400000000000000e+01 1.500000000000000e+01) (1.000000000000000e+00)\n"
    " # No.  1 (1.600000000000000e+01 1.700000000000000e+01 1.800000000000000e+01) (1.000000000000000e+00)\n"
    " # deBoorCox : 0 \n"
    " # plcurv : 0 \n"
    " # mmbox :  0 \n"
    " # cvgeom : 0 \n"
    " # topprm = 1.565000000000000e+02 botprm = 1.570000000000000e+02\n"
    " # bgnheight = 1.575000000000000e+02 endheight = 1.580000000000000e+02\n"
    "\n"
    " # surfacegeometry ---------- # InfinitePlane ---------- \n"
    " # type = 8\n"
    " # origin = (1.585000000000000e+02 1.590000000000000e+02 1.595000000000000e+02)\n"
    " # u_vec = (1.600000000000000e+02 1.605000000000000e+02 1.610000000000000e+02)\n"
    " # v_vec = (1.615000000000000e+02 1.620000000000000e+02 1.625000000000000e+02)\n"
    " # n_vec = (1.630000000000000e+02 1.635000000000000e+02 1.640000000000000e+02)\n"
    "\n"
    " # surfacegeometry ---------- # Helix ---------- \n"
    " # type = 9\n"
    " # origin = (1.645000000000000e+02 1.650000000000000e+02 1.655000000000000e+02)\n"
    " # u_vec = (1.660000000000000e+02 1.665000000000000e+02 1.670000000000000e+02)\n"
    " # v_vec = (1.675000000000000e+02 1.680000000000000e+02 1.685000000000000e+02)\n"
    " # n_vec = (1.690000000000000e+02 1.695000000000000e+02 1.700000000000000e+02)\n"
    " # pitch = 1.705000000000000e+02\n"
    " # ProfileCurve ----------\n"
    " # NW_CURVE -------------------------------------- \n"
    " # type = 0\n"
    " # clsflg = 0 plnflg = 1\n"
    " # dim = 3 ratflg = 0\n"
    " # mord = 2 ncpnt = 2\n"
    " # KnotVector ----------\n"
    " # No.  0 0.000000000000000e+00\n"
    " # No.  1 0.000000000000000e+00\n"
    " # No.  2 1.000000000000000e+00\n"
    " # No.  3 1.000000000000000e+00\n"
    " # ControlPoints&Weight ----------\n"
    " # No.  0 (1.300000000000000e+01 1.400000000000000e+01 1.500000000000000e+01) (1.000000000000000e+00)\n"
    " # No.  1 (1.600000000000000e+01 1.700000000000000e+01 1.800000000000000e+01) (1.000000000000000e+00)\n"
    " # deBoorCox : 0 \n"
    " # plcurv : 0 \n"
    " # mmbox :  0 \n"
    " # cvgeom : 0 \n"
    " # topprm = 1.710000000000000e+02 botprm = 1.715000000000000e+02\n"
    " # bgnang = 1.720000000000000e+02 endang = 1.725000000000000e+02\n"
    "\n"
    " # surfacegeometry ----------\n";

} // namespace

// Every block the dumps write, each field with a value of its own, pinned to
// the byte: a rational curve with its cached blocks and an ellipse form, each
// curve form through the geometry block, a surface with its cached blocks,
// boundary curves and a torus form, and each surface form.
TEST_F(ZbDump, EveryBlockByteForByte)
{
    // A single counter serves the whole test, so statements that draw from it cannot be moved,
    // added or removed without renumbering c_acEveryBlock from that place on.
    Values v;
    // The weights 2 and 0.5 are printed in their own brackets, and the coordinates appear exactly
    // as given here, neither multiplied nor divided by the weight.
    const double adCpnt[8] = {1, 2, 3, 2, 4, 5, 6, 0.5};
    NW_CURVE* pz = Line(3, 1, adCpnt);
    ASSERT_NE(nullptr, pz);
    double adBx[4], adBd[4], adPt[6], adQt[8];
    for (double* ad : {adBx, adBd})
        v.Fill(ad, 4);
    v.Fill(adPt, 6);
    // Takes 7.5 to 11. The dump shows 7.5, 8, 8.5 and 9.5, 10, 10.5, so the fourth value of each
    // point, 9 and 11, is absent from the expected text.
    v.Fill(adQt, 8);
    NW_DEBOOR zDeBoor{2, 2, adBx, adBd, adPt, adQt};
    double adCoef[2][8];
    v.Fill(adCoef[0], 8);
    v.Fill(adCoef[1], 8);
    // Items in a braced list are evaluated from left to right, so the first segment gets 19.5 and
    // 20 and the second 20.5 and 21. Arguments of an ordinary function call would have no such
    // fixed order.
    NW_POLYSEGMENT azSeg[2] = {{v.Next(), v.Next(), adCoef[0]}, {v.Next(), v.Next(), adCoef[1]}};
    // The third value is the ratflg that is printed. The fourth does not appear in the dump, and
    // having 1 and 0 side by side would reveal a mix-up of the two.
    NW_POLYCURVE zPoly{2, 1, 1, 0, azSeg};
    double adMin[6], adMax[6];
    // Three doubles for each segment, one segment after the other: the minimum of segment 0 is
    // 21.5, 22, 22.5 and that of segment 1 starts at 23. The maxima follow in their own array from
    // 24.5.
    v.Fill(adMin, 6);
    v.Fill(adMax, 6);
    NW_MMBOX zBox{2, adMin, adMax};
    NW_ELLIPSE zEllipse{};
    zEllipse.type = NW_TYPE_ELLIPSE;
    // The order in this list decides which vector gets which numbers: origin starts at 27.5, u_vec
    // at 29 and v_vec at 30.5.
    for (double* ad : {zEllipse.origin, zEllipse.u_vec, zEllipse.v_vec})
        v.Fill(ad, 3);
    zEllipse.u_rad = v.Next();
    zEllipse.v_rad = v.Next();
    zEllipse.bgnang = v.Next();
    zEllipse.endang = v.Next();
    pz->type = NW_TYPE_ELLIPSE;
    pz->deBoorCox = &zDeBoor;
    pz->plcurv = &zPoly;
    pz->mmbox = &zBox;
    pz->cvgeom = &zEllipse;

    NW_LINE zLine{};
    zLine.type = NW_TYPE_LINE;
    v.Fill(zLine.origin, 3);
    v.Fill(zLine.dirvec, 3);
    zLine.tbgn = v.Next();
    zLine.tend = v.Next();
    NW_CIRCLE zCircle{};
    zCircle.type = NW_TYPE_CIRCLE;
    for (double* ad : {zCircle.origin, zCircle.u_vec, zCircle.v_vec})
        v.Fill(ad, 3);
    zCircle.rad = v.Next();
    zCircle.bgnang = v.Next();
    zCircle.endang = v.Next();
    NW_PARABOLA zParabola{};
    zParabola.type = NW_TYPE_PARABOLA;
    for (double* ad : {zParabola.origin, zParabola.u_vec, zParabola.v_vec})
        v.Fill(ad, 3);
    zParabola.alpha = v.Next();
    zParabola.tbgn = v.Next();
    zParabola.tend = v.Next();
    NW_HYPERBOLA zHyperbola{};
    zHyperbola.type = NW_TYPE_HYPERBOLA;
    for (double* ad : {zHyperbola.origin, zHyperbola.u_vec, zHyperbola.v_vec})
        v.Fill(ad, 3);
    zHyperbola.alpha = v.Next();
    zHyperbola.beta = v.Next();
    zHyperbola.bgnang = v.Next();
    zHyperbola.endang = v.Next();
    // Pairs the type passed to nwDbgCGm with the form it needs. The ellipse is not listed because
    // it is written with the curve itself. General, polyline and the unknown type 42 need no form
    // and carry null.
    const std::pair<int, const void*> azCurveForm[] = {
        {NW_TYPE_GENERAL, nullptr},    {NW_TYPE_LINE, &zLine},           {NW_TYPE_POLYLINE, nullptr},
        {NW_TYPE_CIRCLE, &zCircle},    {NW_TYPE_PARABOLA, &zParabola}, {NW_TYPE_HYPERBOLA, &zHyperbola},
        {42, nullptr},
    };

    // The unequal weights make the two orders visible: 2 belongs to the second stored point, u 0
    // and v 1, but is printed on the third line, while the 0.5 of the third stored point is
    // printed on the second.
    const double adSrfCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 2, 1, 0, 0, 0.5, 1, 1, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adSrfCpnt, adK, adK, &pzSurface));
    double adUBx[4], adVBx[4], adUBd[4], adVBd[4], adSPt[12], adSQt[16];
    for (double* ad : {adUBx, adVBx, adUBd, adVBd})
        v.Fill(ad, 4);
    // Filled in storage order with v fastest, so the point at u 1, v 0 starts at element 6 with
    // 67.5 and is printed second. Unlike the curve's qt, all four values of a surface qt point are
    // printed.
    v.Fill(adSPt, 12);
    v.Fill(adSQt, 16);
    NF_DEBOOR zSrfDeBoor{2, 2, 2, 2, adUBx, adVBx, adUBd, adVBd, adSPt, adSQt};
    double adPatchCoef[2][16];
    v.Fill(adPatchCoef[0], 16);
    v.Fill(adPatchCoef[1], 16);
    // The coefficients were drawn before the ranges, so patch 0 holds 78.5 to 86 and its range
    // starts only at 94.5. In the coefficients, row r and column c start at element (r * 2 + c) *
    // 4, which puts row 1, column 0 at 82.5.
    NF_POLYPATCH azPatch[2] = {{v.Next(), v.Next(), v.Next(), v.Next(), adPatchCoef[0]},
                               {v.Next(), v.Next(), v.Next(), v.Next(), adPatchCoef[1]}};
    // Two patches in u and one in v, and flags of 1 and 0, so exchanging u and v in these fields
    // would change the text. Both degrees are 1.
    NF_POLYSURFACE zPlsurf{2, 1, 1, 1, 1, 0, azPatch};
    double adSMin[6], adSMax[6];
    v.Fill(adSMin, 6);
    v.Fill(adSMax, 6);
    NF_MMBOX zSrfBox{2, 1, adSMin, adSMax};
    NF_TORUS zTorus{};
    zTorus.type = NF_TYPE_TORUS;
    v.Frame(zTorus);
    for (double* pd : {&zTorus.majrad, &zTorus.minrad, &zTorus.bgnang, &zTorus.endang, &zTorus.topang,
                       &zTorus.botang})
        *pd = v.Next();
    pzSurface->type = NF_TYPE_TORUS;
    pzSurface->deBoorCox = &zSrfDeBoor;
    pzSurface->plsurf = &zPlsurf;
    pzSurface->mmbox = &zSrfBox;
    pzSurface->sfgeom = &zTorus;
    const double adBound[8] = {7, 8, 9, 1, 10, 11, 12, 1};
    // Two of the four boundary curves are set and u1bndcv and v0bndcv stay null, so both the
    // nested curve block and the bare 0 flag are written.
    pzSurface->u0bndcv = Line(3, 0, adBound);
    pzSurface->v1bndcv = Line(3, 0, adBound);

    NF_PLANE zPlane{};
    zPlane.type = NF_TYPE_PLANE;
    v.Frame(zPlane);
    for (double* pd : {&zPlane.ubgn, &zPlane.uend, &zPlane.vbgn, &zPlane.vend})
        *pd = v.Next();
    NF_CYLINDER zCyl{};
    zCyl.type = NF_TYPE_CYLINDER;
    v.Frame(zCyl);
    for (double* pd : {&zCyl.rad, &zCyl.bgnang, &zCyl.endang, &zCyl.botheight, &zCyl.topheight})
        *pd = v.Next();
    NF_CONE zCone{};
    zCone.type = NF_TYPE_CONE;
    v.Frame(zCone);
    for (double* pd : {&zCone.apxang, &zCone.bgnang, &zCone.endang, &zCone.botheight, &zCone.topheight})
        *pd = v.Next();
    NF_SPHERE zSphere{};
    zSphere.type = NF_TYPE_SPHERE;
    v.Frame(zSphere);
    for (double* pd : {&zSphere.rad, &zSphere.bgnang, &zSphere.endang, &zSphere.topang, &zSphere.botang})
        *pd = v.Next();
    // One curve made from these points is shared by the revolution, the tabulated cylinder and the
    // helix, so its block appears three times in the expected text and is released once, by the
    // fixture.
    const double adProfile[8] = {13, 14, 15, 1, 16, 17, 18, 1};
    NF_REVOLUTION zRev{};
    zRev.type = NF_TYPE_REVOLUTION;
    v.Frame(zRev);
    zRev.prfcrv = Line(3, 0, adProfile);
    for (double* pd : {&zRev.topprm, &zRev.botprm, &zRev.bgnang, &zRev.endang})
        *pd = v.Next();
    NF_TABCYL zTab{};
    zTab.type = NF_TYPE_TABCYL;
    v.Fill(zTab.swpvec, 3);
    zTab.prfcrv = zRev.prfcrv;
    for (double* pd : {&zTab.topprm, &zTab.botprm, &zTab.bgnheight, &zTab.endheight})
        *pd = v.Next();
    NF_INFINITE_PLANE zInf{};
    zInf.type = NF_TYPE_INFINITE_PLANE;
    v.Frame(zInf);
    NF_HELIX zHelix{};
    zHelix.type = NF_TYPE_HELIX;
    v.Frame(zHelix);
    zHelix.prfcrv = zRev.prfcrv;
    // The pitch is drawn first and printed before the profile curve; the remaining four are
    // printed after it.
    for (double* pd : {&zHelix.pitch, &zHelix.topprm, &zHelix.botprm, &zHelix.bgnang, &zHelix.endang})
        *pd = v.Next();
    // Carries nothing but the form pointer. Its own type stays 0, so the blocks below are chosen
    // by the type argument alone. It is never passed to nfFreNbf.
    NF_SURFACE zFormOnly{};
    // The torus was already written with the surface above and comes out a second time with the
    // same numbers, because the same object is used.
    const std::pair<int, void*> azSurfaceForm[] = {
        {NF_TYPE_GENERAL, nullptr}, {NF_TYPE_PLANE, &zPlane},   {NF_TYPE_CYLINDER, &zCyl},
        {NF_TYPE_CONE, &zCone},     {NF_TYPE_SPHERE, &zSphere}, {NF_TYPE_TORUS, &zTorus},
        {NF_TYPE_REVOLUTION, &zRev}, {NF_TYPE_TABCYL, &zTab},   {NF_TYPE_INFINITE_PLANE, &zInf},
        {NF_TYPE_HELIX, &zHelix},   {42, nullptr},
    };

    const std::string strPath = m_zDir.File("every.txt");
    FILE* pFile = std::fopen(strPath.c_str(), "w");
    ASSERT_NE(nullptr, pFile);
    // The variant that takes an open file lets all the blocks go into one file, with the test's
    // own separators between them.
    EXPECT_EQ(0, nwDbNbFp(pFile, pz));
    for (const auto& z : azCurveForm) {
        NW_CURVE zCurve{};
        zCurve.cvgeom = const_cast<void*>(z.second);
        EXPECT_EQ(0, nwDbgCGm(&zCurve, pFile, z.first)) << z.first;
        // Ends the heading line of the unknown type, which has no line break of its own. After the
        // other types, whose blocks end their last line themselves, it gives an empty line.
        std::fputs("\n", pFile);
    }
    EXPECT_EQ(0, nfDbNbFp(pFile, pzSurface));
    for (const auto& z : azSurfaceForm) {
        // Replaces the form of the previous round; the surface owns none of them, so nothing has
        // to be released in between.
        zFormOnly.sfgeom = z.second;
        EXPECT_EQ(0, nfDbgSGm(&zFormOnly, pFile, z.first)) << z.first;
        std::fputs("\n", pFile);
    }
    // The result is checked because buffered output may be written only at this point; a failure
    // here would leave the file incomplete.
    ASSERT_EQ(0, std::fclose(pFile));
    // From here on, everything that points at the stack is taken off the curve, which the fixture
    // releases later, and off the surface, which is released just below.
    pz->deBoorCox = nullptr;
    pz->plcurv = nullptr;
    pz->mmbox = nullptr;
    pz->cvgeom = nullptr;
    pzSurface->deBoorCox = nullptr;
    pzSurface->plsurf = nullptr;
    pzSurface->mmbox = nullptr;
    pzSurface->sfgeom = nullptr;
    // These two belong to the fixture's list and would otherwise still hang on the surface when it
    // is freed.
    pzSurface->u0bndcv = pzSurface->v1bndcv = nullptr;
    nfFreNbf(&pzSurface);

    // The right side is a std::string, so the texts are compared by content; two char pointers
    // would be compared by address.
    EXPECT_EQ(c_acEveryBlock, QrvTestDir::Read(strPath));
}
