/*
 * Checks the trace through two callbacks of its own: one records the lines in a shared vector, the
 * other names an element after the byte its handle points at. The fixture empties the vector,
 * installs both and later puts the previous ones back. No real model elements are needed, since
 * the handles are only passed on to the naming callback.
 */
#include "vuq_utility/ax_TraceElement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct TraceLine {
    int iKind;
    int iLevel;
    std::string strText;
};
std::vector<TraceLine> s_vecLine;

void RecordLine(int iKind, int iLevel, const char* acText)
{
    // The text is copied into a string because the caller's line buffer ends with the call.
    s_vecLine.push_back({iKind, iLevel, acText});
}

// "E" and the element's type code, the first byte a handle points at.
void NameByType(mox::KxmQox2ElementHeadInfo* pElement, char* acText)
{
    std::snprintf(acText, AX_ELEMENT_NAME_SIZE, "E%d", *reinterpret_cast<const unsigned char*>(pElement));
}

// A handle over a type-code byte.
mox::KxmQox2ElementHeadInfo* Handle(unsigned char& byType)
{
    return reinterpret_cast<mox::KxmQox2ElementHeadInfo*>(&byType);
}

// Fills the whole buffer without a terminator.
void NameTooLong(mox::KxmQox2ElementHeadInfo*, char* acText)
{
    for (int i = 0; i < AX_ELEMENT_NAME_SIZE; ++i)
        acText[i] = 'n';
}

class Trace : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_vecLine.clear();
        m_pfOldTrace = ax_SetTraceCallback(&RecordLine);
        m_pfOldName = ax_SetElementNameCallback(&NameByType);
    }
    void TearDown() override
    {
        ax_SetTraceCallback(m_pfOldTrace);
        ax_SetElementNameCallback(m_pfOldName);
    }

    AX_TRACE_CALLBACK m_pfOldTrace = nullptr;
    AX_ELEMENT_NAME_CALLBACK m_pfOldName = nullptr;
    unsigned char m_byA = 1, m_byB = 2, m_byC = 3;
    // The handles point at bytes inside the fixture, so they stay valid for the whole test.
    mox::KxmQox2ElementHeadInfo* const m_pA = Handle(m_byA);
    mox::KxmQox2ElementHeadInfo* const m_pB = Handle(m_byB);
    mox::KxmQox2ElementHeadInfo* const m_pC = Handle(m_byC);
};

TEST_F(Trace, LinesByStage)
{
    ax_TraceElement(0, 5, 1, m_pA);
    ax_TraceElementPair(0, 5, 2, m_pA, m_pB);
    // Stage 7 is neither start nor end and gets the blank prefix. Kind 3 and level 4 differ from
    // the other calls, so a fixed value would be noticed.
    ax_TraceElementTriple(3, 4, 7, m_pA, m_pB, m_pC);
    ax_TraceElement(0, 5, 2, m_pC);
    ax_ShowTraceLine(1, 2, "plain");
    ASSERT_EQ(5u, s_vecLine.size());
    EXPECT_EQ("(start) E1", s_vecLine[0].strText);
    EXPECT_EQ("( end ) E1 - E2", s_vecLine[1].strText);
    EXPECT_EQ("        E1 - E2 - E3", s_vecLine[2].strText);
    EXPECT_EQ(3, s_vecLine[2].iKind);
    EXPECT_EQ(4, s_vecLine[2].iLevel);
    EXPECT_EQ("( end ) E3", s_vecLine[3].strText);
    EXPECT_EQ("plain", s_vecLine[4].strText);
}

TEST_F(Trace, NothingWithoutCallbacks)
{
    // Without names no element line appears, although the trace callback is still set.
    EXPECT_EQ(&NameByType, ax_SetElementNameCallback(nullptr));
    ax_TraceElement(0, 5, 1, m_pA);
    EXPECT_TRUE(s_vecLine.empty());
    ax_SetElementNameCallback(&NameTooLong);
    ax_TraceElement(0, 5, 1, m_pA);
    ASSERT_EQ(1u, s_vecLine.size());
    // The callback fills all 256 bytes; the last is overwritten by the NUL, leaving 255.
    EXPECT_EQ("(start) " + std::string(AX_ELEMENT_NAME_SIZE - 1, 'n'), s_vecLine[0].strText);
    // Now names exist but nobody receives lines, so the count stays at 1.
    EXPECT_EQ(&RecordLine, ax_SetTraceCallback(nullptr));
    ax_TraceElement(0, 5, 1, m_pA);
    ax_ShowTraceLine(0, 5, "lost");
    EXPECT_EQ(1u, s_vecLine.size());
}

} // namespace
