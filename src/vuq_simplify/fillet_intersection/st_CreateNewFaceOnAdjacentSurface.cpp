/*
 * Builds a new face on the surface of a fillet's adjacent-surface attribute, bounded by uv curves
 * made from chains of intersection curves. Both entry points put the chain into loop order, make
 * the surface element, then the uv curves on it, and last the face with its loop. One joins two
 * chains and simplifies the surface first; the other takes one chain, keeps the surface as read
 * and closes the loop with a uv curve on an existing edge. What is made on the way is held in
 * st_NewFaceParts, which deletes it unless Keep is reached, and a thrown failure comes back as 99.
 */
#include "vuq_simplify/fillet_intersection/st_CreateNewFaceOnAdjacentSurface.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// What one face-making run has made, deleted unless the run succeeds.
class st_NewFaceParts {
public:
    // Uv curves not yet in a loop are deleted first, while the surface they were made on still
    // exists. Those already in the loop are no longer listed and are left to the deletion of the
    // face. The surface is deleted on its own only if no face was made on it.
    ~st_NewFaceParts()
    {
        if (m_bKeep)
            return;
        for (AX_ELEMENT* pz : m_vLooseUvc)
            ax_deluvc(1, pz);
        if (m_pzFace != nullptr)
            ax_delfac(0, m_pzFace);
        else if (m_pzTSur != nullptr)
            ax_deltsr(m_pzTSur);
    }
    void Keep() { m_bKeep = true; }
    AX_ELEMENT* m_pzTSur = nullptr;
    AX_ELEMENT* m_pzFace = nullptr;
    std::vector<AX_ELEMENT*> m_vLooseUvc; // made, not yet in the loop

private:
    bool m_bKeep = false;
};

sp_fic::SurfacePtr st_ReadSurface(const char* acName, mox::KxmAttribute* pzAdjSrf)
{
    NF_SURFACE* pzRaw = nullptr;
    const int iRc = sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, nullptr, nullptr, nullptr, &pzRaw, nullptr, nullptr,
                                                    nullptr);
    // Owned before the return code is checked, so that a surface handed out along with an error is
    // freed too. Success without a surface counts as a failure with code 1.
    sp_fic::SurfacePtr pz(pzRaw);
    if (iRc != 0 || !pz)
        KxuThrowCallFailure(acName, iRc != 0 ? iRc : 1, "sp_GetFilletAdjacentSurfaceInfo", __FILE__, __LINE__);
    return pz;
}

sp_fic::SurfacePtr st_Copy(const char* acName, const NF_SURFACE* pz)
{
    NF_SURFACE* pzCopy = nullptr;
    KXU_CALL(acName, "nfCpyNbf", nfCpyNbf(pz, &pzCopy));
    return sp_fic::SurfacePtr(pzCopy);
}

// The analytic form when one is recognised, else the NURBS approximation,
// else the surface itself; the approximations' failures are logged only.
sp_fic::SurfacePtr st_Simplify(const char* acName, sp_fic::SurfacePtr pzSurface)
{
    double adCalc[3] = {0, 0, 0};
    KXU_CALL(acName, "ax_GetTol", ax_GetTol(adCalc));
    double dModelTol0 = 0.0;
    KXU_CALL(acName, "ax_GetTolByIndex", ax_GetTolByIndex(0, &dModelTol0));
    // The third entry is replaced by model tolerance 0; the first two remain the calculation
    // tolerances.
    const double adTol[3] = {adCalc[0], adCalc[1], dModelTol0};

    int bFound = 0;
    NF_SURFACE* pzAnalyticRaw = nullptr;
    const int iAn = gm_ApproximateGeneralSurf2Analytic3(adTol, dModelTol0, 0, pzSurface.get(), 0, 127, &bFound,
                                                        &pzAnalyticRaw);
    const sp_fic::SurfacePtr pzAnalytic(pzAnalyticRaw);
    if (iAn != 0) {
        KxuErrorLog::ErrorClear(acName, iAn, "gm_ApproximateGeneralSurf2Analytic3", __FILE__, __LINE__);
        // A failed recognition must not be used, whatever it left in bFound, so the approximation
        // is tried next.
        bFound = 0;
    }
    if (bFound != 0 && pzAnalytic)
        return st_Copy(acName, pzAnalytic.get());

    double dAngle = 0.0;
    KXU_CALL(acName, "ax_GetTolByIndex", ax_GetTolByIndex(3, &dAngle));
    // Tolerance 3 is treated as an angle in degrees: 1 becomes about 0.01745 radians. An angle
    // below adCalc[1], such as 0, is replaced by -1.0.
    dAngle *= M_PI / 180.0;
    if (dAngle < adCalc[1])
        dAngle = -1.0;
    NF_SURFACE* pzApproxRaw = nullptr;
    const int iAp = mkApNb40(adTol, dAngle, 1, pzSurface.get(), &pzApproxRaw);
    const sp_fic::SurfacePtr pzApprox(pzApproxRaw);
    if (iAp != 0 || !pzApprox) {
        KxuErrorLog::ErrorClear(acName, iAp, "mkApNb40", __FILE__, __LINE__);
        // The surface was passed in by value, so it can go back to the caller unchanged. A failed
        // approximation costs only the simpler form, not the face.
        return pzSurface;
    }
    sp_fic::SurfacePtr pzResult = st_Copy(acName, pzApprox.get());
    KXU_CALL(acName, "ac_SetNbfType", ac_SetNbfType(pzResult.get(), 0));
    return pzResult;
}

AX_ELEMENT* st_MakeTSur(const char* acName, const NF_SURFACE* pzSurface)
{
    int iMax = 0;
    KXU_CALL(acName, "ax_mxtsid2", ax_mxtsid2(&iMax));
    AX_ELEMENT* pzTSur = nullptr;
    // The surface remains the property of the caller, which frees it later while the new element
    // lives on.
    KXU_CALL(acName, "ax_CreateSrf2",
             ax_CreateSrf2(iMax + 1, 0, 1, 1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, nullptr, nullptr,
                           nullptr, pzSurface, &pzTSur));
    KXU_CHECK(pzTSur);
    return pzTSur;
}

// The uv curves of the combined chain on the new surface, made before the
// face so that a failure leaves no open loop.
void st_MakeUvcs(const char* acName, const st_FilletIntCrvChain& vAll, st_FilletReplaceContext* pzContext,
                 st_NewFaceParts* pzParts)
{
    for (const st_FilletIntCrvEntry& z : vAll) {
        AX_ELEMENT* pzNew = nullptr;
        // A positive code is an error and ends the run. A negative code, or 0 without a curve,
        // just leaves this entry out of the loop.
        const int iRc = st_CreateUvcFromIntCrv(z.pzIntCrv, pzParts->m_pzTSur, z.iDir, pzContext, &pzNew);
        if (iRc > 0)
            KxuThrowCallFailure(acName, iRc, "st_CreateUvcFromIntCrv", __FILE__, __LINE__);
        if (iRc == 0 && pzNew != nullptr)
            pzParts->m_vLooseUvc.push_back(pzNew);
    }
}

// The face and its loop in the uv curve's shell (none without a face use),
// then the uv curves in order.
AX_ELEMENT* st_MakeFaceAndLoop(const char* acName, AX_ELEMENT* pzUvc, st_NewFaceParts* pzParts)
{
    AX_ELEMENT* pzOldFace = nullptr;
    KXU_CALL(acName, "ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzOldFace));
    AX_ELEMENT* pzTFace = nullptr;
    KXU_CALL(acName, "ax_GetFaceFirstTFace", ax_GetFaceFirstTFace(pzOldFace, &pzTFace));
    AX_ELEMENT* pzShell = nullptr;
    // Without a face use pzShell stays null, and the face is added with a null shell.
    if (pzTFace != nullptr)
        KXU_CALL(acName, "ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzShell));
    int iMax = 0;
    KXU_CALL(acName, "ax_mxfcid2", ax_mxfcid2(&iMax));
    // The result goes straight into pzParts, so that the destructor takes the face back if the
    // loop or one of its curves fails.
    KXU_CALL(acName, "ax_addfac2",
             ax_addfac2(pzShell, pzParts->m_pzTSur, iMax + 1, 0, 0, 1, 1, 0, -1, &pzParts->m_pzFace));
    KXU_CHECK(pzParts->m_pzFace);
    KXU_CALL(acName, "ax_mxlpid2", ax_mxlpid2(&iMax));
    AX_ELEMENT* pzLoop = nullptr;
    KXU_CALL(acName, "ax_addlop2", ax_addlop2(pzParts->m_pzFace, iMax + 1, &pzLoop));
    KXU_CHECK(pzLoop);
    // Each curve leaves the list only after it has been added. If ax_PushBackUvc fails, the curve
    // is still listed and gets deleted; taking from the front keeps the chain's order in the loop.
    while (!pzParts->m_vLooseUvc.empty()) {
        KXU_CALL(acName, "ax_PushBackUvc", ax_PushBackUvc(pzParts->m_vLooseUvc.front(), pzLoop));
        pzParts->m_vLooseUvc.erase(pzParts->m_vLooseUvc.begin()); // the face owns it now
    }
    return pzLoop;
}

// The first branch is run forwards, the chain in its own directions and the second branch
// backwards. With the chain c1 (1), c2 (-1) the result is branch0 (1), c1 (1), c2 (-1), branch1
// (-1); a null branch is left out.
void st_Append(st_FilletIntCrvChain* pv, mox::KxmAttribute* pzBranch0, const st_FilletIntCrvChain& vChain,
               mox::KxmAttribute* pzBranch1)
{
    if (pzBranch0 != nullptr)
        pv->push_back({pzBranch0, 1});
    pv->insert(pv->end(), vChain.begin(), vChain.end());
    if (pzBranch1 != nullptr)
        pv->push_back({pzBranch1, -1});
}

} // namespace

int st_CreateNewFaceBetweenFillets(AX_ELEMENT* pzUvc, mox::KxmAttribute* pzAdjSrf, mox::KxmAttribute* pzBranch0A,
                                   const st_FilletIntCrvChain& vChainA, mox::KxmAttribute* pzBranch1A,
                                   mox::KxmAttribute* pzBranch0B, const st_FilletIntCrvChain& vChainB,
                                   mox::KxmAttribute* pzBranch1B, st_FilletReplaceContext* pzContext)
{
    static const char* const acName = "st_CreateNewFaceBetweenFillets";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzUvc != nullptr && pzAdjSrf != nullptr && pzContext != nullptr);
        st_FilletIntCrvChain vAll;
        // The two halves are laid end to end as one loop. No check is made that they meet, so the
        // caller's order and directions must already form a closed chain.
        st_Append(&vAll, pzBranch0A, vChainA, pzBranch1A);
        st_Append(&vAll, pzBranch0B, vChainB, pzBranch1B);
        const sp_fic::SurfacePtr pzSurface = st_Simplify(acName, st_ReadSurface(acName, pzAdjSrf));
        // Declared inside the guarded function, so a thrown failure runs its destructor before the
        // guard returns 99.
        st_NewFaceParts zParts;
        zParts.m_pzTSur = st_MakeTSur(acName, pzSurface.get());
        st_MakeUvcs(acName, vAll, pzContext, &zParts);
        st_MakeFaceAndLoop(acName, pzUvc, &zParts);
        zParts.Keep();
        return 0;
    });
}

int st_CreateNewFaceFromHalfAdjacentSurface(AX_ELEMENT* pzUvc, mox::KxmAttribute* pzBranch0,
                                            const st_FilletIntCrvChain& vChain, mox::KxmAttribute* pzBranch1,
                                            st_FilletReplaceContext* pzContext)
{
    static const char* const acName = "st_CreateNewFaceFromHalfAdjacentSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzUvc != nullptr && pzContext != nullptr);
        mox::KxmAttribute* pzAdjSrf = nullptr;
        KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceFromUvc", sp_GetFilletAdjacentSurfaceFromUvc(pzUvc, &pzAdjSrf));
        KXU_CHECK(pzAdjSrf);
        AX_ELEMENT* pzPartner = nullptr;
        KXU_CALL(acName, "ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
        // A uv curve that is its own successor in the edge is the only one there. This decides
        // below both the order of the chain and the direction of the closing curve.
        const bool bFree = pzPartner == pzUvc;
        st_FilletIntCrvChain vAll;
        if (!bFree) {
            st_Append(&vAll, pzBranch0, vChain, pzBranch1);
        } else {
            // Walked backwards: the second branch leads.
            if (pzBranch1 != nullptr)
                vAll.push_back({pzBranch1, 1});
            // Turning a chain round reverses its order and also each direction. For the chain c1
            // (1), c2 (-1) between its branches the loop becomes branch1 (1), c2 (1), c1 (-1),
            // branch0 (-1).
            for (auto it = vChain.rbegin(); it != vChain.rend(); ++it)
                vAll.push_back({it->pzIntCrv, -it->iDir});
            if (pzBranch0 != nullptr)
                vAll.push_back({pzBranch0, -1});
        }
        st_NewFaceParts zParts;
        {
            // Needed only until the surface element exists; the inner block frees it before the uv
            // curves are made.
            const sp_fic::SurfacePtr pzSurface = st_ReadSurface(acName, pzAdjSrf);
            zParts.m_pzTSur = st_MakeTSur(acName, pzSurface.get());
        }
        st_MakeUvcs(acName, vAll, pzContext, &zParts);
        AX_ELEMENT* pzEdge = nullptr;
        KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
        int iDir = 0;
        KXU_CALL(acName, "ax_getdir", ax_getdir(pzUvc, &iDir));
        // If the edge has another uv curve, the closing curve runs against pzUvc, so 1 becomes -1.
        // On a free edge it keeps the direction of pzUvc, which goes with the chain walked
        // backwards above.
        const int iNewDir = bFree ? iDir : (iDir == 1 ? -1 : 1);
        AX_ELEMENT* pzClose = nullptr;
        KXU_CALL(acName, "ax_adduv2",
                 ax_adduv2(zParts.m_pzTSur, pzEdge, nullptr, iNewDir, -1, 0, 0, 0, nullptr, nullptr, &pzClose));
        // Made without a loop and listed after the chain, so it closes the loop as its last curve
        // and is deleted with the others on a failure.
        zParts.m_vLooseUvc.push_back(pzClose);
        st_MakeFaceAndLoop(acName, pzUvc, &zParts);
        // Comes after the last step that can fail; from here on the destructor leaves the new
        // elements in the model.
        zParts.Keep();
        return 0;
    });
}
