/*
 * Checks what the guard's destructor takes away and what it leaves by counting the faces, loops,
 * edges and vertices of a one-square body after the guard's scope has ended. Each case builds its
 * own square, guards the face or its loop, and compares the four counts with its table row.
 */
#include "vuq_element/factory/KelAutoTempElement.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AutoTempElementTest : public shapetest::ElementShapesFixture {
protected:
    // One square face on its own edges and vertices in the current body.
    AX_ELEMENT* NewSquare()
    {
        // A new body for each call keeps the counts of one case out of the next.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> v;
        for (const axtest::BrepPoint3& p : {axtest::BrepPoint3{0, 0, 0}, axtest::BrepPoint3{1, 0, 0},
                                            axtest::BrepPoint3{1, 1, 0}, axtest::BrepPoint3{0, 1, 0}})
            v.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        // The modulo closes the square: for i = 3 the edge runs from v[3] back to v[0].
        for (size_t i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        return b.AddPlanarFace(b.AddShell(b.AddVolume()), vUse);
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }
};

// A face goes alone or with the edges and vertices only it used; a loop
// goes and leaves its face; a released element stays.
TEST_F(AutoTempElementTest, DeletesByKind)
{
    const struct {
        const char* acName;
        bool bLoop;
        KelAutoTempElement::FaceDeletion eFace;
        bool bRelease;
        size_t nFace, nLoop, nEdge, nVertex;
    } azCase[] = {
        {"FaceOnly", false, KelAutoTempElement::FACE_ONLY, false, 0, 0, 4, 4},
        {"FaceWithOwnEdges", false, KelAutoTempElement::FACE_WITH_OWN_EDGES, false, 0, 0, 0, 0},
        {"Loop", true, KelAutoTempElement::FACE_ONLY, false, 1, 0, 4, 4},
        {"Released", true, KelAutoTempElement::FACE_ONLY, true, 1, 1, 4, 4},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = NewSquare();
        {
            // The inner block ends the guard before the counts are read; Release() empties it, so
            // the destructor then returns at once.
            KelAutoTempElement z(c.bLoop ? shapetest::LoopsOf(pFace).at(0) : pFace, c.eFace);
            if (c.bRelease)
                z.Release();
        }
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(c.nLoop, Count(AX_LIST_BODY_LOOP));
        EXPECT_EQ(c.nEdge, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(c.nVertex, Count(AX_LIST_BODY_VERTEX));
    }
}

} // namespace
