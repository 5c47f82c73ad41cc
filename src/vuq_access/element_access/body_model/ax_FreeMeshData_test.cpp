// Release of a legacy mesh record with its arrays.
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

template <class T>
T* Block(size_t n)
{
    void* p = nullptr;
    EXPECT_EQ(0, ax_calloc(n, sizeof(T), &p));
    return static_cast<T*>(p);
}

TEST(FreeMeshData, FreesRecordAndArraysAndClearsThePointer)
{
    // Full, and with the optional arrays missing; the leak checker of the
    // sanitizer build sees any array left behind.
    for (bool bFull : {true, false}) {
        AX_MESH* pzMesh = Block<AX_MESH>(1);
        ASSERT_NE(pzMesh, nullptr);
        pzMesh->nPoint = 3;
        pzMesh->adPoint = Block<double>(9);
        pzMesh->nPolygon = 1;
        pzMesh->aiPolygon = Block<int32_t>(3);
        if (bFull) {
            pzMesh->adNormal = Block<double>(9);
            pzMesh->adUV = Block<double>(6);
        }
        void* pMesh = pzMesh;
        EXPECT_EQ(0, ax_FreeMeshData(&pMesh));
        EXPECT_EQ(pMesh, nullptr);
        // A second call has nothing to free.
        EXPECT_EQ(0, ax_FreeMeshData(&pMesh));
    }
    EXPECT_EQ(0, ax_FreeMeshData(nullptr));
}

} // namespace
