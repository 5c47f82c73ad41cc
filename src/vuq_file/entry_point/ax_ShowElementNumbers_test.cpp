// The report of a body's record counts: message 141, then one message per
// count above 0 in the catalogue's order, only with a debug level above 0.
#include "vuq_file/entry_point/ax_ShowElementNumbers.h"

#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>> s_vShown;

void Capture(int, int, int iNumber, int nArgument, const char* const* aacArgument)
{
    s_vShown.emplace_back(iNumber, nArgument > 0 ? aacArgument[0] : "");
}

class ShowElementNumbersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_iLevel = ax_GetDebugLevel();
        m_pfSaved = ax_SetMessageByIdCallback(Capture);
        s_vShown.clear();
    }
    void TearDown() override
    {
        ax_SetMessageByIdCallback(m_pfSaved);
        ax_SetDebugLevelOnly(m_iLevel);
    }
    int m_iLevel = 0;
    AX_MESSAGE_BY_ID_CALLBACK m_pfSaved = nullptr;
};

TEST_F(ShowElementNumbersTest, CountsAboveZeroAreShownInCatalogueOrderAtADebugLevel)
{
    // Points, relations, curves, second curves, surfaces, faces, volumes,
    // primitives, histories, attributes.
    const AX_ELEMENT_NUMBERS zNumbers = {8, 12, 24, 0, 6, 6, 1, 0, 2, 3};
    ax_SetDebugLevelOnly(0);
    ax_ShowElementNumbers(&zNumbers);
    EXPECT_TRUE(s_vShown.empty());

    ax_SetDebugLevelOnly(1);
    ax_ShowElementNumbers(&zNumbers);
    const std::vector<std::pair<int, std::string>> vExpected = {
        {141, ""}, {101, "8"}, {102, "36"}, {103, "6"}, {104, "12"}, {105, "6"}, {106, "1"}, {108, "2"}, {109, "3"}};
    EXPECT_EQ(vExpected, s_vShown);

    // The counts of a write are the same record.
    s_vShown.clear();
    const AX_WRITE_COUNT zWritten = {8, 12, 24, 0, 6, 6, 1, 0, 2, 3};
    ax_ShowElementNumbers(&zWritten);
    EXPECT_EQ(vExpected, s_vShown);
    s_vShown.clear();
    ax_ShowElementNumbers(static_cast<const AX_ELEMENT_NUMBERS*>(nullptr));
    EXPECT_TRUE(s_vShown.empty());
}

} // namespace
