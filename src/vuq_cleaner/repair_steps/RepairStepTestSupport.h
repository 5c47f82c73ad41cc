// Test support of the repair steps: a body holding the closed unit cube,
// current, with the bytes its comp rep stores, so that a test can show that
// a step left a clean body exactly as it found it, and the error stack
// with logging on, so that a test can count the records a step left.
#ifndef REPAIR_STEP_TEST_SUPPORT_H
#define REPAIR_STEP_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace axtest {

class RepairStepCubeFixture : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        // Records reach the error stack only while logging is on.
        m_bLogging = KxuErrorLog::IsLogging();
        KxuErrorLog::SetLoggingFlag(true);
        erClear();
    }
    void TearDown() override
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bLogging);
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    // What the body's comp rep writes.
    BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }

    // The number of records on the error stack, which is then cleared.
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;

private:
    bool m_bLogging = false;
};

}  // namespace axtest

#endif
