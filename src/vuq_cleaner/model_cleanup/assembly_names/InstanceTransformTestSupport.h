// Test support of the steps that move instance transforms into the
// geometry: what every body looks like in the world, through every path of
// either model form, so that a step can be checked to keep it; and the
// handedness of every instance matrix.
#ifndef INSTANCE_TRANSFORM_TEST_SUPPORT_H
#define INSTANCE_TRANSFORM_TEST_SUPPORT_H

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace axtest {

using Matrix44 = std::array<double, 16>;

inline Matrix44 Identity44()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Column vectors: the point goes through b first.
inline Matrix44 Times(const Matrix44& a, const Matrix44& b)
{
    Matrix44 c{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j)
                c[4 * r + j] += a[4 * r + k] * b[4 * k + j];
    return c;
}

inline double Det33(const double* m)
{
    return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
           m[2] * (m[4] * m[9] - m[5] * m[8]);
}

// A rotation by a about z, scaled by s, mirrored in y when bMirror, moved by t.
inline Matrix44 Placement(double a, double s, bool bMirror, double tx, double ty, double tz)
{
    const double c = std::cos(a) * s, n = std::sin(a) * s, f = bMirror ? -1.0 : 1.0;
    return {c, -n * f, 0, tx, n, c * f, 0, ty, 0, 0, s, tz, 0, 0, 0, 1};
}

// One body as the world sees it through one path: its vertices mapped and
// sorted (1e-6 grid) and the volume it encloses in the world.
struct WorldBody {
    std::vector<std::array<double, 3>> vPoint;
    double dVolume;
    bool operator<(const WorldBody& z) const { return vPoint < z.vPoint; }
};

inline WorldBody WorldBodyOf(_AX_BODY* pzBody, const Matrix44& m)
{
    WorldBody z{VertexPoints(pzBody, m.data()), 0.0};
    for (auto& a : z.vPoint)
        for (double& d : a)
            d = std::round(d * 1e6) / 1e6 + 0.0;
    std::sort(z.vPoint.begin(), z.vPoint.end());
    // Measured from the faces, signed: an inside-out body counts negative.
    const double adMeshTol[2] = {0.1, 10.0};
    double dVolume = 0.0;
    int nTriangle = 0;
    EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(pzBody), 1, 0, nullptr, &dVolume,
                                        &nTriangle, nullptr));
    // A mirrored path turns the winding of the faces, not the solid.
    z.dVolume = std::fabs(dVolume * Det33(m.data()));
    return z;
}

// Every body of the model encloses a positive volume (faces outward).
inline void ExpectBodiesOutward()
{
    const double adMeshTol[2] = {0.1, 10.0};
    for (_AX_BODY* pzBody : ModelBodies()) {
        double dVolume = 0.0;
        int nTriangle = 0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(pzBody), 1, 0, nullptr, &dVolume,
                                            &nTriangle, nullptr));
        EXPECT_GT(dVolume, 0.0) << "body " << BrepIdOf(pzBody) << " is inside out";
    }
}

inline void ExpectSameWorld(const std::vector<WorldBody>& vBefore, const std::vector<WorldBody>& vAfter)
{
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t i = 0; i < vBefore.size(); ++i) {
        SCOPED_TRACE("body " + std::to_string(i));
        ASSERT_EQ(vBefore[i].vPoint.size(), vAfter[i].vPoint.size());
        for (size_t k = 0; k < vBefore[i].vPoint.size(); ++k)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(vBefore[i].vPoint[k][j], vAfter[i].vPoint[k][j], 1e-6);
        EXPECT_NEAR(vBefore[i].dVolume, vAfter[i].dVolume, 1e-6);
    }
}

// ---- Format-3 form ----

inline Matrix44 XformOf(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst)
{
    Matrix44 m = Identity44();
    if (!pzInst->GetTransformationProperty("$Xform", m.data()))
        m = Identity44();
    return m;
}

inline void WalkOccurrence(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, const Matrix44& m,
                           std::vector<WorldBody>* pv, std::vector<double>* pvDet)
{
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
    if (!pzRep.IsNull())
        if (_AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep))
            pv->push_back(WorldBodyOf(pzBody, m));
    for (const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst : pzOcc->GetChildOccInstList()) {
        const Matrix44 x = XformOf(pzInst);
        if (pvDet != nullptr)
            pvDet->push_back(Det33(x.data()));
        WalkOccurrence(pzInst->GetChildOccurrence(), Times(m, x), pv, pvDet);
    }
}

// Every body through every path of every top tree, sorted; pvDet gets the
// determinant of every instance met.
inline std::vector<WorldBody> WorldOfQox3(const mox::KxmModelSessionPtr& pzSession,
                                          std::vector<double>* pvDet = nullptr)
{
    std::vector<WorldBody> v;
    std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vzTop;
    pzSession->GetModel()->CollectTopComponentOccTree(&vzTop);
    for (const auto& pzTree : vzTop) {
        const mox::KxmSmartPtr<mox::KxmOccInst> pzTopInst = pzSession->GetModel()->GetModelTopOccInstFor(pzTree);
        const Matrix44 x = XformOf(pzTopInst);
        if (pvDet != nullptr)
            pvDet->push_back(Det33(x.data()));
        WalkOccurrence(pzTree->GetRootOccurrence(), x, &v, pvDet);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// ---- Version-2 form ----

inline void WalkAssembly(AX_ELEMENT* pzAssembly, const Matrix44& m, std::vector<WorldBody>* pv,
                         std::vector<double>* pvDet)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &n, &ppz));
    for (AX_ELEMENT* pzInst : st_Take(n, ppz)) {
        Matrix44 x;
        ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, x.data()));
        if (pvDet != nullptr)
            pvDet->push_back(Det33(x.data()));
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        ASSERT_EQ(0, ax_GetInstanceContent(pzInst, &ucType, &pzContent));
        if (ucType == AX_TYPE_BODY)
            pv->push_back(WorldBodyOf(reinterpret_cast<_AX_BODY*>(pzContent), Times(m, x)));
        else
            WalkAssembly(pzContent, Times(m, x), pv, pvDet);
    }
}

// Every body through every path from the top assemblies, sorted; bodies
// without an instance count as placed by the identity.
inline std::vector<WorldBody> WorldOfQox2(std::vector<double>* pvDet = nullptr)
{
    std::vector<WorldBody> v;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    EXPECT_EQ(0, ax_CollectTopAssembly(&n, &ppz));
    for (AX_ELEMENT* pzTop : st_Take(n, ppz))
        WalkAssembly(pzTop, Identity44(), &v, pvDet);
    for (_AX_BODY* pzBody : ModelBodies()) {
        int nInst = 0;
        AX_ELEMENT** ppzInst = nullptr;
        EXPECT_EQ(0, ax_GetBodyInstances(pzBody, &nInst, &ppzInst));
        if (st_Take(nInst, ppzInst).empty())
            v.push_back(WorldBodyOf(pzBody, Identity44()));
    }
    std::sort(v.begin(), v.end());
    return v;
}

// Assemblies and parts of the format-3 model built with the object model
// over kernel cube bodies.
class Qox3AssemblyFixture : public KernelBodyFixture {
protected:
    // A part component may hold several bodies (copies made by a step),
    // which go with the first of them: the list is read again after each.
    void TearDown() override
    {
        m_vzKeep.clear();
        for (_AX_BODY* pzBody : ModelBodies())
            ReleasePins(pzBody);
        for (std::vector<_AX_BODY*> v = ModelBodies(); !v.empty(); v = ModelBodies()) {
            _AX_BODY* pzBody = v.front();
            if (ax_DeleteBodyCompulsory(&pzBody) != 0) {
                ADD_FAILURE() << "a body cannot be deleted" << ErrorStackText();
                break;
            }
        }
        KernelBodyFixture::TearDown();
    }
    mox::KxmSmartPtr<mox::KxmOccTree> Assembly()
    {
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp =
            m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep =
            mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        m_vzKeep.push_back(pzComp->CreateOccTree(pzRep));
        return m_vzKeep.back();
    }
    // The tree of a new part holding the cube.
    mox::KxmSmartPtr<mox::KxmOccTree> CubePart(const BrepPoint3& o, double d)
    {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(NewCubeBody(o, d), &pzRep));
        m_vzKeep.push_back(pzRep->GetOwnerComponent()->GetFirstOccTree());
        return m_vzKeep.back();
    }
    // A tree shown in an assembly is no top tree of the model.
    mox::KxmSmartPtr<mox::KxmOccInst> Show(const mox::KxmSmartPtr<mox::KxmOccTree>& pzParent,
                                           const mox::KxmSmartPtr<mox::KxmOccTree>& pzChild, const Matrix44& m)
    {
        m_pzSession->GetModel()->DetachOccTree(pzChild);
        const mox::KxmSmartPtr<mox::KxmOccInst> pzInst =
            pzParent->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzChild);
        pzInst->SetTransformationProperty("$Xform", m.data());
        return pzInst;
    }
    // The tree attached at the top, placed by m.
    void Top(const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree, const Matrix44& m)
    {
        m_pzSession->GetModel()->AttachOccTree(pzTree);
        m_pzSession->GetModel()->GetModelTopOccInstFor(pzTree)->SetTransformationProperty("$Xform", m.data());
    }
    size_t TopTreeCount()
    {
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> v;
        m_pzSession->GetModel()->CollectTopComponentOccTree(&v);
        return v.size();
    }
    std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> m_vzKeep;
};

// The version-2 assembly structure, built with the element interface.
class Qox2AssemblyFixture : public Qox3AssemblyFixture {
protected:
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        Qox3AssemblyFixture::TearDown();
    }
    // An instance of the body or assembly placed by m.
    static AX_ELEMENT* Instance(AX_ELEMENT* pzContent, const Matrix44& m)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pz));
        EXPECT_EQ(0, ax_SetInstanceMatrix44(pz, m.data()));
        return pz;
    }
    static AX_ELEMENT* Body(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }
    // Ids given here: an assembly shown only by instances that no assembly
    // holds yet is reachable from no top, so "the next free id" would
    // repeat it.
    AX_ELEMENT* AssemblyOf(const char* acName, std::vector<AX_ELEMENT*> vpzInstance)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(++m_nAssemblyId, static_cast<int32_t>(vpzInstance.size()), vpzInstance.data(),
                                       acName, &pz));
        return pz;
    }
    int32_t m_nAssemblyId = 0;
    static size_t AssemblyCount()
    {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAllAssembly(&n, &ppz));
        return st_Take(n, ppz).size();
    }
};

} // namespace axtest

#endif
