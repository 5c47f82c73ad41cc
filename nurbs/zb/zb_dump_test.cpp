#include "nurbs/zb/zb_dump.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class ZbDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        erClear();
    }
    void TearDown() override
    {
        for (NW_CURVE*& pz : m_apzCurve)
            nwFreNbs(&pz);
        erClear();
    }
    // A curve of order 2 with two control points on the knots 0, 0, 1, 1.
    NW_CURVE* Line(int32_t dim, int32_t ratflg, const double adCpnt[8])
    {
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, dim, ratflg, &pz));
        if (pz != nullptr) {
            pz->type = 0;
            pz->clsflg = 0;
            pz->plnflg = 1;
            m_apzCurve.push_back(pz);
        }
        return pz;
    }
    std::string Dump(const NW_CURVE* pz)
    {
        const std::string strPath = m_zDir.File("dump" + std::to_string(m_nDump++) + ".txt");
        EXPECT_EQ(0, nwDbgNbs(strPath.c_str(), pz));
        return QrvTestDir::Read(strPath);
    }
    static std::string TopComment()
    {
        ER_STACK_ENTRY* pz = nullptr;
        int32_t iCode = 0;
        char* ac = nullptr;
        erPop(&pz, &iCode, &ac);
        if (pz == nullptr)
            return std::string();
        // stored blank-padded to 33 characters; compared without the blanks
        std::string str(ac);
        EXPECT_GE(str.size(), 33u) << str;
        str.erase(str.find_last_not_of(' ') + 1);
        return std::string(pz->acName) + " " + std::to_string(iCode) + " " + str;
    }

    QrvTestDir m_zDir;
    std::vector<NW_CURVE*> m_apzCurve;
    int m_nDump = 0;
};

const char* const c_acLineHead = " # NW_CURVE -------------------------------------- \n"
                                 " # type = 0\n"
                                 " # clsflg = 0 plnflg = 1\n";
const char* const c_acKnots = " # mord = 2 ncpnt = 2\n"
                              " # KnotVector ----------\n"
                              " # No.  0 0.000000000000000e+00\n"
                              " # No.  1 0.000000000000000e+00\n"
                              " # No.  2 1.000000000000000e+00\n"
                              " # No.  3 1.000000000000000e+00\n"
                              " # ControlPoints&Weight ----------\n";
const char* const c_acNoCache = " # deBoorCox : 0 \n"
                                " # plcurv : 0 \n"
                                " # mmbox :  0 \n";

} // namespace

TEST_F(ZbDump, PlainLineByteForByte)
{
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
    EXPECT_EQ(17, std::count(strDump.begin(), strDump.end(), '\n'));

    // the file is appended to, not replaced
    const std::string strPath = m_zDir.File("twice.txt");
    ASSERT_EQ(0, nwDbgNbs(strPath.c_str(), pz));
    ASSERT_EQ(0, nwDbgNbs(strPath.c_str(), pz));
    EXPECT_EQ(strExpected + strExpected, QrvTestDir::Read(strPath));
}

TEST_F(ZbDump, PlanarCurveWritesZeroAndUnitWeight)
{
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
    double adBx[4] = {1, 0, 0.5, 0.25};
    double adBd[4] = {0, 0, 0, 0};
    double adPt[6] = {1, 2, 3, 4, 5, 6};
    double adQt[8] = {1, 2, 3, 9, 4, 5, 6, 9};
    NW_DEBOOR zDeBoor{2, 2, adBx, adBd, adPt, adQt};
    double adCoef[8] = {0, 0, 0, 1, 1, 0, 0, 0};
    NW_POLYSEGMENT zSeg{0.0, 1.0, adCoef};
    NW_POLYCURVE zPoly{1, 1, 0, 0, &zSeg};
    double adMin[3] = {0, 0, 0}, adMax[3] = {1, 0, 0};
    NW_MMBOX zBox{1, adMin, adMax};
    NW_CIRCLE zCircle{};
    zCircle.type = 3;
    zCircle.u_vec[0] = 1;
    zCircle.v_vec[1] = 1;
    zCircle.rad = 2;
    zCircle.endang = 0.5;
    pz->deBoorCox = &zDeBoor;
    pz->plcurv = &zPoly;
    pz->mmbox = &zBox;
    pz->type = 3;
    pz->cvgeom = &zCircle;
    const std::string strDump = Dump(pz);
    pz->deBoorCox = nullptr;
    pz->plcurv = nullptr;
    pz->mmbox = nullptr;
    pz->cvgeom = nullptr;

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
    ASSERT_GE(strDump.size(), strTail.size());
    EXPECT_EQ(strTail, strDump.substr(strDump.size() - strTail.size()));
}

TEST_F(ZbDump, FormBlocksWriteTheirOwnLines)
{
    QrvTestDir& zDir = m_zDir;
    const std::string strPath = zDir.File("forms.txt");
    FILE* pFile = std::fopen(strPath.c_str(), "w");
    ASSERT_NE(nullptr, pFile);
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
    EXPECT_EQ(0, nwDbgCGm(nullptr, pFile, 2));
    EXPECT_EQ(0, nwDbgCGm(nullptr, pFile, 42)); // unknown type: logged, result 0
    EXPECT_EQ("nwDbgCGm 0 unknown error", TopComment());
    EXPECT_EQ(2, nwDbgCGm(nullptr, pFile, 1));  // line type without a form
    std::fclose(pFile);
    const std::string str = QrvTestDir::Read(strPath);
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
    const std::string strMissing = m_zDir.File("no/such/dir/dump.txt");
    EXPECT_EQ(1, nwDbgNbs(strMissing.c_str(), pz));
    EXPECT_EQ("nwDbgNbs 1 can not open specified file", TopComment());
    EXPECT_EQ(2, nwDbgNbs(m_zDir.File("null.txt").c_str(), nullptr));
    EXPECT_EQ("nwDbgNbs 2 err in nwDbNbFp()", TopComment());
    EXPECT_EQ("nwDbNbFp 2 illegal inputs ( crvp )", TopComment());
    EXPECT_EQ(1, nwDbNbFp(nullptr, pz));
    EXPECT_EQ(1, nwDbgDBR(nullptr, stdout));
    EXPECT_EQ("nwDbgDBR 1 illegal inputs( deboorp == NULL )", TopComment());
    EXPECT_EQ(2, nwDbgMmb(reinterpret_cast<const NW_MMBOX*>(pz), nullptr));
    EXPECT_EQ(1, nwDbgPlc(nullptr, stdout));
    EXPECT_EQ(1, nwDbgCGm(pz, nullptr, 0));

    testing::internal::CaptureStdout();
    EXPECT_EQ(0, nwDbgNbs("", pz));
    std::printf("after\n");
    const std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, strOut.find(" # NW_CURVE ---"));
    EXPECT_EQ(strOut.size() - 6, strOut.find("after\n"));
}

TEST_F(ZbDump, SurfaceWithPlaneFormAndBoundary)
{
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
    pzSurface->u0bndcv = Line(3, 0, adLine);
    const std::string strPath = m_zDir.File("surface.txt");
    ASSERT_EQ(0, nfDbgNbf(strPath.c_str(), pzSurface));
    pzSurface->sfgeom = nullptr;
    pzSurface->u0bndcv = nullptr;
    nfFreNbf(&pzSurface);
    const std::string str = QrvTestDir::Read(strPath);
    EXPECT_EQ(0u, str.find(" # NF_SURFACE -------------------------------------- \n # type = 1\n"));
    EXPECT_NE(std::string::npos, str.find(" # UKnot Vector ----------\n # No.  0 0.000000000000000e+00 \n"));
    EXPECT_NE(std::string::npos, str.find(" # (u:1 v:0) ("));
    EXPECT_NE(std::string::npos,
              str.find(" # sfgeom : 1 \n # surfacegeometry ---------- # Plane ---------- \n # type = 1\n"));
    EXPECT_NE(std::string::npos,
              str.find(" # n_vec = (0.000000000000000e+00 0.000000000000000e+00 1.000000000000000e+00)\n"));
    EXPECT_NE(std::string::npos, str.find(" # u0bndcv : 1 \n # NW_CURVE ----"));
    EXPECT_NE(std::string::npos, str.find(" # v1bndcv : 0 \n"));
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
    EXPECT_EQ(1, nfDbgSGm(nullptr, nullptr, 1));
    EXPECT_EQ(2, nfDbgSGm(nullptr, pFile, 1)) << "a plane type without its form";
    erClear();
    EXPECT_EQ(0, nfDbgSGm(nullptr, pFile, 42)) << "an unknown type is logged only";
    EXPECT_EQ("nfDbgSGm 0 unknown error", TopComment());
    std::fclose(pFile);
}
