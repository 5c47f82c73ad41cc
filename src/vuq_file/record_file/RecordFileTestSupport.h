// Test support of the record file writers: a kernel model with bodies of
// every surface kind, assemblies with instances and attributes, made the
// way the readers make them (the element creation functions), and the
// capture of what a writer writes.
//
//   RecordFileFixture   the attribute fixture of the element tests with the
//                       switches cleared, output version 2.7 and a header
//                       whose values are fixed, so that written text can be
//                       compared with golden text.
//   NewCubeBody         the closed unit cube of BrepBodyTestSupport.h.
//   NewPatchBody        one face on a patch of a plane, cylinder, cone,
//                       sphere, torus or bicubic NURBS surface, bounded by
//                       the patch's four sides (edges on the sides of the
//                       control net, a degenerate one at a pole), in a
//                       shell of a volume.
//   NewInstance         an instance of a body or an assembly under an
//                       assembly, with its placement and name.
//   Capture             what a writer writes into a stream, as text.
#ifndef RECORD_FILE_TEST_SUPPORT_H
#define RECORD_FILE_TEST_SUPPORT_H

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/rep/KxmOccTree.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace rectest {

// What fn writes into a fresh stream; *piRc its result.
inline std::string Capture(const std::function<int(FILE*)>& fn, int* piRc = nullptr)
{
    FILE* pzFile = std::tmpfile();
    if (pzFile == nullptr) {
        ADD_FAILURE() << "tmpfile";
        return std::string();
    }
    const int iRc = fn(pzFile);
    if (piRc != nullptr)
        *piRc = iRc;
    std::fflush(pzFile);
    std::rewind(pzFile);
    std::string str;
    char ac[4096];
    size_t n = 0;
    while ((n = std::fread(ac, 1, sizeof(ac), pzFile)) > 0)
        str.append(ac, n);
    std::fclose(pzFile);
    return str;
}

// The lines of a text, without their "\n".
inline std::vector<std::string> Lines(const std::string& str)
{
    std::vector<std::string> v;
    size_t iStart = 0;
    while (iStart < str.size()) {
        const size_t iEnd = str.find('\n', iStart);
        if (iEnd == std::string::npos) {
            v.push_back(str.substr(iStart));
            break;
        }
        v.push_back(str.substr(iStart, iEnd - iStart));
        iStart = iEnd + 1;
    }
    return v;
}

// The surface kinds of NewPatchBody.
enum class PatchKind { Plane, Cylinder, Cone, Sphere, Torus, Nurbs };

inline const char* PatchName(PatchKind e)
{
    switch (e) {
    case PatchKind::Plane:
        return "Plane";
    case PatchKind::Cylinder:
        return "Cylinder";
    case PatchKind::Cone:
        return "Cone";
    case PatchKind::Sphere:
        return "Sphere";
    case PatchKind::Torus:
        return "Torus";
    default:
        return "Nurbs";
    }
}

// A control point in Cartesian coordinates with its weight.
using PatchPoint = std::array<double, 4>;

// A NURBS surface of the net (u outer, v inner), stored homogeneous, with
// its type and flags. The caller frees it (nfFreNbf).
inline NF_SURFACE* MakePatchSurface(int32_t iUOrder, int32_t iVOrder, int32_t nU, int32_t nV,
                                    const std::vector<PatchPoint>& vzPoint, const std::vector<double>& vdUKnot,
                                    const std::vector<double>& vdVKnot, int32_t iType, int32_t iURational,
                                    int32_t iVRational, int32_t iUPole, int32_t iVPole, int32_t iRotation)
{
    std::vector<double> vd;
    for (const PatchPoint& p : vzPoint)
        for (double d : {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]})
            vd.push_back(d);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrder, iVOrder, nU, nV, vd.data(), vdUKnot.data(), vdVKnot.data(), &pz));
    if (pz == nullptr)
        return nullptr;
    pz->type = iType;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = iUPole;
    pz->vpolflg = iVPole;
    pz->uratflg = iURational;
    pz->vratflg = iVRational;
    pz->rotprm = iRotation;
    return pz;
}

// The patch of the kind: a quarter of a cylinder, cone, sphere (octant,
// pole at the end of v) or torus, a plane square or a bicubic bump.
inline NF_SURFACE* MakePatch(PatchKind e)
{
    const double s = std::sqrt(0.5);
    const std::vector<double> vdLinear = {0, 0, 1, 1};
    const std::vector<double> vdQuarter = {0, 0, 0, 1, 1, 1};
    // The quarter circle in x, y as (x, y, weight) factors.
    const double aadCircle[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};
    std::vector<PatchPoint> v;
    switch (e) {
    case PatchKind::Plane:
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                v.push_back({2.0 * i, 1.0 * j, 0.5, 1.0});
        return MakePatchSurface(2, 2, 2, 2, v, vdLinear, vdLinear, NF_TYPE_PLANE, 0, 0, 0, 0, -1);
    case PatchKind::Cylinder:
    case PatchKind::Cone:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                const double r = (e == PatchKind::Cone && j == 1) ? 1.0 : 2.0;
                v.push_back({r * aadCircle[i][0], r * aadCircle[i][1], 3.0 * j, aadCircle[i][2]});
            }
        return MakePatchSurface(3, 2, 3, 2, v, vdQuarter, vdLinear,
                                e == PatchKind::Cone ? NF_TYPE_CONE : NF_TYPE_CYLINDER, 1, 0, 0, 0, 0);
    case PatchKind::Sphere:
    case PatchKind::Torus: {
        // The profile in x, z: a quarter of the circle of radius r about
        // (c, 0, 0), from the equator up.
        const double r = e == PatchKind::Sphere ? 2.0 : 1.0;
        const double c = e == PatchKind::Sphere ? 0.0 : 3.0;
        const double aadProfile[3][3] = {{c + r, 0, 1}, {c + r, r, s}, {c, r, 1}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v.push_back({aadProfile[j][0] * aadCircle[i][0], aadProfile[j][0] * aadCircle[i][1],
                             aadProfile[j][1], aadCircle[i][2] * aadProfile[j][2]});
        return MakePatchSurface(3, 3, 3, 3, v, vdQuarter, vdQuarter,
                                e == PatchKind::Sphere ? NF_TYPE_SPHERE : NF_TYPE_TORUS, 1, 1, 0,
                                e == PatchKind::Sphere ? 2 : 0, 0);
    }
    default: {
        const std::vector<double> vdCubic = {0, 0, 0, 0, 1, 1, 1, 1};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                v.push_back({1.0 * i, 1.0 * j, 0.25 * ((i + j) % 3), 1.0});
        return MakePatchSurface(4, 4, 4, 4, v, vdCubic, vdCubic, NF_TYPE_GENERAL, 0, 0, 0, 0, -1);
    }
    }
}

class RecordFileFixture : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        ax_ClearAllSwitch();
        ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 7, 0, 0));
        ax_SetModelExecutionType(m_pzModel, 1);
        ax_SetModelExecutionTime(m_pzModel, 20240131, 123456);
        ax_SetModelExecutionTimeVUQ(m_pzModel, 20240131, 123457);
        ax_SetModelProductVer(m_pzModel, 5, 1, 2, 0);
        ax_SetModelKernelVer(m_pzModel, 7, 2, 1, 0);
        ax_SetModelNumExecution(m_pzModel, 1);
        ax_SetModelOrgCadId(m_pzModel, 103);
        ax_SetModelDstCadId(m_pzModel, 121);
    }
    void TearDown() override
    {
        int fEmpty = 0;
        for (const auto& zLink : m_vzLink)
            ax_RemoveFromList(zLink.first, zLink.second, &fEmpty);
        for (AX_ELEMENT*& pzInstance : m_vpzInstance)
            EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
        m_vpzInstance.clear();
        for (NF_SURFACE*& pz : m_vpzSurface)
            nfFreNbf(&pz);
        ax_ClearAllSwitch();
        AttributeModelFixture::TearDown();
    }

    // A new body numbered after the others, current.
    _AX_BODY* NewRecordBody()
    {
        return AddBody(++m_nBody);
    }

    _AX_BODY* NewCubeBody(double d = 1.0)
    {
        _AX_BODY* pzBody = NewRecordBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, d);
        return pzBody;
    }

    // One face on the patch in a shell of a volume, through the creation
    // functions of the current body.
    _AX_BODY* NewPatchBody(PatchKind e)
    {
        _AX_BODY* pzBody = NewRecordBody();
        NF_SURFACE* pzSurface = MakePatch(e);
        m_vpzSurface.push_back(pzSurface);
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzVolume = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        EXPECT_EQ(0, ax_addvol3(pzBody, 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
        EXPECT_EQ(0, ax_addshl2(pzVolume, 1, 0, &pzShell));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, ax_addfac3(pzShell, pzTSur, 1, 1, 0, 1, 1, 0, zColor, &pzFace));
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_addlop2(pzFace, 1, &pzLoop));
        axtest::BrepObjectOf<mox::KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(0);

        // Corners counter-clockwise in (u, v) from (0, 0), and the sides of
        // the net between them.
        const int32_t nU = pzSurface->ucpnt;
        const int32_t nV = pzSurface->vcpnt;
        auto point = [&](int32_t i, int32_t j) {
            const double* p = pzSurface->cpnt + 4 * (i + j * nU);
            return std::array<double, 4>{p[0], p[1], p[2], p[3]};
        };
        const std::array<int32_t, 2> aiCorner[4] = {{0, 0}, {nU - 1, 0}, {nU - 1, nV - 1}, {0, nV - 1}};
        AX_ELEMENT* apzVertex[4] = {nullptr, nullptr, nullptr, nullptr};
        for (int k = 0; k < 4; ++k) {
            const std::array<double, 4> p = point(aiCorner[k][0], aiCorner[k][1]);
            const double ad[3] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
            // A pole's corners are one vertex.
            if (k == 3 && pzSurface->vpolflg == 2) {
                apzVertex[3] = apzVertex[2];
                continue;
            }
            EXPECT_EQ(0, ax_AddVertex(k + 1, 0, 1, 1, 0, -1, ad, &apzVertex[k]));
        }
        const double adUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            // The side from corner k to corner k + 1 as a curve of the net.
            const bool bAlongU = k % 2 == 0;
            const int32_t n = bAlongU ? nU : nV;
            const int32_t iOrder = bAlongU ? pzSurface->uord : pzSurface->vord;
            const double* adKnot = bAlongU ? pzSurface->uknot : pzSurface->vknot;
            std::vector<double> vdPoint;
            for (int32_t m = 0; m < n; ++m) {
                const int32_t i = k == 0 ? m : k == 1 ? nU - 1 : k == 2 ? nU - 1 - m : 0;
                const int32_t j = k == 0 ? 0 : k == 1 ? m : k == 2 ? nV - 1 : nV - 1 - m;
                for (double d : point(i, j))
                    vdPoint.push_back(d);
            }
            std::vector<double> vdKnot(adKnot, adKnot + iOrder + n);
            if (k >= 2)
                for (double& d : vdKnot)
                    d = 1.0 - d;
            if (k >= 2)
                std::reverse(vdKnot.begin(), vdKnot.end());
            const bool bPole = k == 2 && pzSurface->vpolflg == 2;
            NW_CURVE* pzCurve = nullptr;
            EXPECT_EQ(0, nwStNURB2(iOrder, n, vdPoint.data(), vdKnot.data(), 3, 1, &pzCurve));
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_CreateEdge2(k + 1, 0, 1, 1, -1, 0, 0, 0, bPole ? 1 : 0, 0, -1, 1, 4, iOrder, n, nullptr,
                                        nullptr, pzCurve, &pzEdge));
            nwFreNbs(&pzCurve);
            EXPECT_EQ(0, ax_AttachVertexToEdge(pzEdge, apzVertex[k], apzVertex[(k + 1) % 4]));
            const double adPoint[4] = {adUv[k][0], adUv[k][1], adUv[(k + 1) % 4][0], adUv[(k + 1) % 4][1]};
            const double adUvKnot[4] = {0, 0, 1, 1};
            AX_ELEMENT* pzUvc = nullptr;
            EXPECT_EQ(0, ax_adduv2(pzTSur, pzEdge, nullptr, 1, k + 1, 2, 2, 2, adUvKnot, adPoint, &pzUvc));
            EXPECT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
        }
        return pzBody;
    }

    // An instance under the parent that places the content (an assembly or
    // a body) with the stored matrix and the name.
    AX_ELEMENT* NewInstance(_AX_ASSEMBLY* pzParent, AX_ELEMENT* pzContent, const double aadMatrix[4][4],
                            const char* acName)
    {
        // Placed assemblies are no top assemblies.
        if (pzContent->m_eTypeSelf == AX_TYPE_BODY) {
            MakePlaceable(reinterpret_cast<_AX_BODY*>(pzContent));
        } else {
            Unlist(pzContent, AX_LIST_MODEL_ASSEMBLY);
        }
        AX_ELEMENT* pzInstance = nullptr;
        EXPECT_EQ(0, ax_AllocateInstance(&pzInstance));
        m_vpzInstance.push_back(pzInstance);
        Link(pzInstance, pzParent, AX_LIST_ASSEMBLY_ASMINST);
        Link(pzInstance, pzContent,
             pzContent->m_eTypeSelf == AX_TYPE_BODY ? AX_LIST_BODY_ASMINST : AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST);
        mox::KxmAsmInst* pzAsmInst =
            static_cast<mox::KxmAsmInst*>(reinterpret_cast<mox::KxmObjectHeader*>(pzInstance)->GetObject());
        pzAsmInst->SetAsmInstMatrix(aadMatrix);
        pzAsmInst->SetAsmInstName(acName);
        return pzInstance;
    }

    void SetAssemblyName(_AX_ASSEMBLY* pzAssembly, const char* acName)
    {
        mox::KxmSmartPtr<mox::KxmAssembly> pz;
        ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pz));
        pz->SetAssemblyName(acName);
    }
    void SetBodyName(_AX_BODY* pzBody, const char* acName)
    {
        mox::KxmSmartPtr<mox::KxmBody> pz;
        ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pz));
        pz->SetBodyName(acName);
    }

    // A new attribute of the owner with its data items, written whole.
    AX_ELEMENT* NewAttribute(AX_ELEMENT* pzOwner, int iType, const std::vector<std::string>& vData)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_nAttr, iType, pzOwner, &pzAttr));
        std::vector<const char*> vText;
        for (const std::string& str : vData)
            vText.push_back(str.c_str());
        if (!vText.empty()) {
            EXPECT_EQ(0, ax_addatr2(pzAttr, static_cast<int>(vText.size()), vText.data(), AX_ADDATR_NO_CUT));
        }
        return pzAttr;
    }

    axtest::BrepHandles m_zCube;

private:
    void Link(AX_ELEMENT* pzElement, AX_ELEMENT* pzParent, int iListType)
    {
        ASSERT_EQ(0, ax_PushBack(pzElement, pzParent, iListType));
        m_vzLink.emplace_back(pzElement, iListType);
    }
    void Unlist(AX_ELEMENT* pzElement, int iListType)
    {
        int fEmpty = 0;
        ax_RemoveFromList(pzElement, iListType, &fEmpty);
    }
    // Bodies that instances place are paired with the root of a tree on
    // their comp rep.
    void MakePlaceable(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        if (!pzKxmBody->GetPairOccurrence().IsNull())
            return;
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(pzBody);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
        pzKxmBody->SetPairOccurrence(pzTree->GetRootOccurrence());
    }

    int32_t m_nBody = 0;
    int m_nAttr = 0;
    std::vector<AX_ELEMENT*> m_vpzInstance;
    std::vector<std::pair<AX_ELEMENT*, int>> m_vzLink;
    std::vector<NF_SURFACE*> m_vpzSurface;
};

} // namespace rectest

#endif
