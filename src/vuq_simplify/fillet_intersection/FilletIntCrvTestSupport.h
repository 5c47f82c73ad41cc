// Fixture of the fillet intersection-curve attribute tests: a box body built
// with the kernel's builder in a model whose attribute table is in use, fillet-face attributes made on it, straight
// base curves and a flat surface, and counts of the attributes by type.
#ifndef FILLET_INT_CRV_TEST_SUPPORT_H
#define FILLET_INT_CRV_TEST_SUPPORT_H

#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace fictest {

using Point = std::array<double, 3>;

class FilletIntCrvFixture : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zBox = axtest::AddBox(b, {0, 0, 0}, {10, 10, 10});
        for (int i = 0; i < 4; ++i)
            m_vpzLooseVertex.push_back(b.AddVertex({100.0 + i, 0, 0}));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    // A fillet-face attribute of the body (type 503), related to nothing.
    AX_ELEMENT* NewFilletFace()
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_mxatid(&iMax));
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(std::max(iMax, 0) + 1, 503, Body(), &pz));
        return pz;
    }
    // The straight curve from a to b over [t0, t1].
    static sp_fic::CurvePtr Line(const Point& a, const Point& b, double t0 = 0.0, double t1 = 1.0)
    {
        const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[4] = {t0, t0, t1, t1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB(2, 2, ad, adKnot, &pz));
        return sp_fic::CurvePtr(pz);
    }
    // The plane z = dZ over [0, 10]^2.
    static sp_fic::SurfacePtr Plane(double dZ)
    {
        const double ad[16] = {0, 0, dZ, 1, 10, 0, dZ, 1, 0, 10, dZ, 1, 10, 10, dZ, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adKnot, adKnot, &pz));
        return sp_fic::SurfacePtr(pz);
    }
    static std::array<Point, 2> Ends(NW_CURVE* pz)
    {
        const double adTol[2] = {1e-6, 1e-12};
        std::array<Point, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }
    static double Distance(const Point& a, const Point& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    // How many attributes of the type the body holds.
    int Count(int iType)
    {
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(Body(), &pzOwner));
        return pzOwner.IsNull() ? -1 : static_cast<int>(pzOwner->GetAllAttributeOfType(iType, nullptr));
    }
    template <class T>
    static std::vector<T> Take(int n, T* ap)
    {
        std::vector<T> v(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zBox;
    std::vector<AX_ELEMENT*> m_vpzLooseVertex;
};

} // namespace fictest

#endif
