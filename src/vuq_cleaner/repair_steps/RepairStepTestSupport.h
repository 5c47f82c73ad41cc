// Test support of the repair steps: a body holding the closed unit cube,
// current, with the bytes its comp rep stores, so that a test can show that
// a step left a clean body exactly as it found it; the error stack with
// logging on, so that a test can count the records a step left; and
// trimmed surfaces given new geometry.
#ifndef REPAIR_STEP_TEST_SUPPORT_H
#define REPAIR_STEP_TEST_SUPPORT_H

#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>
#include <vector>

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

// The trimmed surface's geometry becomes a non-rational surface of the
// given orders over the net (u outer, v fastest, x y z per point) with the
// given knots.
inline void GiveSurface(AX_ELEMENT* pTSur, int iUOrd, int iVOrd, int nU, int nV, const std::vector<double>& vdXyz,
                        const std::vector<double>& vdUKnot, const std::vector<double>& vdVKnot)
{
    std::vector<double> vd;
    for (size_t i = 0; i < vdXyz.size(); i += 3)
        vd.insert(vd.end(), {vdXyz[i], vdXyz[i + 1], vdXyz[i + 2], 1.0});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(iUOrd, iVOrd, nU, nV, vd.data(), vdUKnot.data(), vdVKnot.data(), &pz));
    pz->uratflg = pz->vratflg = 0;
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    ASSERT_EQ(0, ax_UpdateSurfGeometry(pSurface, pz));
    nfFreNbf(&pz);
}

// The attributes of the given type attached to the element.
inline std::vector<AX_ELEMENT*> MarksOf(AX_ELEMENT* p, int iType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, iType, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

}  // namespace axtest

#endif
