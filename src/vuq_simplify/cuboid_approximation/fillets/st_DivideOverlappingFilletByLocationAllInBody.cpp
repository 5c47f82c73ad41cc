/*
 * Cuts fillet faces that border on an SFace without any faces of its own. The body-wide function
 * checks the fillets, builds the SFace and SEdge structure, sets the plane data of the SFaces and
 * then visits the SEdges; this order matters, since the visit reads what the earlier steps stored.
 * For a fillet SEdge the axes of its empty SFaces are collected and passed on with its faces to
 * gather cut entries, which are then cut in one call. Must ends a function with 99, while st_Log
 * reports a failure and lets the work go on.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideOverlappingFilletByLocationAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSamplePoints.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceAll.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
enum : int { ST_SEDGE_FILLET = 1 };
// The fit tolerance of the cut parameters.
const double ST_FIT_TOL = 0.5;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// For steps whose failure should cost just one fillet or one SEdge: the caller carries on with the
// next item, and its own return value stays unaffected.
void st_Log(const char* acName, int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
}

} // namespace

// Adds nothing and returns 0 for an SEdge that is not a fillet, that does not have exactly two
// STEdges, or whose SFaces both hold faces. The caller passes the same list for all SEdges, so the
// entries gather in it.
int st_SetDivData4FilletSEdge(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzSEdge,
                              std::vector<vuq::ST_DIV_DATA>* pvEntry)
{
    static const char* const acName = "st_SetDivData4FilletSEdge";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr && pzSEdge != nullptr && pvEntry != nullptr);
        int eType = 0;
        Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
        if (eType != ST_SEDGE_FILLET)
            return 0;
        qfarr::ElementList zSTEdge;
        Must(ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSEdgeAllSTEdge");
        if (zSTEdge.Count() != 2)
            return 0;
        std::vector<int> vAxis;
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzSFace = nullptr;
            Must(ax_GetSTEdgeSFace(zSTEdge.a[i], &pzSFace), "ax_GetSTEdgeSFace");
            // The plane data must have been set for the SFaces beforehand. Of the values read here
            // just the axis is used.
            double adPnt[3], adBox[6];
            int eAxis = -1, iSign = 0;
            Must(st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign), "st_GetSFacePlaneData");
            qfarr::ElementList zFace;
            Must(ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr), "ax_GetSFaceAllFace");
            // An SFace with faces of its own contributes no axis. If both are empty with axes 1
            // and 2, the list is {1, 2}; if both have axis 2, it is {2, 2}, as duplicates are not
            // removed.
            if (zFace.Count() < 1)
                vAxis.push_back(eAxis);
        }
        if (vAxis.empty())
            return 0;
        qfarr::ElementList zFace;
        Must(ax_GetSEdgeAllFace(pzSEdge, &zFace.n, zFace.a.Out(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr),
             "ax_GetSEdgeAllFace");
        // Every face of the SEdge gets the same axis list. A face that fails is logged and the
        // next one is tried, so the function can return 0 with some faces left out.
        for (int i = 0; i < zFace.Count(); ++i)
            st_Log(acName, vuq::st_AddDivData4OneFilletFace(pzOpt, zFace.a[i], vAxis, pvEntry),
                   "st_AddDivData4OneFilletFace");
        return 0;
    });
}

int st_DivideOverlappingFilletByLocationAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_DivideOverlappingFilletByLocationAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        // The cast goes by way of AX_RECORD_HEAD, which links the two record types.
        AX_ELEMENT* const pzElem = static_cast<AX_ELEMENT*>(static_cast<AX_RECORD_HEAD*>(pzBody));
        // A failure here is logged and the run continues, unlike the two steps after it, which end
        // the run. The structure is built with the same three fillet values as this check.
        st_Log(acName,
               st_CheckAllFilletInBody(pzElem, pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2,
                                       pzOpt->m_dFilletParam3),
               "st_CheckAllFilletInBody");
        Must(ax_CreateShellSbrepStructureInBody2(pzElem, pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2,
                                                 pzOpt->m_dFilletParam3, 0, 0),
             "ax_CreateShellSbrepStructureInBody2");
        // An empty map: the plane data is set without any fillet relations.
        const ST_FILLET_RELATION_MAP mapNone;
        Must(st_SetPlaneData4SFaceAllInBody(pzBody, pzOpt, false, &mapNone, -1, false),
             "st_SetPlaneData4SFaceAllInBody");
        qfarr::ElementList zSEdge;
        Must(ax_GetBodyAllSEdge(pzElem, &zSEdge.n, zSEdge.a.Out()), "ax_GetBodyAllSEdge");
        // Entries from all SEdges are gathered before the first cut, so no SEdge is asked for its
        // faces after some of them have been divided.
        std::vector<vuq::ST_DIV_DATA> vEntry;
        for (int i = 0; i < zSEdge.Count(); ++i)
            st_Log(acName, st_SetDivData4FilletSEdge(pzOpt, zSEdge.a[i], &vEntry), "st_SetDivData4FilletSEdge");
        Must(st_DivideFilletFaceAll(pzOpt, pzElem, &vEntry, ST_FIT_TOL), "st_DivideFilletFaceAll");
        return 0;
    });
}
