// Test support of the removals' results: whether a body's faces all face
// one side of their shell.
#ifndef ORIENTATION_TEST_SUPPORT_H
#define ORIENTATION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include <gtest/gtest.h>

#include <vector>

namespace steptest {

// Every edge of two uses is run one way by one face use and the other way
// by the other, counting each face use's direction. Answers the edges that
// are not.
inline std::vector<AX_ELEMENT*> EdgesAgainstTheirShell(_AX_BODY* pzBody)
{
    std::vector<AX_ELEMENT*> vBad;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        std::vector<int> vSense;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT *pFace = nullptr, *pTFace = nullptr;
            int iSense = 0, iDir = 0;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iSense));
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
            EXPECT_EQ(0, ax_GetFaceFirstTFace(pFace, &pTFace));
            if (pTFace != nullptr) {
                EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDir));
            }
            vSense.push_back(iSense * (iDir < 0 ? -1 : 1));
        }
        if (vSense.size() == 2 && vSense[0] * vSense[1] != -1)
            vBad.push_back(pEdge);
    }
    return vBad;
}

} // namespace steptest

#endif
