/*
 * Checks the neighbour lookup on small bodies built from cubes, with one table of cases for
 * results and error codes. SetUp puts three shapes into one body: a whole cube, a lone square for
 * edges of one face, and a cube with an added face for an edge of three. The test then runs each
 * case and compares code, neighbour and logged message.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// The cube (front face 2 and right face 3 meet at edge 9, bottom face 0
// and front face 2 at edge 0) and a lone square whose edges have one face.
class FaceNeighborTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        m_zCube = axtest::AddCube(b);
        m_zSquare = axtest::AddCube(b, {3, 0, 0}, 1.0, 0x1u);
        // A second cube whose front loop is used twice, so that its edge
        // 9 bounds three faces.
        m_zFin = axtest::AddCube(b, {6, 0, 0});
        const auto& e = m_zFin.vEdge;
        // This loop runs through edge 9, which already joins faces 2 and 3 of that cube, and so
        // brings it to three faces.
        m_pzThird = b.AddPlanarFace(m_zFin.vShell.at(0), {{e[0], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}});
    }
    axtest::BrepHandles m_zCube;
    axtest::BrepHandles m_zSquare;
    axtest::BrepHandles m_zFin;
    AX_ELEMENT* m_pzThird = nullptr;
};

TEST_F(FaceNeighborTest, TheFaceAcrossAnEdge)
{
    const auto& f = m_zCube.vFace;
    const auto& e = m_zCube.vEdge;
    const struct {
        const char* acCase;
        AX_ELEMENT* pzFace;
        AX_ELEMENT* pzEdge;
        int iRc;
        AX_ELEMENT* pzNeighbor;
    } aCase[] = {
        {"front across edge 9", f[2], e[9], 0, f[3]},
        {"right across edge 9", f[3], e[9], 0, f[2]},
        {"bottom across edge 0", f[0], e[0], 0, f[2]},
        {"an edge of one face", m_zSquare.vFace[0], m_zSquare.vEdge[0], 0, nullptr},
        {"an edge off the face", f[0], e[9], 31, nullptr},
        {"no face", nullptr, e[9], 1, nullptr},
        {"an edge of three faces", m_zFin.vFace[3], m_zFin.vEdge[9], 21, nullptr},
        {"the third face of that edge", m_pzThird, m_zFin.vEdge[9], 21, nullptr},
    };
    for (const auto& c : aCase) {
        QrvErrorLogScope zLog;
        // A non-null dummy that is never dereferenced; a null found afterwards must have been
        // written by the call.
        AX_ELEMENT* pzNeighbor = reinterpret_cast<AX_ELEMENT*>(0x1);
        EXPECT_EQ(c.iRc, sp_GetFaceNeighborAboutEdge(c.pzFace, c.pzEdge, &pzNeighbor)) << c.acCase;
        if (c.iRc == 0) {
            EXPECT_EQ(c.pzNeighbor, pzNeighbor) << c.acCase;
        } else {
            // Compared both ways: the message must appear for code 1 and must be absent for 21 and
            // 31.
            EXPECT_EQ(c.iRc == 1, QrvErrorLogScope::Has("sp_GetFaceNeighborAboutEdge", "NULL pointer")) << c.acCase;
            EXPECT_EQ(c.iRc == 21, QrvErrorLogScope::Has("sp_GetFaceNeighborAboutEdge", "invalid num of linked faces"))
                << c.acCase;
            // Code 1 returns before the output is cleared, so the dummy is still there; the other
            // failures come after the clearing.
            if (c.iRc != 1) {
                EXPECT_EQ(nullptr, pzNeighbor) << c.acCase;
            }
        }
    }
}

} // namespace
