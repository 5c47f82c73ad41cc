// Test fixture base of the vm tests: point tolerance 1e-6 and undflw 1e-12
// for the calling thread, an empty error stack, both restored afterwards.
#ifndef VM_TESTING_H
#define VM_TESTING_H

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vmtest {

class ThreadTolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_zSaved = zbGetThreadContext()->zTol;
        zbGetThreadContext()->zTol.pnttol = 1e-6;
        zbGetThreadContext()->zTol.undflw = 1e-12;
        erClear();
    }
    void TearDown() override
    {
        zbGetThreadContext()->zTol = m_zSaved;
        erClear();
    }
    static int32_t StackSize()
    {
        int32_t n = -1;
        erGetNum(&n);
        return n;
    }

private:
    ZB_TOL m_zSaved{};
};

} // namespace vmtest

#endif
