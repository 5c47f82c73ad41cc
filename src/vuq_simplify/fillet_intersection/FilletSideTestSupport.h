// Test support of the fillet intersection services: the box with one
// rounded edge of radius F, recognised, with the fillet face, its
// attribute and the one uv curve of each of its two sides.
#ifndef FILLET_SIDE_TEST_SUPPORT_H
#define FILLET_SIDE_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace fside {

constexpr double F = 0.25;

// ASSERT checks end SetUp at the first failure, and GoogleTest then skips the test body, so a test
// that runs can rely on each member being filled.
class FilletSideFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_pzBody = NewBody();
        m_pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(F);
        ASSERT_NE(nullptr, m_pzFillet);
        // Recognition has to come before the lookup below, which reads the attribute of the fillet
        // face.
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pzFillet, &m_pzAttr));
        ASSERT_NE(nullptr, m_pzAttr);
        int n0 = 0, n1 = 0;
        AX_ELEMENT **apz0 = nullptr, **apz1 = nullptr;
        ASSERT_EQ(0, st_GetInfoFilletFaceAttr(501, m_pzAttr, nullptr, nullptr, &n0, &apz0, &n1, &apz1, nullptr));
        // Exactly one uv curve per side is required before element 0 of each array is read.
        ASSERT_EQ(1, n0);
        ASSERT_EQ(1, n1);
        m_apzSide[0] = apz0[0];
        m_apzSide[1] = apz1[0];
        // Only the two arrays are freed; the uv curves they listed stay in use through m_apzSide.
        // ax_free takes the address of a void pointer, hence the copy.
        for (AX_ELEMENT** apz : {apz0, apz1}) {
            void* pv = apz;
            ax_free(&pv);
        }
    }
    // Takes one step round the edge's uv curves, so where two faces share the edge,
    // FaceOf(Partner(m_apzSide[0])) is the neighbour face across side 0.
    static AX_ELEMENT* Partner(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pzUvc, &pz));
        return pz;
    }
    static AX_ELEMENT* FaceOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pz));
        return pz;
    }
    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzFillet = nullptr;
    AX_ELEMENT* m_pzAttr = nullptr;
    // Indexed by side, in the order st_GetInfoFilletFaceAttr returns the two lists.
    AX_ELEMENT* m_apzSide[2] = {nullptr, nullptr};
};

} // namespace fside

#endif
