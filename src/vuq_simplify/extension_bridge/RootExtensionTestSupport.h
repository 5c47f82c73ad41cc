// Test support of the face extension on bodies that lost a root fillet:
// free edges and the edges of a face, the clean-up of edges no face uses,
// the findings of the checker's edge and loop items, and the body's faces
// written to a neutral file.
#ifndef VUQ_SIMPLIFY_EXTENSION_BRIDGE_ROOT_EXTENSION_TEST_SUPPORT_H
#define VUQ_SIMPLIFY_EXTENSION_BRIDGE_ROOT_EXTENSION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roottest {

inline std::vector<AX_ELEMENT*> FreeEdges(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(pzBody, &n, &ap));
    std::vector<AX_ELEMENT*> v(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

inline std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            v.push_back(pzEdge);
        }
    return v;
}

// Edges used by no face: what a deleted face leaves of its own.
inline void DeleteIsolatedEdges(AX_ELEMENT* pzBody)
{
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE))
        if (axtest::BrepFacesOfEdge(pzEdge).empty()) {
            EXPECT_EQ(0, ax_dlegal(pzEdge));
        }
}

// The edge items of the checker (free edges, edges of more than two faces,
// uv-curves running the wrong way) and the records of the loop gap check.
inline int CheckItemFindings(AX_ELEMENT* pzBody)
{
    int nFound = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        int bFree = 0, bMany = 0;
        EXPECT_EQ(0, ck_CheckEdgeFree(pzEdge, &bFree));
        EXPECT_EQ(0, ck_CheckEdgeManyFaces(pzEdge, &bMany));
        nFound += bFree + bMany;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            int bBad = 0;
            EXPECT_EQ(0, ck_CheckEdgeBadDir(pzUvc, &bBad));
            nFound += bBad;
        }
    }
    EXPECT_EQ(0, ck_CheckLoopGapInBody(pzBody, 0.001));
    int nGap = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_LOOP_GAP, &nGap, &apz));
    void* pv = apz;
    ax_free(&pv);
    return nFound + nGap;
}

// The bytes of the neutral file of the body's faces.
inline std::string NeutralFileOfFaces(AX_ELEMENT* pzBody, const std::string& strPath)
{
    const std::vector<AX_ELEMENT*> vpzFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(0, ax_WriteEntitiesToQOX(static_cast<int>(vpzFace.size()), vpzFace.data(), strPath.c_str()));
    return QrvTestDir::Read(strPath);
}

}  // namespace roottest

#endif
