// Test support of the assembly structure steps of the format-3 model:
// part components whose B-rep bodies hold cubes, assemblies that place them
// through "$Xform", and the world picture of a model (every part
// occurrence's cube vertices mapped by the composed placements, and the
// cube volumes) that a structure step must keep.
#ifndef ASSEMBLY_STRUCTURE_TEST_SUPPORT_H
#define ASSEMBLY_STRUCTURE_TEST_SUPPORT_H

#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace asmtest {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

using Matrix44 = std::array<double, 16>;
using Points = std::vector<std::array<double, 3>>;

inline Matrix44 Identity44()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}
inline Matrix44 Product44(const Matrix44& a, const Matrix44& b)
{
    Matrix44 c{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j)
                c[4 * r + k] += a[4 * r + j] * b[4 * j + k];
    return c;
}
// A rotation by quarter turns about z followed by a move.
inline Matrix44 Placement(int nQuarter, double dx, double dy, double dz)
{
    const double c = std::round(std::cos(nQuarter * M_PI / 2)), s = std::round(std::sin(nQuarter * M_PI / 2));
    return {c, -s, 0, dx, s, c, 0, dy, 0, 0, 1, dz, 0, 0, 0, 1};
}

// The volume of a cube body from its vertices: the edges at the lowest
// vertex span it.
inline double CubeVolume(const Points& v)
{
    if (v.size() != 8)
        return -1;
    std::vector<std::array<double, 3>> vEdge;
    for (size_t i = 1; i < v.size(); ++i)
        vEdge.push_back({v[i][0] - v[0][0], v[i][1] - v[0][1], v[i][2] - v[0][2]});
    std::sort(vEdge.begin(), vEdge.end(), [](const auto& a, const auto& b) {
        return a[0] * a[0] + a[1] * a[1] + a[2] * a[2] < b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
    });
    const auto &a = vEdge[0], &b = vEdge[1], &c = vEdge[2];
    return std::fabs(a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                     a[2] * (b[0] * c[1] - b[1] * c[0]));
}

class AssemblyStructureFixture : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // The handles go before the session they belong to.
        m_pzPartA = m_pzPartB = m_pzSub = m_pzTop = nullptr;
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        KernelBodyFixture::TearDown();
    }
    mox::KxmModelPtr Model() const { return m_pzSession->GetModel(); }

    // A component of the type with one tree on an empty representation.
    KxmSmartPtr<KxmOccTree> NewTree(int32_t eType)
    {
        const KxmSmartPtr<KxmComponent> pzComp = Model()->CreateComponent(eType);
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        return pzComp->CreateOccTree(pzRep);
    }
    // The tree of a new part whose body holds the cube at o of edge d.
    KxmSmartPtr<KxmOccTree> NewCubePart(const axtest::BrepPoint3& o, double d, const char* acName = nullptr)
    {
        _AX_BODY* pzBody = NewCubeBody(o, d);
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        const KxmSmartPtr<KxmComponent> pzComp = pzRep->GetOwnerComponent();
        if (acName != nullptr)
            pzComp->SetTextProperty("$Name", acName);
        KxmSmartPtr<KxmOccTree> pzTree = pzComp->GetFirstOccTree();
        if (pzTree.IsNull())
            pzTree = pzComp->CreateOccTree(pzRep);
        return pzTree;
    }
    static KxmSmartPtr<KxmOccInst> Show(const KxmSmartPtr<KxmOccTree>& pzParent, const KxmSmartPtr<KxmOccTree>& pzChild,
                                        const Matrix44* pzXform = nullptr, const char* acName = nullptr)
    {
        return Show(pzParent->GetRootOccurrence(), pzChild, pzXform, acName);
    }
    static KxmSmartPtr<KxmOccInst> Show(const KxmSmartPtr<KxmOccurrence>& pzParent,
                                        const KxmSmartPtr<KxmOccTree>& pzChild, const Matrix44* pzXform = nullptr,
                                        const char* acName = nullptr)
    {
        const KxmSmartPtr<KxmOccInst> pzInst = pzParent->AddChildOccurrenceFromOccTree(pzChild);
        if (pzXform != nullptr)
            pzInst->SetTransformationProperty("$Xform", pzXform->data());
        if (acName != nullptr)
            pzInst->SetTextProperty("$Name", acName);
        return pzInst;
    }
    // Only the given trees at the top.
    void SetTopTrees(const std::vector<KxmSmartPtr<KxmOccTree>>& vzTop)
    {
        std::vector<KxmSmartPtr<KxmOccTree>> vzNow;
        Model()->CollectTopComponentOccTree(&vzNow);
        for (const auto& pzTree : vzNow)
            Model()->DetachOccTree(pzTree);
        for (const auto& pzTree : vzTop)
            Model()->AttachOccTree(pzTree);
    }

    // Top assembly "Top" places part A twice and the shared sub-assembly
    // "Sub" twice; Sub places A once and B once (at the identity unless
    // bPlacedInSub). Returns the top tree.
    KxmSmartPtr<KxmOccTree> BuildSharedStructure(bool bPlacedInSub = true)
    {
        m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
        m_pzPartB = NewCubePart({2, 0, 0}, 0.5, "B");
        m_pzSub = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
        m_pzSub->GetOwnerComponent()->SetTextProperty("$Name", "Sub");
        m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
        m_pzTop->GetOwnerComponent()->SetTextProperty("$Name", "Top");
        const Matrix44 m1 = Placement(1, 10, 0, 0), m2 = Placement(0, 0, 5, 0), m3 = Placement(2, 0, 0, 7),
                       m4 = Placement(3, -4, 1, 2), m5 = Placement(1, 0, 0, 3);
        Show(m_pzSub, m_pzPartA, bPlacedInSub ? &m1 : nullptr, "SubA");
        Show(m_pzSub, m_pzPartB, bPlacedInSub ? &m2 : nullptr);
        Show(m_pzTop, m_pzPartA, nullptr, "TopA1");
        Show(m_pzTop, m_pzPartA, &m3, "TopA2");
        Show(m_pzTop, m_pzSub, &m4, "Sub1");
        Show(m_pzTop, m_pzSub, &m5, "Sub2");
        SetTopTrees({m_pzTop});
        return m_pzTop;
    }

    // Every part occurrence below the top trees: its cube's vertices in the
    // world (sorted), the list sorted.
    std::vector<Points> WorldPicture()
    {
        m_dVolume = 0;
        std::vector<Points> v;
        std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
        Model()->CollectTopComponentOccTree(&vzTop);
        for (const auto& pzTree : vzTop) {
            Matrix44 m = Identity44();
            const KxmSmartPtr<KxmOccInst> pzTopInst = Model()->GetModelTopOccInstFor(pzTree);
            double ad[16];
            if (!pzTopInst.IsNull() && pzTopInst->GetTransformationProperty("$Xform", ad))
                std::copy(ad, ad + 16, m.begin());
            Collect(pzTree->GetRootOccurrence(), m, &v);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    void Collect(const KxmSmartPtr<KxmOccurrence>& pzOcc, const Matrix44& m, std::vector<Points>* pv)
    {
        const KxmSmartPtr<KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
        if (!pzRep.IsNull() && pzRep->GetBodyForVuqInternalUse() != nullptr) {
            _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
            if (pzBody != nullptr && !pzRep->IsLoadedInVuq()) {
                EXPECT_EQ(0, ax_LoadBodyData(pzBody));
            }
            if (pzBody != nullptr) {
                const Points vAll = axtest::VertexPoints(pzBody, m.data());
                // A combined body holds several cubes: split by eights of
                // its vertex list would mix them, so whole bodies count.
                if (!vAll.empty())
                    pv->push_back(vAll);
                // The cubes' own edges give the volume; the placements
                // are rigid.
                for (const axtest::BrepCube& z : axtest::CubesOf(pzBody))
                    m_dVolume += z.d * z.d * z.d;
            }
        }
        std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
        for (const auto& pzInst : pzOcc->GetChildOccInstList())
            vzInst.push_back(pzInst);
        for (const auto& pzInst : vzInst) {
            Matrix44 mInst = Identity44();
            double ad[16];
            if (pzInst->GetTransformationProperty("$Xform", ad))
                std::copy(ad, ad + 16, mInst.begin());
            Collect(pzInst->GetChildOccurrence(), Product44(m, mInst), pv);
        }
    }
    // All vertices of a picture, sorted: what survives the combining of
    // bodies.
    static Points AllVertices(const std::vector<Points>& v)
    {
        Points vAll;
        for (const Points& p : v)
            vAll.insert(vAll.end(), p.begin(), p.end());
        std::sort(vAll.begin(), vAll.end());
        return vAll;
    }
    static double TotalVolume(const std::vector<Points>& v)
    {
        double d = 0;
        for (const Points& p : v)
            d += CubeVolume(p);
        return d;
    }
    std::vector<KxmSmartPtr<KxmComponent>> Components()
    {
        std::vector<KxmSmartPtr<KxmComponent>> v;
        Model()->CollectAllComponentInModel(&v);
        std::vector<KxmSmartPtr<KxmComponent>> vLive;
        for (const auto& p : v)
            if (!p->IsDeletedObject() && !mox::KxmModel::IsModelComponent(p))
                vLive.push_back(p);
        return vLive;
    }
    static std::string NameOf(const KxmSmartPtr<KxmComponent>& p)
    {
        std::string s;
        p->GetTextProperty("$Name", &s);
        return s;
    }
    std::vector<std::string> ComponentNames()
    {
        std::vector<std::string> v;
        for (const auto& p : Components())
            v.push_back(NameOf(p));
        std::sort(v.begin(), v.end());
        return v;
    }

    KxmSmartPtr<KxmOccTree> m_pzPartA, m_pzPartB, m_pzSub, m_pzTop;
    // The volume of the cubes of the last world picture.
    double m_dVolume = 0;
    QrvErrorLogScope m_zLog;
};

} // namespace asmtest

#endif
