/*
 * Checks how attributes rewrite their decimal geometry when a matrix is applied. Each test builds
 * an attribute of a given type, fills its records or properties with short texts, calls
 * OnPostTransformProperties and compares the stored text character by character. Most expectations
 * come from F, which formats the numbers worked out by hand, while Raw and Value read a property
 * back in its stored and its expanded form. Failure cases also put a KxmTestErrorStack in place
 * before the call, so that they can tell which step logged the failure and that the other values
 * were still handled.
 */
#include "mox_model/object/KxmAttribute.h"

#include "mox_model/object/KxmAttributeTestSupport.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace mox {
namespace test {

namespace {

// A quarter turn about z, then a move by (10, 20, 30); points are columns.
const double g_adTurnAndMove[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
// Leaves the numbers alone, so a difference in the text comes from the formatting.
const double g_adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The gap between two triples in one value: 75 characters and 5 blanks make 80 columns.
const std::string g_strGap(5, ' ');

// Formats with the standard snprintf, so the expectation does not depend on the formatter under
// test. The 75 characters fit the buffer.
std::string F(double x, double y, double z)
{
    char ac[128];
    std::snprintf(ac, sizeof(ac), "%25.16E%25.16E%25.16E", x, y, z);
    return ac;
}

// The length n must not be below str.size(); the unsigned difference would wrap and the string
// constructor would throw.
std::string Pad(const std::string& str, size_t n)
{
    return str + std::string(n - str.size(), ' ');
}

// Value gives the text expanded to 80-column records, with trailing blanks; Raw gives it as
// stored, with line breaks between records and no padding.
class KxmAttributeTransformTest : public KxmAttributeTest {
protected:
    std::string Value(const KxmAttributePtr& pzAttr, uint64_t i, int32_t iMode = 1)
    {
        KxuString strValue;
        pzAttr->GetQox2PropertyAt(i, iMode, nullptr, &strValue);
        return Str(strValue);
    }
    std::string Raw(const KxmAttributePtr& pzAttr, uint64_t i)
    {
        KxuString strValue;
        pzAttr->GetQox2PropertyRawDataAtForVuqInternalUse(i, nullptr, &strValue);
        return Str(strValue);
    }
};

} // namespace

TEST_F(KxmAttributeTransformTest, IdentityWritesTheExponentFormat)
{
    KxmAttributePtr pzAttr = MakeAttribute(17);
    pzAttr->AddQox2Data({Text("1 2 3")});
    pzAttr->OnPostTransformProperties(1e-9, g_adIdentity);
    // Spelled out instead of built with F, which pins the format itself. The text changes from 1 2
    // 3 even though the matrix changes no number.
    EXPECT_EQ("   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00",
              Str(pzAttr->GetQox2DataAt(0)));
}

TEST_F(KxmAttributeTransformTest, DataRecordsOfTypeOne)
{
    KxmAttributePtr pzAttr = MakeAttribute(1);
    pzAttr->AddQox2Data({Text("keep"), Text("keep too"), Text("1 2 3"), Text("1 0 0"), Text("0 2 0"), Text("0 0 1")});
    pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);
    EXPECT_EQ("keep", Str(pzAttr->GetQox2DataAt(0)));
    EXPECT_EQ("keep too", Str(pzAttr->GetQox2DataAt(1)));
    // The turn maps (x, y, z) to (-y, x, z): 1 2 3 becomes -2 1 3, and the move gives 8 21 33.
    EXPECT_EQ(F(8, 21, 33), Str(pzAttr->GetQox2DataAt(2)));
    EXPECT_EQ(F(0, 1, 0), Str(pzAttr->GetQox2DataAt(3)));
    // The turn gives -2 0 0, which is then scaled to length 1; the move is not applied.
    EXPECT_EQ(F(-1, 0, 0), Str(pzAttr->GetQox2DataAt(4)));
    EXPECT_EQ(F(0, 0, 1), Str(pzAttr->GetQox2DataAt(5)));
}

TEST_F(KxmAttributeTransformTest, MissingRecordsAreLoggedAndNothingChanges)
{
    KxmAttributePtr pzAttr = MakeAttribute(1);
    // Type 1 works on records 2 to 5, so with two records the index check fails before any text is
    // read.
    pzAttr->AddQox2Data({Text("1 2 3"), Text("4 5 6")});
    KxmTestErrorStack zStack;
    pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);
    EXPECT_TRUE(Logged(zStack, "st_Transformer::TransformQox2Data", "iData < m_pzAttr->GetQox2DataLength()"));
    // The step's own guard ends the exception, so the outer operation logs nothing.
    EXPECT_FALSE(zStack.Has("KxmAttribute::OnPostTransformProperties", ""));
    EXPECT_EQ("1 2 3", Str(pzAttr->GetQox2DataAt(0)));
    EXPECT_EQ("4 5 6", Str(pzAttr->GetQox2DataAt(1)));
}

TEST_F(KxmAttributeTransformTest, DimensionPropertiesOfTypeSeven)
{
    KxmAttributePtr pzAttr = MakeAttribute(7);
    // Two numbers where three are needed, to make the first step fail.
    pzAttr->AddQox2Property("POSI", "1 2", 0);
    pzAttr->AddQox2Property("DIREC", "1 0 0", 0);
    pzAttr->AddQox2Property("PLANE", "1 2 3 1 0 0", 0);
    pzAttr->AddQox2Property("TXTPLANE", "1 0 0 0 0 1", 0);
    pzAttr->AddQox2Property("CIRCLE_CENTER", "0 0 0", 0);
    pzAttr->AddQox2Property("WITNESS", "1 2 3 1 0 0 7.5 8.5 3 4", 0);
    pzAttr->AddQox2Property("WITNESS", "0 0 0 0 1 0 -1 1 -2 12", 0);
    // A second centre at index 7; the step stops after the first one, at index 4, so this text
    // must survive.
    pzAttr->AddQox2Property("CIRCLE_CENTER", "5 5 5", 0);

    KxmTestErrorStack zStack;
    pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);
    // The bad position is kept; the steps after it still run.
    EXPECT_TRUE(Logged(zStack, "st_Transformer::TransformQox2Property", "iRcF == 3"));
    EXPECT_EQ("1 2", Raw(pzAttr, 0));
    EXPECT_EQ(F(0, 1, 0), Raw(pzAttr, 1));
    // Two triples with the gap take 155 characters, which reading in mode 1 pads to two records,
    // 160.
    EXPECT_EQ(Pad(F(8, 21, 33), 80) + Pad(F(0, 1, 0), 80), Value(pzAttr, 2));
    EXPECT_EQ(Pad(F(0, 1, 0), 80) + Pad(F(0, 0, 1), 80), Value(pzAttr, 3));
    EXPECT_EQ(F(10, 20, 30), Raw(pzAttr, 4));
    EXPECT_EQ("5 5 5", Raw(pzAttr, 7));

    char acTail[64];
    std::snprintf(acTail, sizeof(acTail), "%25.16E%25.16E", 7.5, 8.5);
    // The parts add up to 75 + 5 + 75 + 5 + 50 + 30 + 16 = 256 characters, padded below to four
    // records, 320. The values 7.5, 8.5, 3 and 4 pass through untransformed.
    const std::string strWitness1 = F(8, 21, 33) + g_strGap + F(0, 1, 0) + g_strGap + acTail +
                                    std::string(30, ' ') + "       3       4";
    EXPECT_EQ(Pad(strWitness1, 320), Value(pzAttr, 5));
    std::snprintf(acTail, sizeof(acTail), "%25.16E%25.16E", -1.0, 1.0);
    const std::string strWitness2 = F(10, 20, 30) + g_strGap + F(-1, 0, 0) + g_strGap + acTail +
                                    std::string(30, ' ') + "      -2      12";
    EXPECT_EQ(Pad(strWitness2, 320), Value(pzAttr, 6));
}

TEST_F(KxmAttributeTransformTest, OnlyTheFirstPositionOfTypeSeven)
{
    KxmAttributePtr pzAttr = MakeAttribute(7);
    pzAttr->AddQox2Property("POSI", "1 2 3", 0);
    pzAttr->AddQox2Property("POSI", "4 5 6", 0);
    pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);
    EXPECT_EQ(F(8, 21, 33), Raw(pzAttr, 0));
    EXPECT_EQ("4 5 6", Raw(pzAttr, 1));
}

TEST_F(KxmAttributeTransformTest, PmiArrowsAllOrFirst)
{
    // Type 10 is the one that moves just its first ARWPOSI; the others move both.
    const struct {
        int32_t iType;
        bool bAllArrows;
    } aCases[] = {{6, true}, {21, true}, {22, true}, {8, true}, {35, true}, {10, false}};
    for (const auto& c : aCases) {
        KxmAttributePtr pzAttr = MakeAttribute(c.iType);
        pzAttr->AddQox2Property("POSI", "1 2 3", 1);
        pzAttr->AddQox2Property("DIRC", "1 0 0", 1);
        pzAttr->AddQox2Property("NORM", "0 0 2", 1);
        pzAttr->AddQox2Property("ARWPOSI", "0 0 0", 1);
        pzAttr->AddQox2Property("ARWPOSI", "1 1 1", 1);
        pzAttr->AddQox2Property("POSI", "9 9 9", 1);
        pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);
        EXPECT_EQ(F(8, 21, 33), Raw(pzAttr, 0)) << c.iType;
        EXPECT_EQ(F(0, 1, 0), Raw(pzAttr, 1)) << c.iType;
        EXPECT_EQ(F(0, 0, 1), Raw(pzAttr, 2)) << c.iType;
        EXPECT_EQ(F(10, 20, 30), Raw(pzAttr, 3)) << c.iType;
        // Under the turn and move 1 1 1 becomes -1 + 10, 1 + 20, 1 + 30, that is 9 21 31.
        EXPECT_EQ(c.bAllArrows ? F(9, 21, 31) : std::string("1 1 1"), Raw(pzAttr, 4)) << c.iType;
        EXPECT_EQ("9 9 9", Raw(pzAttr, 5)) << c.iType;
    }
}

TEST_F(KxmAttributeTransformTest, PolylineFrameAndPoints)
{
    KxmAttributePtr pzAttr = MakeAttribute(25);
    // The nine numbers are split over two lines on purpose: scanning skips blanks and line breaks
    // alike, and the result comes back as one triple per line.
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("2D_FRAME"), Text("0 0 0 1 0 0\n0 1 0"));
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("3D_POLYLN"), Text("HEADER 2\n1 2 3\n0 0 0"));
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("3D_POLYLN"), Text("HEADER ONLY"));
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("2D_FRAME"), Text("1 1 1 1 0 0 0 1 0"));
    pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);

    EXPECT_EQ(F(10, 20, 30) + "\n" + F(0, 1, 0) + "\n" + F(-1, 0, 0), Raw(pzAttr, 0));
    EXPECT_EQ("HEADER 2\n" + F(8, 21, 33) + "\n" + F(10, 20, 30), Raw(pzAttr, 1));
    // A header without points gives the loop nothing to do, so the value is written back with the
    // same text.
    EXPECT_EQ("HEADER ONLY", Raw(pzAttr, 2));
    EXPECT_EQ("1 1 1 1 0 0 0 1 0", Raw(pzAttr, 3));
}

TEST_F(KxmAttributeTransformTest, FailuresOfOneStepLeaveTheOthers)
{
    KxmAttributePtr pzAttr = MakeAttribute(25);
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("2D_FRAME"), Text("0 0 0 1 0 0"));
    // The first point is readable and the second is not. The value must stay whole, since it is
    // written after its last point.
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("3D_POLYLN"), Text("H\n1 2 3\nbad"));
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("3D_POLYLN"), Text("H\n1 1 1"));
    KxmTestErrorStack zStack;
    pzAttr->OnPostTransformProperties(1e-9, g_adTurnAndMove);
    EXPECT_TRUE(Logged(zStack, "st_Transformer::TransformPolyline2DFrame", "iRcF == 9"));
    EXPECT_TRUE(Logged(zStack, "st_Transformer::TransformPolyline3DPolyline", "iRcF == 3"));
    EXPECT_EQ("0 0 0 1 0 0", Raw(pzAttr, 0));
    EXPECT_EQ("H\n1 2 3\nbad", Raw(pzAttr, 1));
    // The walk stops at the failed value.
    EXPECT_EQ("H\n1 1 1", Raw(pzAttr, 2));

    // A direction the matrix flattens is refused, the value kept.
    const double adFlatten[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    KxmAttributePtr pzDim = MakeAttribute(7);
    pzDim->AddQox2Property("DIREC", "0 0 1", 0);
    pzDim->AddQox2Property("POSI", "1 2 3", 0);
    // Cleared so that the earlier failures cannot satisfy the next check.
    zStack.Clear();
    pzDim->OnPostTransformProperties(1e-9, adFlatten);
    EXPECT_TRUE(Logged(zStack, "st_Transformer::TransformQox2Property", "direction becomes 0-length"));
    EXPECT_EQ("0 0 1", Raw(pzDim, 0));
    EXPECT_EQ(F(1, 2, 0), Raw(pzDim, 1));

    // Other types are left as they are.
    KxmAttributePtr pzOther = MakeAttribute(2);
    pzOther->AddQox2Data({Text("1 2 3")});
    pzOther->AddQox2Property("POSI", "1 2 3", 0);
    pzOther->OnPostTransformProperties(1e-9, g_adTurnAndMove);
    EXPECT_EQ("1 2 3", Str(pzOther->GetQox2DataAt(0)));
    EXPECT_EQ("1 2 3", Raw(pzOther, 0));

    zStack.Clear();
    // Type 2 has no steps, yet a null matrix is refused, because the check comes before the choice
    // by type.
    EXPECT_THROW(pzOther->OnPostTransformProperties(1e-9, nullptr), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::OnPostTransformProperties", "adMatrix != NULL"));
}

// Points whose weight the matrix makes zero: the divisor is bounded, the
// warning printed per bound that applied, and the stack left empty.
TEST_F(KxmAttributeTransformTest, ADegenerateWeightGivesAFinitePointAndAWarning)
{
    // The user pointer given to erSetCallback comes back here as the string that collects the
    // printed lines.
    struct Printed {
        static void Capture(void* pUser, const char* acLine) { *static_cast<std::string*>(pUser) += acLine; }
    };
    void* pSavedUser = nullptr;
    ER_PRINT_CALLBACK pfSaved = nullptr;
    erGetCallback(&pSavedUser, &pfSaved);
    std::string strPrinted;
    erSetCallback(&strPrinted, &Printed::Capture);
    auto Warnings = [&] {
        size_t n = 0;
        for (size_t i = strPrinted.find("Too small weight"); i != std::string::npos;
             i = strPrinted.find("Too small weight", i + 1))
            ++n;
        return n;
    };

    // The last row is all zero, so the weight of any point comes out as 0.
    const double adFlatten[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const struct {
        const char* acIn;
        double dTol;
        double adOut[3];
        size_t nWarnings;
    } aCases[] = {
        {"0.5 0.25 0", 1e-6, {5e5, 2.5e5, 0}, 1},
        // The largest coordinate raises the divisor a second time.
        {"4 1 0", 1e-6, {1e6, 2.5e5, 0}, 2},
    };
    for (const auto& c : aCases) {
        KxmTestErrorStack zStack;
        strPrinted.clear();
        KxmAttributePtr pzAttr = MakeAttribute(17);
        pzAttr->AddQox2Data({Text(c.acIn)});
        pzAttr->OnPostTransformProperties(c.dTol, adFlatten);
        EXPECT_EQ(F(c.adOut[0], c.adOut[1], c.adOut[2]), Str(pzAttr->GetQox2DataAt(0))) << c.acIn;
        EXPECT_EQ(c.nWarnings, Warnings()) << c.acIn;
        EXPECT_FALSE(zStack.Has("MogTransformCoord", "Too small weight")) << c.acIn;
    }

    // Without a tolerance nothing bounds the divisor: refused, value kept.
    KxmTestErrorStack zStack;
    KxmAttributePtr pzAttr = MakeAttribute(17);
    pzAttr->AddQox2Data({Text("1 2 3")});
    // With tolerance 0 the divisor stays 0 and the check on it throws before the record is
    // written.
    pzAttr->OnPostTransformProperties(0.0, adFlatten);
    EXPECT_TRUE(Logged(zStack, "st_Transformer::TransformQox2Data", "dDivisor > 0.0"));
    EXPECT_EQ("1 2 3", Str(pzAttr->GetQox2DataAt(0)));
    // The callback holds the address of the local strPrinted, so the saved one must be back before
    // this test returns.
    erSetCallback(pSavedUser, pfSaved);
}

} // namespace test
} // namespace mox
