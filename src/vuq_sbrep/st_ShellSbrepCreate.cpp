#include "vuq_sbrep/st_ShellSbrepCreate.h"

#include "vuq_sbrep/ax_DefineSEdge.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_ShellSbrepChecks.h"
#include "vuq_sbrep/st_ShellSbrepTerminal.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace {

// The boundary loops of a region as edges: sizes and one block per loop.
class st_EdgeLoops {
public:
    st_EdgeLoops() = default;
    st_EdgeLoops(const st_EdgeLoops&) = delete;
    st_EdgeLoops& operator=(const st_EdgeLoops&) = delete;
    ~st_EdgeLoops()
    {
        for (int i = 0; m_apzLoop != nullptr && i < m_nLoop; ++i) {
            void* pv = m_apzLoop[i];
            ax_free(&pv);
        }
        void* pv = m_apzLoop;
        ax_free(&pv);
        pv = m_anSize;
        ax_free(&pv);
    }
    int m_nLoop = 0;
    int* m_anSize = nullptr;
    AX_ELEMENT*** m_apzLoop = nullptr;
};

// The region's loops as ax_DefineSFaceRegion hands them out.
class st_RegionLoops {
public:
    st_RegionLoops() = default;
    st_RegionLoops(const st_RegionLoops&) = delete;
    st_RegionLoops& operator=(const st_RegionLoops&) = delete;
    ~st_RegionLoops()
    {
        for (int i = 0; i < m_nLoop; ++i) {
            void* pv = m_aapzUvc != nullptr ? m_aapzUvc[i] : nullptr;
            ax_free(&pv);
            pv = m_aaeDir != nullptr ? m_aaeDir[i] : nullptr;
            ax_free(&pv);
        }
        void* pv = m_aapzUvc;
        ax_free(&pv);
        pv = m_aaeDir;
        ax_free(&pv);
        pv = m_anSize;
        ax_free(&pv);
    }
    int m_nLoop = 0;
    int* m_anSize = nullptr;
    AX_ELEMENT*** m_aapzUvc = nullptr;
    int** m_aaeDir = nullptr;
};

// Until released, a new S-element goes again when the creator fails.
class st_NewSElement {
public:
    enum Kind { SFACE, SEDGE, SVERTEX };
    st_NewSElement(const char* acName, Kind eKind) : m_acName(acName), m_eKind(eKind) {}
    st_NewSElement(const st_NewSElement&) = delete;
    st_NewSElement& operator=(const st_NewSElement&) = delete;
    ~st_NewSElement()
    {
        if (m_pz == nullptr)
            return;
        const int iRc = m_eKind == SFACE  ? ax_DeleteSFace(0, 1, &m_pz)
                        : m_eKind == SEDGE ? ax_DeleteSEdge(0, 0, 0, 0, &m_pz)
                                           : ax_DeleteSVertex(0, &m_pz);
        if (iRc != 0)
            ax_ErrorClear(m_acName, iRc, "undo of a new s-element", __FILE__, __LINE__);
    }
    AX_ELEMENT** Out() { return &m_pz; }
    AX_ELEMENT* Get() const { return m_pz; }
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* pz = m_pz;
        m_pz = nullptr;
        return pz;
    }

private:
    const char* m_acName;
    Kind m_eKind;
    AX_ELEMENT* m_pz = nullptr;
};

int st_CountSFaces(AX_ELEMENT* pzElement)
{
    st_SbrepBlock<AX_ELEMENT*> zSFace;
    AX_SBREP_CALL("ax_GetElementAllSFace", ax_GetElementAllSFace(pzElement, zSFace.Count(), zSFace.Out()));
    return zSFace.Size();
}

} // namespace

int st_CreateSFaceFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CreateSFaceFromTFace";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzTFace);
        const KsbSbrepCreateData* pzData = reinterpret_cast<const KsbSbrepCreateData*>(static_cast<intptr_t>(lData));
        KXU_CHECK(0 != pzData);
        KXU_CHECK(0 != pzData->pzBody);
        KsbInchostSLoopList* plpzInchostSLoop = pzData->plpzInchostSLoop;
        KXU_CHECK(0 != plpzInchostSLoop);

        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        if (st_CountSFaces(pzFace) > 0)
            return AX_SBREP_RC_OK;
        int bIsFillet = 0;
        AX_SBREP_CALL("ax_IsFilletRelatedFace", ax_IsFilletRelatedFace(pzFace, &bIsFillet));
        if (bIsFillet != 0)
            return AX_SBREP_RC_OK;

        AX_ELEMENT* pzShell = nullptr;
        AX_SBREP_CALL("ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzShell));
        int eDir = 0;
        AX_SBREP_CALL("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &eDir));
        st_NewSElement zSFace(acName, st_NewSElement::SFACE);
        AX_SBREP_CALL("ax_CreateEmptySFace", ax_CreateEmptySFace(pzData->pzBody, zSFace.Out()));

        st_RegionLoops zRegion;
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_DefineSFaceRegion",
                      ax_DefineSFaceRegion(pzFace, eDir, pzShell, &zRegion.m_nLoop, &zRegion.m_anSize,
                                           &zRegion.m_aapzUvc, &zRegion.m_aaeDir, zFace.Count(), zFace.Out()));
        if (zFace.Size() == 0) {
            zSFace.Release();
            return AX_SBREP_RC_OK;
        }
        KXU_CHECK(zRegion.m_nLoop == 0 || (zRegion.m_anSize != nullptr && zRegion.m_aapzUvc != nullptr &&
                                            zRegion.m_aaeDir != nullptr));

        st_EdgeLoops zEdgeLoop;
        AX_SBREP_CALL("ax_GetBoundayLoopsOfConnectedFaces",
                      ax_GetBoundayLoopsOfConnectedFaces(zFace.Size(), zFace.Get(), &zEdgeLoop.m_nLoop,
                                                         &zEdgeLoop.m_anSize, &zEdgeLoop.m_apzLoop));
        st_ElementIdSet setRegionFace(zFace.Get(), zFace.Get() + zFace.Size());

        std::vector<vuq::KsbInchostSLoopPtr> vRecord;
        for (int i = 0; i < zEdgeLoop.m_nLoop; ++i) {
            KelAutoTempElement zTempLoop;
            AX_SBREP_CALL("ax_CreateTemporaryLoop",
                          ax_CreateTemporaryLoop(zEdgeLoop.m_anSize[i], zEdgeLoop.m_apzLoop[i],
                                                 zTempLoop.GetAddress(), nullptr));
            bool bSame = true;
            AX_SBREP_CALL("st_IsSameDirAsSeedFace",
                          st_IsSameDirAsSeedFace(zTempLoop.Get(), setRegionFace, zRegion.m_nLoop, zRegion.m_anSize,
                                                 zRegion.m_aapzUvc, zRegion.m_aaeDir, &bSame));
            st_SbrepBlock<AX_ELEMENT*> zUvc;
            int* aeUvcDir = nullptr;
            const int iRc = st_GetUvcArrayWithDirection(zTempLoop.Get(), setRegionFace, bSame, zUvc.Count(),
                                                        zUvc.Out(), &aeUvcDir);
            st_SbrepBlock<int> zDir;
            *zDir.Out() = aeUvcDir;
            if (iRc != 0)
                AX_RAISE("st_GetUvcArrayWithDirection");
            vuq::KsbInchostSLoopPtr zRecord;
            zRecord.m_vpzUvc.assign(zUvc.Get(), zUvc.Get() + zUvc.Size());
            if (zUvc.Size() > 0)
                KXU_CHECK(0 != aeUvcDir);
            zRecord.m_veUvcDir.assign(aeUvcDir, aeUvcDir + zUvc.Size());
            vRecord.push_back(std::move(zRecord));
        }
        for (vuq::KsbInchostSLoopPtr& zRecord : vRecord)
            AX_SBREP_CALL("ax_CreateEmptySLoop", ax_CreateEmptySLoop(zSFace.Get(), &zRecord.m_pzSLoop));

        std::vector<int> veFaceDir(static_cast<size_t>(zFace.Size()), 0);
        for (int i = 0; i < zFace.Size(); ++i)
            AX_SBREP_CALL("st_GetFaceDirectionInShell",
                          st_GetFaceDirectionInShell(zFace[i], pzShell, &veFaceDir[static_cast<size_t>(i)]));
        AX_SBREP_CALL("ax_UpdateSFaceBrep",
                      ax_UpdateSFaceBrep(zSFace.Get(), zFace.Size(), zFace.Get(), veFaceDir.data()));
        // The records go in only once nothing can fail any more, so a failed
        // run leaves the list as it found it.
        for (vuq::KsbInchostSLoopPtr& zRecord : vRecord)
            plpzInchostSLoop->push_back(std::move(zRecord));
        zSFace.Release();
        return AX_SBREP_RC_OK;
    });
}

int st_CreateSVertexFromVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzVertex, AX_ELEMENT** ppzSVertex)
{
    static const char* const acName = "st_CreateSVertexFromVertex";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzVertex);
        st_NewSElement zSVertex(acName, st_NewSElement::SVERTEX);
        AX_SBREP_CALL("ax_CreateEmptySVertex", ax_CreateEmptySVertex(pzBody, zSVertex.Out()));
        AX_SBREP_CALL("ax_UpdateSVertexBrepByVertex", ax_UpdateSVertexBrepByVertex(zSVertex.Get(), pzVertex));
        AX_ELEMENT* pzSVertex = zSVertex.Release();
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return AX_SBREP_RC_OK;
    });
}

int st_CreateSharpSEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzEdge, int nSide, const vuq::KsbInchostSLoopPtr* azRecord,
                        AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzSEdge)
{
    static const char* const acName = "st_CreateSharpSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzEdge);
        KXU_CHECK(0 != ppzSEdge);
        KXU_CHECK(nSide == 1 || nSide == 2);
        KXU_CHECK(0 != azRecord);
        KXU_CHECK(0 != apzUvc);
        st_NewSElement zSEdge(acName, st_NewSElement::SEDGE);
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_SHARP, zSEdge.Out()));
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        st_SbrepBlock<int> zDir;
        AX_SBREP_CALL("ax_DefineSharpSEdgeRegion",
                      ax_DefineSharpSEdgeRegion(pzEdge, nSide, azRecord, apzUvc, zEdge.Count(), zEdge.Out(),
                                                zDir.Out()));
        KXU_CHECK(zEdge.Size() > 0);
        KXU_CHECK(0 != zDir.Get());
        AX_SBREP_CALL("ax_UpdateSEdgeBrepByEdge",
                      ax_UpdateSEdgeBrepByEdge(zSEdge.Get(), zEdge.Size(), zEdge.Get(), zDir.Get()));
        *ppzSEdge = zSEdge.Release();
        return AX_SBREP_RC_OK;
    });
}

int st_CreateSharpSEdgeOnSLoop(const vuq::KsbInchostSLoopPtr& zThis, const KsbInchostSLoopList& lpzInchostSLoop,
                               AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CreateSharpSEdgeOnSLoop";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        bool bUnmatched = false;
        for (AX_ELEMENT* pzUvc : zThis.m_vpzUvc) {
            int iDegen = 0;
            AX_SBREP_CALL("ax_GetUvcCurveDegenFlag", ax_GetUvcCurveDegenFlag(pzUvc, &iDegen));
            if (iDegen == 1)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            if (st_IsElementRelatedToSVertex(pzEdge) || st_IsElementRelatedToSEdge(pzEdge))
                continue;
            AX_ELEMENT* pzPartner = nullptr;
            AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
            AX_ELEMENT* pzSEdge = nullptr;
            if (pzPartner == pzUvc || pzPartner == nullptr) {
                AX_SBREP_CALL("st_CreateSharpSEdge", st_CreateSharpSEdge(pzBody, pzEdge, 1, &zThis, &pzUvc, &pzSEdge));
                continue;
            }
            AX_ELEMENT* pzFace = nullptr;
            AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzPartner, &pzFace));
            // A fillet or fillet corner on the other side: the connection
            // steps take care of it.
            if (st_IsElementRelatedToSEdge(pzFace) || st_IsElementRelatedToSVertex(pzFace))
                continue;
            st_SbrepBlock<AX_ELEMENT*> zSFace;
            AX_SBREP_CALL("ax_GetElementAllSFace", ax_GetElementAllSFace(pzFace, zSFace.Count(), zSFace.Out()));
            if (zSFace.Size() != 1)
                return AX_SBREP_RC_NOT_FOUND;
            st_SbrepBlock<AX_ELEMENT*> zSLoop;
            AX_SBREP_CALL("ax_GetSFaceAllSLoop", ax_GetSFaceAllSLoop(zSFace[0], zSLoop.Count(), zSLoop.Out()));
            const vuq::KsbInchostSLoopPtr* pzFound = nullptr;
            for (const vuq::KsbInchostSLoopPtr& zRecord : lpzInchostSLoop) {
                const bool bOwnSLoop =
                    std::find(zSLoop.Get(), zSLoop.Get() + zSLoop.Size(), zRecord.m_pzSLoop) != zSLoop.Get() + zSLoop.Size();
                if (bOwnSLoop &&
                    std::find(zRecord.m_vpzUvc.begin(), zRecord.m_vpzUvc.end(), pzPartner) != zRecord.m_vpzUvc.end()) {
                    pzFound = &zRecord;
                    break;
                }
            }
            if (pzFound == nullptr) {
                // Reported and passed over; the caller still learns of it.
                ax_ErrorPush(acName, 0, "No loop pair for sharp sedge.", __FILE__, __LINE__);
                bUnmatched = true;
                continue;
            }
            const vuq::KsbInchostSLoopPtr azRecord[2] = {zThis, *pzFound};
            AX_ELEMENT* const apzSeed[2] = {pzUvc, pzPartner};
            AX_SBREP_CALL("st_CreateSharpSEdge", st_CreateSharpSEdge(pzBody, pzEdge, 2, azRecord, apzSeed, &pzSEdge));
        }
        return bUnmatched ? AX_SBREP_RC_NOT_FOUND : AX_SBREP_RC_OK;
    });
}

int st_CreateDegenerateSEdge(AX_ELEMENT* pzElement, AX_ELEMENT** ppzSEdge)
{
    static const char* const acName = "st_CreateDegenerateSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzElement);
        KXU_CHECK(0 != ppzSEdge);
        _AX_BODY* pzBody = nullptr;
        AX_SBREP_CALL("ax_GetElementBody", ax_GetElementBody(pzElement, &pzBody));
        KXU_CHECK(0 != pzBody);
        st_NewSElement zSEdge(acName, st_NewSElement::SEDGE);
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_DEGENERATE, zSEdge.Out()));
        AX_SBREP_CALL("ax_UpdateSEdgeDegenerated", ax_UpdateSEdgeDegenerated(zSEdge.Get()));
        *ppzSEdge = zSEdge.Release();
        return AX_SBREP_RC_OK;
    });
}
