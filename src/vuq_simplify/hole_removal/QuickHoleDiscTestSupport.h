// Test support of the bolt, EPin and embedded-shape recognisers: a round
// plate with one hole (RoundHoleDiscTestSupport.h) in a fresh body, its
// round holes recorded by the circular recognition, and readers of the
// quick-feature attributes as plain values.
//
// The counterbored plate (r1 = 0.8 down to z = 1.5, r2 = 0.4 below) has,
// from the top down, the upper bore, the shoulder ring at z = 1.5 and the
// lower bore; the ring meets the upper bore at a concave edge and the
// lower bore at a convex one. The blind counterbore stops the lower bore
// at a floor D2 below the ring.
#ifndef QUICK_HOLE_DISC_TEST_SUPPORT_H
#define QUICK_HOLE_DISC_TEST_SUPPORT_H

#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace qfdisc {

inline constexpr double R1 = 0.8;
inline constexpr double D1 = 0.5;
inline constexpr double R2 = 0.4;
inline constexpr double D2 = 0.7;

// The round plate with a blind counterbored hole: upper bore, ring, lower
// bore and floor in vHole, from the top down.
inline rhdisc::Disc AddBlindCounterbore(axtest::BrepBodyBuilder& b)
{
    using namespace steptest::shaftdetail;
    rhdisc::Disc z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = rhdisc::R;
    auto use = [&](const Cylinder& c, int k, double dRadius, bool bUp) {
        return CircleUse(c.apzCircle[static_cast<size_t>(k)], -c.aiSense[static_cast<size_t>(k)], dRadius, S, bUp);
    };
    const double zRing = rhdisc::H - D1;
    const double zFloor = zRing - D2;
    const Cylinder zOuter = rhdisc::AddWall(f, z.pzShell, rhdisc::R, 0, rhdisc::H, false);
    const Cylinder zUpper = rhdisc::AddWall(f, z.pzShell, R1, zRing, rhdisc::H, true);
    const rmdrill::Use zTopInner = use(zUpper, 1, R1, true);
    z.vOther = {zOuter.pzFace,
                AddPlaneFace(f, z.pzShell, rhdisc::H, S, true, use(zOuter, 1, rhdisc::R, true), &zTopInner)};
    const Cylinder zLower = rhdisc::AddWall(f, z.pzShell, R2, zFloor, zRing, true);
    const rmdrill::Use zRingInner = use(zLower, 1, R2, true);
    z.vHole = {zUpper.pzFace, AddPlaneFace(f, z.pzShell, zRing, S, true, use(zUpper, 0, R1, true), &zRingInner),
               zLower.pzFace, AddPlaneFace(f, z.pzShell, zFloor, S, true, use(zLower, 0, R2, true), nullptr)};
    z.vOther.push_back(AddPlaneFace(f, z.pzShell, 0, S, false, use(zOuter, 0, rhdisc::R, false), nullptr));
    return z;
}

template <class T>
std::vector<T> TakeArray(int n, T* apz)
{
    std::vector<T> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

using FaceSet = std::set<AX_ELEMENT*>;

// What a bolt or EPin attribute records.
struct Feature {
    AX_ELEMENT* pzAttr = nullptr;
    FaceSet setFace;
    double dMin = 0, dMax = 0;
    double aadAxis[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

class QuickHoleDiscFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_iFaceAddition = sp_GetHoleFaceAddition();
        ASSERT_EQ(0, sp_SetHoleFaceAddition(1));
    }
    void TearDown() override
    {
        sp_SetHoleFaceAddition(m_iFaceAddition);
        axtest::BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // A new plate; with bRecognise its round holes are recorded.
    rhdisc::Disc Make(rhdisc::Kind eKind, double r, double d, double r2 = 0, bool bRecognise = true)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        rhdisc::Disc z = rhdisc::AddDisc(b, Body(), eKind, r, d, r2);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (bRecognise) {
            EXPECT_EQ(0, sp_CheckHoleInBody(Body(), 0.01, 10.0, 1, 0));
        }
        return z;
    }
    rhdisc::Disc MakeBlindCounterbore()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        rhdisc::Disc z = AddBlindCounterbore(b);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, sp_CheckHoleInBody(Body(), 0.01, 10.0, 1, 0));
        return z;
    }
    rhdisc::Disc MakeCounterbore(bool bRecognise = true)
    {
        return Make(rhdisc::Kind::Counterbore, R1, D1, R2, bRecognise);
    }
    AX_ELEMENT* Volume(const rhdisc::Disc& z) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllVolume(z.vOther.at(0), &n, &apz));
        const std::vector<AX_ELEMENT*> v = TakeArray(n, apz);
        return v.size() == 1 ? v[0] : nullptr;
    }
    std::vector<Feature> Features(int (*pfList)(AX_ELEMENT*, int*, AX_ELEMENT***),
                                  int (*pfRead)(AX_ELEMENT*, int*, AX_ELEMENT***, double*, double*, double[2][3])) const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, pfList(Body(), &n, &apz));
        std::vector<Feature> v;
        for (AX_ELEMENT* pzAttr : TakeArray(n, apz)) {
            Feature z;
            z.pzAttr = pzAttr;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            EXPECT_EQ(0, pfRead(pzAttr, &nFace, &apzFace, &z.dMin, &z.dMax, z.aadAxis));
            const std::vector<AX_ELEMENT*> vFace = TakeArray(nFace, apzFace);
            z.setFace.insert(vFace.begin(), vFace.end());
            v.push_back(z);
        }
        return v;
    }
    std::vector<Feature> Bolts() const { return Features(qf_GetBodyAllBoltHole, qf_GetBoltHoleData); }
    std::vector<Feature> EPins() const { return Features(qf_GetBodyAllEPinHole, qf_GetEPinHoleData); }
    // An EPin or bolt attribute on the faces with an axis along z.
    static AX_ELEMENT* AddFeature(int (*pfCreate)(int, AX_ELEMENT* const*, double, double, const double[2][3],
                                                  AX_ELEMENT**),
                                  const std::vector<AX_ELEMENT*>& vFace, double dDiameter, double z0, double z1,
                                  double dOffsetX = 0.0)
    {
        const double aadAxis[2][3] = {{dOffsetX, 0, z0}, {dOffsetX, 0, z1}};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, pfCreate(static_cast<int>(vFace.size()), vFace.data(), dDiameter, dDiameter, aadAxis, &pzAttr));
        return pzAttr;
    }

    _AX_BODY* m_pzBody = nullptr;
    int m_iFaceAddition = 0;
};

} // namespace qfdisc

#endif
