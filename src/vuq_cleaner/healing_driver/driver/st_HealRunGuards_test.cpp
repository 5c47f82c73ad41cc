// The guard that gives the current body back after a healing run: only a
// body the model still lists with the id it had is made current again.
#include "vuq_cleaner/healing_driver/driver/st_HealRunGuards.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

namespace {

class KeepCurrentBodyTest : public axtest::BrepBodyFixture {
protected:
    // The current body, null when there is none.
    static _AX_BODY* Current()
    {
        _AX_BODY* pz = nullptr;
        return ax_GetCurrentBody(&pz) == 0 ? pz : nullptr;
    }
};

TEST_F(KeepCurrentBodyTest, TheBodyComesBackOnlyWhenItIsStillTheSameBodyOfTheModel)
{
    enum class Scope { MakesAnotherCurrent, DeletesTheBody, RenumbersTheBody, ClearsTheCurrentBody };
    const struct {
        const char* acCase;
        Scope eScope;
        bool bBack;  // the first body current afterwards; else none
    } azCase[] = {
        {"another body made current", Scope::MakesAnotherCurrent, true},
        {"no body current", Scope::ClearsTheCurrentBody, true},
        {"the body deleted", Scope::DeletesTheBody, false},
        // What a new body in the place of a deleted one looks like.
        {"the body listed under another id", Scope::RenumbersTheBody, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        _AX_BODY* pzFirst = NewBody();
        _AX_BODY* pzOther = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzFirst));
        const int32_t iId = *ax_GetCurrentBodyIdPtr();
        {
            const vuq::StKeepCurrentBody zKeep;
            switch (c.eScope) {
            case Scope::MakesAnotherCurrent:
                ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
                break;
            case Scope::ClearsTheCurrentBody:
                ax_ClearCurrentBodyForVuqInternalUse();
                break;
            case Scope::DeletesTheBody:
                ASSERT_EQ(0, ax_DeleteBodyCompulsory(&pzFirst));
                break;
            case Scope::RenumbersTheBody:
                ASSERT_EQ(0, ax_setidx(pzFirst, 77));
                break;
            }
        }
        if (c.bBack) {
            EXPECT_EQ(pzFirst, Current());
            EXPECT_EQ(iId, *ax_GetCurrentBodyIdPtr());
        } else {
            EXPECT_EQ(nullptr, Current());
        }
        // The next case starts from an empty model.
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY)) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
            ASSERT_EQ(0, ax_DeleteBodyCompulsory(&pzBody));
        }
    }
}

}  // namespace
