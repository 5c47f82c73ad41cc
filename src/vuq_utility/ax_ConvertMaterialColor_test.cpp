/*
 * Tests the colour ids, the material-colour conversions, the colour table and the date functions
 * with GoogleTest. Small builders make colours of each kind, and QrvErrorLogScope lets a test look
 * at the error records a call leaves behind. The process-wide table is loaded once, so the tests
 * that need it run their bodies in a child process and point QRV_COLOR_TABLE_FILE at a temporary
 * file before the first request. The table readers themselves fill an array given by the test and
 * need no such isolation.
 */
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "vuq_utility/ax_CheckFileStatus.h"
#include "vuq_utility/ax_DateTimeText.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Repeats the id formula instead of calling the code under test, so a changed weight there makes
// the expectations fail.
int Id(int r, int g, int b)
{
    return 100 + r * 10201 + g * 101 + b;
}

// The components are stored unchecked, and the remaining values stay 0.
AX_MATERIAL_COLOR Rgb(double r, double g, double b)
{
    AX_MATERIAL_COLOR z{};
    z.nType = mox::MATERIAL_COLOR_RGB;
    z.adValue[0] = r;
    z.adValue[1] = g;
    z.adValue[2] = b;
    return z;
}

// Alpha goes to value 3, behind the three components.
AX_MATERIAL_COLOR Rgba(double r, double g, double b, double a)
{
    AX_MATERIAL_COLOR z = Rgb(r, g, b);
    z.nType = mox::MATERIAL_COLOR_RGBA;
    z.adValue[3] = a;
    return z;
}

// This kind carries its alpha in value 0, not in value 3 as RGBA does.
AX_MATERIAL_COLOR Alpha(double a)
{
    AX_MATERIAL_COLOR z{};
    z.nType = mox::MATERIAL_COLOR_ALPHA;
    z.adValue[0] = a;
    return z;
}

// Restores an environment variable when the test ends.
class EnvScope {
public:
    explicit EnvScope(const char* acName) : m_strName(acName)
    {
        // The text is copied into a string because the pointer from getenv may stop being valid
        // once setenv changes the variable.
        const char* ac = std::getenv(acName);
        m_bHad = ac != nullptr;
        if (m_bHad)
            m_strOld = ac;
    }
    ~EnvScope()
    {
        // A variable that did not exist is removed again; setting it to an empty text would leave
        // a different state behind.
        if (m_bHad)
            setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    // Can be called repeatedly: the value to restore was taken in the constructor and is not
    // touched here.
    void Set(const std::string& strValue) { setenv(m_strName.c_str(), strValue.c_str(), 1); }

private:
    std::string m_strName;
    std::string m_strOld;
    // Needed beside m_strOld, because an empty string alone cannot tell an unset variable from one
    // set to nothing.
    bool m_bHad = false;
};

TEST(ColorId, IdToRgbAcrossTheRanges)
{
    struct Case {
        int iId;
        int iRc;
        int r, g, b;
    };
    // The cases sit on both sides of each border: 12 and 13, 99 and 100, 1030400 and 1030401, and
    // -1 below the range.
    const Case aCase[] = {
        {0, 0, 0, 0, 0},          {8, 0, 100, 65, 0},      {10, 0, 53, 81, 92},   {12, 0, 93, 51, 93},
        {13, 1, -1, -1, -1},      {50, 1, -1, -1, -1},     {99, 1, -1, -1, -1},   {100, 0, 0, 0, 0},
        {1030400, 0, 100, 100, 100}, {1030401, 1, -1, -1, -1}, {-1, 1, -1, -1, -1},
        {Id(12, 34, 56), 0, 12, 34, 56},
    };
    for (const Case& c : aCase) {
        // Starting from 7 proves that a refused id really writes the three -1 values.
        int ai[3] = {7, 7, 7};
        EXPECT_EQ(c.iRc, ConvertIdToRgb(c.iId, ai)) << c.iId;
        EXPECT_EQ(c.r, ai[0]) << c.iId;
        EXPECT_EQ(c.g, ai[1]) << c.iId;
        EXPECT_EQ(c.b, ai[2]) << c.iId;
    }
}

TEST(ColorId, RgbToIdRoundsToWholePercent)
{
    int iId = 0;
    const double ad[3] = {1.0, 0.5, 0.0};
    EXPECT_EQ(0, ConvertRgbToRgb100(ad, &iId));
    EXPECT_EQ(100 + 100 * 10201 + 50 * 101, iId);
    // 0.125 -> 12.5 -> 13; 0.124 -> 12.4 -> 12.
    const double adRound[3] = {0.125, 0.124, 0.999};
    EXPECT_EQ(0, ConvertRgbToRgb100(adRound, &iId));
    EXPECT_EQ(Id(13, 12, 100), iId);
    // Out-of-range components stay inside the valid ids.
    const double adOut[3] = {1.7, -0.2, 0.5};
    EXPECT_EQ(0, ConvertRgbToRgb100(adOut, &iId));
    EXPECT_EQ(Id(100, 0, 50), iId);

    // 128 gives 12800 / 255 = 50.2, which rounds to 50.
    const unsigned char ab[3] = {255, 128, 0};
    EXPECT_EQ(0, ConvertRgb255ToRgb100(ab, &iId));
    EXPECT_EQ(Id(100, 50, 0), iId);

    // 101 is the first value above the range. iId still holds a valid id from the call before, so
    // the -1 must have been written by this one.
    const int aiBad[3] = {101, 0, 0};
    EXPECT_EQ(1, ConvertRgb100ToId(aiBad, &iId));
    EXPECT_EQ(-1, iId);
    const int aiGood[3] = {1, 2, 3};
    EXPECT_EQ(0, ConvertRgb100ToId(aiGood, &iId));
    EXPECT_EQ(Id(1, 2, 3), iId);

    QrvErrorLogScope zLog;
    KxuErrorLog::SetLoggingFlag(false); // error-stack records are pushed whatever the switch
    EXPECT_EQ(1, ConvertRgbToRgb100(nullptr, &iId));
    EXPECT_EQ(1, ConvertRgb255ToRgb100(nullptr, &iId));
    EXPECT_TRUE(zLog.Has("ConvertRgbToRgb100", "illegal input"));
    EXPECT_TRUE(zLog.Has("ConvertRgb255ToRgb100", "illegal input"));
}

TEST(ColorId, IdToMaterialColor)
{
    QrvErrorLogScope zLog;
    AX_MATERIAL_COLOR z{};
    // Id 2 is pure red, and transparency 40 becomes alpha 0.6 in value 3.
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(2, 40, &z));
    EXPECT_EQ(mox::MATERIAL_COLOR_RGBA, z.nType);
    EXPECT_DOUBLE_EQ(1.0, z.adValue[0]);
    EXPECT_DOUBLE_EQ(0.0, z.adValue[1]);
    EXPECT_DOUBLE_EQ(0.0, z.adValue[2]);
    EXPECT_DOUBLE_EQ(0.6, z.adValue[3]);

    // -7 shows that each negative id is taken as the default colour, not just -1; the alpha now
    // sits in value 0.
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(-7, 40, &z));
    EXPECT_EQ(mox::MATERIAL_COLOR_ALPHA, z.nType);
    EXPECT_DOUBLE_EQ(0.6, z.adValue[0]);

    EXPECT_EQ(2, ax_ConvertQox2ColorIdToMaterialColor(2, 101, &z));
    EXPECT_TRUE(zLog.HasExact("ax_ConvertQox2ColorIdToMaterialColor", "invalid transparency"));
    EXPECT_EQ(1, ax_ConvertQox2ColorIdToMaterialColor(2, 0, nullptr));

    // An invalid id stores the default colour and reports through a cleared stack.
    ASSERT_EQ(-1, ax_ConvertQox2ColorIdToMaterialColor(50, 0, &z));
    EXPECT_EQ(mox::MATERIAL_COLOR_ALPHA, z.nType);
    EXPECT_DOUBLE_EQ(1.0, z.adValue[0]);
    // The two refused calls above had left records, so a count of 0 shows that the stack was
    // really cleared.
    EXPECT_EQ(0, zLog.Count());

    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(Id(20, 40, 60), &z));
    EXPECT_EQ(mox::MATERIAL_COLOR_RGB, z.nType);
    EXPECT_DOUBLE_EQ(0.2, z.adValue[0]);
    EXPECT_DOUBLE_EQ(0.4, z.adValue[1]);
    EXPECT_DOUBLE_EQ(0.6, z.adValue[2]);
    // A recognisable colour: neither the negative id nor 77, from the gap between 12 and 100, may
    // overwrite it.
    AX_MATERIAL_COLOR zUntouched = Rgb(0.1, 0.1, 0.1);
    EXPECT_EQ(-1, ax_ConvertQox2ColorIdToMaterialColorRgb(-1, &zUntouched));
    EXPECT_EQ(-1, ax_ConvertQox2ColorIdToMaterialColorRgb(77, &zUntouched));
    EXPECT_DOUBLE_EQ(0.1, zUntouched.adValue[0]);

    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&z));
    EXPECT_EQ(mox::MATERIAL_COLOR_ALPHA, z.nType);
    EXPECT_DOUBLE_EQ(1.0, z.adValue[0]);
}

TEST(ColorId, MaterialColorToIdAndTransparency)
{
    QrvErrorLogScope zLog;
    int iId = 0;
    // The kind alone decides on -1; the alpha of 0.3 has no influence.
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(Alpha(0.3), &iId));
    EXPECT_EQ(-1, iId);
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(Rgb(0, 0.5, 1), &iId));
    EXPECT_EQ(100 + 50 * 101 + 100, iId);
    // The alpha is dropped: the id describes just the three components.
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(Rgba(0.2, 0.4, 0.6, 0.5), &iId));
    EXPECT_EQ(Id(20, 40, 60), iId);
    EXPECT_EQ(1, ax_ConvertMaterialColorToQox2ColorId(Rgb(0, 0, 0), nullptr));

    // 9 stands for a kind the model's conversions do not support, so the RGB conversion fails.
    AX_MATERIAL_COLOR zUnknown{};
    zUnknown.nType = 9;
    EXPECT_EQ(2, ax_ConvertMaterialColorToQox2ColorId(zUnknown, &iId));
    // Both levels leave a record: the guarded wrapper under its own name, and the calling function
    // with the name of the step that failed.
    EXPECT_TRUE(zLog.Has("ax_ConvertMaterialColorToQox2ColorId", "ax_ConvertMaterialColorToRgb"));
    EXPECT_TRUE(zLog.HasName("ax_ConvertMaterialColorToRgb"));

    int iTransparency = -5;
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2Transparency(Rgba(0, 0, 0, 0.6), &iTransparency));
    EXPECT_EQ(40, iTransparency);
    // A colour without alpha counts as opaque, so its transparency is 0.
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2Transparency(Rgb(0, 0, 0), &iTransparency));
    EXPECT_EQ(0, iTransparency);
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2Transparency(Alpha(0.25), &iTransparency));
    EXPECT_EQ(75, iTransparency);

    // Starting from -1 makes sure that each 0 or 1 read below was stored by the call.
    int bDefault = -1, bOpaque = -1;
    EXPECT_EQ(0, ax_IsDefaultMaterialColor(Alpha(1.0), &bDefault, &bOpaque));
    EXPECT_EQ(1, bDefault);
    EXPECT_EQ(1, bOpaque);
    EXPECT_EQ(0, ax_IsDefaultMaterialColor(Rgba(1, 0, 0, 0.5), &bDefault, &bOpaque));
    EXPECT_EQ(0, bDefault);
    EXPECT_EQ(0, bOpaque);
    // 11 and not 12, because the id is converted first and its failure ends the function.
    EXPECT_EQ(11, ax_IsDefaultMaterialColor(zUnknown, &bDefault, &bOpaque));
}

TEST(ColorId, WrappersTurnFailuresIntoCodes)
{
    QrvErrorLogScope zLog;
    // Four places, so that the same array serves the RGB and the RGBA conversion.
    double ad[4] = {};
    EXPECT_EQ(0, ax_ConvertMaterialColorToRgb(Rgba(0.1, 0.2, 0.3, 0.4), ad));
    EXPECT_DOUBLE_EQ(0.3, ad[2]);
    // The alpha kind has no RGB to give; the wrapper reports that as 99 with a record.
    EXPECT_EQ(99, ax_ConvertMaterialColorToRgb(Alpha(0.5), ad));
    EXPECT_TRUE(zLog.HasName("ax_ConvertMaterialColorToRgb"));
    EXPECT_EQ(0, ax_ConvertMaterialColorToRgba(Rgb(0.1, 0.2, 0.3), ad));
    EXPECT_DOUBLE_EQ(1.0, ad[3]);
    EXPECT_EQ(99, ax_ConvertMaterialColorToRgba(Alpha(0.5), ad));
    double dAlpha = 0;
    EXPECT_EQ(0, ax_ConvertMaterialColorToAlpha(Alpha(0.5), &dAlpha));
    EXPECT_DOUBLE_EQ(0.5, dAlpha);
    // The null pointer is met inside the guard, so the caller gets 99 and the test process goes
    // on.
    EXPECT_EQ(99, ax_ConvertMaterialColorToAlpha(Alpha(0.5), nullptr));

    int bEqual = -1;
    EXPECT_EQ(0, ax_IsEqualMaterialColor(Rgb(0.1, 0.2, 0.3), Rgb(0.1, 0.2, 0.3), &bEqual));
    EXPECT_EQ(1, bEqual);
    // Equal components with different alpha: the RGB comparison must ignore the difference.
    EXPECT_EQ(0, ax_IsEqualRgbColor(Rgb(0.1, 0.2, 0.3), Rgba(0.1, 0.2, 0.3, 0.5), &bEqual));
    EXPECT_EQ(1, bEqual);
    // Compares alphas of two different kinds, 0.5 held in value 0 against 0.4 held in value 3.
    EXPECT_EQ(0, ax_IsEqualTransparency(Alpha(0.5), Rgba(0.1, 0.2, 0.3, 0.4), &bEqual));
    EXPECT_EQ(0, bEqual);
    // Drops the records of the calls above, so the checks below see just what the null output
    // raised.
    zLog.Clear();
    EXPECT_EQ(99, ax_IsEqualRgbColor(Rgb(0, 0, 0), Rgb(0, 0, 0), nullptr));
    EXPECT_TRUE(zLog.Raised("pbEqual != 0"));
    EXPECT_TRUE(zLog.HasName("ax_IsEqualRgbColor"));
}

TEST(ColorId, NearestBasicColor)
{
    int iOut = -9;
    // Each pair is an id and the expected basic colour. (50, 50, 50) goes to 10 because (53, 81,
    // 92) is at 9 + 961 + 1764 = 2734, while black and white are both at 7500. -3 comes back
    // unchanged, like 5.
    const int aCase[][2] = {
        {5, 5}, {-3, -3}, {Id(90, 60, 10), 8}, {Id(100, 0, 0), 2}, {Id(50, 50, 50), 10},
        {Id(10, 10, 10), 0}, {Id(50, 0, 0), 0} /* equal to 0 and 2: the lower wins */, {Id(0, 40, 0), 9}, {Id(93, 51, 93), 12},
    };
    for (const auto& c : aCase) {
        EXPECT_EQ(0, ax_GetNearestColorInTable(c[0], &iOut)) << c[0];
        EXPECT_EQ(c[1], iOut) << c[0];
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, ax_GetNearestColorInTable(50, &iOut));
    EXPECT_EQ(1, ax_GetNearestColorInTable(5, nullptr));
    // Flag 1 gives the same answer as the direct call and does not load the colour table.
    EXPECT_EQ(0, ax_GetModifiedColorId(1, Id(90, 60, 10), &iOut));
    EXPECT_EQ(8, iOut);
    // An unknown flag is refused without loading the table either, so this test can run in the
    // main process.
    EXPECT_EQ(31, ax_GetModifiedColorId(4, 0, &iOut));
    EXPECT_TRUE(zLog.Has("ax_GetModifiedColorId", "invalid flag"));
}

// The table is loaded once per process: these run in a fresh one.
void RunInFreshProcess(void (*pfBody)())
{
    // This style runs the test program anew for the child, so its static table starts empty
    // whatever other tests have loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed expectations inside the child do not reach the parent by themselves. The exit code
    // carries them: 1 after a failure, which does not match the expected 0.
    EXPECT_EXIT(
        {
            pfBody();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A file with an invalid count makes the built-in table serve.
void BuiltInFallback()
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strBytes = "1024\n1 0 0\n";
    QrvWriteFuzzSeed("config_attribute_map", "color_count1024", 2, strBytes.data(), strBytes.size());
    EnvScope zEnv("QRV_COLOR_TABLE_FILE");
    // Must be set before the first call with flag 2 or 3, since that call fixes the table for the
    // rest of the process.
    zEnv.Set(zDir.Write("colortable.txt", strBytes));
    QrvErrorLogScope zLog;

    int iOut = 0;
    // Entry 1 of the built-in table is white, (100, 100, 100), hence the highest id.
    ASSERT_EQ(0, ax_GetModifiedColorId(3, 1, &iOut));
    EXPECT_EQ(1030400, iOut);
    // The refused file leaves its record even though the call itself succeeded with the built-in
    // table.
    EXPECT_TRUE(zLog.Has("st_GetRgbFromFile", "invalid color num"));
    // 256 is one past the 255 built-in entries, and 0 lies below the first entry.
    EXPECT_EQ(3, ax_GetModifiedColorId(3, 256, &iOut));
    EXPECT_EQ(3, ax_GetModifiedColorId(3, 0, &iOut));
    ASSERT_EQ(0, ax_GetModifiedColorId(3, 6, &iOut));
    // (15, 4, 8) fifteenths: 100, 26.67 -> 27, 53.33 -> 53.
    EXPECT_EQ(Id(100, 27, 53), iOut);
    // Entry 200 is black but still inside the count, so it is a valid answer and not an error.
    ASSERT_EQ(0, ax_GetModifiedColorId(3, 200, &iOut));
    EXPECT_EQ(Id(0, 0, 0), iOut);

    // Pure red: entry 2 and entry 35 are equal; the first wins.
    ASSERT_EQ(0, ax_GetModifiedColorId(2, Id(100, 0, 0), &iOut));
    EXPECT_EQ(2, iOut);
    // Id 1 is the basic white. Entries 1 and 20 are both white, and the earlier one is returned.
    ASSERT_EQ(0, ax_GetModifiedColorId(2, 1, &iOut));
    EXPECT_EQ(1, iOut);
    // Black is first met at entry 126.
    ASSERT_EQ(0, ax_GetModifiedColorId(2, 0, &iOut));
    EXPECT_EQ(126, iOut);
    EXPECT_EQ(11, ax_GetModifiedColorId(2, 50, &iOut));

    // Never reloaded: a good file now changes nothing.
    zEnv.Set(zDir.Write("good.txt", "1\n0.5 0.5 0.5\n"));
    // Entry 255 exists in the built-in table alone; had the one-entry file been loaded, the result
    // would be 3.
    ASSERT_EQ(0, ax_GetModifiedColorId(3, 255, &iOut));
}

// A readable file is the table.
void TableFromFile()
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    EnvScope zEnv("QRV_COLOR_TABLE_FILE");
    zEnv.Set(zDir.Write("table.txt", "2\n0.5 0.25 1\n1 0 0\n"));
    int iOut = 0;
    ASSERT_EQ(0, ax_GetModifiedColorId(3, 1, &iOut));
    EXPECT_EQ(Id(50, 25, 100), iOut);
    // The count from the file is the limit: entry 3 is refused although the built-in table has
    // one.
    EXPECT_EQ(3, ax_GetModifiedColorId(3, 3, &iOut));
    // (90, 10, 0) is at 100 + 100 = 200 from entry 2 but at 1600 + 225 + 10000 = 11825 from entry
    // 1.
    ASSERT_EQ(0, ax_GetModifiedColorId(2, Id(90, 10, 0), &iOut));
    EXPECT_EQ(2, iOut);
}

TEST(ColorTable, BadFileFallsBackToTheBuiltInTable)
{
    RunInFreshProcess(&BuiltInFallback);
}

TEST(ColorTable, ReadableFileIsTheTable)
{
    RunInFreshProcess(&TableFromFile);
}

TEST(ColorTable, BuiltInRowsByHand)
{
    static double aad[AX_COLOR_TABLE_SIZE][3];
    int n = 0;
    // The array belongs to the test, so the process-wide table stays as it is.
    ASSERT_EQ(0, st_GetRgbDefault(&n, aad));
    EXPECT_EQ(255, n);
    struct Row {
        int iEntry;
        int r, g, b;
    };
    // The colours are written in fifteenths, as whole numbers from 0 to 15, and divided by 15 in
    // the loop below.
    const Row aRow[] = {
        {1, 15, 15, 15}, {7, 4, 8, 15},  {15, 6, 7, 15},  {16, 11, 11, 11}, {20, 15, 15, 15}, {21, 1, 0, 0},
        {35, 15, 0, 0},  {36, 0, 1, 0},  {51, 0, 0, 1},   {70, 5, 5, 0},    {81, 1, 0, 1},    {100, 0, 5, 5},
        {110, 0, 15, 15}, {111, 0, 7, 1}, {125, 0, 7, 15}, {126, 0, 0, 0},  {255, 0, 0, 0},
    };
    for (const Row& r : aRow) {
        EXPECT_DOUBLE_EQ(r.r / 15.0, aad[r.iEntry][0]) << r.iEntry;
        EXPECT_DOUBLE_EQ(r.g / 15.0, aad[r.iEntry][1]) << r.iEntry;
        EXPECT_DOUBLE_EQ(r.b / 15.0, aad[r.iEntry][2]) << r.iEntry;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_GetRgbDefault(nullptr, aad));
    EXPECT_TRUE(zLog.Has("st_GetRgbDefault", "NULL input"));
}

TEST(ColorTable, FileReading)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    EnvScope zEnv("QRV_COLOR_TABLE_FILE");
    QrvErrorLogScope zLog;
    static double aad[AX_COLOR_TABLE_SIZE][3];

    const std::string strGood = "3\n0.5 0.25 1\n0 0 0\n1 1 0.125\n";
    QrvWriteFuzzSeed("config_attribute_map", "color_three", 2, strGood.data(), strGood.size());
    zEnv.Set(zDir.Write("a.txt", strGood));
    int n = 0;
    ASSERT_EQ(0, st_GetRgbFromFile(&n, aad));
    EXPECT_EQ(3, n);
    // The first index is the entry number from 1, so this is the second component of the first
    // colour line.
    EXPECT_DOUBLE_EQ(0.25, aad[1][1]);
    EXPECT_DOUBLE_EQ(0.125, aad[3][2]);

    // A short file leaves the entries it does not reach as they were.
    aad[2][0] = 0.75;
    zEnv.Set(zDir.Write("b.txt", "2\n0.1 0.2 0.3\n"));
    ASSERT_EQ(0, st_GetRgbFromFile(&n, aad));
    EXPECT_EQ(2, n);
    EXPECT_DOUBLE_EQ(0.1, aad[1][0]);
    EXPECT_DOUBLE_EQ(0.75, aad[2][0]);

    // Zero, a negative number, a count that is too large, a text that is no number and an empty
    // file all end in the same code.
    for (const char* acBad : {"0\n", "-4\n", "1024\n", "x\n", ""}) {
        // 17 must survive the failed read. ax_GetModifiedColorId relies on this, because an
        // unchanged count of 0 is its sign to use the built-in table.
        n = 17;
        zEnv.Set(zDir.Write("c.txt", acBad));
        EXPECT_EQ(11, st_GetRgbFromFile(&n, aad)) << acBad;
        EXPECT_EQ(17, n);
    }
    EXPECT_TRUE(zLog.Has("st_GetRgbFromFile", "invalid color num"));
    // Nothing there, or a directory where the table belongs: it cannot be
    // opened (not an empty table).
    std::filesystem::create_directories(zDir.Path() / "a_directory");
    for (const std::string& strPath : {zDir.File("missing.txt"), zDir.File("a_directory")}) {
        // Cleared for each path, so the second one has to leave its own record and cannot pass on
        // that of the first.
        zLog.Clear();
        n = 17;
        zEnv.Set(strPath);
        EXPECT_EQ(5, st_GetRgbFromFile(&n, aad)) << strPath;
        EXPECT_EQ(17, n);
        EXPECT_TRUE(zLog.Has("st_GetRgbFromFile", "failed to open colortable file")) << strPath;
    }
    EXPECT_EQ(1, st_GetRgbFromFile(nullptr, aad));
}

TEST(DateTime, NumbersAndTextOfAFixedMoment)
{
    struct tm zTime {};
    // tm counts years from 1900 and months from 0, so this is 1 February 2025, 09:05:07.
    zTime.tm_year = 2025 - 1900;
    zTime.tm_mon = 1;
    zTime.tm_mday = 1;
    zTime.tm_hour = 9;
    zTime.tm_min = 5;
    zTime.tm_sec = 7;
    int iDate = 0, iTime = 0;
    // Expected are 20250201 and 90507: the hour loses its leading zero in a plain number.
    st_GetDateAndTimeNumbers(zTime, &iDate, &iTime);
    EXPECT_EQ(2025 * 10000 + 2 * 100 + 1, iDate);
    EXPECT_EQ(9 * 10000 + 5 * 100 + 7, iTime);

    zTime.tm_year = 2024 - 1900;
    zTime.tm_mon = 2;
    // Day, minute and second have one digit here, so the text shows whether they are padded to
    // two.
    zTime.tm_mday = 5;
    zTime.tm_hour = 14;
    zTime.tm_min = 3;
    zTime.tm_sec = 9;
    char ac[32];
    st_FormatDateTimeString(zTime, ac, sizeof(ac));
    EXPECT_STREQ("05-Mar-2024  14:03:09", ac);

    char acMonth[4];
    // 13 is the first month past the end; it gives the placeholder and still counts as success.
    EXPECT_EQ(0, ax_GetMonthName(13, acMonth));
    EXPECT_STREQ("???", acMonth);
    EXPECT_EQ(0, ax_GetMonthName(12, acMonth));
    EXPECT_STREQ("Dec", acMonth);

    // Hour, minute and second start at -1 because 0 is a real value for them and would hide a
    // missing write.
    int y = 0, mo = 0, d = 0, h = -1, mi = -1, s = -1;
    EXPECT_EQ(0, ax_GetCurrentDateTime(&y, &mo, &d, &h, &mi, &s));
    EXPECT_GE(y, 2020);
    EXPECT_TRUE(mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h < 24);
    EXPECT_EQ(0, ax_GetDateTimeString(ac));
    // Eleven characters of date, two spaces and eight of time.
    EXPECT_EQ(21u, std::strlen(ac));
    EXPECT_EQ(0, ax_GetDateAndTimeNumbers(&iDate, &iTime));
    EXPECT_EQ(1, ax_GetDateAndTimeNumbers(nullptr, &iTime));

    // The same numbers without a result; read between two readings of them
    // it matches one of the two (a second may pass).
    int iDate1 = 0, iTime1 = 0, iDate2 = 0, iTime2 = 0, iDateL = -1, iTimeL = -1;
    ASSERT_EQ(0, ax_GetDateAndTimeNumbers(&iDate1, &iTime1));
    ax_GetLocalDateTime(&iDateL, &iTimeL);
    ASSERT_EQ(0, ax_GetDateAndTimeNumbers(&iDate2, &iTime2));
    EXPECT_TRUE((iDateL == iDate1 && iTimeL == iTime1) || (iDateL == iDate2 && iTimeL == iTime2))
        << iDateL << " " << iTimeL;
    // Reset so that the value must come from the next call, which skips the null time.
    iDateL = -1;
    ax_GetLocalDateTime(&iDateL, nullptr);
    // Not an equality, because midnight may pass between the two readings.
    EXPECT_GE(iDateL, iDate1);
    // With both outputs null the call has nothing to store and must simply return.
    ax_GetLocalDateTime(nullptr, nullptr);
}

} // namespace
