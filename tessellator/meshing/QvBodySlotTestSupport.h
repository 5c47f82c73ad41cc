// A tessellation body without target in the body slot, for the tests of
// the body's and the faces' own operations. The base fixture provides the
// current model whose tolerances the body reads.
#ifndef TESSELLATOR_MESHING_QVBODYSLOTTESTSUPPORT_H
#define TESSELLATOR_MESHING_QVBODYSLOTTESTSUPPORT_H

#include "tessellator/meshing/qvbody.h"

#include <gtest/gtest.h>

#include <memory>

namespace qvtest {

template <class Base>
class BodySlotFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        m_pBody = std::make_unique<QvTess::CQvBody>();
        ASSERT_EQ(QvTess::BodySlot(), m_pBody.get());
    }
    void TearDown() override
    {
        m_pBody.reset();
        QvTess::BodySlot() = nullptr;
        Base::TearDown();
    }

    // The code of the _eTessError that f throws, or -1 when it returns.
    template <class F>
    static int32_t ErrorOf(F&& f)
    {
        try {
            f();
        } catch (_eTessError e) {
            return e;
        }
        return -1;
    }

    std::unique_ptr<QvTess::CQvBody> m_pBody;
};

}  // namespace qvtest

#endif
