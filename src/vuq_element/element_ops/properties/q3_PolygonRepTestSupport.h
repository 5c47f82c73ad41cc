// Test support of the polygon interface tests: a part whose comp rep is a
// polygon representation, and the arrays the interface hands out taken
// into vectors (and freed).
#ifndef Q3_POLYGON_REP_TEST_SUPPORT_H
#define Q3_POLYGON_REP_TEST_SUPPORT_H

#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <array>
#include <cstdint>
#include <vector>

namespace q3poly
{

// The n entries of an interface array, which is freed.
template <class T> std::vector<T> Take(T* a, uint64_t n)
{
    std::vector<T> v;
    if (a != nullptr)
        v.assign(a, a + n);
    void* pv = a;
    ax_free(&pv);
    return v;
}

// Points handed out as three doubles each.
inline std::vector<std::array<double, 3>> TakePoints(double* ad, uint64_t n)
{
    std::vector<std::array<double, 3>> v;
    for (uint64_t i = 0; ad != nullptr && i < n; ++i)
        v.push_back({ad[3 * i], ad[3 * i + 1], ad[3 * i + 2]});
    void* pv = ad;
    ax_free(&pv);
    return v;
}

// An address no allocation gives, to see that an out-parameter was written.
template <class T> T* Unwritten() { return reinterpret_cast<T*>(static_cast<uintptr_t>(0x10)); }

class PolygonRepFixture : public q3test::Q3ModelFixture
{
protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPart = MakePart(3, "PolygonRep");
    }
    void ReleaseElements() override { m_zPart = q3test::Part(); }
    mox::KxmCompRep* Rep() const { return m_zPart.pzRep.Get(); }

    // A volume of the representation whose default set holds the unit
    // square (1 2 3 4) and a triangle (2 5 3), groups {1} and {1, 2}.
    mox::KxmPolygonVolume* SquareAndTriangle()
    {
        mox::KxmPolygonVolume* pzVolume = nullptr;
        EXPECT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzVolume));
        mox::KxmDefaultPolygonSet* pzSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        for (const mox::KxmPolygonSetPoint& p :
             {mox::KxmPolygonSetPoint{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0.5, 0}})
            pzSet->AddVertex(p);
        const int64_t aiSquare[] = {1, 2, 3, 4};
        const int64_t aiTriangle[] = {2, 5, 3};
        pzSet->AddPolygon(4, aiSquare, nullptr, nullptr);
        pzSet->AddPolygon(3, aiTriangle, nullptr, nullptr);
        pzSet->AddPolygonGroup(std::vector<int64_t>{1});
        pzSet->AddPolygonGroup(std::vector<int64_t>{1, 2});
        return pzVolume;
    }

    q3test::Part m_zPart;
};

} // namespace q3poly

#endif
