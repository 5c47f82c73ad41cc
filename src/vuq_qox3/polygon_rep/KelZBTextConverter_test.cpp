/*
 * Checks that NURBS curves, surfaces and volumes pass through property text and back without loss,
 * and that text which cannot be read is refused with a logged cause. The round-trip tests compare
 * the writers with literal texts and the readers with values taken from the records through the
 * library's getters, so the two directions are not only measured against each other. Records go
 * into owning pointers that call the matching free function. The failure tests open a log scope
 * before the call, then look for both the exception and the log entry. Many texts, good and bad,
 * are also handed on as fuzz seeds.
 */
#include "vuq_qox3/polygon_rep/KelZBTextConverter.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vuq;

namespace {

// The free call wants the address of a pointer, so the deleter passes that of its own by-value
// copy. unique_ptr skips the deleter for null, so a null record needs no special case here.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct VolumeFree {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;
using VolumePtr = std::unique_ptr<NV_VOLUME, VolumeFree>;

// The fuzz target of the property texts picks the major type by its first
// byte, that of the NURBS texts the kind (0 curve, 1 surface, 2 volume).
void Seed(const char* acName, uint8_t byMajor, const std::string& str)
{
    QrvWriteFuzzSeed("property_value_text", acName, byMajor, str.data(), str.size());
    // The tests pass 12 for a curve, 13 for a surface and 17 for a volume; whatever is neither 12
    // nor 13 becomes kind 2. Both seeds carry the same text and differ in the byte that goes with
    // it.
    const uint8_t byKind = byMajor == 12 ? 0 : byMajor == 13 ? 1 : 2;
    QrvWriteFuzzSeed("nurbs_text", acName, byKind, str.data(), str.size());
}

// Ownership is taken at once, so a failed ASSERT later in a test still frees the record.
CurvePtr ReadCurve(const std::string& str)
{
    return CurvePtr(KelTextToNbs(str));
}

// Point i, counted from 0, as x, y, z, w. EXPECT is used because a fatal ASSERT cannot stand in a
// function that returns a value; the zeros keep the result defined if the getter fails.
std::vector<double> CurvePoint(const NW_CURVE* pz, int i)
{
    double ad[4] = {0, 0, 0, 0};
    EXPECT_EQ(0, ac_GetNbcCptHom(pz, i, ad));
    return std::vector<double>(ad, ad + 4);
}

// A cubic surface patch of 3 x 2 points whose weights differ.
SurfacePtr MakeSurface()
{
    // The v index runs fastest and the coordinates are already multiplied by the weight. For i =
    // 2, j = 1 the weight is 1.0 + 0.25 * 3 = 1.75 and the row is 3.5, 1.75, 1.75, 1.75, which is
    // the last point row in SurfaceTextsByHand.
    std::vector<double> vdPoint;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double w = 1.0 + 0.25 * (i + j);
            vdPoint.insert(vdPoint.end(), {w * i, w * j, w * 0.5 * i * j, w});
        }
    }
    // A knot vector needs order plus count entries: 3 + 3 = 6 in u and 2 + 2 = 4 in v.
    const double adU[] = {0, 0, 0, 1, 1, 1};
    const double adV[] = {0, 0, 2, 2};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, vdPoint.data(), adU, adV, &pz));
    return SurfacePtr(pz);
}

} // namespace

// Hand-written texts: reading and writing again give the same bytes, and
// the record holds what the text says.
TEST(KelZBTextConverter, CurveTextsByHand)
{
    // The numbers run: form field 0; order, count, dimension, rational code; open/closed code,
    // form code; order + count knots; the points; the periodic flag. With rational code 0 a point
    // has one number per dimension, otherwise a weight follows. In two dimensions "3 4 2" with
    // code 1 reads as {3, 4, 0, 2} and "3 4" with code 0 as {3, 4, 0, 1}, so a missing z becomes 0
    // and a missing weight 1.
    struct Case {
        const char* acName;
        std::string strText;
        int iDimension;
        int iRational;
        // The code the record reports, which can differ from the field in the text: the periodic
        // case has 1 in the field, but its last number 1 turns the result into 2. The writer
        // splits 2 into these two numbers again.
        int iOpenClosed;
        int iForm;
        std::vector<double> vdSecondPoint; // x, y, z, w as the record hands them out
    } aCase[] = {
        {"3d polynomial", "0\n2 2 3 0\n0 0\n0 0 1 1 \n1 2 3 \n4 5 6 \n0\n", 3, 0, 0, 0, {4, 5, 6, 1}},
        {"3d rational", "0\n2 2 3 1\n0 1\n0 0 1 1 \n1 2 3 1 \n4 5 6 2 \n0\n", 3, 1, 0, 1, {4, 5, 6, 2}},
        {"2d polynomial", "0\n2 2 2 0\n0 0\n0 0 1 1 \n1 2 \n3 4 \n0\n", 2, 0, 0, 0, {3, 4, 0, 1}},
        {"2d rational", "0\n2 2 2 1\n1 3\n0 0 1 1 \n1 2 0.5 \n3 4 2 \n0\n", 2, 1, 1, 3, {3, 4, 0, 2}},
        {"periodic", "0\n3 3 3 0\n1 0\n-2 -1 0 1 2 3 \n1 0 0 \n0 1 0 \n-1 0 0.125 \n1\n", 3, 0, 2, 0,
         {0, 1, 0, 1}},
        {"unknown codes", "0\n2 2 3 -1\n-1 -1\n0 0 1 1 \n1 2 3 1 \n4 5 6 1 \n0\n", 3, -1, -1, -1, {4, 5, 6, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pz = ReadCurve(c.strText);
        ASSERT_NE(nullptr, pz);
        int i = 0;
        EXPECT_EQ(0, ac_GetNbcDimension(pz.get(), &i));
        EXPECT_EQ(c.iDimension, i);
        EXPECT_EQ(0, ac_GetNbcRational(pz.get(), &i));
        EXPECT_EQ(c.iRational, i);
        EXPECT_EQ(0, ac_GetNbcOpnCls(pz.get(), &i));
        EXPECT_EQ(c.iOpenClosed, i);
        EXPECT_EQ(0, ac_GetNbcType(pz.get(), &i));
        EXPECT_EQ(c.iForm, i);
        EXPECT_EQ(c.vdSecondPoint, CurvePoint(pz.get(), 1));
        // The comparison is byte for byte, blanks included: knot and point rows end in a blank
        // before the line end, the rows of codes do not.
        EXPECT_EQ(c.strText, KelNbsToText(pz.get()));
        std::string strName = std::string("curve_") + c.acName;
        // The case names have blanks for the trace; the seed of "3d rational" is named
        // curve_3d_rational.
        std::replace(strName.begin(), strName.end(), ' ', '_');
        Seed(strName.c_str(), 12, c.strText);
    }
}

TEST(KelZBTextConverter, PeriodicFlagAndFormCodeOfCurves)
{
    // Without the periodic flag the same curve reads back closed.
    CurvePtr pz = ReadCurve("0\n3 3 3 0\n1 0\n-2 -1 0 1 2 3 \n1 0 0 \n0 1 0 \n-1 0 0.1 \n");
    int i = 0;
    ASSERT_EQ(0, ac_GetNbcOpnCls(pz.get(), &i));
    EXPECT_EQ(1, i);
    // Any periodic flag but 1 leaves the field's code.
    pz = ReadCurve("0\n2 2 3 0\n1 0\n0 0 1 1 \n1 2 3 \n4 5 6 \n7\n");
    ASSERT_EQ(0, ac_GetNbcOpnCls(pz.get(), &i));
    EXPECT_EQ(1, i);
    // Codes outside their lists travel as -1; a form code is kept without a form.
    pz = ReadCurve("0\n2 2 3 5\n9 6\n0 0 1 1 \n1 2 3 1 \n4 5 6 1 \n0\n");
    // Rational code 5 still decides the layout although the record reports -1: both points carry a
    // fourth number, the weight.
    ASSERT_EQ(0, ac_GetNbcRational(pz.get(), &i));
    EXPECT_EQ(-1, i);
    ASSERT_EQ(0, ac_GetNbcOpnCls(pz.get(), &i));
    EXPECT_EQ(-1, i);
    ASSERT_EQ(0, ac_GetNbcType(pz.get(), &i));
    EXPECT_EQ(NW_TYPE_HYPERBOLA, i);
    void* pForm = nullptr;
    // The type says hyperbola but there is no analytic form behind it, so code that sees the type
    // must still check the result of this getter.
    EXPECT_EQ(-1, ac_GetNbcAnalytic(pz.get(), &pForm));
    // Form code 6 was kept above; 7 is already outside the list and becomes -1.
    pz = ReadCurve("0\n2 2 3 0\n0 7\n0 0 1 1 \n1 2 3 \n4 5 6 \n0\n");
    ASSERT_EQ(0, ac_GetNbcType(pz.get(), &i));
    EXPECT_EQ(-1, i);
}

TEST(KelZBTextConverter, TokensCountNotLines)
{
    // The three texts hold the same 18 numbers in the same order, so one expected output serves
    // them all.
    const std::string strLines = "0\n2 2 3 0\n0 0\n0 0 1 1 \n1 2 3 \n4 5 6 \n0\n";
    const std::string strOneLine = " 0 2 2 3 0 0 0 0 0 1 1 1 2 3 4 5 6 0";
    // Tabs, a carriage return and line ends in the middle of a point separate numbers like blanks
    // do. Reading stops after the periodic flag, so the words behind it do no harm.
    const std::string strBroken = "0\t2\n2\r\n3 0 0\n0 0 0\n1 1 1\n2\n3 4\n5\n6\n0 extra tokens\n";
    EXPECT_EQ(strLines, KelNbsToText(ReadCurve(strOneLine).get()));
    EXPECT_EQ(strLines, KelNbsToText(ReadCurve(strBroken).get()));
    Seed("curve_one_line", 12, strOneLine);
}

// Seventeen significant digits bring every double back unchanged; texts of
// sixteen digits, as older writers made them, read as the numbers they say.
TEST(KelZBTextConverter, RealsComeBackUnchanged)
{
    // The sum is not the double nearest to 0.3 but a neighbour of it, which takes 17 digits to
    // tell apart: 0.30000000000000004.
    const double dSum = 0.1 + 0.2;
    const double adPoint[] = {0.1, dSum, -1e-300, 1, 1e300, -2.5, 123456789.125, 1};
    const double adKnot[] = {0, 0, 1, 1};
    NW_CURVE* pzNew = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adPoint, adKnot, 3, 0, &pzNew));
    CurvePtr pz(pzNew);
    const std::string str = KelNbsToText(pz.get());
    EXPECT_NE(std::string::npos, str.find("0.10000000000000001 0.30000000000000004 -1E-300 \n"
                                          "1.0000000000000001E+300 -2.5 123456789.125 \n"))
        << str;
    CurvePtr pzBack = ReadCurve(str);
    for (int i = 0; i < 2; ++i) {
        const std::vector<double> vd = CurvePoint(pzBack.get(), i);
        // The input has four numbers per point, hence the step of 4. Only x, y and z are compared,
        // because a polynomial curve's text has no weights.
        EXPECT_EQ(std::vector<double>(adPoint + 4 * i, adPoint + 4 * i + 3), std::vector<double>(vd.begin(), vd.begin() + 3));
    }
    // Equal texts also cover the knots, which the loop above does not look at.
    EXPECT_EQ(str, KelNbsToText(pzBack.get()));
    Seed("curve_seventeen_digits", 12, str);

    const std::string strSixteen = "0\n2 2 3 0\n0 0\n0 0 1 1 \n0.1 0.3 -1E-300 \n1E+300 -2.5 123456789.125 \n0\n";
    pzBack = ReadCurve(strSixteen);
    const std::vector<double> vd0 = CurvePoint(pzBack.get(), 0);
    // Exact equality is meant: the reader has to round decimal text to the same double as the
    // compiler does for the literal.
    EXPECT_EQ(0.1, vd0[0]);
    EXPECT_EQ(0.3, vd0[1]);
    EXPECT_EQ(-1e-300, vd0[2]);
    EXPECT_NE(dSum, vd0[1]) << "sixteen digits do not hold every double";
}

TEST(KelZBTextConverter, SurfaceTextsByHand)
{
    SurfacePtr pz = MakeSurface();
    // Only the type code is set; the points stay those of MakeSurface. The writer puts the code
    // out as the last number of the third row, 2 here.
    ASSERT_EQ(0, ac_SetNbfType(pz.get(), NF_TYPE_CYLINDER));
    ASSERT_EQ(0, ac_SetNbfRationalFlag(pz.get(), 0, 1));
    ASSERT_EQ(0, ac_SetNbfRationalFlag(pz.get(), 1, 1));
    // Code 2 in u appears in the text as 1 in the third row and as 1 in the closing pair of
    // periodic flags; code 0 in v gives 0 in both places.
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz.get(), 0, 2));
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz.get(), 1, 0));
    ASSERT_EQ(0, ac_SetNbfPoleFlag(pz.get(), 0, 3));
    ASSERT_EQ(0, ac_SetNbfPoleFlag(pz.get(), 1, 0));
    // The second row holds the orders in u and v, the counts in u and v and the two rational
    // codes. The third holds the open/closed codes, the pole codes and the form code. Then come
    // the u knots, the v knots and 3 * 2 = 6 points.
    const std::string strText = "0\n"
                                "3 2 3 2 1 1\n"
                                "1 0 3 0 2\n"
                                "0 0 0 1 1 1 \n"
                                "0 0 2 2 \n"
                                "0 0 0 1 \n"
                                "0 1.25 0 1.25 \n"
                                "1.25 0 0 1.25 \n"
                                "1.5 1.5 0.75 1.5 \n"
                                "3 0 0 1.5 \n"
                                "3.5 1.75 1.75 1.75 \n"
                                "1 0\n";
    EXPECT_EQ(strText, KelNbfToText(pz.get()));
    Seed("surface", 13, strText);

    SurfacePtr pzBack(KelTextToNbf(strText));
    ASSERT_NE(nullptr, pzBack);
    int aiFlag[2] = {0, 0};
    // A start value other than the expected code, so that a getter which leaves it alone is
    // noticed.
    int i = -5;
    // The form code of the text is read and dropped.
    EXPECT_EQ(0, ac_GetNbfType(pzBack.get(), &i));
    EXPECT_EQ(NF_TYPE_GENERAL, i);
    EXPECT_EQ(0, ac_GetNbfOpnCls(pzBack.get(), 0, &aiFlag[0]));
    EXPECT_EQ(0, ac_GetNbfOpnCls(pzBack.get(), 1, &aiFlag[1]));
    EXPECT_EQ(2, aiFlag[0]);
    EXPECT_EQ(0, aiFlag[1]);
    EXPECT_EQ(0, ac_GetNbfPoleFlags(pzBack.get(), &aiFlag[0], &aiFlag[1]));
    EXPECT_EQ(3, aiFlag[0]);
    EXPECT_EQ(0, aiFlag[1]);
    double ad[4];
    // Indices 2 in u and 1 in v name the last point row, which only fits if v runs fastest in the
    // text.
    EXPECT_EQ(0, ac_GetNbfCntrolPoint(pzBack.get(), 2, 1, ad));
    EXPECT_EQ((std::vector<double>{3.5, 1.75, 1.75, 1.75}), std::vector<double>(ad, ad + 4));
    // Written again: the same, but for the form code.
    std::string strGeneral = strText;
    strGeneral.replace(strGeneral.find("1 0 3 0 2\n"), 10, "1 0 3 0 0\n");
    EXPECT_EQ(strGeneral, KelNbfToText(pzBack.get()));

    // Without the periodic flags the u direction reads back closed.
    const std::string strNoPeriodic = strText.substr(0, strText.size() - 4);
    // The last 4 bytes are "1 0" and the line end, that is, both periodic flags. The field's own
    // code 1 is then what remains for u.
    pzBack.reset(KelTextToNbf(strNoPeriodic));
    EXPECT_EQ(0, ac_GetNbfOpnCls(pzBack.get(), 0, &i));
    EXPECT_EQ(1, i);
    // Codes outside their lists travel as -1.
    std::string strOdd = strText;
    // Should the row not be found, replace throws out_of_range, so a change of layout cannot
    // quietly leave the text as it was.
    strOdd.replace(strOdd.find("3 2 3 2 1 1\n"), 12, "3 2 3 2 4 0\n");
    strOdd.replace(strOdd.find("1 0 3 0 2\n"), 10, "5 0 4 9 2\n");
    pzBack.reset(KelTextToNbf(strOdd + " trailing tokens"));
    EXPECT_EQ(0, ac_GetNbfRational(pzBack.get(), 0, &i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(0, ac_GetNbfPoleFlags(pzBack.get(), &aiFlag[0], &aiFlag[1]));
    EXPECT_EQ(-1, aiFlag[0]);
    EXPECT_EQ(-1, aiFlag[1]);
    EXPECT_EQ(0, ac_GetNbfOpnCls(pzBack.get(), 0, &i));
    EXPECT_EQ(2, i) << "the periodic flag sets code 2 whatever the field said";
}

TEST(KelZBTextConverter, VolumeTextByHand)
{
    // Here u runs fastest, then v, then w, the opposite of the surface. The weight is 1 in the
    // first w layer and 2 in the second, and the coordinates are not multiplied by it.
    std::vector<double> vdPoint;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                vdPoint.insert(vdPoint.end(), {double(i), double(j), double(k), 1.0 + k});
    const double adU[] = {0, 0, 0.5, 1, 1};
    const double adVW[] = {0, 0, 1, 1};
    NV_VOLUME* pzNew = nullptr;
    ASSERT_EQ(0, nvStNURB(2, 2, 2, 3, 2, 2, vdPoint.data(), adU, adVW, adVW, &pzNew));
    VolumePtr pz(pzNew);
    // A volume text starts with the orders and counts: it has no form field, no codes and no
    // periodic flags, and its points carry four numbers.
    const std::string strText = "2 2 2 3 2 2\n"
                                "0 0 0.5 1 1 \n"
                                "0 0 1 1 \n"
                                "0 0 1 1 \n"
                                "0 0 0 1 \n1 0 0 1 \n2 0 0 1 \n"
                                "0 1 0 1 \n1 1 0 1 \n2 1 0 1 \n"
                                "0 0 1 2 \n1 0 1 2 \n2 0 1 2 \n"
                                "0 1 1 2 \n1 1 1 2 \n2 1 1 2 \n";
    EXPECT_EQ(strText, KelNbvToText(pz.get()));
    Seed("volume", 17, strText);
    VolumePtr pzBack(KelTextToNbv(strText + "99 extra"));
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(3, pzBack->ucpnt);
    // There are 3 * 2 * 2 = 12 points of four numbers, so this is the weight of the last one,
    // number 11 from 0: 1.0 + 1 = 2.
    EXPECT_EQ(2.0, pzBack->cpnt[4 * 11 + 3]);
    EXPECT_EQ(strText, KelNbvToText(pzBack.get()));
}

// Every text cut short of its data, a wrong first number, counts that no
// text could hold and data the library refuses: an exception naming the
// cause, logged under the converter, and no record.
TEST(KelZBTextConverter, BadTextsAreRefused)
{
    // Without a periodic flag at the end, cutting bytes off removes required data: 7 bytes are the
    // whole row "4 5 6 ", 3 bytes just its last number.
    const std::string strCurve = "0\n2 2 3 0\n0 0\n0 0 1 1 \n1 2 3 \n4 5 6 \n";
    // The periodic flags may be missing as a pair, but one alone, as in strSurface + "1", is an
    // error.
    const std::string strSurface = "0\n2 2 2 2 0 0\n0 0 0 0 0\n0 0 1 1 \n0 0 1 1 \n"
                                   "0 0 0 1 \n0 1 0 1 \n1 0 0 1 \n1 1 0 1 \n";
    // Leaving out the first 20 bytes drops the row of orders and counts (12) and the u knots (8),
    // so that the case with decreasing knots can put 1 0 0 0 in their place.
    const std::string strVolume = "2 2 2 2 2 2\n0 0 1 1 \n0 0 1 1 \n0 0 1 1 \n"
                                  "0 0 0 1 \n1 0 0 1 \n0 1 0 1 \n1 1 0 1 \n"
                                  "0 0 1 1 \n1 0 1 1 \n0 1 1 1 \n1 1 1 1 \n";
    enum Kind { CURVE, SURFACE, VOLUME };
    struct Case {
        const char* acName;
        Kind eKind;
        std::string strText;
        const char* acFunction;
        // Either the expression of a failed check, the name of a library call or "no input". It
        // also pins which check comes first: the curve of order 26 ends long before its 26 + 26 =
        // 52 knots, yet it must fail on its order and not for lack of input.
        const char* acText;
    } aCase[] = {
        {"empty curve", CURVE, "", "KelTextToNbs", "no input"},
        {"blank surface", SURFACE, " \n\t ", "KelTextToNbf", "no input"},
        {"empty volume", VOLUME, "", "KelTextToNbv", "no input"},
        {"curve form field 3", CURVE, "3" + strCurve.substr(1), "KelTextToNbs", "eType == NW_TYPE_GENERAL"},
        {"surface form field 3", SURFACE, "3" + strSurface.substr(1), "KelTextToNbf", "eType == NF_TYPE_GENERAL"},
        {"curve without its last point", CURVE, strCurve.substr(0, strCurve.size() - 7), "KelTextToNbs",
         "no input"},
        {"curve without its last number", CURVE, strCurve.substr(0, strCurve.size() - 3), "KelTextToNbs",
         "no input"},
        {"surface with one periodic flag", SURFACE, strSurface + "1", "KelTextToNbf", "no input"},
        {"volume without its last point", VOLUME, strVolume.substr(0, strVolume.size() - 9), "KelTextToNbv",
         "no input"},
        {"curve of a negative count", CURVE, "0 2 -5 3 0 0 0 0 0 1 1", "KelTextToNbs",
         "z.iOrder >= 0 && z.nPoint >= 0"},
        {"surface of a negative order", SURFACE, "0 -2 2 2 2 0 0 0 0 0 0 0", "KelTextToNbf",
         "z.iOrder >= 0 && z.nPoint >= 0"},
        // Counts far beyond the text fail before anything is sized.
        {"curve of a huge count", CURVE, "0 2 2000000000 3 1 0 0 0 0 1 1", "KelTextToNbs", "no input"},
        {"surface of huge counts", SURFACE, "0 2 2 2000000000 2000000000 0 0 0 0 0 0 0", "KelTextToNbf",
         "no input"},
        {"volume of huge counts", VOLUME, "2 2 2 2147483647 2147483647 2147483647 0 0", "KelTextToNbv", "no input"},
        {"curve of order 1", CURVE, "0 1 2 3 0 0 0 0 1 2 1 2 3 4 5 6", "KelTextToNbs",
         "z.iOrder >= 2 && z.iOrder <= ZB_MAXORD"},
        {"curve of order 26", CURVE, "0 26 26 3 0 0 0 0", "KelTextToNbs", "z.iOrder >= 2 && z.iOrder <= ZB_MAXORD"},
        {"curve count below its order", CURVE, "0 3 2 3 0 0 0 0 0 0 1 1 1 1 2 3 4 5 6", "KelTextToNbs",
         "nwAlcNbs2"},
        {"surface of order 1", SURFACE, "0 1 2 2 2 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 1 0 1 0 1 1 0 0 1 1 1 0 1",
         "KelTextToNbf", "nfStNURB"},
        {"surface of a zero weight", SURFACE, strSurface.substr(0, strSurface.size() - 3) + "0 \n", "KelTextToNbf",
         "nfStNURB"},
        {"volume of decreasing knots", VOLUME, "2 2 2 2 2 2 1 0 0 0 " + strVolume.substr(20), "KelTextToNbv",
         "nvStNURB"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        bool bThrown = false;
        try {
            switch (c.eKind) {
            // The comparison is reached only if the reader returns; on the expected path the
            // exception goes straight to the catch below.
            case CURVE: EXPECT_EQ(nullptr, KelTextToNbs(c.strText)); break;
            case SURFACE: EXPECT_EQ(nullptr, KelTextToNbf(c.strText)); break;
            case VOLUME: EXPECT_EQ(nullptr, KelTextToNbv(c.strText)); break;
            }
        } catch (const KxuException&) {
            bThrown = true;
        }
        EXPECT_TRUE(bThrown);
        // Checks are raised under the error's own name, messages of failed
        // calls under the converter; either way the converter logs.
        EXPECT_TRUE(zLog.HasExact(nullptr, c.acText));
        EXPECT_TRUE(zLog.HasName(c.acFunction));
        std::string strName = std::string("bad_nurbs_") + c.acName;
        std::replace(strName.begin(), strName.end(), ' ', '_');
        Seed(strName.c_str(), c.eKind == CURVE ? 12 : c.eKind == SURFACE ? 13 : 17, c.strText);
    }
}

// Every cut at a token boundary before the last required token fails.
TEST(KelZBTextConverter, EveryTruncationOfTheDataIsRefused)
{
    SurfacePtr pzSurface = MakeSurface();
    const std::string strSurface = KelNbfToText(pzSurface.get());
    const std::string strCurve = "0\n2 2 3 1\n0 1\n0 0 1 1 \n1 2 3 1 \n4 5 6 2 \n0\n";
    struct Case {
        std::string strText;
        std::function<void(const std::string&)> fnRead;
        size_t nOptionalTail; // bytes of the trailing periodic flags
    } aCase[] = {
        {strCurve, [](const std::string& s) { CurvePtr p(KelTextToNbs(s)); }, 2},
        {strSurface, [](const std::string& s) { SurfacePtr p(KelTextToNbf(s)); }, 4},
    };
    // For the curve the tail is "0" and a line end. The search starts just before it, steps back
    // over blanks and line ends and stops at the weight 2, the last number the reader needs.
    for (const Case& c : aCase) {
        // Up to the end of the last control point's last number.
        const size_t nRequired = c.strText.find_last_not_of(" \n", c.strText.size() - c.nOptionalTail - 1) + 1;
        for (size_t n = 0; n < nRequired; ++n) {
            // Cuts inside a number are left out because the rest may still be a number: 1.75 cut
            // to 1.7 at the end of the last point would read without an error. The empty text, n =
            // 0, is tested.
            if (n > 0 && c.strText[n - 1] != ' ' && c.strText[n - 1] != '\n')
                continue;
            QrvErrorLogScope zLog;
            EXPECT_THROW(c.fnRead(c.strText.substr(0, n)), KxuException) << n;
            EXPECT_TRUE(zLog.HasExact(nullptr, "no input")) << n;
        }
        // The shortest complete text has neither periodic flags nor a closing blank or line end.
        EXPECT_NO_THROW(c.fnRead(c.strText.substr(0, nRequired)));
    }
}

TEST(KelZBTextConverter, WritingFailsWithTheFailedCall)
{
    struct Case {
        const char* acFunction;
        std::function<void()> fnWrite;
        const char* acText;
    } aCase[] = {
        {"KelNbsToText", [] { KelNbsToText(nullptr); }, "nwGetInt"},
        {"KelNbfToText", [] { KelNbfToText(nullptr); }, "nfGetInt"},
        {"KelNbvToText", [] { KelNbvToText(nullptr); }, "nvGetInt"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acFunction);
        QrvErrorLogScope zLog;
        EXPECT_THROW(c.fnWrite(), KxuException);
        // Name and text are both given here: the entry must stand under the writer's own name and
        // carry the library getter that failed on the null record.
        EXPECT_TRUE(zLog.HasExact(c.acFunction, c.acText));
    }
}
