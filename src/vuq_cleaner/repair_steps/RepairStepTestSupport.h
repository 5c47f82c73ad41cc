// Test support of the repair steps: the stored bytes of a whole body, so
// that a test shows a step left a clean body exactly as it found it, and
// trimmed surfaces given new geometry.
#ifndef REPAIR_STEP_TEST_SUPPORT_H
#define REPAIR_STEP_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"

#include "mox_assembly/KxmBody.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace axtest {

inline BrepArchiveBytes BodyArchive(_AX_BODY* pzBody)
{
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    mox::KxmPointerSymbolTablePtr pzSymbols;
    return StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
}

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
