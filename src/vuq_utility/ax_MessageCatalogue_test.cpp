#include "vuq_utility/ax_MessageCatalogue.h"

#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct CatalogueRow {
    int iNumber;
    int nArgument;
    const char* acExpected;
};

TEST(MessageCatalogue, SampleRowsAreTheSystemsTexts)
{
    const char* aac[] = {"A", "B", "C"};
    const CatalogueRow azRow[] = {
        {1, 0, "Reading a neutral file."},
        {1, 3, "Reading a neutral file."}, // no placeholders: any count
        {6, 0, "End of Writing a neutral file."},
        {99, 0, ""},
        {101, 1, "     NUM. POINT    =(A)"},
        {110, 1, "            Nurbs           = (A)"},
        {123, 1, "            Nurbs           = (A)"},
        {131, 1, "              Sub Tabyl     = (A)"}, // sic
        {139, 1, "            Tabcyl          = (A)"},
        {141, 0, "## Element numbers in the model after VUQ ##"},
        {147, 2, "   Renamed a body.      (A) -> (B)"},
        {200, 1, " FileName          : A "},
        {501, 1, "Cannot open the file to read. (A)"},
        {1801, 1, "Cannot open the file to read. (A)"},
        {534, 0, "a Kinematics conversion was skipped"},
        {1100, 2, "  Num. Circular Arc           (100) =(A)  Error Num.=(B)"},
        {1124, 2, "  Num. Transformation Matrix  (124) =(A)  Error Num.=(B)"},
        {1514, 2, "  Num. Shell                  (514) =(A)  Error Num.=(B)"},
        {1599, 2, "  Num. Other                        =(A)  Error Num.=(B)"},
        {1600, 2, "  Num. All                          =(A)  Error Num.=(B)"},
        {1614, 1, " Unit                                    : A"},
        {1618, 1, " Date and Time of exchange file creation : A"},
        {1703, 3, "Not Supported Type (A) Form (B) DE =(C)"},
        {1820, 2, "Unknown       Type (A) DE =(B)"},
        {7, 0, "unknown message"},
        {9999, 2, "unknown message"},
        {1101, 0, "unknown message"},
    };
    for (const CatalogueRow& z : azRow) {
        char acBuffer[AX_MESSAGE_BUFFER_SIZE] = "stale";
        EXPECT_EQ(ax_GetMessageString(z.iNumber, z.nArgument, aac, acBuffer), 0) << z.iNumber;
        EXPECT_STREQ(acBuffer, z.acExpected) << z.iNumber;
    }
}

TEST(MessageCatalogue, WrongArgumentCountLeavesTheBufferAlone)
{
    const char* aac[] = {"A", "B", "C"};
    const CatalogueRow azRow[] = {{147, 1, ""}, {147, 3, ""}, {146, 0, ""}, {1703, 2, ""}, {1100, -1, ""}};
    for (const CatalogueRow& z : azRow) {
        char acBuffer[AX_MESSAGE_BUFFER_SIZE] = "untouched";
        EXPECT_EQ(ax_GetMessageString(z.iNumber, z.nArgument, aac, acBuffer), 1) << z.iNumber;
        EXPECT_STREQ(acBuffer, "untouched") << z.iNumber;
    }
    char acBuffer[AX_MESSAGE_BUFFER_SIZE] = "untouched";
    EXPECT_EQ(ax_GetMessageString(146, 1, nullptr, acBuffer), 1);
    EXPECT_STREQ(acBuffer, "untouched");
}

TEST(MessageCatalogue, LongArgumentsAreCutToTheBufferOnAWholeCharacter)
{
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    // "       ID=(" is 11 bytes; then three-byte characters up to the end.
    std::string strLong;
    for (int i = 0; i < 400; ++i)
        strLong += "\xE3\x81\x82";
    const char* aac[] = {strLong.c_str()};
    char acBuffer[AX_MESSAGE_BUFFER_SIZE + 16];
    std::memset(acBuffer, 'x', sizeof(acBuffer));
    EXPECT_EQ(ax_GetMessageString(146, 1, aac, acBuffer), 0);
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);

    const size_t nExpected = 11 + (AX_MESSAGE_BUFFER_SIZE - 1 - 11) / 3 * 3;
    EXPECT_EQ(std::strlen(acBuffer), nExpected);
    EXPECT_EQ(std::string(acBuffer, nExpected), "       ID=(" + strLong.substr(0, nExpected - 11));
    EXPECT_EQ(acBuffer[AX_MESSAGE_BUFFER_SIZE], 'x'); // nothing written past the bound
}

} // namespace
