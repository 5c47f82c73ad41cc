/*
 * Checks the two listing functions against real bodies: the signed face ids of a shell, and the
 * uv-curves of a face grouped by loop. Expected lists are built from the topology itself, and the
 * returned arrays are compared through Take, which also frees them. Both tests cover the calls
 * that ask for counts alone and an id that does not exist.
 */
#include "vuq_element/factory/ax_fcinsh.h"

#include "vuq_element/factory/ax_uvinfc.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

// Copies n values and frees the array with ax_free. The caller's own pointer still holds the old
// address afterwards, so it must be set anew before it is used again.
template <class T>
std::vector<T> Take(T* a, int n)
{
    std::vector<T> v(a, a + n);
    void* pv = a;
    ax_free(&pv);
    return v;
}

class ShellFaceListingTest : public shapetest::ElementShapesFixture {};

// Three face uses: forward, reversed, without direction.
TEST_F(ShellFaceListingTest, FacesOfAShellCarryTheUseDirectionAsSign)
{
    m_pzBody = NewBody();
    vuq::KelBrepFactory f;
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = f.CreateShell(b.AddVolume(), nullptr);
    std::vector<AX_ELEMENT*> vFace;
    for (int i = 0; i < 3; ++i)
        vFace.push_back(f.CreateFaceWithPrototype(bftest::FactoryTSur(geotest::Plane({0, 0, double(i)}, {1, 0, 0},
                                                                                        {0, 1, 0})),
                                                  nullptr, nullptr));
    const int aiDir[3] = {1, -1, 0};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ax_addtfc(vFace[i], pShell, aiDir[i], nullptr));
    // Only the second id is negative; the use with direction 0 keeps its plain id.
    const std::vector<int32_t> vExpect = {BrepIdOf(vFace[0]), -BrepIdOf(vFace[1]), BrepIdOf(vFace[2])};

    int n = 0;
    int32_t* ai = nullptr;
    ASSERT_EQ(0, ax_fcinsh2(pShell, &n, &ai));
    EXPECT_EQ(vExpect, Take(ai, n));
    ai = nullptr;
    // The lookup by id must give the same list as the call with the pointer.
    ASSERT_EQ(0, ax_fcinsh(BrepIdOf(pShell), &n, &ai));
    EXPECT_EQ(vExpect, Take(ai, n));

    // The count alone: a null or all-ones array pointer is left as it is.
    for (int32_t** pp : {static_cast<int32_t**>(nullptr), reinterpret_cast<int32_t**>(intptr_t(-1))}) {
        n = 0;
        ASSERT_EQ(0, ax_fcinsh2(pShell, &n, pp));
        EXPECT_EQ(3, n);
    }
    // No shell has this id, so the lookup fails before any face is read.
    EXPECT_EQ(1, ax_fcinsh(BrepIdOf(pShell) + 7, &n, &ai));
}

// The plate's face has two loops of four uv-curves, 8 in all. The flat array must hold them loop
// after loop, with the counts 4 and 4 telling where each loop ends.
TEST_F(ShellFaceListingTest, UvCurvesOfAFaceLoopByLoop)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    std::vector<AX_ELEMENT*> vExpect;
    for (AX_ELEMENT* pLoop : shapetest::LoopsOf(pFace))
        for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop))
            vExpect.push_back(pUvc);
    ASSERT_EQ(8u, vExpect.size());

    // A negative id must find the same face, so the signed ids of ax_fcinsh can be passed in
    // directly.
    for (int iId : {BrepIdOf(pFace), -BrepIdOf(pFace)}) {
        SCOPED_TRACE(iId);
        int nLoop = 0;
        int32_t* aiCount = nullptr;
        AX_ELEMENT** apzUvc = nullptr;
        ASSERT_EQ(0, ax_uvinfc(iId, &nLoop, &aiCount, &apzUvc));
        EXPECT_EQ(2, nLoop);
        EXPECT_EQ((std::vector<int32_t>{4, 4}), Take(aiCount, nLoop));
        EXPECT_EQ(vExpect, Take(apzUvc, 8));
    }
    // Counts only.
    int nLoop = 0;
    int32_t* aiCount = nullptr;
    // The all-ones pointer asks for no uv-curve array, so only the counts have to be freed.
    ASSERT_EQ(0, ax_uvinfc(BrepIdOf(pFace), &nLoop, &aiCount, reinterpret_cast<AX_ELEMENT***>(intptr_t(-1))));
    EXPECT_EQ((std::vector<int32_t>{4, 4}), Take(aiCount, nLoop));
    // No face has id 99, which gives code 1.
    EXPECT_EQ(1, ax_uvinfc(99, &nLoop, &aiCount, nullptr));

    // A face without loops.
    vuq::KelBrepFactory f;
    AX_ELEMENT* pBare = f.CreateFaceWithPrototype(bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})),
                                                  nullptr, nullptr);
    aiCount = reinterpret_cast<int32_t*>(intptr_t(-1));
    AX_ELEMENT** apzUvc = nullptr;
    // Without loops the call succeeds with a count of 0 and a null uv-curve array.
    ASSERT_EQ(0, ax_uvinfc2(pBare, &nLoop, &aiCount, &apzUvc));
    EXPECT_EQ(0, nLoop);
    EXPECT_EQ(nullptr, apzUvc);
}

} // namespace
